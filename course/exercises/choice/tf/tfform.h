#pragma once

// The true/false screen: a column of statements, each with a "True" and a "False" mark under
// the column headings; one mark per statement judged right. No side panel, no part in a mock
// test.

#include "course/exercises/choice/tf/stwierdzenia.h"
#include "course/exercises/frame/ramka.h"

#include <array>
#include <vector>

class TMImage;

class TC_TF_Form : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TC_TF_Form(QWidget *parent = nullptr);

    // The frame's values of this screen.
    static const WartosciRamki &Ramka();

    platform::PaintBox *pb_tresc;
    std::array<TMImage *, MaksStwierdzenTF> L_{};    // the "True" marks, Tag = statement number
    std::array<TMImage *, MaksStwierdzenTF> R_{};    // the "False" marks
    std::array<TMImage *, MaksStwierdzenTF> wyk_{};  // the wrong-answer signs

    std::vector<StwierdzenieTF> Stwierdzenia;
    std::vector<WyborTF> Wybory;
    bool Rozmieszczanie = false;  // the next paint places the marks

    void pb_trescPaint(QPainter &painter);
    // A click on statement n's (from 1) "True" or "False" mark.
    void L_1Click(int n);
    void R_1Click(int n);

protected:
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    Ocena Sprawdz() override;
    // From the keyboard, on a statement's mark: 1 chooses "True" and 2 "False" and go on to the
    // next statement; Up and Down move to the statement above or below, Left and Right to the
    // other mark.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pokazWybor(int n);
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_tf();
