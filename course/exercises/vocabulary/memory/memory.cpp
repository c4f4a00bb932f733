/*
 * Turns an exercise's fields into pairs of texts, deals them at random over thirty cards, and
 * works out the score and the place of a text. ZbudujMemory joins the first two steps, so that the
 * deal covers just the pairs that were read.
 */
#include "course/exercises/vocabulary/memory/memory.h"

#include "course/core/wynik.h"

#include "common/platform/random.h"

#include <algorithm>

QString ZLamaniem(const QString &tekst)
{
    QString wynik = tekst;
    if (const qsizetype i = wynik.indexOf(u' '); i >= 0)
        wynik[i] = u'\n';
    return wynik;
}

ParyMemory ParyZPol(const QStringList &pola)
{
    ParyMemory wynik;
    // Rounds up, so 5 fields give (5 + 3) / 4 = 2 pairs, and 61 fields give 16, cut to 15.
    wynik.pary = std::min<int>(MaksParMemory, int((pola.size() + PolaPary - 1) / PolaPary));
    for (int k = 0; k < wynik.pary; ++k) {
        wynik.teksty[size_t(k)] = ZLamaniem(pola.value(PolaPary * k));
        wynik.teksty[size_t(k + MaksParMemory)] = ZLamaniem(pola.value(PolaPary * k + 2));
    }
    return wynik;
}

std::array<int, KartyMemory> Rozdaj(int pary)
{
    std::array<int, KartyMemory> wartosci{};
    const auto wolna = [&] {
        int c;
        // Draws again until it meets a card still at 0. At most 30 values go onto 30 cards, so a
        // free one is left.
        do
            c = platform::randomInt(1, KartyMemory);
        while (wartosci[size_t(c - 1)] != 0);
        return c;
    };
    pary = std::clamp(pary, 0, MaksParMemory);
    for (int j = 1; j <= pary; ++j) {
        int a, b;
        // Neither card is marked until both are drawn, so the two draws can hit the same one.
        do {
            a = wolna();
            b = wolna();
        } while (a == b);
        wartosci[size_t(a - 1)] = j;
        wartosci[size_t(b - 1)] = j + MaksParMemory;
    }
    return wartosci;
}

CwiczenieMemory ZbudujMemory(const QStringList &pola)
{
    CwiczenieMemory c;
    c.pary = ParyZPol(pola);
    c.rozdanie = Rozdaj(c.pary.pary);
    return c;
}

int WynikMemory(int tury, int pary)
{
    // With 15 pairs, 40 turns give 15 out of 25, or 60 percent. The 1 keeps the divisor above zero
    // when there are no pairs.
    const int t = std::max({tury - pary, pary, 1});
    return ProcentWyniku(pary, t);
}

QRect MiejsceTekstu(int c, const QString &tekst)
{
    const QRect karta = uklad_memory::Karta(c);
    const int od = tekst.contains(u'\n') ? 26 : 32;
    return {karta.left() + uklad_memory::wciecieTekstu, karta.top() + od,
            uklad_memory::szerokoscTekstu, od};
}
