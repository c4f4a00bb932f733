#pragma once

// The multiple-choice screen: a column of questions, each a stem with up to four options drawn
// with choice marks; one mark per question answered correctly. A reading passage may stand in
// the side panel, and the texts may carry loudspeakers that play recordings.

#include "course/exercises/choice/mc/pytania.h"
#include "course/exercises/choice/mc/uklad_pytan.h"
#include "course/exercises/frame/ramka.h"

#include <array>
#include <vector>

class TC_MC_Form : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TC_MC_Form(QWidget *parent = nullptr);

    // The frame's values of this screen.
    static const WartosciRamki &Ramka();

    platform::PaintBox *pb_tresc;
    TFCSImage1 *btn_up;
    TFCSImage1 *btn_dn;

    // One option's box as the last painting laid it out, and the learner's mark on it.
    struct PoleOpcji {
        QRect pole;
        bool Zaznaczona = false;
        bool Bledna = false;  // chosen, and not the correct one (after the check)
    };

    std::vector<PytanieMC> Pytania;
    std::array<std::array<PoleOpcji, MaksOpcjiMC>, MaksPytanMC> Pola{};
    QList<UkladPytanMC::Spot> HotSpoty;  // the loudspeakers of the last painting
    TPolaGlosnikow PolaGlosnikowPytan;   // the keyboard's buttons over them
    std::vector<QRect> PolaTresci;       // the stems' bands in the last painting
    int Przewin = 0;                     // lines the question panel is scrolled
    int MaxPrzewin = 0;
    bool Przeliczanie = false;  // the next painting lays out afresh
    // The option the keys point at as (question, option); (-1, -1) before the keys came.
    std::pair<int, int> Wskazana{-1, -1};

    void pb_trescPaint(QPainter &painter);
    void pb_trescMouseMove(Qt::MouseButtons przyciski, int x, int y);
    void pb_trescMouseDown(Qt::MouseButton przycisk, int x, int y);
    void btn_upClick();
    void btn_dnClick();
    // Chooses an option of a question, as a click on it does.
    void WybierzOpcje(int pytanie, int opcja);

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    Ocena Sprawdz() override;
    std::optional<int> PunktyTestu(int dzial, int zakladka, int poprawne) override;

private:
    // The option under a point of the panel as (question, option), or nothing.
    std::optional<std::pair<int, int>> OpcjaW(QPoint p) const;
    const UkladPytanMC::Spot *SpotW(QPoint p) const;
    // From the keyboard: 1 to 9 choose option N of the question pointed at and point at the next
    // question, the arrows point at the option before or after, Space and Enter choose it.
    bool klawiszPytan(const QKeyEvent &klawisz);
    // Points the keys at an option and scrolls the panel until it shows.
    void wskaz(int pytanie, int opcja);
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_mc();
