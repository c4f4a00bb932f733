#pragma once

// The hangman screen (type 31): the current word as a row of letter slots, the letter buttons
// below, and the count of attempts. A completed word is greeted and the next one follows.
// Nothing is recorded.

#include "course/exercises/frame/ramka.h"
#include "course/exercises/vocabulary/wisielec/wisielec.h"

#include <array>
#include <vector>

class TMyImageList;

class TWisielecForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TWisielecForm(QWidget *parent = nullptr);
    ~TWisielecForm() override;

    static const WartosciRamki &Ramka();

    std::array<platform::Label *, MaksLiterWisielca> lbl_{};  // the letter slots
    // A to Z, then the Polish capitals; each button's Tag is its letter's code.
    std::vector<TTransparentButton *> lit_;
    platform::Label *Label1;  // "Prób: "
    platform::Label *btn_Exit;

    QStringList Slowa;
    int Biezace = 0;  // from 1
    GraWisielec Gra;

    void lit_aClick(QChar litera);
    void btn_ExitClick();

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    void showEvent(QShowEvent *event) override;
    // A letter typed on the keyboard presses its button.
    void keyPressEvent(QKeyEvent *event) override;
    QWidget *KontrolkaWyjscia() override;

private:
    void ZacznijSlowo();
    // The slots as a screen reader reads them: each its letter, or empty.
    void NazwijSloty();
    TMyImageList *m_literyPolskie;  // the Polish letters' pictures, drawn like the A button's
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_wisielec();
