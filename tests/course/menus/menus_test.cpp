/*
 * Walks through the start screen, the paper menu and the exercise list as a learner would, and
 * checks the settings, the run state and what is painted. init writes a small course, creates the
 * screens, loads configuration, content and progress in that order, and shows the start screen.
 * Clicks there lead to the menu, and clicks in the menu fill Uruchamianie() and open the browser.
 * Settings stay in Ustawienia() until the start screen closes, and the tests then look for them in
 * orl.ini. The run state and the user data are global, so they are reset between tests.
 */
#include "course/app/ekrany.h"
#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/hub/hub.h"
#include "course/launcher/uruchamianie.h"
#include "course/markup/narzedzia.h"
#include "course/menus/mainform.h"
#include "course/menus/secondform.h"
#include "course/menus/startform.h"
#include "course/menus/umbinfoform.h"
#include "course/widgets/navipanel.h"

#include "common/platform/controls.h"
#include "common/platform/shell.h"
#include "common/users/uzytkownicy.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/fom_cb.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/window_input.h"

#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// A picture of one colour; marks drawn over the list leave out their bottom-left colour.
// The course: section 1 (ORL Reading) lists 21 ids, one of them not catalogued; section 15 (UMB
// Listening) one exercise; every other section is empty.
void writeCourse(TempInstall &install)
{
    // Umbinfo=1 makes the first UMB choice ask its question, and Sound=1 starts with the music
    // switched on; the tests change both and look for them in this file again.
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=1"});
    writeHubPictures(install);
    // The open mark is blue and the done mark green, so one pixel of a row tells its state.
    install.writeBytes("Gfx/menu/cwicz.bmp", testPicture({9, 13}, QColor(0, 0, 200)));
    install.writeBytes("Gfx/menu/cwicz_done.bmp", testPicture({9, 13}, QColor(0, 160, 0)));
    // The two backgrounds differ clearly in colour, so a picture taken for the wrong paper is
    // noticed.
    install.writeBytes("Gfx/tla/main_listening_umb.bmp",
                       testPicture({800, 600}, QColor(10, 20, 30), "BMP", false));
    install.writeBytes("Gfx/tla/main_reading_orl.bmp",
                       testPicture({800, 600}, QColor(240, 240, 240), "BMP", false));
    QStringList uni, kor;
    // Empty sections get their heading too, because a section is known by its place: leaving one
    // out would move section 15.
    for (int section = 1; section <= 20; ++section) {
        uni << "***" << QString("Section %1").arg(section);
        if (section == 1) {
            for (int i = 1; i <= 21; ++i) {
                // The number is padded to three digits, so exercise 1 becomes R00115 and exercise
                // 21 R02115. The third id has a form of its own.
                const QString id =
                    i == 3 ? QString("NONE15") : QString("R%1").arg(i, 3, 10, QChar('0')) + "15";
                uni << id + "=";
                // The third id goes into the list but gets no record here, which is what makes it
                // uncatalogued. A title keeps the number of its id, so a gap in the list can be
                // seen from the titles.
                if (i != 3)
                    kor << id << "1=" << QString("======Exercise %1=").arg(i) << "="
                        << "";
            }
        }
        if (section == 15) {
            uni << "L00117=";
            kor << "L00117"
                << "1="
                << "======Dictation="
                << "="
                << "";
        }
    }
    install.writeLines("cw/kurs.uni", uni);
    install.writeLines("cw/kurs.kor", kor);
}

// Clicks a control in its middle, as the learner would.
void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Moves the pointer over a control (straight to it, whichever window the system thinks is on top).
void moveTo(QWidget *widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers at once, so the caller can check the effect in its next statement.
    QCoreApplication::sendEvent(widget, &move);
}

