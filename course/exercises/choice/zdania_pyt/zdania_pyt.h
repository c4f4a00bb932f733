#pragma once

// Sentence questions: items of a recorded question with the sentence that answers it (type 35)
// or a reply with its translation and recording (type 36), the option rows drawn for a question,
// where the screen's rows lie, and the percentage of right first choices.

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

struct _ZdaniaNowe;

inline constexpr int MaksZdanPyt = 20;       // item ids of an exercise
inline constexpr int MaksOpcjiZdanPyt = 10;  // option rows on the screen

// 1: type 35, the options are the answers of the other items; 2: type 36, three replies, the
// right one's recording played after a right choice.
enum class TrybZdanPyt { Odpowiedzi = 1, Repliki = 2 };

// The mode of a type code; type 35 for every code but 36.
TrybZdanPyt TrybTypu(int kod);

// One item, with the texts of its line of cw\kurs.zd2.
struct ZdaniePyt {
    QString id;
    QString nagranie;            // field 2: the question's recording, without ".wav"
    QString pytanie;             // field 3
    QString odpowiedz;           // field 4: type 35 the answer; type 36 the question's translation
    QString replika;             // field 5: type 36 the reply
    QString tlumaczenieRepliki;  // field 6
    QString nagranieRepliki;     // field 7, without ".wav"
};

// The items of the ids in their order, each from the last record of its id; an id without a
// record gives no item.
QList<ZdaniePyt> ZdaniaPytania(const QStringList &ids, const QList<_ZdaniaNowe> &tabela);

// What a row of the item shows: the answer in type 35, the reply in type 36.
QString TekstOpcji(const ZdaniePyt &zdanie, TrybZdanPyt tryb);
// The translation a right click on the item's row shows (type 36 only; empty in type 35).
QString TlumaczenieOpcji(const ZdaniePyt &zdanie, TrybZdanPyt tryb);

// The option rows of a question: type 35 one less than the items (at most 10), type 36 three;
// never more than the items can fill with different items, and at least the right one.
int LiczbaOpcji(TrybZdanPyt tryb, int ileZdan);

struct OpcjePytania {
    std::vector<int> wiersze;  // the item (from 1) each row shows, row 1 first
    int prawidlowy = 0;        // the row (from 1) that shows the question's own item
};

// The rows of the question of item `biezace` (from 1): distinct items, each drawn from all items
// until it is a new one other than the question's, and the question's own item in one random row.
OpcjePytania LosujOpcje(int biezace, int ileZdan, int ileOpcji);

// Right first choices in percent of the questions answered, rounded as every score of the course.
int ProcentZdanPyt(int dobre, int zle);

// Where the screen's parts lie, from the exercise's origin (Liczby 2 and 3).
namespace uklad_zdan_pyt {
inline constexpr QPoint domyslnyPoczatek{72, 92};
inline constexpr int odstepOdtworz = 40;   // btn_odtworz below lbl_pyt
inline constexpr int pierwszyWiersz = 50;  // row i at y + 25 i + 50
inline constexpr int wysokoscWiersza = 25;
inline constexpr int wciecieEtykiety = 32;  // lbl_i right of cb_i
inline constexpr int odstepNastepne = 30;   // btn_next below the last row

inline constexpr QPoint pytanie(QPoint p)
{
    return p;
}
inline constexpr QPoint odtworz(QPoint p)
{
    return p + QPoint(0, odstepOdtworz);
}
inline constexpr QPoint znak(QPoint p, int i)
{
    return p + QPoint(0, wysokoscWiersza * i + pierwszyWiersz);
}
inline constexpr QPoint etykieta(QPoint p, int i)
{
    return znak(p, i) + QPoint(wciecieEtykiety, 0);
}
inline constexpr QPoint nastepne(QPoint p, int ostatni)
{
    return QPoint(odtworz(p).x(), znak(p, ostatni).y() + odstepNastepne);
}
}  // namespace uklad_zdan_pyt
