#pragma once

// Text with description (type 48): a reading screen. The description of the task stands on the
// left and scrolls by lines; the reading text stands in the side panel on the right, at once or
// once the learner asks for it. The sample may be played; nothing is checked.

#include "course/exercises/choice/tekst_opis/tekst_opis.h"
#include "course/exercises/frame/ramka.h"

class TTekstOpisForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TTekstOpisForm(QWidget *parent = nullptr);

    static const WartosciRamki &Ramka();

    platform::PaintBox *DXRamka;
    TFCSImage1 *btn_up;
    TFCSImage1 *btn_dn;
    TTransparentButton *btn_showtext;

    QStringList Slowa;  // the description, word by word
    int Przewiniecie = 0;
    int MaksPrzewiniecie = 0;
    bool PrzeliczMaks = true;  // the next paint measures the description

    void DXRamkaPaint(QPainter &painter);
    void btn_upClick();
    void btn_dnClick();
    void btn_showtextClick();

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_tekst_opis();
