#pragma once

// The word list: each word's two texts and recording from the word table, its line in the list
// and the box a click must fall strictly inside.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>


class QFontMetrics;
struct _Slowka;

inline constexpr int MaksSlowListy = 20;

// Where the screen's parts lie; the demo draws its pictures around the same places.
namespace uklad_listy {
inline constexpr QRect lista{40, 110, 617, 393};  // Pbox
inline constexpr int wiersz = 22;
inline constexpr int tekst = 26;  // the texts' left edge, right of the loudspeaker
inline constexpr QRect komentarz{10, 520, 780, 40};
}  // namespace uklad_listy

struct SlowoListy {
    QString id;
    QString pierwszy;
    QString drugi;
    QString nagranie;         // the recording's name
    bool maNagranie = false;  // its file was there at load
    QRect pole;               // the text on the list, set by the layout
    QString tekst() const { return pierwszy + QStringLiteral(" - ") + drugi; }
};

// The words of the ids, each from the last of the given rows with its id (none: empty texts).
QList<SlowoListy> SlowaListy(const QStringList &ids, const QList<_Slowka> &wiersze);

// Word i's (from 0) line top.
inline int GoraWiersza(int i)
{
    return uklad_listy::wiersz * i + 1;
}

// Sets every word's box: at the texts' left edge on its line, as wide and high as its text.
void UlozListe(QList<SlowoListy> &slowa, const QFontMetrics &metryka);

// The words of an exercise as its screen lists them: those of at most MaksSlowListy ids, laid
// out in the font of the metrics.
QList<SlowoListy> ZbudujListe(const QStringList &ids, const QList<_Slowka> &wiersze,
                              const QFontMetrics &metryka);

// The first word whose box holds the point strictly inside; -1 for none.
int SlowoPod(const QList<SlowoListy> &slowa, QPoint punkt);
