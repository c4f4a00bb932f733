/*
 * Shows the transcript of a listening exercise in a modal window, scrolls it by whole lines and
 * prints it. The layout function walks the tokens with a text pen and returns positioned elements,
 * each with its own font; painting asks for this layout anew with the current scroll. Each showing
 * resets the scroll, and the first paint after it measures the text and sets the limit the down
 * arrow obeys. Printing takes a separate path from the same tokens and does not use the layout.
 */
#include "course/menus/listeningform.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/core/wydruk.h"
#include "course/hub/hub.h"
#include "course/launcher/uruchamianie.h"
#include "course/markup/tekstboczny.h"
#include "course/menus/menu_wspolne.h"
#include "course/menus/uklad_informacji.h"
#include "course/widgets/uklad_menu.h"
#include "course/widgets/wspolne.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/display.h"
#include "common/platform/fonts.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/transparentbutton.h"

#include <QPainter>

namespace {

// Shared by the layout, which shifts the text by this much per scrolled line, and by the scroll
// limit, which divides by it. The two must agree or the limit would count different lines from
// those the arrows move.
constexpr int wysokoscWiersza = 16;

// Read from the current content on each call, so a paint shows the transcript loaded at that
// moment.
QStringList tokenyListening()
{
    QStringList tokeny;
    for (const QString &token : Teksty().TekstListening)
        tokeny.append(token);
    return tokeny;
}

}  // namespace

UkladTekstu UlozListening(const QStringList &tokeny, int szerokosc, int przewiniecie)
{
    UkladTekstu uklad;
    PioroTekstu pioro(platform::fontPt(QStringLiteral("Verdana"), 8), wysokoscWiersza, 0,
                      szerokosc);
    // The first line starts 1 pixel below the top of the box; with three lines scrolled it starts
    // at 1 - 48 = -47.
    pioro.y = 1 - wysokoscWiersza * przewiniecie;
    for (const QString &token : tokeny) {
        if (token.compare(u"[FUNT]", Qt::CaseInsensitive) == 0) {
            uklad.elementy.append({ElementTekstu::Rodzaj::Funt,
                                   QStringLiteral("\u00a3"),
                                   {pioro.x, pioro.y},
                                   pioro.czcionka()});
            // The sign is placed where the pen stands, and the pen is moved by hand past the sign
            // and one blank.
            pioro.x += pioro.szerokosc(u"\u00a3 ");
        } else if (token.compare(u"<BR>", Qt::CaseInsensitive) == 0) {
            pioro.nowyWiersz();
        } else if (token.startsWith(u"<HS_", Qt::CaseInsensitive) || pioro.styl(token) ||
                   pioro.tabulator(token)) {
            continue;  // a transcript has no recording spots
        } else {
            // A token gets here only when it is no marker and both styl and tabulator have refused
            // it. The chain above stops at the first that accepts, so one token is never taken
            // twice.
            const QPoint miejsce = pioro.slowo(token);
            uklad.elementy.append({ElementTekstu::Rodzaj::Slowo, token, miejsce, pioro.czcionka()});
        }
    }
    // This value includes the scroll offset, so it gives the length of the text only for an
    // unscrolled layout.
    uklad.koncoweY = pioro.y;
    return uklad;
}

