/*
 * Breaks a translation into words, gives each one a place in a box of fixed width, and paints them
 * in a frameless window that scrolls by whole lines. The layout function keeps no state: text,
 * font metrics, width and scroll go in, positions come out, and each paint calls it afresh.
 * Showing the window resets the scroll and asks the next paint to measure the text; that paint
 * sets the scroll limit and shows or hides the down arrow. The arrow handlers then move the scroll
 * between 0 and that limit and ask for a repaint. Tekst has to be set before showing, because a
 * later change would be drawn but not measured.
 */
#include "course/menus/filmtlumaczenieform.h"

#include "course/menus/menu_wspolne.h"
#include "course/menus/uklad_mediow.h"
#include "course/widgets/uklad_menu.h"

#include "common/platform/controls.h"
#include "common/platform/display.h"
#include "common/platform/fonts.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/transparentbutton.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

namespace {

QFont czcionkaTlumaczenia()
{
    return platform::fontPt(QStringLiteral("Arial"), 10);
}

}  // namespace

UkladTlumaczenia UlozTlumaczenie(const QString &tekst, const QFontMetrics &metryka, int szerokosc,
                                 int przewiniecie)
{
    UkladTlumaczenia uklad;
    int x = 0;
    // The first line starts one row down, at 18. Each scrolled line moves the whole text up by 18,
    // so with two lines scrolled it starts at 18 - 36 = -18, above the box.
    int y = WierszTlumaczenia - WierszTlumaczenia * przewiniecie;
    // "@" is the short form of a line break; it breaks wherever it stands.
    QString zrodlo = tekst;
    // The blanks around the marker make it a word of its own after the split: "a@b" gives "a",
    // "<BR>", "b". A "<BR>" in the text itself breaks the line only when white space surrounds it.
    zrodlo.replace(u'@', QStringLiteral(" <BR> "));
    static const QRegularExpression odstepy(QStringLiteral("\\s+"));
    const QStringList slowa = zrodlo.split(odstepy, Qt::SkipEmptyParts);
    for (const QString &slowo : slowa) {
        if (slowo.compare(u"<BR>", Qt::CaseInsensitive) == 0) {
            x = 0;
            y += WierszTlumaczenia;
            continue;
        }
        const int dlugosc = metryka.horizontalAdvance(slowo + u' ');
        // The test on x keeps a word wider than the box on the line it starts, instead of leaving
        // an empty line before it. With a width of 100, a word of 40 at x = 70 would reach 110, so
        // it moves to the next line.
        if (x > 0 && x + dlugosc > szerokosc) {
            x = 0;
            y += WierszTlumaczenia;
        }
        uklad.slowa.append({slowo, {x, y}});
        x += dlugosc;
    }
    uklad.koncoweY = y;
    return uklad;
}

TFilm_tlumaczenieForm::TFilm_tlumaczenieForm(QWidget *parent) : QWidget(parent)
{
    using namespace uklad_mediow;
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("ORL & UMB Course"));
    setFixedSize(tlumaczenie);
    setAutoFillBackground(true);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, Qt::white);
    setPalette(tlo);
    img_tlo = new platform::Picture(this);
    img_tlo->setGeometry(QRect(QPoint(), tlumaczenie));
    PaintBox1 = new platform::PaintBox(this);
    PaintBox1->setGeometry(tlumaczenieTekst);
    btn_up = new TFCSImage1(this);
    btn_up->setAutoSize(true);
    btn_up->setTransparent(true);
    btn_up->move(tlumaczenieGora);
    btn_up->setCursor(Qt::PointingHandCursor);
    btn_dn = new TFCSImage1(this);
    btn_dn->setAutoSize(true);
    btn_dn->setTransparent(true);
    btn_dn->move(tlumaczenieDol);
    btn_dn->setCursor(Qt::PointingHandCursor);
    B_Zamknij = PrzyciskMenu(this, tlumaczenieZamknij, QStringLiteral("Koniec"));
    platform::centreOnScreen(*this);

    connect(PaintBox1, &platform::PaintBox::OnPaint, this, &TFilm_tlumaczenieForm::PaintBox1Paint);
    connect(btn_up, &TFCSImage1::OnClick, this, &TFilm_tlumaczenieForm::btn_upClick);
    connect(btn_dn, &TFCSImage1::OnClick, this, &TFilm_tlumaczenieForm::btn_dnClick);
    connect(B_Zamknij, &TTransparentButton::OnClick, this, &QWidget::close);
    WyjscieKlawiszemEscape(*this, *B_Zamknij);
}

void TFilm_tlumaczenieForm::PaintBox1Paint(QPainter &painter)
{
    const QFont czcionka = czcionkaTlumaczenia();
    const QFontMetrics metryka(czcionka);
    const UkladTlumaczenia uklad =
        UlozTlumaczenie(Tekst, metryka, PaintBox1->width(), m_przewiniecie);
    painter.setFont(czcionka);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // drawText takes the baseline while the layout gives top-left corners, hence the added ascent.
    for (const auto &slowo : uklad.slowa)
        painter.drawText(slowo.pozycja + QPoint(0, metryka.ascent()), slowo.tekst + u' ');
    // Measured once per showing, while the scroll is still 0: koncoweY includes the scroll offset,
    // so a later measurement would come out too small.
    if (m_mierz) {
        m_mierz = false;
        // The last line must fit whole once scrolled down.
        const int dol = uklad.koncoweY + WierszTlumaczenia;
        if (PaintBox1->height() < dol) {
            // With a box of 200 and a text ending at 252, 52 / 18 gives 2, and the added 1 covers
            // the remainder: 3 lines.
            m_max = (dol - PaintBox1->height()) / WierszTlumaczenia + 1;
            btn_dn->show();
        } else {
            m_max = 0;
            btn_dn->hide();
        }
    }
}

void TFilm_tlumaczenieForm::btn_upClick()
{
    if (m_przewiniecie <= 0)
        return;
    --m_przewiniecie;
    btn_up->setVisible(m_przewiniecie > 0);
    btn_dn->show();
    PaintBox1->update();
}

void TFilm_tlumaczenieForm::btn_dnClick()
{
    if (m_przewiniecie >= m_max)
        return;
    ++m_przewiniecie;
    btn_dn->setVisible(m_przewiniecie < m_max);
    btn_up->show();
    PaintBox1->update();
}

// Runs before the first paint of each showing. Both arrows stay hidden until that paint knows
// whether the text overflows.
void TFilm_tlumaczenieForm::showEvent(QShowEvent *event)
{
    ZaladujObraz(*img_tlo, pliki_mediow::tloTlumaczenia);
    ZaladujObraz(*btn_up, pliki_menu::listaGora);
    ZaladujObraz(*btn_dn, pliki_menu::listaDol);
    UstawIkone(*B_Zamknij, uklad_menu::ikonaZamknij);
    btn_up->hide();
    btn_dn->hide();
    m_przewiniecie = 0;
    m_mierz = true;
    PaintBox1->update();
    QWidget::showEvent(event);
}

void TFilm_tlumaczenieForm::closeEvent(QCloseEvent *event)
{
    // Drops the background while the window is closed; showEvent loads it again.
    img_tlo->clear();
    QWidget::closeEvent(event);
}
