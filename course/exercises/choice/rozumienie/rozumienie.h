#pragma once

// Picture comprehension: items of a heard sentence, its Polish and English text and three
// pictures, the first written being the right one, with one swap of two pictures per item.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

struct _Rozumienia;

inline constexpr int MaksRozumien = 20;

// Where the screen's parts lie; the demo draws its pictures around the same places.
namespace uklad_rozumienia {
inline constexpr QPoint obrazki[3] = {{13, 99}, {214, 99}, {414, 99}};  // img_1 … img_3
inline constexpr QSize obrazek{185, 211};
inline constexpr QPoint angielskie{24, 390}, polskie{24, 453};
inline constexpr int szerokoscZdan = 580;
inline constexpr QPoint nastepne{640, 453}, odtworz{640, 330};
// The background's panels, between the instruction and the comment line: the pictures with the
// frames round them and the two sentences below them on the first, "Następne" on the second.
inline constexpr QRect panelObrazkow{4, 94, 606, 430};
inline constexpr QRect panelDalej{618, 94, 178, 430};
}  // namespace uklad_rozumienia

struct ZadanieRozumienia {
    QString dzwiek;  // the sound's file name, with ".wav"
    QString polskie;
    QString angielskie;
    std::array<QString, 3> obrazki;
    int prawidlowy = 1;  // 1–3
};

// The items of the ids, each from the last record of its id; the right picture first.
QList<ZadanieRozumienia> ZadaniaRozumienia(const QStringList &ids,
                                           const QList<_Rozumienia> &tabela);

// Swaps two different pictures of the item at random; the right one's number follows.
void PotasujObrazki(ZadanieRozumienia &z);

// The items of an exercise as its screen shows them: each with its pictures shuffled.
QList<ZadanieRozumienia> ZbudujRozumienie(const QStringList &ids,
                                          const QList<_Rozumienia> &tabela);
