/*
 * Puts three transparent click areas over a background picture and plays the film that belongs to
 * the one clicked. A click goes to PokazFilm, which greys the list, hands the file to the shared
 * media window and lifts the grey again itself only if that window did not appear. The background
 * is loaded at each show and dropped at each close, so it takes up no room while the menu is
 * closed.
 */
#include "course/menus/wybfilmform.h"

#include "course/core/konfiguracja.h"
#include "course/launcher/uruchamianie.h"
#include "course/menus/ekrany.h"
#include "course/menus/mediaform.h"
#include "course/menus/menu_wspolne.h"
#include "course/menus/uklad_mediow.h"
#include "course/widgets/uklad_menu.h"

#include "common/platform/controls.h"
#include "common/platform/shell.h"
#include "common/widgets/transparentbutton.h"

#include <QCloseEvent>

namespace {

// A half-transparent grey veil of the given size.
QImage szaraZaslona(QSize rozmiar)
{
    // The format needs an alpha channel, or the list would not show through; 170 of 255 covers
    // about two thirds.
    QImage obraz(rozmiar, QImage::Format_ARGB32);
    obraz.fill(QColor(128, 128, 128, 170));
    return obraz;
}

}  // namespace

TWybFilmForm::TWybFilmForm(QWidget *parent) : QWidget(parent)
{
    using namespace uklad_mediow;
    UstawEkranMenu(*this);
    // Sibling widgets stack in the order they are created, so the background has to come first.
    img_tlo = new platform::Picture(this);
    img_tlo->setGeometry(0, 0, 800, 600);
    btn_film1 = ObszarKlikalny(this, menuFilm1, QStringLiteral("Film 1"));
    btn_film2 = ObszarKlikalny(this, menuFilm2, QStringLiteral("Film 2"));
    btn_film3 = ObszarKlikalny(this, menuFilm3, QStringLiteral("Film 3"));
    btn_film4 = ObszarKlikalny(this, menuFilm4, QStringLiteral("Film 4"));
    btn_film4->hide();
    img_gray = new platform::Picture(this);
    img_gray->setGeometry(menuFilmySzare);
    img_gray->setPicture(szaraZaslona(menuFilmySzare.size()));
    img_gray->hide();
    btn_exit = PrzyciskMenu(this, menuFilmyWyjscie, QStringLiteral("Wstecz"));
    lbl_korvansite = ObszarKlikalny(this, menuFilmyKorvansite, QStringLiteral("Strona wydawcy"));

    const std::pair<platform::Label *, int> filmy[] = {
        {btn_film1, 1}, {btn_film2, 2}, {btn_film3, 3}};
    // n = n copies the number into the lambda, which outlives the loop variable.
    for (auto [obszar, n] : filmy)
        connect(obszar, &platform::Label::OnClick, this, [this, n = n] { PokazFilm(n); });
    connect(btn_exit, &TTransparentButton::OnClick, this, &QWidget::close);
    WyjscieKlawiszemEscape(*this, *btn_exit);
    connect(lbl_korvansite, &platform::Label::OnClick, this,
            [] { platform::otworzAdres(Adresy().Producent); });
}

void TWybFilmForm::PokazFilm(int n)
{
    img_gray->show();
    // btn_exit and lbl_korvansite were created after the veil and would otherwise stack above it.
    img_gray->raise();
    // Paints at once; update() would wait for the event loop, and the media call comes first.
    img_gray->repaint();
    PokazMultimedia(1, SciezkaProgramu(QStringLiteral(u"video\\%1.mpg").arg(n)));
    // No film window came up (a missing film): the list stays usable.
    const QWidget *okno = Ekrany().MultimediaForm;
    if (!okno || !okno->isVisible())
        img_gray->hide();
}

void TWybFilmForm::showEvent(QShowEvent *event)
{
    // The name is built anew at each show, so it follows what SlowoPoziomu returns at that moment.
    ZaladujObraz(*img_tlo, QString(u"Gfx\\tla\\" + SlowoPoziomu() + u"_films.bmp"));
    UstawIkone(*btn_exit, uklad_menu::ikonaWstecz);
    QWidget::showEvent(event);
}

void TWybFilmForm::closeEvent(QCloseEvent *event)
{
    img_tlo->clear();
    QWidget::closeEvent(event);
}
