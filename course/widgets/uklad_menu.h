#pragma once

// Where the clickable areas of the menu screens lie. The menu pictures draw their texts in these
// rectangles (the demo installation draws them from the same constants), and the screens lay
// their transparent areas over them. The pictures the screens show besides the backgrounds are
// named here too.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace uklad_menu {

// Start screen (gfx\tla\main_glowny.bmp): the level choice, the maker's two addresses, close.
inline constexpr QRect startOrl{110, 200, 270, 230};
inline constexpr QRect startUmb{420, 200, 270, 230};
inline constexpr QRect startWww{60, 540, 320, 26};
inline constexpr QRect startWww2{420, 540, 320, 26};
inline constexpr QRect startPostepy{310, 480, 180, 32};  // the learner's progress
inline constexpr QPoint startZamknij{722, 14};  // image button "close" (exit_biale, icon 66)
inline constexpr int ikonaZamknij = 66;

// Paper menu (Gfx\tla\main_orl.bmp, main_umb.bmp).
inline constexpr QRect menuAbout{0, 0, 800, 96};  // banner across the top
inline constexpr QRect menuReading{70, 140, 300, 46};
inline constexpr QRect menuWriting{70, 196, 300, 46};
inline constexpr QRect menuSpeaking{70, 252, 300, 46};
inline constexpr QRect menuUoe{70, 308, 300, 46};
inline constexpr QRect menuListening{70, 364, 300, 46};
inline constexpr QRect menuExam{430, 140, 300, 46};
inline constexpr QRect menuVideo{430, 196, 300, 46};
inline constexpr QRect menuAboutOrl{430, 252, 300, 46};
inline constexpr QRect menuKorvansite{430, 540, 250, 26};
inline constexpr QPoint menuSound{70, 470};  // cb_sound; its caption is drawn to its right
inline constexpr QRect menuSoundCaption{112, 470, 220, 32};
inline constexpr QPoint menuZamknij{694, 560};  // image button "back" (back.bmp, icon 68)
inline constexpr int ikonaWstecz = 68;

// Browser (Gfx\tla\main_<paper>_<level>.bmp).
inline constexpr QRect listaCwiczen{70, 150, 345, 320};    // pb_cwiczenia
inline constexpr QRect listaStat{70, 486, 345, 22};        // lbl_stat
inline constexpr QPoint listaGora{425, 150};               // btn_up
inline constexpr QPoint listaDol{425, 453};                // btn_dn
inline constexpr QRect listaOPaperze{480, 150, 260, 300};  // btn_orl: about this paper
inline constexpr QRect listaKorvansite{430, 540, 250, 26};
inline constexpr QPoint listaWyjscie{694, 560};   // btn_exit (back.bmp, icon 68)
inline constexpr QSize znacznikCwiczenia{9, 13};  // ico_cwicz, ico_cwicz_done

// UMB information box (its picture is 510×133): the halves choose the level.
inline constexpr QSize umbInfo{510, 133};
inline constexpr QRect umbInfoOrl{0, 0, 255, 133};    // Label2
inline constexpr QRect umbInfoUmb{255, 0, 255, 133};  // Label3
inline constexpr QPoint umbInfoZamknij{444, 4};       // B_Zamknij (exit_biale, icon 66)

}  // namespace uklad_menu

// Pictures of the menu screens besides their backgrounds, below the program folder.
namespace pliki_menu {
inline constexpr const char16_t *tloStartu = u"gfx\\tla\\main_glowny.bmp";
inline constexpr const char16_t *tloOrl = u"Gfx\\tla\\main_orl.bmp";
inline constexpr const char16_t *tloUmb = u"Gfx\\tla\\main_umb.bmp";
inline constexpr const char16_t *umbInfo = u"Gfx\\tla\\umb_info.bmp";
inline constexpr const char16_t *dzwiekWlaczony = u"Gfx\\menu\\dzwiek_wl.bmp";      // 32×32
inline constexpr const char16_t *dzwiekWylaczony = u"Gfx\\menu\\dzwiek_wyl.bmp";    // 32×32
inline constexpr const char16_t *dzwiekPodswietlony = u"Gfx\\menu\\dzwiek_om.bmp";  // 32×32
inline constexpr const char16_t *cwiczenie = u"Gfx\\menu\\cwicz.bmp";               // 9×13
inline constexpr const char16_t *cwiczenieZrobione = u"Gfx\\menu\\cwicz_done.bmp";  // 9×13
inline constexpr const char16_t *listaGora = u"Gfx\\ikonki\\strzalka_gora.bmp";
inline constexpr const char16_t *listaDol = u"Gfx\\ikonki\\strzalka_dol.bmp";
}  // namespace pliki_menu

// The word of a paper (sections 1 to 5, and 11 to 15 at UMB) in the names of its pictures and
// pages: "reading", "writing", "speaking", "use", "listening".
inline QString SlowoCzesci(int dzial)
{
    static const char16_t *const slowa[] = {u"reading", u"writing", u"speaking", u"use",
                                            u"listening"};
    return QString::fromUtf16(slowa[(dzial - 1) % 5]);
}
