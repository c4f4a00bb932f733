#pragma once

// Dialogue answers (type 42): a recorded dialogue is played line by line and written out; at a
// choice line it stops with three options, a right choice writes the line and a wrong one a
// "bad" mark, and the dialogue goes on. At the end the percentage of right choices is recorded
// and shown.

#include "course/exercises/choice/dialogi_odp/odpowiedzi.h"
#include "course/exercises/frame/ramka.h"

#include <QPixmap>

#include <array>

class QFrame;
class TFreshOnMouse;

class TDialogiOdpowiedziForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TDialogiOdpowiedziForm(QWidget *parent = nullptr);
    ~TDialogiOdpowiedziForm() override;

    static const WartosciRamki &Ramka();

    platform::PaintBox *Pb1;
    QPixmap img_on, img_ona, img_bad;
    QWidget *panel_odp;
    QFrame *Shape1;
    std::array<TFreshOnMouse *, OpcjeWyboru> odp_{};  // odp_1 … odp_3
    TTransparentButton *btn_start;

    QList<LiniaOdpowiedzi> Linie;
    QList<OpcjaWyboru> Opcje;  // as offered on the open choice line
    int Biezaca = 0;           // the line being played or waiting (0: not started)
    int Dobre = 0, Zle = 0;
    bool Czeka = false;

    void btn_startClick();
    void odp_1Click(int k);  // option k, from 1
    void Pb1Paint(QPainter &painter);
    void Pb1MouseDown(Qt::MouseButton przycisk, int x, int y);
    // The recording of the current line has ended.
    void Kontynuacja();
    // The dialogue as written now, shifted up so its last row stays in sight.
    UkladOdpowiedzi Uklad() const;
    int Przesuniecie() const { return m_przesuniecie; }

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    void PrzedNawigacja() override;
    // The keys 1 to 3 choose option N of an open choice line, as its click does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void PokazLinie(int n);
    void GrajBiezaca();
    void Koniec();

    int m_przesuniecie = 0;
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_dialogi_odp();
