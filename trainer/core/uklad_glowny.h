#pragma once

// Where the main screen's controls lie. The background Gfx_v\Main.bmp draws the section headings
// above the columns (the demo installation draws it from the same constants).

#include <QPoint>
#include <QRect>

namespace uklad_glowny {

// The four columns of lists: ORL words, ORL sentences, UMB words, UMB sentences.
inline constexpr QRect kolumny[4] = {
    {70, 160, 285, 147},
    {445, 160, 285, 147},
    {70, 380, 285, 147},
    {445, 380, 285, 147},
};
// The arrows stand right of each column, at its top and at its bottom.
inline constexpr int odstepStrzalek = 8;
inline constexpr int wysokoscStrzalki = 20;
inline constexpr QRect podsumowanie{20, 560, 560, 22};  // L_stat
inline constexpr QPoint zamknij{720, 556};              // B_Zamknij
inline constexpr QRect postepy{590, 552, 118, 30};      // btn_postepy: the learner's progress
inline constexpr int wiersz = 16;                       // height of a list's row
// The fifth entry, the reviews due today, right of the hint above the columns; the background
// draws its plate round it.
inline constexpr QRect powtorki{560, 74, 208, 30};  // pb_powtorki

// The exit question.
inline constexpr QSize pytanie{300, 120};
inline constexpr QRect pytanieTekst{20, 20, 260, 40};  // Label1
inline constexpr QPoint pytanieTak{60, 76};            // B_OK
inline constexpr QPoint pytanieNie{180, 76};           // B_Zamknij

}  // namespace uklad_glowny

// Pictures of the main screen below the program folder.
namespace pliki_glowne {

inline constexpr char16_t tlo[] = u"Gfx_v\\Main.bmp";
inline constexpr char16_t strzalkaGora[] = u"Gfx_v\\strzalka_gora.bmp";
inline constexpr char16_t strzalkaDol[] = u"Gfx_v\\strzalka_dol.bmp";
inline constexpr char16_t pytanie[] = u"Gfx_v\\pytanie.bmp";

}  // namespace pliki_glowne
