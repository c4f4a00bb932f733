#pragma once

// The table fill-in: a header row and body rows of plain and input cells read from the table
// records, the common column width, the order the typing box visits the input cells in and the
// check.

#include "course/core/tresc.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

class QFontMetrics;

inline constexpr int MaksKolumnTabeli = 5;
inline constexpr int MaksWierszyTabeli = 16;
inline constexpr int MaksOdpowiedziKomorki = 4;
inline constexpr int WierszTabeli = 20;      // a row's height
inline constexpr int ZnakBledu = 18;          // the exclamation picture's side
inline constexpr int KomorkaBledna = 999;

struct _Komorka {
    QStringList odpowiedzi;   // accepted answers; a plain cell keeps its text in the first
    int liczbaOdpowiedzi = 0; // 0 plain, 1–4 input, 999 input found wrong by the check
    QString wpisane;          // the learner's answer
    bool otwarta = false;     // opened or typed into at least once
    int dopasowana = 0;       // the last accepted answer (from 1) that matched at the check

    bool wejscie() const { return liczbaOdpowiedzi > 0; }
    bool bledna() const { return liczbaOdpowiedzi == KomorkaBledna; }
};

// A body cell from its piece of a record: "$" starts an input cell whose answers are the rest,
// cut at every "*" (a "*" is added first, so "$a*" accepts "a" and nothing). Answers beyond
// four are dropped and counted in pominiete.
_Komorka KomorkaZKawalka(const QString &kawalek, int *pominiete = nullptr);

// A record's text cut into `kolumny` pieces, each closed by "=" (a piece without its "=" is
// empty).
QStringList KawalkiRekordu(const QString &tresc, int kolumny);

struct TabelaWpisu {
    int kolumny = 0;
    int wiersze = 0;
    QStringList naglowki;
    std::vector<std::vector<_Komorka>> komorki;  // [row][column], both from 0

    _Komorka &komorka(int kolumna, int wiersz) { return komorki[size_t(wiersz)][size_t(kolumna)]; }
    const _Komorka &komorka(int kolumna, int wiersz) const
    {
        return komorki[size_t(wiersz)][size_t(kolumna)];
    }
};

// What a table could not hold.
struct BrakiTabeli {
    int kolumny = 0;     // columns asked beyond five
    int wiersze = 0;     // body rows asked beyond sixteen
    int rekordy = 0;     // ids beyond the header and the body rows
    int odpowiedzi = 0;  // answers beyond four in a cell
    bool puste() const { return !kolumny && !wiersze && !rekordy && !odpowiedzi; }
};

// The table of the ids: the first names the header, the next ones the body rows; each id's text
// is the last record's of that id (given by tekstRekordu; empty when none).
template <typename Tekst>
TabelaWpisu ZbudujTabele(const QStringList &ids, int kolumny, int wiersze, Tekst tekstRekordu,
                         BrakiTabeli *braki = nullptr);

// The table of an exercise as its screen shows it: its items' texts from the last record of each
// id, as many columns and body rows as fields 2 and 3 of its numbers ask.
TabelaWpisu TabelaCwiczenia(const QStringList &ids, QStringView liczby,
                            const platform::FixedTable<_TWpisTab, 300> &rekordy,
                            BrakiTabeli *braki = nullptr);

// The width every column takes: the widest text of any cell and any accepted answer, the widest
// title in bold, plus room for two exclamation marks.
int SzerokoscKolumny(const TabelaWpisu &t, const QFontMetrics &zwykla, const QFontMetrics &gruba);

// The next input cell after (kolumna, wiersz) in reading order, round to the first row; none when
// the table has no input cell.
std::optional<QPoint> NastepnaKomorka(const TabelaWpisu &t, int kolumna, int wiersz);
// The first input cell of the first body row, if any.
std::optional<QPoint> PierwszaKomorka(const TabelaWpisu &t);

struct WynikTabeli {
    int dobre = 0;
    int wszystkie = 0;
};
// Compares every input cell's answer with its accepted ones, exactly; a cell none matches is
// marked wrong.
WynikTabeli SprawdzTabele(TabelaWpisu &t);

// ---- template ----

template <typename Tekst>
TabelaWpisu ZbudujTabele(const QStringList &ids, int kolumny, int wiersze, Tekst tekstRekordu,
                         BrakiTabeli *braki)
{
    BrakiTabeli b;
    if (kolumny > MaksKolumnTabeli) {
        b.kolumny = kolumny - MaksKolumnTabeli;
        kolumny = MaksKolumnTabeli;
    }
    if (wiersze > MaksWierszyTabeli) {
        b.wiersze = wiersze - MaksWierszyTabeli;
        wiersze = MaksWierszyTabeli;
    }
    kolumny = std::max(kolumny, 0);
    wiersze = std::max(wiersze, 0);
    b.rekordy = std::max(0, int(ids.size()) - 1 - wiersze);
    TabelaWpisu t;
    t.kolumny = kolumny;
    t.wiersze = wiersze;
    t.naglowki = ids.isEmpty() ? QStringList(kolumny, QString())
                               : KawalkiRekordu(tekstRekordu(ids[0]), kolumny);
    t.komorki.assign(size_t(wiersze), std::vector<_Komorka>(size_t(kolumny)));
    for (int r = 0; r < wiersze; ++r) {
        if (r + 1 >= ids.size())
            break;  // a row no id names stays empty
        const QStringList kawalki = KawalkiRekordu(tekstRekordu(ids[r + 1]), kolumny);
        for (int c = 0; c < kolumny; ++c)
            t.komorka(c, r) = KomorkaZKawalka(kawalki[c], &b.odpowiedzi);
    }
    if (braki)
        *braki = b;
    return t;
}