// Answers the next modal UMB box by clicking one of its controls.
void answerUmbBox(QWidget *(*control)(TUmbInfoForm &))
{
    // Must be called before the click that opens the box: the box is modal and that click returns
    // only when it is answered. The timer looks every 10 ms, inside the box's own event loop,
    // until the box is visible.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, control] {
        TUmbInfoForm *box = Ekrany().UmbInfoForm;
        if (box->isVisible()) {
            click(control(*box));
            // Deleted later and not at once, since this code runs from the timer's own signal.
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// Exercise screens with nothing but their strips.
struct StripScreen : EkranCwiczenia {
    // Has to stand before panel, whose initializer takes it as parent. Qt's parent then owns the
    // strip, so nothing here deletes it.
    QWidget widget;
    TnaviPanel *panel = new TnaviPanel(&widget);
    QWidget &ekran() override { return widget; }
    TnaviPanel &naviPanel1() override { return *panel; }
    void Wczytaj(int) override {}
};
// twoScreens takes no arguments and captures nothing, so it finds the screens through these
// pointers. They point at locals of one test and are good only while that test runs.
StripScreen *stripScreens[2];
QList<EkranCwiczenia *> twoScreens()
{
    return {stripScreens[0], stripScreens[1]};
}

}  // namespace

class MenusTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempInstall> install;
    std::unique_ptr<ScriptedMessages> messages;

    TStartForm &start() { return *Ekrany().StartForm; }
    TMainForm &menu() { return *Ekrany().MainForm; }
    TSecondForm &browser() { return *Ekrany().SecondForm; }
    // Reads the file again at each call, so it shows what has been written to disk by then.
    QString orlIni() const { return QString::fromLatin1(install->readBytes("orl.ini")); }

private Q_SLOTS:
    void init()
    {
        install = std::make_unique<TempInstall>();
        writeCourse(*install);
        messages = std::make_unique<ScriptedMessages>();
        UtworzEkrany();
        WczytajKonfiguracje();
        WczytajTresciKursu();
        // Needs the configuration loaded first, because KatalogProgramu comes from it, and the
        // progress is read only after the user's directory is set.
        QVERIFY(UstawKatalogUzytkownika(Ustawienia().KatalogProgramu, 1));
        WczytajPostepy();
        messages->clear();  // the content files this course leaves out
        // The run state outlives the screens; without this a test would begin with the paper
        // chosen by the one before.
        Uruchamianie() = StanUruchamiania{};
        start().show();
        QVERIFY(QTest::qWaitForWindowExposed(&start()));
    }
    // Screens go first, while their files and the message script are still there, and the global
    // user data is emptied for the next test.
    void cleanup()
    {
        ZwolnijEkrany();
        Uzytkownicy() = {};
        messages.reset();
        install.reset();
    }

    void theFirstUmbChoiceAsksOnceAndOrlIsRemembered()
    {
        // Label2 is the answer that leads to the ORL menu, although the UMB button was clicked.
        answerUmbBox([](TUmbInfoForm &box) -> QWidget * { return box.Label2; });
        click(start().btn_umb);
        QCOMPARE(Ustawienia().PokazUmbInfo, 0);
        QVERIFY(menu().isVisible());
        QCOMPARE(Uruchamianie().PoziomUmb, false);
        // The next UMB choice goes straight to the UMB menu.
        menu().close();
        // No answer is prepared this time: if the box came up again, this click would wait in it.
        click(start().btn_umb);
        QVERIFY(!Ekrany().UmbInfoForm->isVisible());
        QCOMPARE(Uruchamianie().PoziomUmb, true);
        // Closing the start screen is what writes the settings; until then the answer is held only
        // in memory.
        start().close();
        QVERIFY(orlIni().contains("Umbinfo=0"));
    }

    void theStartScreensAddressesAreTheMakersTwo()
    {
        QStringList opened;
        const platform::AddressOpener previous =
            platform::setAddressOpener([&opened](const QString &address) { opened << address; });
        click(start().btn_www);
        click(start().btn_www2);
        // Put back before the comparisons, since a failing QCOMPARE leaves the function at once
        // and would leave behind an opener that refers to the local list.
        platform::setAddressOpener(previous);
        QCOMPARE(opened, (QStringList{Adresy().Producent, Adresy().ProducentDrugi}));
        QVERIFY(!opened.contains(Adresy().KomisjaEgzaminacyjna));
    }

    // A learner who clicks a paper while the program waits (a pause, a sound that opens) must
    // not get the paper run in the middle of the wait.
    void aClickDuringAWaitRunsNoHandler()
    {
        click(start().btn_orl);
        QVERIFY(QTest::qWaitForWindowExposed(&menu()));
        bool clicked = false;
        // Due after 20 ms, well inside the wait of 200, so the click arrives while Czekaj is still
        // running.
        QTimer::singleShot(20, &menu(), [&] {
            okno::klikNa(menu().lbl_reading);
            clicked = true;
        });
        Czekaj(200);
        // Proves that the click was really made during the wait; otherwise the two checks below
        // would pass without testing anything.
        QVERIFY(clicked);
        QVERIFY(!browser().isVisible());
        QCOMPARE(Uruchamianie().AktualnyDzial, 0);
        // Once the wait is over the same click opens the paper.
        okno::klikNa(menu().lbl_reading);
        QVERIFY(browser().isVisible());
        QCOMPARE(Uruchamianie().AktualnyDzial, 1);
    }

    // The music plays while the paper menu is in front, also when another screen comes to the
    // front while the music is still opening.
    void theMusicPlaysOnlyWhileThePaperMenuIsInFront()
    {
        // Lasts 3 seconds, far longer than the waits below, so silence cannot come from the music
        // having ended.
        install->writeBytes("Wav/start.wav", testTone(3000));
        click(start().btn_orl);
        QVERIFY(QTest::qWaitForWindowActive(&menu()));
        browser().show();
        browser().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&browser()));
        QVERIFY(!Ekrany().Form5->MediaPlayer1.isPlaying());

        // The browser is asked to the front again as soon as the menu's turn has begun.
        QTimer::singleShot(0, &browser(), [this] { browser().activateWindow(); });
        menu().activateWindow();
        // A fixed wait, because the check is that something does not start, and polling would
        // succeed at the first look.
        QTest::qWait(400);
        // Makes sure the browser did win the front; with the menu in front, playing music would be
        // right.
        QVERIFY(browser().isActiveWindow());
        QVERIFY(!Ekrany().Form5->MediaPlayer1.isPlaying());
    }

    void closingTheUmbBoxChangesNothing()
    {
        // Twice, to show that closing the box does not use up the question: it must come again at
        // the next click.
        for (int attempt = 0; attempt < 2; ++attempt) {
            answerUmbBox([](TUmbInfoForm &box) -> QWidget * { return box.B_Zamknij; });
            click(start().btn_umb);
            QCOMPARE(Ustawienia().PokazUmbInfo, 1);
            QVERIFY(!menu().isVisible());
        }
        start().close();
        QVERIFY(orlIni().contains("Umbinfo=1"));
    }

    void theMusicSwitchSurvivesAPaperAndLandsInOrlIni()
    {
        click(start().btn_orl);
        QVERIFY(menu().cb_sound->Aktywny());
        click(menu().cb_sound);
        QVERIFY(!Ustawienia().DzwiekWlaczony);
        QVERIFY(!menu().cb_sound->Aktywny());
        click(menu().lbl_reading);
        QVERIFY(browser().isVisible());
        click(browser().btn_exit);
        QVERIFY(!browser().isVisible());
        // Showing the menu again must take the switch from the setting and not put it back to on.
        menu().hide();
        menu().show();
        QVERIFY(!menu().cb_sound->Aktywny());
        start().close();
        QVERIFY(orlIni().contains("Sound=0"));
    }

    void aPaperListsItsCatalogedExercisesAndScrollsThroughThem()
    {
        click(start().btn_orl);
        click(menu().lbl_reading);
        const StanUruchamiania &stan = Uruchamianie();
        QCOMPARE(stan.AktualnyDzial, 1);
        QCOMPARE(stan.IleCwiczenWLekcji(), 20);  // the uncatalogued id is left out
        // The lists count from 1. Id 3 has no record, so its place is taken by the next one and
        // position 3 holds Exercise 4.
        QCOMPARE(stan.TytulyCwiczen[2], QStringLiteral("Exercise 2"));
        QCOMPARE(stan.TytulyCwiczen[3], QStringLiteral("Exercise 4"));
        QVERIFY(QTest::qWaitForWindowExposed(&browser()));
        browser().pb_cwiczenia->repaint();
        QVERIFY(browser().btn_dn->isVisible());
        QVERIFY(!browser().btn_up->isVisible());
        // 20 exercises with 16 rows in view leave 4 steps of scrolling.
        QCOMPARE(browser().MaxPrzewinListe, 4);
        // Six clicks for four possible steps, so the offset has to stop at its limit. The repaint
        // after each click brings the list and its buttons up to date before the next.
        for (int i = 0; i < 6; ++i) {
            browser().btn_dnClick();
            browser().pb_cwiczenia->repaint();
        }
        QCOMPARE(browser().PrzewinListe, 4);
        QVERIFY(!browser().btn_dn->isVisible());
        QVERIFY(browser().btn_up->isVisible());
        // Wiersze() counts from 0, so 19 is the twentieth exercise. Scrolled by 4 it is the 16th
        // row in view, with 15 rows of 20 pixels above it.
        QCOMPARE(browser().Wiersze()[19].y, 15 * 20);  // the last row is the 16th shown
    }

    void doneMarksAndProgressLinesFollowTheRecords()
    {
        click(start().btn_orl);
        click(menu().lbl_reading);
        QVERIFY(QTest::qWaitForWindowExposed(&browser()));
        ZapiszWynik(Uruchamianie().ListaCwiczen[2], 80);
        // grab() paints the list afresh, so the result just recorded is already in the picture.
        const QImage painted = browser().pb_cwiczenia->grab().toImage();
        QCOMPARE(painted.pixelColor(4, 6), QColor(0, 0, 200));       // row 1: open
        // Rows are 20 high: the same point of the mark that lies at y 6 in row 1 lies at 26 in row
        // 2.
        QCOMPARE(painted.pixelColor(4, 20 + 6), QColor(0, 160, 0));  // row 2: done

        // y 25 falls in row 2, which spans 20 to 39 while the list is not scrolled.
        moveTo(browser().pb_cwiczenia, {30, 25});
        QCOMPARE(browser().Wskazany, 2);
        QVERIFY(browser().lbl_stat->isVisible());
        QCOMPARE(browser().lbl_stat->text(),
                 "Result: 80, done: 1, last: " + QDate::currentDate().toString("yyyy-MM-dd"));
        moveTo(browser().pb_cwiczenia, {30, 5});
        QCOMPARE(browser().lbl_stat->text(), QString());  // no record
        moveTo(browser().pb_cwiczenia, {340, 5});         // right of the title
        QCOMPARE(browser().Wskazany, 0);
        QCOMPARE(browser().lbl_stat->text(), QString());
        QCOMPARE(browser().pb_cwiczenia->cursor().shape(), Qt::ArrowCursor);
        click(browser().pb_cwiczenia);  // off the rows: nothing launches
        QCOMPARE(Uruchamianie().AktualneCwiczenie, 0);
    }

    void anotherPaperStartsWithoutTheLastProgressLineAndARowWithoutAScreenOpensNothing()
    {
        click(start().btn_orl);
        click(menu().lbl_reading);
        QVERIFY(QTest::qWaitForWindowExposed(&browser()));
        // Leaves a progress line on the browser, which the next paper uses too; the line must be
        // gone when that one opens.
        ZapiszWynik(Uruchamianie().ListaCwiczen[2], 67);
        browser().pb_cwiczenia->repaint();
        moveTo(browser().pb_cwiczenia, {30, 25});
        QVERIFY(browser().lbl_stat->text().startsWith("Result: 67, done: 1"));
        click(browser().btn_exit);
        menu().close();
        // Lets the UMB button go straight to the menu, without the modal question that would hold
        // up the click.
        Ustawienia().PokazUmbInfo = 0;
        click(start().btn_umb);
        click(menu().lbl_listening);
        QVERIFY(QTest::qWaitForWindowExposed(&browser()));
        QCOMPARE(browser().lbl_stat->text(), QString());
        QVERIFY(browser().lbl_stat->isHidden());

        // The dictation has no screen in this program: the row says so and nothing changes.
        browser().pb_cwiczenia->repaint();
        // The pointer is moved onto the row before the click, as with a real mouse, so that the
        // row is the one pointed at.
        moveTo(browser().pb_cwiczenia, {30, 5});
        QTest::mouseClick(browser().pb_cwiczenia, Qt::LeftButton, {}, {30, 5});
        QCOMPARE(messages->texts(),
                 QStringList{"Ta część kursu nie jest jeszcze dostępna w tej wersji."});
        QCOMPARE(Uruchamianie().AktualneCwiczenie, 0);
        // An exercise that could not be opened must not count as done either.
        QVERIFY(!CzyWykonane(Uruchamianie().ListaCwiczen[1]));
    }

    void aMockTestGetsOneTabPerExerciseOnEveryStrip()
    {
        StripScreen first, second;
        stripScreens[0] = &first;
        stripScreens[1] = &second;
        UstawEkranyCwiczen(twoScreens);
        // Only the second strip gets this setting, so the checks below cover two strips that are
        // set up differently.
        second.panel->setIle_zakl_wysw(8);
        StanUruchamiania &stan = Uruchamianie();
        for (int round = 0; round < 2; ++round) {  // a second test replaces the tabs of the first
            stan.AktualnyDzial = 1;
            stan.TrybTestu = true;
            ZbudujListe();
            // 20 and not 21: the uncatalogued id gets no tab in a test either.
            QCOMPARE(stan.IleCwiczenWTescie, 20);
            for (StripScreen *screen : {&first, &second}) {
                QCOMPARE(screen->panel->IleZakladek(), 20);
                QCOMPARE(screen->panel->Aktualna(), 1);
                QCOMPARE(screen->panel->Przesuniecie(), 0);
                // isHidden() and not isVisible(), because the strips' parent windows are never
                // shown here and isVisible() would be false in any case.
                QVERIFY(!screen->panel->isHidden());
            }
        }
        stan.AktualnyDzial = 1;
        stan.TrybTestu = false;  // a paper: no strips
        ZbudujListe();
        QVERIFY(first.panel->isHidden());
        QVERIFY(second.panel->isHidden());
        // Withdrawn before the two screens go out of scope; the list would otherwise hand out
        // pointers to destroyed objects.
        UstawEkranyCwiczen(nullptr);
    }

    void theListeningPaperAtUmbShowsItsOwnBackground()
    {
        Ustawienia().PokazUmbInfo = 0;
        click(start().btn_umb);
        click(menu().lbl_listening);
        // Listening at UMB is section 15 and holds the single dictation, so the section number and
        // the count together show that the right paper was opened.
        QCOMPARE(Uruchamianie().AktualnyDzial, 15);
        QCOMPARE(Uruchamianie().IleCwiczenWLekcji(), 1);
        // The colour of main_listening_umb.bmp; the reading background would give 240 in each
        // channel.
        QCOMPARE(browser().img_tlo->picture().pixelColor(400, 300), QColor(10, 20, 30));
    }
};

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
