#pragma once

// Sentence recording: up to fifteen sentences, each with its model recording; holding the
// microphone picture of a row records the learner's own version, and the loudspeaker plays it
// followed by the model. Nothing is scored.

#include "course/exercises/frame/ramka.h"
#include "course/exercises/typing/zdania_nagrywanie/zdania.h"

#include "common/recorder/rejestrator.h"

#include <QPixmap>

#include <array>

class TMImage;

class TZdaniaNagrywanieForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TZdaniaNagrywanieForm(QWidget *parent = nullptr);

    static const WartosciRamki &Ramka();

    platform::PaintBox *PaintBox1;
    std::array<TMImage *, MaksZdanNagrywania> nag_{};   // Tag = row
    std::array<TMImage *, MaksZdanNagrywania> play_{};  // Tag = row
    QPixmap img_mikrofon, img_mikrofon_on, img_glosnik;

    RejestratorGlosu Rejestrator;
    QList<ZdanieDoNagrania> Zdania;
    bool Nagrywanie = false;

    void PaintBox1Paint(QPainter &painter);
    void nag_MouseDown(int n, Qt::MouseButton przycisk);
    void nag_MouseUp(int n);
    void play_Click(int n);

protected:
    // Space or Enter held on a focused microphone records as the held mouse button does.
    bool eventFilter(QObject *obiekt, QEvent *event) override;
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    void PoZamknieciu() override;
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_zdania_nagrywanie();
