#pragma once

// The values an engine's screen gives the exercise frame: plain data, no widget, so that the
// course checker and the engine registry read them without a screen.

#include <QString>

// What one engine makes of the frame.
struct WartosciRamki {
    enum class Sprawdzanie { Brak, btn_ok, btn_sprawdz };
    enum class Tlumaczenie { Brak, Dymek, Podpowiedz };
    enum class AltF4 { Przepuszcza, Polyka, KonczyProgram };

    const char *klasa;  // the form's class name
    Sprawdzanie sprawdzanie = Sprawdzanie::btn_ok;
    QString rozszerzenieObrazka;      // ".jpg" or ".bmp"; empty: always the default background
    QString domyslneTlo;              // below the program folder
    int pojemnosc = 0;                // item ids the engine holds
    bool pojemnoscSprawdzana = true;  // false: the content must keep within it, no message
    QString komunikatPojemnosci = QStringLiteral("Za duzo przykładów w cwiczeniu!!!");
    bool panelBoczny = false;        // pb_tekst with the side text
    bool przyciskListening = false;  // btn_listening
    bool drukListening = true;       // the listening window offers printing
    Tlumaczenie tlumaczenie = Tlumaczenie::Brak;
    bool komentarz = false;  // lbl_komentarz shown
    AltF4 altF4 = AltF4::Przepuszcza;
    bool udzialWTescie = false;  // stores marks in a mock test and ends it on exit
    bool jeszczeRaz = false;     // btn_jeszcze_raz
};
