#pragma once

// Error spotting: a column of lines, each either correct or holding one extra word. The learner
// ticks a correct line or types the extra word beside it; example lines come solved. Widget-free:
// the lines of an exercise, the heading's words, the order of the boxes and the check.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct _Bady;

// Rows of the screen: lines and item ids an exercise may hold.
inline constexpr int MaksLiniiBadow = 19;

// Where the screen's parts lie; the demo draws its background around the same places.
namespace uklad_badow {
inline constexpr int lewa = 20, gora = 104;  // DxRamka's top-left
inline constexpr int waskiPanel = 349, szerokiPanel = 650;
inline constexpr int wysokoscPanelu = 20 * (MaksLiniiBadow + 1) + 6;
inline constexpr int odstepPola = 5;    // the answer box, right of the panel
inline constexpr int szerokoscPola = 70;
inline constexpr int wysokoscPola = 19;
inline constexpr int odstepKratki = 80;  // the tick box, right of the panel
inline constexpr int wiersz = 20;

// The panel's width: Liczby 9 = 1 asks for the wide one.
int SzerokoscPanelu(int liczba9);
// Tops of row k (from 1) of the answer and tick boxes, and of its sign before the check.
inline constexpr int GoraPola(int k) { return gora + wiersz * k - 3; }
inline constexpr int GoraZnaku(int k) { return gora + wiersz * k - 2; }
}  // namespace uklad_badow

struct LiniaBadu {
    QString tekst;
    QString zlyWyraz;  // empty for a correct line
    bool przyklad = false;

    bool operator==(const LiniaBadu &) const = default;
};

// Every record of an id adds its line: in the order of the ids, then of the table. Lines past the
// screen's rows are dropped and counted in *pominiete.
QList<LiniaBadu> LinieBadow(const QStringList &ids, const QList<_Bady> &tabela,
                            int *pominiete = nullptr);

// One blank-separated word of the heading; "<B>", "</B>", "<I>", "</I>" (any case) switch the
// style of the words after them and are not shown.
struct SlowoNaglowka {
    QString tekst;
    bool pogrubione = false;
    bool pochylone = false;

    bool operator==(const SlowoNaglowka &) const = default;
};
QList<SlowoNaglowka> SlowaNaglowka(const QString &naglowek);

// The row whose box Enter moves to from row k: the next line that is not an example, going round
// to the first; nothing when every line is an example.
std::optional<int> NastepnaLiniaBadu(const QList<LiniaBadu> &linie, int k);

struct OdpowiedzBadu {
    bool zaznaczona = false;  // the tick: the learner calls the line correct
    QString wpis;             // what the answer box holds
};

// A line after the check.
struct WynikBadu {
    bool dobra = false;   // the answer earns its mark
    bool znak = false;    // the exclamation sign shows
    QString podpowiedz;   // the sign's tooltip
    QString pole;         // what the answer box shows
    bool tak = false;     // the tick box shows its tick
};

struct OcenaBadow {
    QList<WynikBadu> linie;
    int poprawne = 0;
    int wszystkie = 0;  // the lines that are not examples
};

// A ticked line is right when it holds no extra word. An unticked one is right when its box holds
// the extra word exactly (letter case and blanks count). Every wrong line shows its solution: the
// extra word in the box, or the tick of a correct line.
OcenaBadow OcenBady(const QList<LiniaBadu> &linie, const QList<OdpowiedzBadu> &odpowiedzi);

// The marks a mock test keeps: those of the fourth tab of the test section only.
std::optional<int> PunktyTestuBadow(int dzial, int zakladka, int zdobyte);
