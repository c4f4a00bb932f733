#pragma once

// The speech-bubble dialogue (types 40 and 41): two speakers' lines played one after another,
// the speaker's mouth moving while a line plays and the line in a bubble beside the speaker. In
// the listening variant (40) the bubbles show when the learner switches them on; in the typing
// variant (41) they always show, and a line with a gap waits for the missing word: three tries,
// and the percentage of right answers at the end.

#include "course/exercises/frame/ramka.h"
#include "course/exercises/typing/dial_dymki/dymki.h"

#include <QImage>

class QLineEdit;
class QTimer;
class TFOM_Cb;

class TDialDymkiForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TDialDymkiForm(QWidget *parent = nullptr);
    ~TDialDymkiForm() override;

    static const WartosciRamki &Ramka();
    // The bubbles of the listening variant, on or off for the whole run of the program.
    static bool &OpcjaDymkow();

    platform::Picture *image_os1;  // the left bubble
    platform::Picture *Image_os2;  // the right bubble
    platform::PaintBox *Pb;        // the bubble's text
    platform::Picture *Usta_L;
    platform::Picture *Usta_P;
    QImage wzor_lewe, wzor_prawe;  // the mouth strips, five frames each
    QLineEdit *Edit1;
    TTransparentButton *btn_start;
    TTransparentButton *btn_pause;
    TFOM_Cb *opcje_dymki;
    QTimer *Timer1;

    QList<LiniaDymka> Linie;
    int LiniiWyboru = 0;
    int Wariant = 1;  // 1 listening, 2 typing
    int Biezaca = 1;
    QString Pokazany;
    QString Oczekiwana;
    UkladDymka Uklad;
    bool Luka = false;
    bool Czeka = false;
    bool KoniecLinii = false;
    int Dobre = 0, Zle = 0, Proby = 0;

    void btn_startClick();
    void btn_pauseClick();
    void opcje_dymkiClick();
    void Timer1Timer();
    void PbPaint(QPainter &painter);
    void PbMouseDown(Qt::MouseButton przycisk, int x, int y);
    // The recording of the current line has ended.
    void Kontynuacja();
    void Edit1Enter();

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    void PrzedNawigacja() override;
    void PoZamknieciu() override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    void PokazLinie(int n);
    void GrajBiezaca();
    void NastepnaLinia();
    void Koniec();
    void Zatrzymaj();
    void ZamknijTlumaczenie();

    quint64 m_przebieg = 0;  // a wait belongs to the run of its number
    bool m_odpowiada = false;
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_dial_dymki();
