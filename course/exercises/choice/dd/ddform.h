#pragma once

// The sorting screen: words dragged from a pool into the columns of a table under their
// headings; one mark per word in its own column. After the check wrong words leave their cells
// (a sign with a tooltip names each), and every word stands in its own column.

#include "course/exercises/choice/dd/kolumny.h"
#include "course/exercises/frame/ramka.h"

#include <array>
#include <optional>

class TEtykietaPrzeciagana;
class TKlawiszePrzeciagania;
struct MiejsceUpuszczenia;

class TC_DDForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TC_DDForm(QWidget *parent = nullptr);

    // The frame's values of this screen.
    static const WartosciRamki &Ramka();

    platform::PaintBox *PaintBox2;  // over the form: headings and signs
    std::array<TEtykietaPrzeciagana *, MaksPozycjiDD> lbl_{};

    ZadanieDD Zadanie;
    TabelaDD Tabela;
    KomorkiDD Komorki{0, 0};
    WynikDD Znaki;  // after the check
    QList<QPoint> Domy;
    TKlawiszePrzeciagania *Klawisze;  // placing a word from the keyboard

    void PaintBox2Paint(QPainter &painter);
    void PaintBox2MouseMove(Qt::MouseButtons przyciski, int x, int y);
    void lbl_1EndDrag(TEtykietaPrzeciagana *etykieta, QPoint punkt);

protected:
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    Ocena Sprawdz() override;

private:
    int numer(const TEtykietaPrzeciagana *etykieta) const;
    // Puts label e where the cells say: its cell, or home.
    void postaw(int e);
    // Where the keyboard may carry label e: each column, and the pool for a word in a cell.
    std::vector<MiejsceUpuszczenia> miejsca(int e) const;
    // The headings (and after the check the signs) as a screen reader reads the table.
    void opiszTabele();
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_dd();
