#pragma once

// Sentence building: the sentences of an exercise in random order, the shuffled word tiles of
// the word-order variant with their moves between the row and the bin, the tiles' layout and the
// answers.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QFontMetrics;
struct _Zdania;

inline constexpr int MaksZdan = 20;
inline constexpr int MaksKosza = 25;
inline const QString Wypelniacz = QStringLiteral("     ");  // the last tile of every row

// Where the screen's parts lie; the demo draws its pictures around the same places.
namespace uklad_zdan_budowanych {
inline constexpr QRect info{20, 100, 760, 26};     // lbl_info
inline constexpr QRect wpis{20, 140, 760, 32};     // Memo2
inline constexpr QRect wiersz{20, 140, 760, 110};  // pb_tresc
inline constexpr QRect kosz{20, 300, 760, 90};     // pb_kosz
inline constexpr QRect odpowiedz{20, 410, 760, 30}, tlumaczenie{20, 444, 760, 30};
inline constexpr QRect nastepne{600, 490, 180, 30};  // btn_next
// The panel the exercise pictures draw under all of them, between the instruction and the
// comment line.
inline constexpr QRect panel{10, 94, 780, 432};
}  // namespace uklad_zdan_budowanych

struct _ZdaniaWp {
    QString id;
    QString zdanie;
    QString tlumaczenie;
    QString nagranie;
};

// The sentences of the ids, each from the last row of its id.
QList<_ZdaniaWp> ZdaniaCwiczenia(const QStringList &ids, const QList<_Zdania> &wiersze);

// As many draws as there are items of two positions, swapped when they differ.
void PotasujZdania(QList<_ZdaniaWp> &zdania);

// The sentences of an exercise as its screen asks them: those of at most MaksZdan ids, shuffled.
QList<_ZdaniaWp> ZbudujZdania(const QStringList &ids, const QList<_Zdania> &wiersze);

// The sentence's words (split at single blanks) in an order that differs from the sentence,
// letter case ignored, when any such order exists; the filler tile last.
QStringList PotasowaneWyrazy(const QString &zdanie);

// Moves the row's word at d (from 1) by a drop on tile t (from 1): before tile t when it lies to
// the left, just before tile t when to the right beyond the next tile; nothing when t is d or
// d + 1.
void PrzeniesWyraz(QStringList &wiersz, int d, int t);
// The row's word at d goes to the end of the bin; false (nothing moves) when the bin is full.
bool DoKosza(QStringList &wiersz, QStringList &kosz, int d);
// The bin's word at b goes into the row at position t.
void ZKosza(QStringList &wiersz, QStringList &kosz, int b, int t);

// The word-order answer: every tile joined by single blanks, trimmed.
QString OdpowiedzZWiersza(const QStringList &wiersz);
// The dictation answer: the trimmed text equals the trimmed sentence exactly.
bool PoprawneZdanie(const QString &odpowiedz, const QString &zdanie);

// The tiles' rectangles on a canvas `szerokosc` wide: each word followed by two blanks, a new
// line 20 pixels down when the next one does not fit.
QList<QRect> UlozKafelki(const QStringList &wyrazy, const QFontMetrics &metryka, int szerokosc);
// The first tile holding the point whose word is not blank; 0 for none (from 1).
int KafelekPod(const QList<QRect> &kafelki, const QStringList &wyrazy, QPoint punkt);
// The first tile holding the point (blank ones too); 0 for none.
int KafelekUpuszczenia(const QList<QRect> &kafelki, QPoint punkt);

// The next unsolved sentence after `biezace` (from 1, cyclically); 0 when all are solved.
int NastepneNierozwiazane(const QList<bool> &rozwiazane, int biezace);