TListeningForm::TListeningForm(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("ORL & UMB Course"));
    setFixedSize(uklad_informacji::listening);
    setModal(true);
    // Shown over the screen as it opens, it gives the keys back to it when it closes.
    ZabierajKlawiature(*this);
    Image1 = new platform::Picture(this);
    Image1->setGeometry(rect());
    PaintBox1 = new platform::PaintBox(this);
    PaintBox1->setGeometry(uklad_informacji::listeningTekst);
    btn_up = new TFCSImage1(this);
    btn_up->move(uklad_informacji::listeningGora);
    btn_up->setCursor(Qt::PointingHandCursor);
    btn_up->setTransparent(true);
    btn_dn = new TFCSImage1(this);
    btn_dn->move(uklad_informacji::listeningDol);
    btn_dn->setCursor(Qt::PointingHandCursor);
    btn_dn->setTransparent(true);
    btn_print = PrzyciskMenu(this, uklad_informacji::listeningDruk, QStringLiteral("Drukuj"));
    btn_exit = PrzyciskMenu(this, uklad_informacji::listeningZamknij, QStringLiteral("Koniec"));

    connect(PaintBox1, &platform::PaintBox::OnPaint, this, &TListeningForm::PaintBox1Paint);
    connect(btn_up, &TFCSImage1::OnClick, this, &TListeningForm::btn_upClick);
    connect(btn_dn, &TFCSImage1::OnClick, this, &TListeningForm::btn_dnClick);
    connect(btn_print, &TTransparentButton::OnClick, this, &TListeningForm::btn_printClick);
    connect(btn_exit, &TTransparentButton::OnClick, this, &QDialog::accept);
    WyjscieKlawiszemEscape(*this, *btn_exit);
}

void TListeningForm::showEvent(QShowEvent *event)
{
    // The arrow pictures are loaded at the first showing and kept for the later ones.
    if (btn_up->picture().isNull()) {
        btn_up->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaGora)));
        btn_dn->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaDol)));
    }
    UstawIkone(*btn_print, uklad_informacji::ikonaDruk);
    UstawIkone(*btn_exit, uklad_informacji::ikonaKoniec);
    btn_up->hide();
    btn_dn->hide();
    Przewin = 0;
    // The next paint measures the text at scroll 0; until then both arrows stay hidden.
    m_zmierz = true;
    platform::centreOnScreen(*this);
    QDialog::showEvent(event);
}

void TListeningForm::PaintBox1Paint(QPainter &painter)
{
    const UkladTekstu uklad = UlozListening(tokenyListening(), PaintBox1->width(), Przewin);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    for (const ElementTekstu &element : uklad.elementy) {
        painter.setFont(element.czcionka);
        // The ascent comes from each element's own font, since the style can change from word to
        // word.
        painter.drawText(element.pozycja + QPoint(0, QFontMetrics(element.czcionka).ascent()),
                         element.tekst);
    }
    if (!m_zmierz)
        return;
    m_zmierz = false;
    if (PaintBox1->height() < uklad.koncoweY) {
        // With a box of 300 and a last line at 340, 40 / 16 gives 2 and the added 1 makes 3 lines,
        // which lifts the top of that line to 292, above the bottom edge.
        MaxPrzewin = (uklad.koncoweY - PaintBox1->height()) / wysokoscWiersza + 1;
        btn_dn->show();
    } else {
        MaxPrzewin = 0;
        btn_dn->hide();
    }
}

void TListeningForm::btn_upClick()
{
    PrzewinWGore(Przewin, *PaintBox1, *btn_up, *btn_dn);
}

void TListeningForm::btn_dnClick()
{
    // MaxPrzewin holds the limit of this transcript once the first paint after showing has
    // measured it.
    PrzewinWDol(Przewin, MaxPrzewin, *PaintBox1, *btn_up, *btn_dn);
}

// Joins the converted tokens with no separator of its own, then adds a closing line with the
// publisher's address. It needs no window, so it can be called without showing one.
QString TListeningForm::TrescWydruku()
{
    QString tresc;
    for (const QString &slowo : Teksty().TekstListening)
        tresc += SlowoWydruku(slowo);
    tresc += QStringLiteral("<br> <br> <br> <i> &copy; 2006 KORVAN, ") + Adresy().Producent +
             QStringLiteral(" </i>");
    return tresc;
}

void TListeningForm::btn_printClick()
{
    DrukujStrone(::NaglowekWydruku(), TrescWydruku(), false);
}

void TListeningForm::done(int wynik)
{
    // The background is gone after closing and showEvent does not load it, so the caller has to
    // set Image1 before each showing.
    Image1->clear();
    QDialog::done(wynik);
}
