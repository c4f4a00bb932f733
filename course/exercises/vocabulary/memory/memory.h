#pragma once

// Memory: 30 face-down cards hiding 15 pairs of texts that belong together. Widget-free: the
// pairs of an exercise, the deal, the pair test, the score and where the cards and texts lie.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

inline constexpr int MaksParMemory = 15;
inline constexpr int KartyMemory = 2 * MaksParMemory;
// Each pair takes four fields of Elementy: the first text, a field skipped, the second text, a
// field skipped.
inline constexpr int PolaPary = 4;

// Where the screen's parts lie; the demo draws its background around the same places.
namespace uklad_memory {
inline constexpr int szerokoscKarty = 118, wysokoscKarty = 82;
inline constexpr int lewaPierwszej = 40, goraPierwszej = 84;
inline constexpr int krokKolumny = 120, krokWiersza = 84;
inline constexpr int kolumny = 6, wiersze = 5;
inline constexpr int szerokoscTekstu = 95;
inline constexpr int wciecieTekstu = 12;  // a text's box centred on its card
inline constexpr QPoint proby{44, 512};        // lbl_proby
inline constexpr QPoint znaleziono{116, 512};  // lbl_znaleziono
inline constexpr QRect polecenie{40, 40, 457, 33};
inline constexpr QPoint ikonaPolecenia{12, 40};
inline constexpr QPoint jeszczeRaz{190, 575};

// Card c (1 to 30) lies in row (c - 1) div 6 and column (c - 1) mod 6.
inline constexpr QRect Karta(int c)
{
    return {lewaPierwszej + krokKolumny * ((c - 1) % kolumny),
            goraPierwszej + krokWiersza * ((c - 1) / kolumny), szerokoscKarty, wysokoscKarty};
}
}  // namespace uklad_memory

// Texts 1 to 30 (index 0 holds text 1): pair k is text k with text k + 15. Pairs past the
// exercise's own keep empty texts.
struct ParyMemory {
    std::array<QString, KartyMemory> teksty;
    int pary = 0;  // pairs the exercise gives
};

// Reads the fields of Elementy in groups of four, at most 15 groups; in every text the first
// blank becomes a line break. A group cut short still counts, its missing texts empty.
ParyMemory ParyZPol(const QStringList &pola);

// The text with its first blank, if any, turned into a line break.
QString ZLamaniem(const QString &tekst);

// The deal of card c (index c - 1): a value from 1 to 30, pair j being values j and j + 15;
// only pairs 1 to the given number are dealt, the other cards hold 0. Draws from the program's
// random generator.
std::array<int, KartyMemory> Rozdaj(int pary = MaksParMemory);

// An exercise's cards as its screen deals them: the pairs of its Elementy fields and the deal.
struct CwiczenieMemory {
    ParyMemory pary;
    std::array<int, KartyMemory> rozdanie{};
};
CwiczenieMemory ZbudujMemory(const QStringList &pola);

// Two deal values make a pair when they differ by exactly 15.
inline constexpr bool Para(int a, int b)
{
    return a > 0 && b > 0 && (a - b == MaksParMemory || b - a == MaksParMemory);
}

// The result in percent of a game of the given number of pairs won in the given number of
// turns: found ÷ max(turns - pairs, pairs), halves rounded to the even neighbour. A game of 15
// pairs scores 100 up to 30 turns, then 15 ÷ (turns - 15).
int WynikMemory(int tury, int pary);

// Where card c's text lies: one line 32 pixels below the card's top and 32 high, a text
// broken in two 26 below and 26 high.
QRect MiejsceTekstu(int c, const QString &tekst);
