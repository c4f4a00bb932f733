#pragma once

// Where things lie on the media window, the film menu and the two translation windows. The
// frame, menu and balloon pictures are drawn to these figures (the demo installation draws them
// from the same constants) and the screens place their controls by them.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace uklad_mediow {

// Media window, film layout (frame gfx\tla\film.bmp).
inline constexpr QSize film{320, 301};
inline constexpr QRect filmEkran{0, 26, 320, 240};  // Panel1
inline constexpr int filmPrzyciskiY = 274;          // play, stop, pause
inline constexpr QRect filmPasek{92, 276, 209, 8};  // Shape1
inline constexpr int filmWyjscieX = 292;            // lbl_exit

// Media window, recording layout (frame gfx\tla\nagranie.bmp).
inline constexpr QSize nagranie{352, 68};
inline constexpr int nagraniePrzyciskiY = 36;
inline constexpr QRect nagraniePasek{92, 42, 244, 8};
inline constexpr int nagranieWyjscieX = 328;

// Both layouts.
inline constexpr int przyciskPlayX = 13;
inline constexpr int przyciskStopX = 37;
inline constexpr int przyciskPauseX = 60;
inline constexpr QSize przyciskMediow{22, 22};  // icons 54, 55, 56
inline constexpr QSize galka{8, 8};             // Shape2
inline constexpr int belkaTytulu = 24;          // shp_caption along the top
inline constexpr QSize wyjscie{24, 22};         // lbl_exit, y 1

// Picture layout: the picture below the caption, the window 14 wider and 58 taller than it.
inline constexpr QPoint obrazek{4, 24};

// Film menu (Gfx\tla\orl_films.bmp, umb_films.bmp). The film window opens over filmOkno.
inline constexpr QPoint filmOkno{30, 108};
inline constexpr QRect menuFilm1{430, 150, 300, 46};
inline constexpr QRect menuFilm2{430, 206, 300, 46};
inline constexpr QRect menuFilm3{430, 262, 300, 46};
inline constexpr QRect menuFilm4{430, 318, 300, 46};        // hidden: no fourth film
inline constexpr QRect menuFilmySzare{420, 140, 320, 178};  // img_gray over the film list
inline constexpr QRect menuFilmyKorvansite{430, 540, 250, 26};
inline constexpr QPoint menuFilmyWyjscie{694, 560};  // back.bmp, icon 68

// Translation pop-up: 500 wide, as high as its balloon; the balloon's tail points up at its
// left, so the text starts below it.
inline constexpr int dymekSzerokosc = 500;
inline constexpr int dymekWysokosci[3] = {64, 104, 184};  // tlumacz1.bmp .. tlumacz3.bmp
inline constexpr QRect dymekTekst{24, 24, 452, 0};        // height: balloon height - 24 - 12
inline constexpr int dymekMarginesDolny = 12;

// Translation window (gfx\tla\film_tlum.bmp).
inline constexpr QSize tlumaczenie{400, 510};
inline constexpr QRect tlumaczenieTekst{24, 40, 333, 445};  // PaintBox1
inline constexpr QPoint tlumaczenieGora{366, 40};           // btn_up (17×17 arrow)
inline constexpr QPoint tlumaczenieDol{366, 468};           // btn_dn
inline constexpr QPoint tlumaczenieZamknij{330, 8};         // B_Zamknij (exit_biale, 60×22)

}  // namespace uklad_mediow

// The pictures of these screens, below the program folder.
namespace pliki_mediow {
inline constexpr const char16_t *ramkaFilmu = u"gfx\\tla\\film.bmp";
inline constexpr const char16_t *ramkaNagrania = u"gfx\\tla\\nagranie.bmp";
inline constexpr const char16_t *dymki[3] = {u"Gfx\\tla\\tlumacz1.bmp", u"Gfx\\tla\\tlumacz2.bmp",
                                             u"Gfx\\tla\\tlumacz3.bmp"};
inline constexpr const char16_t *tloTlumaczenia = u"gfx\\tla\\film_tlum.bmp";
inline constexpr int ileFilmow = 3;  // video\1.mpg .. video\3.mpg
}  // namespace pliki_mediow
