#pragma once

// The definitions screen: a pool of shuffled words above a column of definitions, each with an
// empty slot; the learner drags every word into the slot of its definition. One mark per word in
// its own slot. No side panel, no listening button, no part in a mock test.

#include "course/exercises/choice/def/definicje.h"
#include "course/exercises/frame/ramka.h"

#include <array>
#include <vector>

class QLabel;
class TEtykietaPrzeciagana;
class TKlawiszePrzeciagania;
struct MiejsceUpuszczenia;

class TC_DefForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TC_DefForm(QWidget *parent = nullptr);

    // The frame's values of this screen.
    static const WartosciRamki &Ramka();

    platform::PaintBox *DxRamka;
    std::array<TEtykietaPrzeciagana *, MaksDefinicji> lbl_{};  // the words
    std::array<QLabel *, MaksDefinicji> podkl_{};              // the slots
    std::array<QWidget *, MaksDefinicji> mys_{};               // the dashes
    std::array<platform::Picture *, MaksDefinicji> img_{};     // the signs, with tooltips

    std::vector<PozycjaDef> Pozycje;
    std::vector<int> PrawySlot;     // per label
    std::vector<int> WSlocie;       // per slot: its label, 0 when empty
    std::vector<int> SlotEtykiety;  // per label: its slot, 0 in the pool
    QList<QPoint> Domy;             // the labels' places in the pool
    TKlawiszePrzeciagania *Klawisze;  // placing a word from the keyboard

    void DxRamkaPaint(QPainter &painter);
    void lbl_1EndDrag(TEtykietaPrzeciagana *etykieta, QPoint punkt);

protected:
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    Ocena Sprawdz() override;

private:
    int numer(const TEtykietaPrzeciagana *etykieta) const;
    void polozWSlocie(int etykieta, int slot);
    // Where the keyboard may carry label k: each slot, and the pool for a word in a slot.
    std::vector<MiejsceUpuszczenia> miejsca(int k) const;
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_def();
