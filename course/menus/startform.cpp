/*
 * Runs the start screen: its clickable areas lead to one of the two levels, to web addresses or to
 * the learner's progress. A level choice goes to MainForm, at UMB possibly by way of the
 * information box. Every route out passes through closeEvent, which saves progress and settings
 * before it ends the application.
 */
#include "course/menus/startform.h"

#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/launcher/uruchamianie.h"
#include "course/menus/ekrany.h"
#include "course/menus/mainform.h"
#include "course/menus/menu_wspolne.h"
#include "course/menus/postepy_ucznia.h"
#include "course/menus/umbinfoform.h"
#include "course/widgets/uklad_menu.h"

#include "common/platform/shell.h"
#include "common/widgets/transparentbutton.h"

#include <QCloseEvent>
#include <QCoreApplication>

TStartForm::TStartForm(QWidget *parent) : QWidget(parent)
{
    UstawEkranMenu(*this);
    img_tlo = new platform::Picture(this);
    img_tlo->setGeometry(0, 0, 800, 600);
    btn_orl = ObszarKlikalny(this, uklad_menu::startOrl, QStringLiteral("ORL"));
    btn_umb = ObszarKlikalny(this, uklad_menu::startUmb, QStringLiteral("UMB"));
    btn_www = ObszarKlikalny(this, uklad_menu::startWww, QStringLiteral("Strona kursu"));
    btn_www2 = ObszarKlikalny(this, uklad_menu::startWww2, QStringLiteral("Inne kursy wydawnictwa"));
    btn_postepy = ObszarKlikalny(this, uklad_menu::startPostepy, QStringLiteral("Moje postępy"));
    btn_zamknij = PrzyciskMenu(this, uklad_menu::startZamknij, QStringLiteral("Zamknij"));

    connect(btn_orl, &platform::Label::OnClick, this, &TStartForm::btn_orlClick);
    connect(btn_umb, &platform::Label::OnClick, this, &TStartForm::btn_umbClick);
    connect(btn_www, &platform::Label::OnClick, this,
            [] { platform::otworzAdres(Adresy().Producent); });
    connect(btn_www2, &platform::Label::OnClick, this,
            [] { platform::otworzAdres(Adresy().ProducentDrugi); });
    connect(btn_postepy, &platform::Label::OnClick, this, [] { PokazPostepyUcznia(); });
    // The button only asks the window to close, so the saving in closeEvent runs for it just as
    // for a close from the window system.
    connect(btn_zamknij, &TTransparentButton::OnClick, this, &QWidget::close);
    WyjscieKlawiszemEscape(*this, *btn_zamknij);
}

void TStartForm::showEvent(QShowEvent *event)
{
    // Loaded at each showing rather than in the constructor; closeEvent clears the picture again.
    ZaladujObraz(*img_tlo, pliki_menu::tloStartu);
    UstawIkone(*btn_zamknij, uklad_menu::ikonaZamknij);
    QWidget::showEvent(event);
}

void TStartForm::btn_orlClick()
{
    Ekrany().MainForm->PokazPoziom(false);
}

void TStartForm::btn_umbClick()
{
    // With the flag at 1 nothing follows exec() here, because the box calls PokazPoziom itself.
    // Either choice there sets the flag to 0, so the next click goes straight to the level;
    // leaving the box without a choice keeps it at 1 and opens no level.
    if (Ustawienia().PokazUmbInfo == 1)
        Ekrany().UmbInfoForm->exec();
    else
        Ekrany().MainForm->PokazPoziom(true);
}

void TStartForm::closeEvent(QCloseEvent *event)
{
    // Results that found stat.t busy get their last chance.
    ZapiszPostepyNaKoniec();
    ZapiszKonfiguracje();
    img_tlo->clear();
    event->accept();
    // Ends the event loop explicitly, so the program's end does not depend on other windows having
    // been closed.
    QCoreApplication::quit();
}
