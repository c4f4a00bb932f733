/*
 * Runs the menu of one level: click areas over a background picture open the papers, tests, films
 * and information screens, and a switch turns the music on or off. PokazPoziom stores the level
 * and brings the menu up; OtworzCzesc records the chosen paper, has the list built and shows it in
 * the second window. Both pass their choice on through the shared launch state, so that state is
 * set before the screen that depends on it appears. The music follows the activation of the window
 * and the sound setting, which the switch changes.
 */
#include "course/menus/mainform.h"

#include "course/core/konfiguracja.h"
#include "course/hub/hub.h"
#include "course/launcher/uruchamianie.h"
#include "course/menus/ekrany.h"
#include "course/menus/ekrany_informacyjne.h"
#include "course/menus/menu_wspolne.h"
#include "course/menus/secondform.h"
#include "course/widgets/uklad_menu.h"

#include "common/platform/bitmaps.h"
#include "common/platform/shell.h"
#include "common/widgets/fom_cb.h"
#include "common/widgets/transparentbutton.h"

#include <QCloseEvent>
#include <QEvent>

TMainForm::TMainForm(QWidget *parent) : QWidget(parent)
{
    UstawEkranMenu(*this);
    img_tlo = new platform::Picture(this);
    img_tlo->setGeometry(0, 0, 800, 600);
    lbl_about = ObszarKlikalny(this, uklad_menu::menuAbout, QStringLiteral("O programie"));
    lbl_reading = ObszarKlikalny(this, uklad_menu::menuReading, QStringLiteral("Reading"));
    lbl_writing = ObszarKlikalny(this, uklad_menu::menuWriting, QStringLiteral("Writing"));
    lbl_speaking = ObszarKlikalny(this, uklad_menu::menuSpeaking, QStringLiteral("Speaking"));
    lbl_uoe = ObszarKlikalny(this, uklad_menu::menuUoe, QStringLiteral("Use of English"));
    lbl_listening = ObszarKlikalny(this, uklad_menu::menuListening, QStringLiteral("Listening"));
    LBL_EXAM = ObszarKlikalny(this, uklad_menu::menuExam, QStringLiteral("Testy próbne"));
    lbl_video = ObszarKlikalny(this, uklad_menu::menuVideo, QStringLiteral("Filmy"));
    lbl_about_ORL = ObszarKlikalny(this, uklad_menu::menuAboutOrl, QStringLiteral("O egzaminie"));
    lbl_korvansite = ObszarKlikalny(this, uklad_menu::menuKorvansite, QStringLiteral("Strona wydawcy"));
    cb_sound = new TFOM_Cb(this);
    cb_sound->move(uklad_menu::menuSound);
    cb_sound->setCursor(Qt::PointingHandCursor);
    cb_sound->setTransparent(true);
    cb_sound->setAccessibleName(QStringLiteral("Muzyka"));
    btn_zamknij = PrzyciskMenu(this, uklad_menu::menuZamknij, QStringLiteral("Wstecz"));

    const std::pair<platform::Label *, int> czesci[] = {
        {lbl_reading, 1}, {lbl_writing, 2}, {lbl_speaking, 3}, {lbl_uoe, 4}, {lbl_listening, 5}};
    // The inner dzial is a copy made for each lambda: a structured binding cannot be captured by
    // its plain name in C++17, and the copy outlives the loop.
    for (auto [obszar, dzial] : czesci)
        connect(obszar, &platform::Label::OnClick, this,
                [this, dzial = dzial] { OtworzCzesc(dzial); });
    connect(lbl_about, &platform::Label::OnClick, this, [] {
        PokazOProgramie(QStringLiteral("Gfx\\tla\\about.bmp"), QStringLiteral("htm\\about.html"));
    });
    connect(LBL_EXAM, &platform::Label::OnClick, this, [] { PokazWyborTestu(); });
    connect(lbl_video, &platform::Label::OnClick, this, [] { PokazWyborFilmu(); });
    connect(lbl_about_ORL, &platform::Label::OnClick, this, [] { PokazInformacjeOEgzaminie(); });
    connect(lbl_korvansite, &platform::Label::OnClick, this,
            [] { platform::otworzAdres(Adresy().Producent); });
    connect(cb_sound, &TFOM_Cb::OnClick, this, &TMainForm::cb_soundClick);
    connect(btn_zamknij, &TTransparentButton::OnClick, this, &QWidget::close);
    // Dereferences the button, so it has to come after btn_zamknij is created.
    WyjscieKlawiszemEscape(*this, *btn_zamknij);
}

