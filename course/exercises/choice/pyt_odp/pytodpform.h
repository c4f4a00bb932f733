#pragma once

// Question and answer (type 52): one question at a time; the learner answers it aloud or on
// paper, then reveals the model answer and goes on to the next question. Nothing is scored.

#include "course/exercises/choice/pyt_odp/pyt_odp.h"
#include "course/exercises/frame/ramka.h"

class QPushButton;

class TPytOdpForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TPytOdpForm(QWidget *parent = nullptr);

    static const WartosciRamki &Ramka();

    platform::Label *lbl_pytanie;
    platform::Label *lbl_odpowiedz;
    QPushButton *btn_sprawdz;
    QPushButton *btn_nastepne;
    platform::Label *lbl_exit;

    QList<PytanieOdpowiedz> Pytania;
    int Biezace = 0;  // from 1

    void btn_sprawdzClick();
    void btn_nastepneClick();
    void lbl_exitClick();

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    QWidget *KontrolkaWyjscia() override;
    // Enter presses the focused button as Space does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void PokazPytanie(int n);
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_pyt_odp();
