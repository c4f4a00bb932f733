#pragma once

// The screens of texts with gaps (the gap-fill text and the dictation) share this piece of the
// frame: the text canvas DXRamka with its scroll arrows, the token table read from a block, the
// typing box laid over the gap being edited with Tab and Enter moving it on, the check against
// the accepted answers, the wrong answers shown as hints over their signs, and the print page.
// A screen lays its tokens out (Uloz) and says how a gap is judged.

#include "course/exercises/frame/ramka.h"
#include "course/markup/luki.h"

class QKeyEvent;
class QLineEdit;

class TRamkaLuk : public TRamkaCwiczenia {
    Q_OBJECT
public:
    // The typing box's size and the characters it takes.
    struct Pole {
        QSize rozmiar;
        int maksZnakow = 50;
    };

    TRamkaLuk(const WartosciRamki &wartosci, Pole pole, QWidget *parent = nullptr);

    platform::PaintBox *DXRamka;
    QLineEdit *Edit1;
    TFCSImage1 *btn_up;
    TFCSImage1 *btn_dn;
    TTransparentButton *btn_print;
    // The keyboard's fields over the text's loudspeakers.
    TPolaGlosnikow PolaGlosnikowTekstu;

    QList<TokenLuki> Tokeny;
    int LiczbaLuk = 0;
    int Zwiazana = -1;  // the token the typing box belongs to (-1: none)
    int Przewiniecie = 0;
    int MaksPrzewiniecie = 0;
    bool PrzeliczMaks = true;  // the next paint measures the text

    // The lines a step of the arrows scrolls.
    static constexpr int KrokPrzewijania = 17;

    void DXRamkaPaint(QPainter &painter);
    void DXRamkaMouseMove(Qt::MouseButtons przyciski, int x, int y);
    void DXRamkaMouseDown(Qt::MouseButton przycisk, int x, int y);
    void btn_upClick();
    void btn_dnClick();
    // Print asks what to print: the exercise with its answers, as the course prints it (the
    // first choice), or a worksheet for the learner, the same page with empty gaps and no
    // answers; cancelling prints nothing.
    void btn_printClick();
    // The body of the print page: the text with its gaps as the screen prints them, or, for a
    // worksheet, every gap an empty line and every paragraph break a new line.
    QString TrescWydruku(bool kartaPracy) const;

    // Opens gap token i for typing: the text of the gap being edited is kept, the text scrolls
    // until the gap is in sight, and the box comes over it with its answer selected.
    void OtworzLuke(int i);
    // Keeps the box's text in its gap and hides the box; the box stays with its gap.
    void ZamknijPole();
    // The token index of gap n (from 1), or -1.
    int IndeksLuki(int n) const;
    // Lays the text out for the current scroll position: every gap's hit box and blank are set.
    UkladLuk PrzeliczUklad();
    // What a screen reader says of gap token i: its number and its sentence, the gap a blank.
    QString OpisLuki(int i) const;
    // The gap the keyboard points at on the text while the text has the focus (choice mode), or
    // -1.
    int WskazanaLuka = -1;

protected:
    // Lays the tokens out as the screen draws them, setting the gaps' hit boxes and blanks.
    virtual UkladLuk Uloz() = 0;
    // Whether the learner types into the gaps (the typing box and Tab/Enter serve them).
    virtual bool Wpisywanie() const { return true; }
    // A left or middle press on the text; before the check the gap under it opens.
    virtual void KliknietoTekst(QPoint punkt);
    // Drops what the screen cannot hold from a freshly read text, naming it in braki.
    virtual void PrzytnijTokeny(QStringList &braki) { Q_UNUSED(braki); }
    // How a gap's trimmed answer is judged.
    virtual PorownanieLuki Porownanie() const = 0;
    // What the print page shows for a gap.
    virtual QString DrukLuki(const TokenLuki &luka) const = 0;

    // Reads the exercise's block, lays the canvas out (the full width when Liczby 9 is 1, the side
    // text beside it otherwise), splits the text into tokens and reports what did not fit.
    void WczytajTekst(const _Cwiczenia &rekord, const QString &plik, const ZapisLuk &zapis,
                      QRect waski, QRect pelny, int lewaStrzalek, int lewaStrzalekPelna,
                      int maksWierszy);
    // A key on the text while it has the keyboard's focus (the arrows scroll it); true when it
    // was used.
    virtual bool KlawiszTekstu(const QKeyEvent &klawisz);
    // Tab passes from the text's last gap to the screen's control after the text in reading
    // order.
    void OpuscLuki();
    // The gap under a point of the canvas, or -1.
    int LukaPod(QPoint punkt) const;
    void PokazStrzalki();
    ObrazkiLuk Obrazki() const;

    void WyczyscStan() override;
    Ocena Sprawdz() override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    bool KlawiszLuki(int klawisz, Qt::KeyboardModifiers modyfikatory);
    // The first (wstecz: last) gap opens from the keyboard, when the learner types into the
    // gaps.
    bool WejdzWLuki(bool wstecz);
    void UstawElementyTekstu();
    void Przewin(int krok);

    Pole m_pole;
    bool m_zLuk = false;  // Shift+Tab from the first gap is bringing the focus onto the text
    QPixmap m_kreskaLewa, m_kreskaSrodek, m_kreskaPrawa, m_strzalka;
};
