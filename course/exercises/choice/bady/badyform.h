#pragma once

// The error-spotting screen: the lines on a panel, beside each an answer box for the extra word
// and a tick box for a correct line. The check shows the solutions and flags the wrong answers; in
// a mock test the marks go to the test's slot.

#include "course/exercises/choice/bady/bady.h"
#include "course/exercises/frame/ramka.h"

#include <QImage>

#include <array>

class QLineEdit;

class TBadyForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TBadyForm(QWidget *parent = nullptr);

    static const WartosciRamki &Ramka();

    platform::PaintBox *DxRamka;
    std::array<QLineEdit *, MaksLiniiBadow> ed_{};
    std::array<platform::Picture *, MaksLiniiBadow> img_{};  // the tick boxes
    std::array<platform::Picture *, MaksLiniiBadow> wyk_{};  // the signs, with tooltips
    // The tick box's two faces: ticked and blank.
    QImage img_yes;
    QImage img_blank;

    QString Naglowek;
    QList<LiniaBadu> Linie;
    QList<bool> Zaznaczone;

    void DxRamkaPaint(QPainter &painter);
    void img_1Click(int k);
    void ed_1Click(int k);
    // Enter in the box of row k; true when the key was taken.
    bool ed_1KeyPress(int k, int klawisz);

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    Ocena Sprawdz() override;
    std::optional<int> PunktyTestu(int dzial, int zakladka, int poprawne) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void pokolorujPole(int k, bool wyszarzone);
    // A row's tick box ticked or blank, as it shows and as the screen reader reads it.
    void pokazKratke(platform::Picture &kratka, bool tak);
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_bady();
