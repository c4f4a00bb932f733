#pragma once

// Picture comprehension (type 11): the learner hears a sentence and clicks the one of three
// pictures it describes; the right one is framed green, a wrong choice red for a moment. Then
// the sentence and its translation show and "Następne" leads on. Nothing is scored.

#include "course/exercises/choice/rozumienie/rozumienie.h"
#include "course/exercises/frame/ramka.h"

#include <array>

class QFrame;

class TRozumienieForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TRozumienieForm(QWidget *parent = nullptr);

    static const WartosciRamki &Ramka();

    std::array<platform::Picture *, 3> img_{};  // img_1 … img_3
    QFrame *Shape1;                              // the right picture's green frame
    QFrame *Shape2;                              // a wrong choice's red frame
    platform::Label *lbl_angielskie2;
    platform::Label *lbl_polskie;
    platform::Label *btn_next;                   // "Następne"
    platform::Label *lbl_koniec;                 // "KONIEC"

    QList<ZadanieRozumienia> Zadania;
    int Biezace = 0;

    void img_1Click(int n);  // picture n, from 1
    void btn_nextClick();
    void btn_playClick();
    // Whether the current item has been answered.
    bool Odpowiedziano() const;

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    QWidget *KontrolkaWyjscia() override;
    // The keys 1 to 3 answer with picture N, as its click does, and go on to "Następne".
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Pokaz(int k);
    void Obramuj(QFrame *ramka, int n);
    // The pictures' names to the screen reader: their number and, once answered, which is right.
    void nazwijObrazki();
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_rozumienie();
