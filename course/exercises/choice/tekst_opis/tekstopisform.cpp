/*
 * Runs the reading screen: a description scrolled by lines on the left and the reading text in the
 * side panel. ZbudujCwiczenie loads the words and asks for a paint; DXRamkaPaint lays them out at
 * the current Przewiniecie, and on the first paint of an exercise also measures MaksPrzewiniecie
 * and decides whether the down arrow shows. The arrows then change the scroll within that limit.
 * WyczyscStan has to set PrzeliczMaks again for each exercise, or the limit of the previous
 * description would stay in force.
 */
#include "course/exercises/choice/tekst_opis/tekstopisform.h"
#include "course/exercises/choice/tekst_opis/opis.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/exercises/frame/uklad_ramki.h"
#include "course/markup/tekstboczny.h"
#include "course/widgets/uklad_menu.h"
#include "course/widgets/wspolne.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/messages.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/transparentbutton.h"

#include <QPainter>

namespace {

// The picture of the text's scroll arrows, hidden until the first paint decides.
TFCSImage1 *strzalka(QWidget *rodzic, const char *nazwa)
{
    auto *s = new TFCSImage1(rodzic);
    s->setObjectName(QLatin1String(nazwa));
    s->setAutoSize(true);
    s->setTransparent(true);
    s->setCursor(Qt::PointingHandCursor);
    s->hide();
    return s;
}

}  // namespace

// Read through the engine's description, so the screen and the description share one set of
// values.
const WartosciRamki &TTekstOpisForm::Ramka()
{
    return OpisSilnika_tekst_opis().ramka();
}

TTekstOpisForm::TTekstOpisForm(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    using namespace uklad_tekstu_opisu;
    DXRamka = new platform::PaintBox(this);
    DXRamka->setObjectName(QStringLiteral("DXRamka"));
    DXRamka->setGeometry(opis);
    connect(DXRamka, &platform::PaintBox::OnPaint, this, &TTekstOpisForm::DXRamkaPaint);

    btn_up = strzalka(this, "btn_up");
    btn_dn = strzalka(this, "btn_dn");
    DXRamka->setAccessibleName(QStringLiteral("Opis"));
    btn_up->setAccessibleName(QStringLiteral("Opis w górę"));
    btn_dn->setAccessibleName(QStringLiteral("Opis w dół"));
    connect(btn_up, &TFCSImage1::OnClick, this, &TTekstOpisForm::btn_upClick);
    connect(btn_dn, &TFCSImage1::OnClick, this, &TTekstOpisForm::btn_dnClick);

    // The position is a placeholder: ZbudujCwiczenie centres the button once its icon is set.
    btn_showtext = PrzyciskMenu(this, QPoint(), QStringLiteral("Pokaż tekst"));
    btn_showtext->setObjectName(QStringLiteral("btn_showtext"));
    btn_showtext->hide();
    connect(btn_showtext, &TTransparentButton::OnClick, this, &TTekstOpisForm::btn_showtextClick);
}

void TTekstOpisForm::WyczyscStan()
{
    Slowa.clear();
    Przewiniecie = 0;
    MaksPrzewiniecie = 0;
    // The limit depends on the new words, so the next paint must measure it afresh.
    PrzeliczMaks = true;
    btn_up->hide();
    btn_dn->hide();
}

