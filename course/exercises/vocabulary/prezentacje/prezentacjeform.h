#pragma once

// Vocabulary on a picture (types 1–4): up to twenty words, each at its place on one large
// picture with its recording and translation. The learner reads and hears them, drags them onto
// their places, types them at question marks, or hears one and clicks its place.

#include "course/exercises/frame/ramka.h"
#include "course/exercises/vocabulary/prezentacje/prezentacja.h"

#include <array>

class QLineEdit;
class TEtykietaPrzeciagana;
class TKlawiszePrzeciagania;
struct MiejsceUpuszczenia;
class TMImage;

class TPrezentacje_Form : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TPrezentacje_Form(QWidget *parent = nullptr);
    ~TPrezentacje_Form() override;

    static const WartosciRamki &Ramka();

    platform::Picture *img_cwicz;
    platform::Picture *img_Panel;
    std::array<TEtykietaPrzeciagana *, MaksSlowPrezentacji> wyr_{};  // Tag = word
    std::array<TMImage *, MaksSlowPrezentacji> img_{};               // question marks
    platform::Label *lbl_Tlumacz;
    QLineEdit *Edit1;
    TTransparentButton *btn_prez_All;
    TTransparentButton *Sluch_start;
    TTransparentButton *Sluch_powtorz;
    TTransparentButton *Sluch_Nast;
    platform::Label *lbl_Exit;

    WariantPrezentacji Wariant = WariantPrezentacji::Prezentacja;
    PrzelacznikiPrezentacji Przelaczniki;
    QString NazwaObrazka;
    QList<SlowoPrezentacji> Slowa;
    bool Szeroki = false;      // the wide panel
    int Umieszczone = 0;       // word placing
    int Rozwiazane = 0;
    int Zwiazane = 0;          // word typing: the word the box belongs to
    QList<int> Kolejnosc;      // word listening
    int PozycjaSluchania = 0;  // 0 before the start
    int PozycjaWszystkich = 0; // play-all: the word being played (0: none)
    bool Zakonczone = false;
    TKlawiszePrzeciagania *Klawisze;  // placing a word from the keyboard

    void btn_prez_AllClick();
    void Sluch_startClick();
    void Sluch_powtorzClick();
    void Sluch_NastClick();
    void lbl_ExitClick();
    void wyr_Click(int k);
    void img_Click(int k);
    void img_cwiczMouseDown(int x, int y);
    void wyr_EndDrag(int k, QPoint punkt);
    // Word typing: the box goes to the next unsolved word after word `po` (0: the first).
    void Zwiaz(int po);
    // Stops play-all: every label black, the mode name cleared.
    void ZatrzymajWszystkie();
    // The recording of word k, a real path.
    QString Nagranie(int k) const;

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    void PrzedNawigacja() override;
    void PoZamknieciu() override;
    // "KONIEC" stands in for the exit button: Escape presses it.
    QWidget *KontrolkaWyjscia() override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    void Uloz();
    void PokazTlumaczenie(int k);
    void UkryjTlumaczenie();
    void Koloruj(int k, bool niebieski);
    // Plays word k; false when its recording did not play.
    bool GrajSlowo(int k);
    // Play-all: the next word at the end of a word's playback, and the word at the position.
    void DalejWszystkie();
    void GrajWRzedzie();
    void Odpowiedz(int k);
    void GrajBiezace();
    // A point of the picture in the screen.
    QPoint NaObrazie(QPoint p) const;
    // Word k's place counted in reading order over the picture (top to bottom, left to right),
    // as a screen reader names it: the word's own number would tell the answer.
    int numerMiejsca(int k) const;
    // Word placing: where the keyboard may carry a word, each place still empty.
    std::vector<MiejsceUpuszczenia> miejsca() const;
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_prezentacje();
