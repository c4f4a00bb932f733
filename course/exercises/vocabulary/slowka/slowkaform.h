#pragma once

// The word list (type 30): up to twenty words, each a line of two texts with a loudspeaker
// before the words that have a recording; a click on a word plays it.

#include "course/exercises/frame/ramka.h"
#include "course/exercises/vocabulary/slowka/lista_slow.h"

#include <QPixmap>

class TSlowkaForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TSlowkaForm(QWidget *parent = nullptr);

    static const WartosciRamki &Ramka();

    platform::PaintBox *Pbox;
    platform::Label *lbl_exit;  // "KONIEC"
    QPixmap img_glosnik;
    QList<SlowoListy> Slowa;
    int Wskazane = 0;  // the word the keyboard points at, from 0

    void PboxPaint(QPainter &painter);
    void PboxMouseMove(int x, int y);
    void PboxMouseDown(int x, int y);
    // The recording of word i (from 0), a real path.
    QString Nagranie(int i) const;

protected:
    // On the list the arrows point at a word, and Enter or Space plays it.
    bool eventFilter(QObject *obiekt, QEvent *event) override;
    QWidget *KontrolkaWyjscia() override;
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_slowka();
