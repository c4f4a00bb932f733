#pragma once

// Where the controls of the information, about, exam-information, mock-test, timer and result
// screens lie. The backgrounds draw their texts in these rectangles (the demo installation draws
// them from the same constants), and the screens lay their transparent areas over them.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace uklad_informacji {

// Icons of the hub's list the buttons of these screens show.
inline constexpr int ikonaKoniec = 66;       // exit_biale, on the dark band of a picture
inline constexpr int ikonaKoniecJasne = 61;  // cw_exit, on the light faces: the result and
                                             // information windows, the about screen
inline constexpr int ikonaDruk = 67;         // print
inline constexpr int ikonaWstecz = 68;       // back

// Information window (gfx\tla\info.bmp).
inline constexpr QSize info{400, 120};
inline constexpr QRect infoTekst{24, 26, 352, 58};  // Label1
inline constexpr QPoint infoZamknij{330, 92};       // B_Zamknij

// Score window (no picture: a plain window with a caption band that drags it).
inline constexpr QSize wynik{484, 110};
inline constexpr QRect wynikPasek{0, 0, 484, 26};      // Label1, the drag area
inline constexpr QRect wynikProcent{16, 34, 120, 46};  // lbl_wynik
inline constexpr QRect wynikZdanie{146, 32, 322, 48};  // lbl_score
inline constexpr QPoint wynikZamknij{414, 82};         // btn_exit
inline constexpr int przesuniecieObokMediow = 150;     // left of centre beside the media window

// Listening window (its picture is set by the exercise).
inline constexpr QSize listening{400, 510};
inline constexpr QRect listeningTekst{24, 48, 325, 445};  // PaintBox1
inline constexpr QPoint listeningGora{360, 48};           // btn_up
inline constexpr QPoint listeningDol{360, 476};           // btn_dn
inline constexpr QPoint listeningDruk{232, 12};           // btn_print
inline constexpr QPoint listeningZamknij{328, 13};        // btn_exit

// About screen (Gfx\tla\about.bmp and the about_* pictures).
inline constexpr QRect aboutStrona{30, 98, 741, 457};  // HTMLViewer1
inline constexpr QPoint aboutWstecz{30, 566};          // btn_back
inline constexpr QPoint aboutDruk{128, 566};           // btn_print
inline constexpr QRect aboutKorvansite{300, 564, 260, 26};
inline constexpr QPoint aboutZamknij{710, 567};  // B_zamknij

// Exam information (gfx\tla\about_orl.bmp, about_umb.bmp).
inline constexpr QRect egzaminEgzamin{70, 124, 660, 76};     // Label1
inline constexpr QRect egzaminReading{70, 226, 320, 60};     // Label2
inline constexpr QRect egzaminWriting{410, 226, 320, 60};    // Label3
inline constexpr QRect egzaminUse{70, 306, 320, 60};         // Label4
inline constexpr QRect egzaminListening{410, 306, 320, 60};  // Label5
inline constexpr QRect egzaminSpeaking{70, 386, 320, 60};    // Label6
inline constexpr QRect egzaminKorvansite{430, 540, 320, 26};
inline constexpr QPoint egzaminWyjscie{694, 560};  // btn_exit (back)

// Mock-test selection (gfx\tla\orl_test.bmp, umb_test.bmp).
inline constexpr QRect testReading{70, 140, 300, 46};    // Label2, section 6
inline constexpr QRect testWriting{70, 196, 300, 46};    // Label3, section 7
inline constexpr QRect testSpeaking{70, 252, 300, 46};   // Label6, section 8
inline constexpr QRect testUse{70, 308, 300, 46};        // Label4, section 9
inline constexpr QRect testListening{70, 364, 300, 46};  // Label5, section 10
inline constexpr QRect testOpis{430, 140, 300, 300};     // the card telling how a test runs
inline constexpr int testOpisMargines = 18;              // its texts stand this far inside it
// The exam board's web site, at the foot of that card.
inline constexpr QRect testKomisja{testOpis.left() + testOpisMargines, 392,
                                   testOpis.width() - 2 * testOpisMargines, 30};
inline constexpr QRect testKorvansite{430, 540, 320, 26};
inline constexpr QPoint testWyjscie{694, 560};  // btn_exit (back)

// Timer (gfx\tla\timer.bmp).
inline constexpr QSize timer{104, 73};
inline constexpr QRect timerPasek{0, 0, 104, 22};  // Label2, the drag area
inline constexpr QRect timerCzas{0, 26, 104, 40};  // lbl_timer
// Where a mock test's timer stands on the screen area of the menus and exercises: at its top
// right corner, over the right end of every exercise screen's banner, which the pictures keep
// free for it.
inline constexpr QRect timerNaEkranie{800 - timer.width(), 0, timer.width(), timer.height()};

// Test result window (no picture, like the score window).
inline constexpr QSize wynikTestu{484, 110};
inline constexpr QRect wynikTestuPasek{0, 0, 484, 26};    // Label2, the drag area
inline constexpr QRect wynikTestuTekst{20, 32, 444, 48};  // Label1
inline constexpr QPoint wynikTestuZamknij{414, 82};       // btn_exit

}  // namespace uklad_informacji

// The pictures of these screens, below the program folder.
namespace pliki_informacji {
inline constexpr const char16_t *info = u"gfx\\tla\\info.bmp";
inline constexpr const char16_t *timer = u"gfx\\tla\\timer.bmp";
}  // namespace pliki_informacji
