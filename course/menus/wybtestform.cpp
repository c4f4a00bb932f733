/*
 * Offers the mock tests and starts the one clicked. A click passes a section number to
 * RozpocznijTest, which puts the shared launch state into test mode, builds the exercise list and
 * launches its first entry, and only then sets the timer window and closes this menu. If the list
 * is empty or the exercise does not launch, test mode is switched off again and the menu stays
 * open.
 */
#include "course/menus/wybtestform.h"

#include "course/core/konfiguracja.h"
#include "course/launcher/uruchamianie.h"
#include "course/menus/ekrany.h"
#include "course/menus/mainform.h"
#include "course/menus/menu_wspolne.h"
#include "course/menus/secondform.h"
#include "course/menus/timerform.h"
#include "course/menus/uklad_informacji.h"
#include "course/widgets/uklad_menu.h"

#include "common/platform/controls.h"
#include "common/platform/messages.h"
#include "common/platform/shell.h"
#include "common/widgets/transparentbutton.h"

#include <QCloseEvent>

CzasTestu CzasNaTest(bool umb, int dzial)
{
    struct Wiersz {
        CzasTestu orl;
        CzasTestu umb;
    };
    // Rows are found by position, so their order must follow the section numbers. Each triple is
    // hours, minutes and seconds: {1, 29, 59} is one second short of an hour and a half.
    static constexpr Wiersz tabela[] = {
        {{1, 14, 59}, {1, 14, 59}},  // 6 Reading
        {{1, 29, 59}, {1, 59, 59}},  // 7 Writing
        {{0, 14, 59}, {0, 14, 59}},  // 8 Speaking
        {{1, 14, 59}, {0, 39, 59}},  // 9 Use of English
        {{0, 39, 59}, {0, 44, 59}},  // 10 Listening
    };
    // Keeps the index within the five rows; any other section gets a time of zero.
    if (dzial < 6 || dzial > 10)
        return {};
    // Section 9 reads row 3: 0:39:59 when umb is set, 1:14:59 otherwise.
    const Wiersz &w = tabela[dzial - 6];
    return umb ? w.umb : w.orl;
}

void RozpocznijTest(int dzial)
{
    StanUruchamiania &stan = Uruchamianie();
    // ZbudujListe takes no arguments, so the section and the mode have to be in the shared state
    // before it is called.
    stan.AktualnyDzial = dzial;
    stan.TrybTestu = true;
    // Cleared ahead of the checks below, so a start that is refused has emptied the slots as well.
    stan.WynikiTestu.fill(0);
    const CzasTestu czas = CzasNaTest(stan.PoziomUmb, dzial);

    stan.AktualnyEkran = nullptr;
    ZbudujListe();
    if (stan.IleCwiczenWLekcji() == 0) {
        // An installation whose test lists no exercise has nothing to time.
        stan.TrybTestu = false;
        platform::Komunikat(QStringLiteral("Ten test nie zawiera jeszcze żadnych ćwiczeń."));
        return;
    }
    // The test starts with its first exercise: without a screen for it there is nothing to time.
    if (!UruchomCwiczenie(stan.ListaCwiczen[1])) {
        stan.TrybTestu = false;
        return;
    }
    // Dereferenced without a check: the timer window must exist before a test is started.
    TTimerForm &timer = *Ekrany().TimerForm;
    timer.Godziny = czas.Godziny;
    timer.Minuty = czas.Minuty;
    timer.Sekundy = czas.Sekundy;

    const QWidget *menu = Ekrany().MainForm;
    // The timer's place is an offset from the main form's corner, so it follows a moved window:
    // with the form at (200, 100) it lands 200 further right and 100 further down than with no
    // form at all.
    const QRect obszar = menu ? menu->geometry() : QRect(0, 0, 800, 600);
    timer.move(obszar.topLeft() + uklad_informacji::timerNaEkranie.topLeft());
    timer.show();
    timer.raise();
    // Reached only after a successful start.
    if (TWybTestForm *wybor = Ekrany().WybTestForm)
        wybor->close();
}

TWybTestForm::TWybTestForm(QWidget *parent) : QWidget(parent)
{
    UstawEkranMenu(*this);
    img_tlo = new platform::Picture(this);
    img_tlo->setGeometry(0, 0, 800, 600);
    Label2 = ObszarKlikalny(this, uklad_informacji::testReading, QStringLiteral("Test: Reading"));
    Label3 = ObszarKlikalny(this, uklad_informacji::testWriting, QStringLiteral("Test: Writing"));
    Label4 = ObszarKlikalny(this, uklad_informacji::testUse, QStringLiteral("Test: Use of English"));
    Label5 = ObszarKlikalny(this, uklad_informacji::testListening, QStringLiteral("Test: Listening"));
    Label6 = ObszarKlikalny(this, uklad_informacji::testSpeaking, QStringLiteral("Test: Speaking"));
    btn_exit = PrzyciskMenu(this, uklad_informacji::testWyjscie, QStringLiteral("Wstecz"));
    lbl_korvansite = ObszarKlikalny(this, uklad_informacji::testKorvansite, QStringLiteral("Strona wydawcy"));
    lbl_komisja = ObszarKlikalny(this, uklad_informacji::testKomisja, QStringLiteral("Strona komisji egzaminacyjnej"));

    // The pairs do not run in numeric order: Label6 is section 8. The number picks both the
    // exercises and the row of the time table.
    const std::pair<platform::Label *, int> testy[] = {
        {Label2, 6}, {Label3, 7}, {Label4, 9}, {Label5, 10}, {Label6, 8}};
    for (auto [obszar, dzial] : testy)
        connect(obszar, &platform::Label::OnClick, this,
                [dzial = dzial] { RozpocznijTest(dzial); });
    connect(btn_exit, &TTransparentButton::OnClick, this, &QWidget::close);
    WyjscieKlawiszemEscape(*this, *btn_exit);
    connect(lbl_korvansite, &platform::Label::OnClick, this,
            [] { platform::otworzAdres(Adresy().Producent); });
    connect(lbl_komisja, &platform::Label::OnClick, this,
            [] { platform::otworzAdres(Adresy().KomisjaEgzaminacyjna); });
}

void TWybTestForm::showEvent(QShowEvent *event)
{
    ZaladujObraz(*img_tlo, QString(u"gfx\\tla\\" + SlowoPoziomu() + u"_test.bmp"));
    UstawIkone(*btn_exit, uklad_menu::ikonaWstecz);
    QWidget::showEvent(event);
}

void TWybTestForm::closeEvent(QCloseEvent *event)
{
    // showEvent loads the picture again when the menu is next opened.
    img_tlo->clear();
    QWidget::closeEvent(event);
}
