#pragma once

// Dialogue line ordering (type 49): the lines of a dialogue stand shuffled in the right column;
// the learner drags each into the numbered slot on the left where it belongs. A slot takes the
// height of the line dropped on it and the slots below move down. The check puts every line on
// its own slot and signs the slots that were empty or held another line. The exercise opens
// with its transcript in the listening window.

#include "course/exercises/choice/dialogi_dd/dialogi_dd.h"
#include "course/exercises/frame/ramka.h"

#include <array>

class TEtykietaPrzeciagana;
class TKlawiszePrzeciagania;
struct MiejsceUpuszczenia;

class TDialogiDD_Form : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TDialogiDD_Form(QWidget *parent = nullptr);

    // The frame's values of this screen.
    static const WartosciRamki &Ramka();

    TTransparentButton *btn_OK;                                    // the frame's check button
    std::array<TEtykietaPrzeciagana *, MaksKwestiiDD> lbl_{};      // lbl_1 … lbl_15, the lines
    std::array<platform::Label *, MaksKwestiiDD> pod_{};           // pod_1 … pod_15, the slots
    std::array<platform::Picture *, MaksKwestiiDD> wyk_{};         // wyk_1 … wyk_15, the signs
    platform::Label *tmp_label;  // hidden, measures the lines

    QList<KwestiaDD> Kwestie;  // in the dialogue's order: line k belongs in slot k
    std::vector<int> Tagi;     // the line each label shows (its Tag)
    QList<QPoint> Domy;        // each label's home in the line column
    PodstawkiDD Podstawki;
    OcenaDD Wynik;  // after the check
    TKlawiszePrzeciagania *Klawisze;  // placing a line from the keyboard

    // The label showing line k (from 1).
    TEtykietaPrzeciagana *EtykietaKwestii(int kwestia) const;

    void lbl_1StartDrag(TEtykietaPrzeciagana *etykieta);
    void lbl_1DragOver(TEtykietaPrzeciagana *etykieta, QPoint punkt);
    void lbl_1EndDrag(TEtykietaPrzeciagana *etykieta, QPoint punkt);
    // The transcript of this exercise in the listening window, without printing.
    void btn_listeningClick();
    // After a launch the exercise opens with its transcript.
    void PoUruchomieniu() override;

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    Ocena Sprawdz() override;

private:
    // The label's number (from 1), 0 for none of this exercise.
    int numer(const TEtykietaPrzeciagana *etykieta) const;
    // The slots restacked; every line a slot holds moves with it.
    void przestaw();
    void podswietl(int podstawka);
    // Where the keyboard may carry label e: each empty slot, and home for a line on a slot.
    std::vector<MiejsceUpuszczenia> miejsca(int e) const;

    bool m_maListening = false;  // this exercise names a transcript
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_dialogi_dd();
