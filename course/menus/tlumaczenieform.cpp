#include "course/menus/tlumaczenieform.h"

#include "course/core/konfiguracja.h"
#include "course/menus/ekrany.h"
#include "course/menus/mainform.h"
#include "course/menus/menu_wspolne.h"
#include "course/menus/uklad_mediow.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/fonts.h"

#include <QBitmap>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace {

// The balloon of a text: 1 below 56 characters, 2 up to 120, 3 up to 260; 0 for a longer one.
int dymekTekstu(qsizetype dlugosc)
{
    if (dlugosc < 56)
        return 1;
    if (dlugosc <= 120)
        return 2;
    if (dlugosc <= 260)
        return 3;
    return 0;
}

}  // namespace

void UmiescTlumaczenie(int x, int y, int gora, int lewa)
{
    TTlumaczenieForm *dymek = Ekrany().TlumaczenieForm;
    if (!dymek)
        return;
    const QWidget *menu = Ekrany().MainForm;
    const QPoint poczatek = menu ? menu->pos() : QPoint();
    const QScreen *ekran = QGuiApplication::primaryScreen();
    const QRect obszar = ekran ? ekran->geometry() : QRect(0, 0, 800, 600);
    int left = poczatek.x() + lewa + x;
    if (left + dymek->width() > obszar.right() + 1)
        left = obszar.right() + 1 - dymek->width() - 10;
    dymek->move(left, poczatek.y() + gora + y + 25);
}

TTlumaczenieForm::TTlumaczenieForm(QWidget *parent) : QWidget(parent)
{
    using namespace uklad_mediow;
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("ORL & UMB Course"));
    setFixedSize(dymekSzerokosc, dymekWysokosci[2]);
    img_tlo = new platform::Picture(this);
    img_tlo->setTransparent(true);
    Label1 = new platform::Label(this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(platform::fontPt(QStringLiteral("Arial"), 10));
    // A click anywhere on the balloon closes it; the label covers most of it.
    img_tlo->setAccessibleName(QStringLiteral("Zamknij"));
    connect(img_tlo, &platform::Picture::OnClick, this, &QWidget::close);
    connect(Label1, &platform::Label::OnClick, this, &QWidget::close);
}

void TTlumaczenieForm::showEvent(QShowEvent *event)
{
    using namespace uklad_mediow;
    // A text too long for the largest balloon keeps the balloon shown last (the largest before
    // any was shown).
    const int dymek = dymekTekstu(Label1->text().size());
    m_dymek = dymek ? dymek : (m_dymek ? m_dymek : 3);
    const QImage balon = platform::loadBitmap(SciezkaProgramu(pliki_mediow::dymki[m_dymek - 1]));
    img_tlo->setPicture(balon);
    const int wysokosc =
        balon.isNull() ? dymekWysokosci[m_dymek - 1] : platform::logicalSize(balon).height();
    setFixedSize(dymekSzerokosc, wysokosc);
    img_tlo->setGeometry(0, 0, dymekSzerokosc, wysokosc);
    Label1->setGeometry(dymekTekst.x(), dymekTekst.y(), dymekTekst.width(),
                        wysokosc - dymekTekst.y() - dymekMarginesDolny);
    // The balloon's transparent colour lets the screen below show around it: the window keeps
    // every pixel but those of that colour.
    if (!balon.isNull()) {
        const QColor przezroczysty = balon.pixelColor(0, balon.height() - 1);
        // The mask is in the window's coordinates, whatever the picture's resolution.
        const QImage maska = balon.createMaskFromColor(przezroczysty.rgb(), Qt::MaskInColor);
        setMask(QBitmap::fromImage(maska.scaled(platform::logicalSize(balon))));
    } else {
        clearMask();
    }
    QWidget::showEvent(event);
    activateWindow();
}

void TTlumaczenieForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        close();
    QWidget::changeEvent(event);
}
