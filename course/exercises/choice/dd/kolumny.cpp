/*
 * Holds the sorting exercise apart from its widgets: splitting ids into headings and words, the
 * geometry of table and pool, the cells and the marking. ZbudujDD prepares a shuffled task with
 * empty cells; the screen fills these using PierwszaWolna and Wyjmij, and SprawdzDD marks them and
 * puts the words right. Columns and words are numbered from 1, which leaves 0 for an empty cell,
 * no column or no free place.
 */
#include "course/exercises/choice/dd/kolumny.h"

#include "common/platform/random.h"

#include <algorithm>

ZadanieDD ZadanieZPozycji(const QStringList &ids, int kolumny,
                          const platform::FixedTable<_TDDRozum, 300> &rekordy)
{
    ZadanieDD z;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        QString tresc;
        int liczba = 0;
        // The search does not stop at a match, so the last record of an id wins. An id without a
        // record still takes its position, with an empty text and column 0.
        for (const _TDDRozum &r : rekordy)
            if (r.Id == ids[i]) {
                tresc = r.Tresc;
                liczba = r.Liczba;
            }
        // The first ids are the headings and the rest the words: three columns and ten ids give
        // three headings and seven words.
        if (i < kolumny) {
            z.Naglowki.append(tresc);
        } else {
            z.Slowa.append(tresc);
            z.Kolumny.push_back(liczba);
        }
    }
    return z;
}

void PotasujDD(ZadanieDD &z)
{
    const int n = int(z.Slowa.size());
    if (n < 2)
        return;
    for (int i = 0; i < 2 * n; ++i) {
        const int a = platform::randomInt(0, n - 1);
        // Draws from one value fewer and steps over a, so the two positions always differ: with n
        // = 5 and a = 2, a drawn 2 becomes 3.
        int b = platform::randomInt(0, n - 2);
        if (b >= a)
            ++b;
        z.Slowa.swapItemsAt(a, b);
        // The right column must travel with its word, or the marking would go by another word's
        // answer.
        std::swap(z.Kolumny[size_t(a)], z.Kolumny[size_t(b)]);
    }
}

CwiczenieDD ZbudujDD(QStringView liczby, const QStringList &ids,
                     const platform::FixedTable<_TDDRozum, 300> &rekordy)
{
    CwiczenieDD c;
    c.kolumny = std::clamp(PoleLiczba(2, liczby), 0, MaksKolumnDD);
    c.wiersze = std::clamp(PoleLiczba(3, liczby), 0, MaksWierszyDD);
    c.zadanie = ZadanieZPozycji(ids, c.kolumny, rekordy);
    PotasujDD(c.zadanie);
    c.komorki = KomorkiDD(c.kolumny, c.wiersze);
    return c;
}

QRect TabelaDD::Kolumna(int k) const
{
    const int lewa = poczatek.x() + (k - 1) * szerokosc - 3;
    // QRect built from two corners includes both, so neighbours share an edge: from x = 40 with
    // width 100 the columns span 37 to 137 and 137 to 237. KolumnaW gives the shared edge to the
    // left one.
    return QRect(QPoint(lewa, poczatek.y()),
                 QPoint(lewa + szerokosc, poczatek.y() + WysokoscWierszaDD * wiersze));
}

// Row 0 is the heading's, so words use w from 1 up.
QPoint TabelaDD::Miejsce(int k, int w, QSize etykieta) const
{
    const QRect box = Kolumna(k);
    return {box.left() + (szerokosc - etykieta.width()) / 2 + 9,
            box.top() + WysokoscWierszaDD * w + (WysokoscWierszaDD - etykieta.height()) / 2};
}

int TabelaDD::KolumnaW(QPoint punkt) const
{
    for (int k = 1; k <= kolumny; ++k)
        if (Kolumna(k).contains(punkt))
            return k;
    return 0;
}

QList<QPoint> UlozPuleDD(const QList<QSize> &rozmiary)
{
    QList<QPoint> miejsca;
    constexpr int margines = 20;
    int x = margines, y = 100;
    for (const QSize &r : rozmiary) {
        // The first word of a row is never wrapped, however wide. At x = 700 a word 90 wide would
        // reach 770, over 760, and starts a new row at x = 20.
        if (x > margines && x - margines + r.width() > 760) {
            x = margines;
            y += r.height();
        }
        miejsca.append({x, y});
        x += r.width() + 20;
    }
    return miejsca;
}

// One row belongs to the heading, so a table of six rows has five cells in each column. Clamping
// at 0 keeps a negative count from becoming a huge size.
KomorkiDD::KomorkiDD(int kolumny, int wiersze)
    : komorki(size_t(std::max(kolumny, 0)), std::vector<int>(size_t(std::max(wiersze - 1, 0)), 0))
{
}

int KomorkiDD::PierwszaWolna(int kolumna) const
{
    if (kolumna < 1 || kolumna > int(komorki.size()))
        return 0;
    const std::vector<int> &k = komorki[size_t(kolumna - 1)];
    for (size_t w = 0; w < k.size(); ++w)
        if (k[w] == 0)
            return int(w) + 1;
    return 0;
}

// Stops at the first match, relying on a word lying in at most one cell.
int KomorkiDD::Wyjmij(int etykieta)
{
    for (size_t c = 0; c < komorki.size(); ++c)
        for (int &e : komorki[c])
            if (e == etykieta) {
                e = 0;
                return int(c) + 1;
            }
    return 0;
}

int KomorkiDD::KolumnaEtykiety(int etykieta) const
{
    for (size_t c = 0; c < komorki.size(); ++c)
        for (int e : komorki[c])
            if (e == etykieta)
                return int(c) + 1;
    return 0;
}

// Works in two passes, because wrong words must all leave their cells before any is placed: two
// words swapped between two full columns would otherwise find no room.
WynikDD SprawdzDD(const ZadanieDD &z, KomorkiDD &komorki)
{
    WynikDD wynik;
    wynik.znaki.assign(
        komorki.komorki.size(),
        std::vector<QString>(komorki.komorki.empty() ? 0 : komorki.komorki[0].size()));
    const int n = int(z.Slowa.size());
    for (int e = 1; e <= n; ++e) {
        const int kolumna = komorki.KolumnaEtykiety(e);
        if (kolumna == 0)
            continue;
        if (kolumna == z.Kolumny[size_t(e - 1)]) {
            ++wynik.poprawne;
            continue;
        }
        std::vector<int> &k = komorki.komorki[size_t(kolumna - 1)];
        for (size_t w = 0; w < k.size(); ++w)
            if (k[w] == e) {
                k[w] = 0;
                // The sign stays at the cell the wrong word was taken from, even if the second
                // pass puts another word there.
                wynik.znaki[size_t(kolumna - 1)][w] = z.Slowa[e - 1];
            }
    }
    if (wynik.poprawne < n)
        for (int e = 1; e <= n; ++e) {
            const int prawa = z.Kolumny[size_t(e - 1)];
            if (komorki.KolumnaEtykiety(e) == prawa)
                continue;
            // A full or nonexistent right column gives 0, and the word then stays out of the
            // table.
            if (const int w = komorki.PierwszaWolna(prawa); w > 0)
                komorki.komorki[size_t(prawa - 1)][size_t(w - 1)] = e;
        }
    return wynik;
}