void TTekstOpisForm::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    using namespace uklad_tekstu_opisu;
    // The pictures are loaded for the first exercise only and kept for the later ones. This comes
    // before the arrows are placed, because btn_dn's position depends on its height.
    if (btn_up->picture().isNull()) {
        btn_up->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaGora)));
        btn_dn->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaDol)));
        // The text icon, as on the listening button of other screens.
        UstawIkone(*btn_showtext, Otoczenie().Ikony(), uklad_ramki::ikonaListening);
    }
    // In the middle of the side panel, where the text it shows will stand.
    btn_showtext->move(uklad_ramki::tekstBoczny.center() - btn_showtext->rect().center());
    btn_up->move(strzalki, opis.top());
    // Sets the arrow's lower edge level with the panel's. QRect::bottom() is the last row inside,
    // 104 + 429 - 1 = 532, hence the + 1: an arrow 20 pixels high stands at 533 - 20 = 513. A
    // lower one is placed as if it were 20 high.
    btn_dn->move(strzalki, opis.bottom() + 1 - std::max(btn_dn->height(), 20));

    const SlowaOpisu opisu = SlowaCwiczenia(rekord.Elementy);
    Slowa = opisu.slowa;
    // The description still opens with the words that fit; the message says how many were dropped.
    if (opisu.pominiete > 0)
        platform::Komunikat(
            QStringLiteral("Ćwiczenie %1: opis ma więcej niż %2 wyrazów; pominięto: %3.")
                .arg(rekord.Id)
                .arg(MaksSlowOpisu)
                .arg(opisu.pominiete));

    // A 1 in this field shows the reading text at once; any other value shows the button that
    // reveals it instead.
    const bool odRazu = PoleLiczba(2, rekord.Liczby) == 1;
    pb_tekst->setVisible(odRazu);
    btn_showtext->setVisible(!odRazu);
    // The side text's own arrows must not stand beside a text that is still hidden.
    if (!odRazu) {
        btn_up2->hide();
        btn_dn2->hide();
    }
    // The paint this asks for also measures the scroll limit and settles the down arrow.
    DXRamka->update();
}

// Lays the description out anew on each paint, so a changed Przewiniecie needs nothing more than a
// repaint.
void TTekstOpisForm::DXRamkaPaint(QPainter &painter)
{
    const UkladOpisu uklad = UlozOpis(Slowa, DXRamka->width(), Przewiniecie);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    // The lines drawn, each a text the screen reader reads.
    std::vector<platform::SlowoMalowane> narysowane;
    for (const SlowoOpisu &slowo : uklad.slowa) {
        // A line cut by the panel's bottom edge waits for the arrow: no halves of letters.
        if (slowo.pozycja.y() + WierszOpisu > DXRamka->height())
            continue;
        // Lines stand 17 pixels apart in a panel 429 high, so the last one drawn has its top at
        // 408; the next, at 425, would end at 442 and is skipped.
        painter.setFont(slowo.czcionka);
        // drawText takes the baseline, while pozycja is the top-left corner, so the font's ascent
        // is added.
        painter.drawText(slowo.pozycja + QPoint(0, QFontMetrics(slowo.czcionka).ascent()),
                         slowo.tekst);
        const QFontMetrics miara(slowo.czcionka);
        narysowane.push_back(
            {QRect(slowo.pozycja, QSize(miara.horizontalAdvance(slowo.tekst), WierszOpisu)),
             slowo.tekst});
    }
    // Runs on every paint, ahead of the early return below, so the screen reader follows the lines
    // now in view.
    DXRamka->UstawElementy(platform::WierszeSlow(narysowane));
    if (!PrzeliczMaks)
        return;
    PrzeliczMaks = false;
    // Measured from the whole layout, including the words skipped above, at the same scroll it was
    // made with.
    MaksPrzewiniecie = MaksPrzewinieciaOpisu(uklad, Przewiniecie, DXRamka->height());
    // A description that fits gives a limit of 0, and the arrow stays hidden.
    btn_dn->setVisible(Przewiniecie < MaksPrzewiniecie);
}

void TTekstOpisForm::btn_upClick()
{
    PrzewinWGore(Przewiniecie, *DXRamka, *btn_up, *btn_dn);
}

void TTekstOpisForm::btn_dnClick()
{
    // Only the way down needs the measured limit.
    PrzewinWDol(Przewiniecie, MaksPrzewiniecie, *DXRamka, *btn_up, *btn_dn);
}

void TTekstOpisForm::btn_showtextClick()
{
    pb_tekst->show();
    btn_showtext->hide();
}

EkranCwiczenia *UtworzEkranSilnika_tekst_opis()
{
    return new TTekstOpisForm;
}
