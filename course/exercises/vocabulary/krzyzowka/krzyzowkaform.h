#pragma once

// The crossword screen (type 14): the answer rows around their key column, the numbered clues at
// the right, and the typing box that walks a clicked row cell by cell. A completed row is checked
// at once; the screen closes a moment after the last word. Nothing is recorded.

#include "course/exercises/frame/ramka.h"
#include "course/exercises/vocabulary/krzyzowka/krzyzowka.h"

#include <QImage>

#include <array>

class QLineEdit;
class QKeyEvent;

class TCw3Form : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TCw3Form(QWidget *parent = nullptr);
    ~TCw3Form() override;

    static const WartosciRamki &Ramka();

    std::array<platform::Picture *, MaksSlowKrzyzowki> Line_{};  // Tag: the row's number
    std::array<platform::Label *, MaksSlowKrzyzowki> Cyfra_{};
    std::array<platform::Label *, MaksSlowKrzyzowki> Opis_{};
    QLineEdit *Edit_Krz;
    QLineEdit *Edit1;  // holds the keyboard while no row is open
    platform::Label *btn_Exit;

    // The words on the screen and the typing.
    Krzyzowka Slowa;
    QList<bool> Rozwiazane;
    int IleRozwiazanych = 0;
    int Biezacy = 0;  // the row being typed, from 1; 0 for none
    int Kratka = 1;   // the cell the next letter fills, from 1
    bool Pisanie = false;
    QString Wpisane;
    // How long the solved crossword stays on the screen before it closes.
    int CzasZamkniecia = 3000;

    // The empty strip of a row: white cells with a black grid and the key cell in its colour.
    static QImage PustyPasek(int litery, int klucz);
    static QColor KolorKlucza() { return {242, 201, 148}; }

    void Line_1Click(QWidget *sender);
    void Edit_KrzKeyPress(QKeyEvent *event);
    void btn_ExitClick();

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    QWidget *KontrolkaWyjscia() override;

private:
    void OtworzWiersz(int k);
    void WyczyscWiersz(int k);
    void RysujLitere(int n, QChar litera);
    void PrzesunPole();
    void Zakoncz();
    // Row k (from 1) as a screen reader reads it: its clue, its length and what is written in it.
    void NazwijWiersz(int k);

    std::array<QImage, MaksSlowKrzyzowki> m_paski;  // what each row picture shows
    int m_wczytania = 0;
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_krzyzowka();
