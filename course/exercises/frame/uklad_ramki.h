#pragma once

// Where the common controls of every exercise screen lie, the icons of the hub's list they show,
// and the pictures the exercise screens share. The demo installation draws its backgrounds
// around the same places.

#include <QPoint>
#include <QRect>

namespace uklad_ramki {

inline constexpr QRect polecenie{20, 44, 760, 50};    // lbl_polecenie
inline constexpr QRect komentarz{4, 532, 793, 33};    // lbl_komentarz
inline constexpr QPoint sprawdz{62, 576};             // btn_ok / btn_sprawdz
inline constexpr QPoint listening{130, 576};          // btn_listening
inline constexpr QPoint probka{198, 576};             // btn_play
inline constexpr QPoint wyjscie{735, 576};            // btn_exit
inline constexpr QPoint jeszczeRaz{62, 548};          // btn_jeszcze_raz
inline constexpr QRect nawigacja{273, 565, 450, 33};  // naviPanel1
inline constexpr QPoint poczatekZakladek{100, 5};
inline constexpr int widoczneZakladki = 8;

// The side panel beside the exercise text, with its scroll arrows at its right edge.
inline constexpr QRect tekstBoczny{410, 100, 345, 437};  // pb_tekst
inline constexpr QPoint tekstBocznyGora{765, 100};       // btn_up2
inline constexpr QPoint tekstBocznyDol{765, 517};        // btn_dn2

// Icons of the hub's list.
inline constexpr int ikonaJeszczeRaz = 17;
inline constexpr int ikonaWyjscie = 61;
inline constexpr int ikonaSprawdz = 62;
inline constexpr int ikonaListening = 63;
inline constexpr int ikonaProbka = 64;

}  // namespace uklad_ramki

// Pictures below the program folder, except the exercise pictures below the media root.
namespace pliki_ramki {

inline constexpr char16_t obrazkiCwiczen[] = u"gfx\\cwiczenia\\";  // + 4 characters of the id
inline constexpr char16_t oknoListening[] = u"gfx\\tla\\okno_list.bmp";
inline constexpr char16_t zaznaczony[] = u"Gfx\\znaczki\\zaznaczony.bmp";  // img_checked, 17×16
inline constexpr char16_t niezaznaczony[] = u"Gfx\\znaczki\\pusty.bmp";    // img_normal, 17×16
inline constexpr char16_t wykrzyknik[] = u"Gfx\\znaczki\\wykrzyknik.bmp";  // tmp_wykrzykniczek

}  // namespace pliki_ramki