// The picture and the level are set before show, so whatever runs on showing or activation already
// finds the new level.
void TMainForm::PokazPoziom(bool umb)
{
    ZaladujObraz(*img_tlo, umb ? pliki_menu::tloUmb : pliki_menu::tloOrl);
    Uruchamianie().PoziomUmb = umb;
    show();
    raise();
    activateWindow();
}

void TMainForm::showEvent(QShowEvent *event)
{
    // No paper is open while the menu is shown, so the number left by OtworzCzesc goes back to 0.
    Uruchamianie().AktualnyDzial = 0;
    // The three pictures of the switch are loaded once; an empty first picture means none has been
    // loaded yet.
    if (cb_sound->Rysunek().isNull()) {
        cb_sound->setRysunek(platform::loadBitmap(SciezkaProgramu(pliki_menu::dzwiekWylaczony)));
        cb_sound->setRysunek_Checked(
            platform::loadBitmap(SciezkaProgramu(pliki_menu::dzwiekWlaczony)));
        cb_sound->setRysunek_Om(
            platform::loadBitmap(SciezkaProgramu(pliki_menu::dzwiekPodswietlony)));
    }
    // The switch shows the setting read from orl.ini.
    cb_sound->setAktywny(Ustawienia().DzwiekWlaczony);
    UstawIkone(*btn_zamknij, uklad_menu::ikonaWstecz);
    QWidget::showEvent(event);
}

void TMainForm::changeEvent(QEvent *event)
{
    // The music plays while the paper menu is in front.
    if (event->type() == QEvent::ActivationChange && Ekrany().Form5) {
        // The event tells only that the activation changed, not which way. Losing it stops the
        // sound whatever the setting says, and while Form5 does not exist the music is left alone.
        if (isActiveWindow()) {
            if (Ustawienia().DzwiekWlaczony)
                GrajDzwiek(QStringLiteral("start"));
            // Opening the sound waits; a screen that came to the front meanwhile found nothing
            // playing to stop, so the menu stops it now.
            if (!isActiveWindow())
                ZatrzymajOdtwarzanie();
        } else {
            ZatrzymajOdtwarzanie();
        }
    }
    QWidget::changeEvent(event);
}

void TMainForm::cb_soundClick()
{
    // The switch turns first and the setting copies it, so the two cannot differ. A click does not
    // change the activation of the window, so changeEvent will not run and the sound is started or
    // stopped here.
    cb_sound->setAktywny(!cb_sound->Aktywny());
    Ustawienia().DzwiekWlaczony = cb_sound->Aktywny();
    if (Ustawienia().DzwiekWlaczony)
        GrajDzwiek(QStringLiteral("start"));
    else
        ZatrzymajOdtwarzanie();
}

void TMainForm::OtworzCzesc(int dzial)
{
    StanUruchamiania &stan = Uruchamianie();
    // Set before ZbudujListe, which takes no arguments and so gets the choice only through shared
    // state. Clearing TrybTestu ends a test mode left from before.
    stan.AktualnyDzial = dzial;
    stan.TrybTestu = false;
    ZbudujListe();
    // SecondForm is dereferenced without a check, so it must exist before a paper can be opened.
    TSecondForm &lista = *Ekrany().SecondForm;
    // The file name joins the word for the paper and the word for the level with an underscore,
    // after "main_". Each pair therefore needs its own bitmap.
    ZaladujObraz(*lista.img_tlo, QString(u"Gfx\\tla\\main_" + SlowoCzesci(dzial) + u'_' +
                                         SlowoPoziomu() + u".bmp"));
    lista.show();
    lista.raise();
    lista.activateWindow();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // The background is loaded by PokazPoziom and not by showEvent, so after closing the menu has
    // to come back through PokazPoziom to have its picture.
    img_tlo->clear();
    QWidget::closeEvent(event);
}
