#pragma once

// The drill screen: one question per entry of the opened list until each was answered right
// once, in one of three drill types, with a running score, the learner's own recording to compare
// with the model, and the result recorded (and perhaps announced) when the screen closes. The
// answer window TForm6 shows the learner's last answer.

#include "common/recorder/rejestrator.h"

#include <QDialog>
#include <QImage>

#include <array>

class QLabel;
class QLineEdit;
class QTimer;
class TMLabel;
class TTransparentButton;
namespace platform {
class Label;
class PaintBox;
class Picture;
}  // namespace platform

class TForm6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);

    QLabel *L_Odp;

    // Shows a text over the middle of the drill screen, its parent, and takes the keys until
    // Escape or Enter closes it or the learner leaves it; nothing for an empty text.
    void Pokaz(const QString &tekst);
    // Closes it and gives the keys back to the drill.
    void zamknij();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
};

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);

    platform::Picture *Image1;
    platform::Picture *i_poz_typ;
    QLabel *L_Slowko;
    platform::PaintBox *dxramka;
    platform::Label *L_Polecenie;
    std::array<TMLabel *, 4> L_Odp{};
    std::array<platform::Picture *, 4> Wyr{};
    QLineEdit *E_Wpisana;
    QLabel *L_Poprawna;
    QLabel *L_Kom;
    QLabel *L_Stat1;
    TTransparentButton *B_OK;
    TTransparentButton *TransparentButton1;  // speaker
    TTransparentButton *TransparentButton2;  // microphone
    platform::Picture *Tlo_nagraj;
    platform::Picture *K_Nagraj;
    platform::Picture *K_Play_Nagrane;
    QImage K_nag_a;  // the record image, idle
    QImage K_nag_b;  // and pressed
    TTransparentButton *B_Zamknij;
    QTimer *Timer1;  // the recording's time limit
    RejestratorGlosu Rejestrator;

    // The sentence the painter draws and whether its gaps are highlighted.
    QStringList TokenyZdania;
    bool Podswietl = false;
    bool PolskiTekstZdania = false;

    // A choice by the row of the options shown (1 at the top), and the option a row shows (0
    // for a row that shows none).
    void L_OdpClick(int wiersz);
    int OpcjaWiersza(int wiersz) const;
    static QFont CzcionkaZdania();
    void B_OKClick();
    void GrajBiezacy();  // the speaker and a click on the background
    void TransparentButton2Click();
    void K_NagrajMouseDown(Qt::MouseButton przycisk, int x, int y);
    void K_NagrajMouseUp(Qt::MouseButton przycisk, int x, int y);
    void Timer1Timer();
    void K_Play_NagraneClick();
    void dxramkaPaint(QPainter &painter);

    // The recording of the learner, below the program folder.
    static QString PlikNagrania();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;
    void done(int wynik) override;

private:
    void nastepne();
    void pokazPytanie();
    void pokazOdpowiedz();
    void pokazTekst(const QString &tekst, bool podswietl, bool polski);
    void zamknijPanelNagrywania();
    void koniecNagrywania();
    void uzupelnijLinieWyniku();
    void zaladujObrazki();
    // The top of what follows the prompt, at gora or below the sentence box.
    int ponizejTekstu(int gora) const;

    bool m_trwa = false;  // a run is on (from the opening of the screen to its end)
    int m_dolTekstu = 0;  // the bottom of the sentence drawn in the box; 0 without one
    std::array<int, 4> m_opcjaWiersza{};
    int m_wierszy = 0;
};

// The accented letter Ctrl (+ Shift) and a key give in the typing box for a language; none for a
// key without one.
QChar ZnakAkcentowany(int jezyk, int klawisz, bool wielka);
