#pragma once

// Picture discovery (type 10): a photograph lies under a 4×4 grid of tiles, and each word of the
// exercise under one of them. The learner hears a word, types it and presses Enter: a right word
// uncovers its tile, a wrong one costs points, and three wrong answers in a row show the word
// and move on to the next. When every word is found the photograph shows whole and the score
// follows.

#include "course/exercises/choice/odkrywanie/odkrywanie.h"
#include "course/exercises/frame/ramka.h"

#include <array>

class QLineEdit;

class TOdkrywanieForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TOdkrywanieForm(QWidget *parent = nullptr);

    static const WartosciRamki &Ramka();

    // Image1 (the frame's member) is the photograph.
    std::array<platform::Picture *, KafleOdkrywania> img_{};  // img_1 … img_16
    QLineEdit *Edit1;
    platform::Label *lbl_tlumacz;
    platform::Label *lbl_opis;
    TTransparentButton *btn_powtorz;
    TTransparentButton *btn_nastepne;

    QList<SlowoOdkrywania> Slowa;
    int Biezace = 1;
    int Odgadniete = 0;
    int ZleZRzedu = 0;

    void btn_powtorzClick();
    void btn_nastepneClick();
    void Edit1Enter();
    int Procent() const { return ProcentOdkrywania(Slowa); }

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    void PoUruchomieniu() override;
    void PoZamknieciu() override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    void PowiedzSlowo();
    void Koniec();

    quint64 m_przebieg = 0;  // a wait belongs to the run of its number
    bool m_odpowiada = false;
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_odkrywanie();
