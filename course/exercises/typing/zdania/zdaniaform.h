#pragma once

// Sentence building (types 12 and 13): sentences with their recordings, one at a time in random
// order until each has been answered right once. The learner types the sentence heard, or
// drags its shuffled words into order, parking the words that do not belong in the bin.

#include "course/exercises/frame/ramka.h"
#include "course/exercises/typing/zdania/zdania.h"

class QLineEdit;
class QPushButton;
class TKlawiszePrzeciagania;
class TMLabel;
class TPoleKlawiatury;
struct MiejsceUpuszczenia;

class TZdaniaForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TZdaniaForm(QWidget *parent = nullptr);

    static const WartosciRamki &Ramka();

    platform::Label *lbl_info;
    QLineEdit *Memo2;
    platform::PaintBox *pb_tresc;  // the word row
    platform::PaintBox *pb_kosz;   // the bin
    platform::Label *lbl_kosz;
    QWidget *Shape2;               // the highlight around a word
    platform::Picture *shape1;     // the insertion marker
    TMLabel *MLabel1;              // the dragged word
    platform::Label *lbl_odp;
    platform::Label *lbl_odp_pl;
    TTransparentButton *btn_sprawdz;
    QPushButton *btn_next;
    platform::Label *lbl_exit;     // "KONIEC"

    bool Dyktando = true;  // type 12; type 13 orders words
    QList<_ZdaniaWp> Zdania;
    QList<bool> Rozwiazane;
    int Biezace = 0;
    int Dobre = 0;
    bool SprawdzoneZdanie = false;
    QString OstatniaOdpowiedz;
    QStringList Wiersz;  // the tiles, the filler last
    QStringList Kosz;
    int PrzeciaganyZWiersza = 0, PrzeciaganyZKosza = 0;  // from 1; 0 none
    // The keyboard's way to move a word: a field over each word of the row and the bin picks it
    // up; the places are the row's tiles and the bin.
    TKlawiszePrzeciagania *Klawisze;
    std::vector<TPoleKlawiatury *> PolaWiersza, PolaKosza;

    void btn_sprawdzClick();
    void btn_nextClick();
    void btn_playClick();
    // The recording of the current sentence, a real path.
    QString Nagranie() const;

protected:
    // "KONIEC" stands in for the exit button: Escape presses it.
    QWidget *KontrolkaWyjscia() override;
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    void PoUruchomieniu() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    void Ustaw();
    void Odtworz();
    void RysujKafelki(QPainter &painter, const QStringList &wyrazy, int czcionka, int szary,
                      int szerokosc);
    QList<QRect> KafelkiWiersza() const;
    QList<QRect> KafelkiKosza() const;
    void Podswietl(QWidget *plotno, int k);
    void RuchNadPlotnem(QWidget *plotno, QPoint punkt);
    void Nacisniecie(QWidget *plotno, Qt::MouseButton przycisk, QPoint punkt);
    void Przeciaganie(QPoint wOknie);
    void Upuszczenie(QPoint wOknie);
    void KoniecPrzeciagania();
    // The fields over the words in sight, as the row and the bin show them.
    void ustawPola();
    void podnies(bool zWiersza, int k, TPoleKlawiatury *zrodlo);
    std::vector<MiejsceUpuszczenia> miejsca(bool zWiersza, int k) const;

    QWidget *m_podswietlone = nullptr;  // the canvas the highlighted word lies on
    int m_podswietlony = 0;
    bool m_pominRuch = false;
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_zdania();
