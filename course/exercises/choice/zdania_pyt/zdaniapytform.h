#pragma once

// Sentence questions (types 35 and 36): the learner hears a question and picks the sentence that
// answers it among the option rows, one question after another. Only the first choice of a
// question counts; a right one shows the written question (and in type 36 leaves the reply
// alone on the screen and plays it). After the last question the score window shows the right
// first choices, and the try-again button starts the exercise afresh.

#include "course/exercises/choice/zdania_pyt/zdania_pyt.h"
#include "course/exercises/frame/ramka.h"

#include <QImage>

#include <array>

class TAnimacja;
class TFreshOnMouseImage;

class TZdaniaPytForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TZdaniaPytForm(QWidget *parent = nullptr);

    static const WartosciRamki &Ramka();

    platform::Label *lbl_pyt;
    TTransparentButton *btn_odtworz;
    TTransparentButton *btn_next;
    std::array<TFreshOnMouseImage *, MaksOpcjiZdanPyt> cb_{};  // cb_1 … cb_10, Tag = row
    std::array<platform::Label *, MaksOpcjiZdanPyt> lbl_{};    // lbl_1 … lbl_10
    // The marks' pictures: unmarked, under the mouse, chosen.
    QImage check_0, check_1, check_2;
    TAnimacja *Animate1;

    QList<ZdaniePyt> Zdania;
    TrybZdanPyt Tryb = TrybZdanPyt::Odpowiedzi;
    QPoint Poczatek;  // lbl_pyt's place, the origin of the rows
    int Biezace = 0;  // the question's item, from 1
    int IleOpcji = 0;
    OpcjePytania Opcje;
    bool Odpowiedziano = false;
    int Dobre = 0;
    int Zle = 0;

    // A click on row n's mark or label (from 1).
    void cb_1Click(int n);
    void cb_1MouseEnter(int n);
    void cb_1MouseLeave(int n);
    void btn_odtworzClick();
    void btn_nextClick();
    void lbl_pytMouseDown(Qt::MouseButton przycisk, int x, int y);
    void lbl_1MouseDown(int n, Qt::MouseButton przycisk, int x, int y);

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    void PrzedNawigacja() override;
    void PoZamknieciu() override;
    // From the keyboard: 1 to 9 choose option N as its click does, Up and Down move over the
    // option marks.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void UstawPytanie();
    void GrajReplike();
    void Koniec();
    void PokazTlumaczenie(const QString &tekst, QWidget *kontrolka, int x, int y);
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_zdania_pyt();
