#pragma once

// The gap-fill text: its gaps written "$answer\other" (typing: every answer is accepted; choice:
// the first written is the right one of the alternatives offered), the order of the alternatives
// in choice mode, the layout of the running text with its gaps, the check and the marks a mock
// test keeps.

#include "course/markup/luki.h"

#include <QRect>

#include <optional>

// Where the text lies on the screen: beside the side text, or over the full width; the scroll
// arrows stand right of it. The demo draws its panels around the same places.
namespace uklad_wpisu {
inline constexpr QRect tekstWaski{20, 100, 341, 437};
inline constexpr QRect tekstPelny{20, 100, 725, 437};
inline constexpr int strzalkiWaskie = 368, strzalkiPelne = 760;
}  // namespace uklad_wpisu

inline constexpr int MaksTokenowWpisu = 900;
inline constexpr int MaksOdpowiedziWpisu = 10;
inline constexpr int MaksWierszyWpisu = 100;
inline constexpr int SzerokoscLukiWpisu = 100;  // an unanswered blank
inline constexpr int WierszWpisu = 20;

ZapisLuk ZapisWpisu();

// Choice mode: alphabetical (byte-wise, for gaps of more than two alternatives), or random, the
// right one never first in the first gap and never at the same place in two gaps running.
void UporzadkujAlternatywy(QList<TokenLuki> &tokeny, bool alfabetycznie);

struct ParametryWpisu {
    bool wybor = false;  // choice mode
    bool sprawdzone = false;
    int szerokosc = 725;  // of the text canvas
    int przewiniecie = 0;
    int przewijanie = 17;  // pixels a scroll step moves
};

// Lays the text out: every gap's hit box and blank are set in the table.
UkladLuk UlozWpis(QList<TokenLuki> &tokeny, const ParametryWpisu &p);

// Typing: any accepted answer, exactly; choice: the right alternative.
bool PoprawnaWpisu(const TokenLuki &luka, const QString &odpowiedz, bool wybor);

// The marks a mock test keeps for the gap-fill text: by the test's section and the tab.
std::optional<int> PunktyTestuWpisu(int aktualnyDzial, int zakladka, int zdobyte);

// What the print page shows for a gap: a line, then the right alternative and the others.
QString DrukLukiWpisu(const TokenLuki &luka);
