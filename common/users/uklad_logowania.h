#pragma once

// Where the controls of the login window and the new-learner window stand. The background
// pictures are drawn to fit: their captions go where no control lies.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace uklad_logowania {

// The login window (TForm9).
inline constexpr QSize Logowanie(400, 300);
inline constexpr QRect LogowanieTytul(0, 16, 400, 36);    // caption of the background
inline constexpr QRect LogowaniePodpis(50, 62, 300, 22);  // prompt; in the trainer Label1
inline constexpr QRect LogowanieLista(50, 90, 300, 136);  // ComboBox1
inline constexpr int LogowaniePasekPrzyciskow = 238;      // top of the band behind the buttons
inline constexpr QPoint LogowanieOK(50, 256);
inline constexpr QPoint LogowanieNowyUczen(156, 256);
inline constexpr QPoint LogowanieZamknij(262, 256);

// The new-learner window (TForm10) opens over the login window and covers its whole face, so
// that no control of the login shows beside it; its buttons stand where the login's do.
inline constexpr QSize NowyUczen = Logowanie;
inline constexpr QRect NowyUczenTytul = LogowanieTytul;
inline constexpr QRect NowyUczenPodpis(50, 100, 300, 22);
inline constexpr QRect NowyUczenEdycja(50, 128, 300, 28);  // Edit1
inline constexpr int NowyUczenPasekPrzyciskow = LogowaniePasekPrzyciskow;
inline constexpr QPoint NowyUczenOK(100, 256);
inline constexpr QPoint NowyUczenZamknij(212, 256);

// The buttons are drawn from 88 × 24 icons; other icons keep their top-left corner.
inline constexpr QSize Przycisk(88, 24);

}  // namespace uklad_logowania
