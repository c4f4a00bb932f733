#pragma once

// Matching with connecting lines (type 27): the exercise's items stand shuffled in the left
// column, their partners in the right one, each word with its dot. A click on a left word starts
// a line that follows the mouse; a click on a right word connects the two. The check draws the
// right connections thick and blue; every other left word gets a sign naming its partner and a
// thin grey line to it.

#include "course/exercises/choice/ustawianie/ustawianie.h"
#include "course/exercises/frame/ramka.h"

#include <QImage>
#include <QTimer>

#include <array>

class TFresh_Pb;
class TKlawiszePrzeciagania;
class TMImage;
class TPoleKlawiatury;

class TUstawianieForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TUstawianieForm(QWidget *parent = nullptr);

    // The frame's values of this screen.
    static const WartosciRamki &Ramka();

    platform::Picture *img_bg;  // the part of the background behind the columns
    TFresh_Pb *PaintBox1;       // the words, their dots and the lines
    QImage img_kropka;          // a word's dot
    QImage img_kropka_onmouse;  // the dot of the selected word
    std::array<TMImage *, MaksWyrazowUstawiania> wyk_{};  // wyk_1 … wyk_13, the signs
    TTransparentButton *btn_sprawdz;                      // the frame's check button

    QList<WyrazUstawiania> Lewe;   // in the order shown
    QList<WyrazUstawiania> Prawe;  // as the exercise lists them
    UkladUstawiania Uklad;
    LaczenieWyrazow Laczenie;
    std::vector<int> Wyniki;  // per left word, -1 before the check (see OcenaUstawiania)
    // The keyboard's way to connect: a field over each left word picks it up, and the right
    // words are the places it is carried to.
    TKlawiszePrzeciagania *Klawisze;
    std::vector<TPoleKlawiatury *> PolaLewych;

    void PaintBox1Paint(QPainter &painter);
    void PaintBox1MouseDown(Qt::MouseButton przycisk, int x, int y);
    void PaintBox1MouseMove(Qt::MouseButtons przyciski, int x, int y);
    void PaintBox1MouseLeave();

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    Ocena Sprawdz() override;
    void PoZamknieciu() override;

private:
    void ustawKursor(QPoint p);
    // The fields over the left words and the texts of the right ones, as the canvas shows them.
    void opiszWyrazy();
    void podniesLewy(int i);

    int m_blysk = 0;  // the word just connected, its dot lit for a moment
    QTimer m_zgasBlysk;
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_ustawianie();
