#pragma once

// Where the controls of the drill screen, the answer window and the list screen lie, and the
// pictures they show. The demo installation draws its pictures for the same places.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace uklad_cwiczen {

// Drill screen (the backgrounds tla_v\tlo_1..18.bmp leave a pale area for the texts).
// i_poz_typ: the section's plate, in the pale band across the top of the drill and list screens
// (40 pixels high), clear of the drill's card; its pictures have this size.
inline constexpr QRect naglowek{20, 4, 300, 32};
// The pale card the drill writes its word, question, answers and comment on.
inline constexpr QRect karta{66, 50, 668, 388};
inline constexpr QRect slowko{90, 60, 620, 40};   // L_Slowko
inline constexpr QRect ramka{90, 105, 620, 110};  // dxramka; its top is set per question
inline constexpr int ramkaMaks = 200;       // the box takes the sentence's lines, up to this height
inline constexpr int odstepPodTekstem = 4;  // from the sentence to the line below it
inline constexpr int polecenieLewa = 90;    // L_Polecenie
inline constexpr QSize polecenie{620, 28};
inline constexpr int polecenieGora = 139;            // during a question
inline constexpr int polecenieGoraOdpowiedzi = 174;  // after the answer
inline constexpr int opcjeLewa = 150;                // L_Odp1 .. L_Odp4
inline constexpr QSize opcja{560, 30};
inline constexpr int odstepyOpcji[4] = {40, 78, 120, 162};  // below L_Polecenie's top
inline constexpr int znacznikLewa = 118;                    // Wyr1 .. wyr4
inline constexpr QRect wpisana{150, 190, 420, 30};          // E_Wpisana
inline constexpr QRect poprawna{90, 210, 620, 32};          // L_Poprawna
inline constexpr QRect komentarz{90, 250, 620, 170};        // L_Kom
inline constexpr QRect wynik{20, 566, 520, 22};             // L_Stat1
inline constexpr QPoint dalej{600, 470};                    // B_OK
inline constexpr QPoint glosnik{30, 470};                   // TransparentButton1
inline constexpr QPoint mikrofon{80, 470};                  // TransparentButton2
inline constexpr QRect panelNagrywania{150, 450, 300, 90};  // Tlo_nagraj
inline constexpr QPoint nagraj{180, 470};                   // K_Nagraj
inline constexpr QPoint odtworz{310, 470};                  // K_Play_Nagrane
inline constexpr QPoint zamknij{720, 556};                  // B_Zamknij
inline constexpr int limitNagrania = 15000;                 // ms

// Answer window.
inline constexpr QSize okienkoOdpowiedzi{417, 57};

// List screen.
inline constexpr QRect lista{60, 110, 385, 445};         // dxramka
inline constexpr QPoint pokaz{60, 110};                  // L_pokaz
inline constexpr QPoint cwiczenie1{500, 150};            // L_slowka, L_zdania
inline constexpr QPoint cwiczenie2{500, 250};            // L_slowka2
inline constexpr QRect tlumaczenie{480, 380, 290, 120};  // lbl_tlumaczenie
inline constexpr QRect wskazowka{340, 0, 440, 40};       // lbl_wskazowka, in the top band
inline constexpr int wciecieListy = 30;

}  // namespace uklad_cwiczen

// Pictures below the program folder.
namespace pliki_cwiczen {

inline constexpr char16_t tloZapasowe[] = u"Gfx_v\\second.bmp";
inline constexpr char16_t znacznik[] = u"Gfx_v\\wyr.bmp";
inline constexpr char16_t tloNagrywania[] = u"Gfx_v\\tlo_nagraj.bmp";
inline constexpr char16_t nagraj[] = u"but_v\\k_nagraj.bmp";
inline constexpr char16_t nagrajWcisniety[] = u"but_v\\k_nagrajb.bmp";
inline constexpr char16_t odtworz[] = u"but_v\\k_odtworz.bmp";
inline constexpr char16_t tloListy[] = u"Gfx_v\\lista.bmp";
inline constexpr char16_t pokazListe[] = u"but_v\\pokaz_liste.bmp";
inline constexpr char16_t cwiczenieRozumienie[] = u"but_v\\cw_rozumienie.bmp";
inline constexpr char16_t cwiczenieWpisywanie[] = u"but_v\\cw_wpisywanie.bmp";
inline constexpr char16_t cwiczenieZdania[] = u"but_v\\cw_zdania.bmp";
inline constexpr char16_t glosnikListy[] = u"but_v\\glosnik_maly.bmp";  // 18×16
inline constexpr char16_t zla[] = u"zla.wav";

}  // namespace pliki_cwiczen
