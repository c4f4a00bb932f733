#pragma once

// Question and answer: the questions of an exercise with their model answers.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

struct _PytOdp;

inline constexpr int MaksPytanOdpowiedzi = 20;

// Where the screen's parts lie; the demo draws its background around the same places.
namespace uklad_pyt_odp {
inline constexpr QRect pytanie{60, 130, 680, 130};    // lbl_pytanie
inline constexpr QRect odpowiedz{60, 290, 680, 150};  // lbl_odpowiedz
inline constexpr QRect przycisk{330, 470, 140, 30};   // btn_sprawdz and btn_nastepne
}  // namespace uklad_pyt_odp

struct PytanieOdpowiedz {
    QString pytanie;
    QString odpowiedz;
};

// Every record of an id adds its question: in the order of the ids, then of the table.
QList<PytanieOdpowiedz> PytaniaOdpowiedzi(const QStringList &ids, const QList<_PytOdp> &tabela);
