#pragma once

// The recorded dialogue in five modes (types 20–24): listen to it or to one role, record one's
// own voice for its lines and hear the dialogue with them, say a line shown in Polish, find where
// a played line belongs, or drag the missing words into the lines.

#include "course/exercises/frame/ramka.h"
#include "course/exercises/typing/dialogi/dialog.h"

#include "common/recorder/rejestrator.h"

#include <QPixmap>

#include <array>

class TEtykietaPrzeciagana;
class TKlawiszePrzeciagania;
struct MiejsceUpuszczenia;
class TMImage;

class TDialogi_Form : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TDialogi_Form(QWidget *parent = nullptr);
    ~TDialogi_Form() override;

    static const WartosciRamki &Ramka();

    platform::PaintBox *PaintBox1;
    TTransparentButton *btn_playAll;
    TTransparentButton *btn_play_A;
    TTransparentButton *btn_play_B;
    TTransparentButton *btn_play_C;
    TTransparentButton *btn_odtworz;
    TTransparentButton *btn_nastepne;
    std::array<TMImage *, MaksLiniiDialogu> Nag_{};  // Record, Tag = line
    std::array<TMImage *, MaksLiniiDialogu> Lek_{};  // own recording on/off
    std::array<TEtykietaPrzeciagana *, MaksLiniiDialogu> lbl_{};  // gap words
    std::array<QPoint, MaksLiniiDialogu> Domy{};                  // their home places
    platform::Picture *img_mikrofon;
    platform::Picture *img_glosnik;
    platform::Picture *Image6;
    platform::Label *lbl_tlumacz;
    TFCSImage1 *btn_up;
    TFCSImage1 *btn_dn;
    QPixmap img_0, img_1, img_pyt, img_on, img_ona;

    RejestratorGlosu Rejestrator;

    QString IdCwiczenia;
    TrybDialogu Tryb = TrybDialogu::Sluchanie;
    QList<LiniaDialogu> Linie;
    int MaksRola = 0;
    int Biezaca = 0;      // the line being played (0: none)
    int RolaSekwencji = 0;
    QList<int> Kolejka;   // recognition: the hidden lines, in the order they are played
    int PozycjaKolejki = 0;
    int LiczbaLuk = 0, Umieszczone = 0, Dobre = 0, Zle = 0;
    QList<QRect> Luki;
    QList<int> LinieLuk;  // the line of each gap
    QList<bool> UzyteLuki;
    QList<QPoint> MiejscaLuk;  // the gap words' home places, shuffled
    int Przewiniecie = 0, MaksPrzewiniecie = 0;
    int KolumnaMowcy = 0;
    TKlawiszePrzeciagania *Klawisze;  // placing a gap word from the keyboard

    void btn_playAllClick();
    void btn_play_AClick();
    void btn_play_BClick();
    void btn_play_CClick();
    void btn_odtworzClick();
    void btn_nastepneClick();
    void btn_upClick();
    void btn_dnClick();
    void Nag_MouseDown(int n);
    void Nag_MouseUp(int n);
    void Lek_MouseDown(int n);
    void PaintBox1Paint(QPainter &painter);
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseDown(Qt::MouseButton przycisk, int x, int y);
    void lbl_EndDrag(int n, QPoint srodek);

    // Ends the highlight of the line being played.
    void ZakonczPodswietlenie();
    // The canvas laid out at the current scroll position; the record buttons follow their lines.
    UkladDialogu PrzeliczUklad();

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    void PrzedNawigacja() override;
    void PoZamknieciu() override;
    void PoUruchomieniu() override;

private:
    void UlozTryb();
    void PokazStrzalki();
    ParametryDialogu Parametry(bool pierwszy) const;
    void GrajSekwencje(int rola);
    void Wykonaj(KrokSekwencji krok);
    void KoniecLinii();
    void GrajLinie(int n, const QString &tryb);
    void GrajKolejke();
    void Zatrzymaj();
    int LiniaPod(QPoint punkt) const;
    void KoniecLuk();
    // The lines in sight as a screen reader reads the canvas, a gap said as "…".
    void opiszDialog(const UkladDialogu &uklad);
    // The line's text in sight, a gap said as "…".
    QString tekstLinii(const UkladDialogu &uklad, int linia) const;
    // Where the keyboard may carry a gap word: each empty gap in sight.
    std::vector<MiejsceUpuszczenia> miejscaLuk();

    quint64 m_sekwencja = 0;  // a pause belongs to the sequence of its number
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_dialogi();
