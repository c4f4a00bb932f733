/*
 * These tests drive the course's menu and information windows as a learner would: choosing and
 * timing a mock test, reading its result, following links, and scrolling, printing and dragging.
 * startCourse() writes a small course, creates the screens, loads everything and enters through
 * the start window, with one stub standing for every exercise screen. Windows that block in exec()
 * are answered from a timer by ModalAnswerer, which must exist before the call that opens them.
 * The screens, the launcher's state, the texts and the user are shared by the process, so
 * cleanup() resets them after each test.
 */
#include "course/app/ekrany.h"
#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/hub/hub.h"
#include "course/launcher/uruchamianie.h"
#include "course/markup/tekstboczny.h"
#include "course/menus/aboutform.h"
#include "course/menus/ekrany_informacyjne.h"
#include "course/menus/infoform.h"
#include "course/menus/listeningform.h"
#include "course/menus/mainform.h"
#include "course/menus/scoreform.h"
#include "course/menus/startform.h"
#include "course/menus/testwynikform.h"
#include "course/menus/timerform.h"
#include "course/menus/uklad_informacji.h"
#include "course/menus/wybtestform.h"
#include "course/widgets/navipanel.h"
#include "course/widgets/wspolne.h"

#include "common/platform/controls.h"
#include "common/platform/htmlview.h"
#include "common/platform/printing.h"
#include "common/users/uzytkownicy.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/pointer_ahead.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/window_input.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
#include <qtestspontaneevent.h>

#include <memory>

namespace {

// A null point means the middle of the widget. QPoint(0, 0) is itself null, so the top left pixel
// cannot be asked for.
void click(QWidget *widget, QPoint at = {})
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

// One catalogue record per id (type 15), listed in the given sections of kurs.uni.
void writeCourse(TempInstall &install, const QMap<int, QStringList> &sections)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
    writeHubPictures(install);
    QStringList uni, kor;
    // All twenty sections are written even when empty, because a section is found by its place in
    // the file.
    for (int section = 1; section <= 20; ++section) {
        uni << "***" << QString("Section %1").arg(section);
        for (const QString &id : sections.value(section)) {
            // Both files receive the ids in the same order. An id listed in two sections gets a
            // record for each, as in the result test that fills sections 6 and 16 alike.
            uni << id + "=";
            kor << id << "1=" << QString("======Exercise %1=").arg(id) << "="
                << "";
        }
    }
    install.writeLines("cw/kurs.uni", uni);
    install.writeLines("cw/kurs.kor", kor);
}

// An exercise screen with nothing but its strip: every type code launches it.
struct StubScreen : EkranCwiczenia {
    QWidget widget;
    // The widget owns the panel, and being declared first it already exists when the panel takes
    // it as parent.
    TnaviPanel *panel = new TnaviPanel(&widget);
    QWidget &ekran() override { return widget; }
    TnaviPanel &naviPanel1() override { return *panel; }
    void Wczytaj(int) override {}
};
// Global because the lambdas handed to the launcher capture nothing. startCourse() creates it and
// cleanup() deletes it.
StubScreen *stub = nullptr;

// Answers the modal windows as they come: records what each says and closes it as the learner
// would (Enter on the information window, the exit button on the others).
class ModalAnswerer {
public:
    // A modal window holds up the test inside exec(), but its event loop still runs timers, so
    // each tick looks for a window to answer. The timer is a member, so the connection ends with
    // the object and the captured pointer cannot outlive it.
    ModalAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            // A tick may fall between windows, or before one is on screen; the next tick tries
            // again.
            if (!modal || !modal->isVisible())
                return;
            if (auto *info = qobject_cast<TInfoForm *>(modal)) {
                seen << "info: " + info->Label1->text();
                QTest::keyClick(info, Qt::Key_Return);
            } else if (auto *result = qobject_cast<TTestWynikForm *>(modal)) {
                seen << "result: " + result->Label1->text();
                click(result->btn_exit);
            } else if (auto *score = qobject_cast<TScoreForm *>(modal)) {
                seen << "score: " + score->lbl_wynik->text();
                // The position is noted before and after a drag from (10, 10) to (40, 30), so the
                // two should differ by (30, 20).
                positions << score->pos();
                QTest::mousePress(score->Label1, Qt::LeftButton, {}, {10, 10});
                QTest::mouseMove(score->Label1, {40, 30});
                QTest::mouseRelease(score->Label1, Qt::LeftButton, {}, {40, 30});
                positions << score->pos();
                click(score->btn_exit);
            }
        });
        m_timer.start(5);
    }
    QStringList seen;
    QList<QPoint> positions;

private:
    QTimer m_timer;
};

// Where a text of the page shown in a viewer lies, in the viewport's coordinates.
QPoint placeOf(QTextBrowser &viewer, const QString &text)
{
    // Looks the text up in the document, so it must be on the page now shown. The cursor is set
    // one character in, which puts the point within the link and not on its edge.
    QTextCursor cursor = viewer.document()->find(text);
    Q_ASSERT(!cursor.isNull());
    cursor.setPosition(cursor.selectionStart() + 1);
    return viewer.cursorRect(cursor).center();
}

}  // namespace

class InfoScreensTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempInstall> install;
    std::unique_ptr<ScriptedMessages> messages;

    // The order is fixed: the files come before the screens and the loaders that use them, the
    // configuration before the user's directory that is built from it, and that directory before
    // the progress. It ends with the main menu open on the ORL course.
    void startCourse(const QMap<int, QStringList> &sections)
    {
        writeCourse(*install, sections);
        UtworzEkrany();
        WczytajKonfiguracje();
        WczytajTresciKursu();
        QVERIFY(UstawKatalogUzytkownika(Ustawienia().KatalogProgramu, 1));
        WczytajPostepy();
        // Drops what the loading may have reported, so that a test sees only the messages it
        // causes.
        messages->clear();
        Uruchamianie() = StanUruchamiania{};
        stub = new StubScreen;
        // Type 05 has no screen.
        UstawTabliceTypow([](int kod) -> EkranCwiczenia * { return kod == 5 ? nullptr : stub; });
        UstawEkranyCwiczen([] { return QList<EkranCwiczenia *>{stub}; });
        Ekrany().StartForm->show();
        click(Ekrany().StartForm->btn_orl);
        QVERIFY(Ekrany().MainForm->isVisible());
    }

    // The mock test of a section, chosen on the test selection screen.
    void startTest(platform::Label *TWybTestForm::*label)
    {
        click(Ekrany().MainForm->LBL_EXAM);
        TWybTestForm &choice = *Ekrany().WybTestForm;
        QVERIFY(choice.isVisible());
        click(choice.*label);
    }

private Q_SLOTS:
    void init()
    {
        install = std::make_unique<TempInstall>();
        messages = std::make_unique<ScriptedMessages>();
    }
    void cleanup()
    {
        // The screens go before the stub they may have been working with, and the hooks are
        // cleared so that nothing reaches a deleted stub in the next test.
        ZwolnijEkrany();
        delete stub;
        stub = nullptr;
        UstawTabliceTypow(nullptr);
        UstawEkranyCwiczen(nullptr);
        platform::setPrintToPdfFile({});
        Teksty() = {};
        Uzytkownicy() = {};
        messages.reset();
        // Last, after everything that was set up from its files.
        install.reset();
    }

    void theSpeakingCountdownRunsOutAndEndsTheTest()
    {
        // Section 8 holds the speaking test, and one exercise is enough for it to start.
        startCourse({{8, {"S00115"}}});
        startTest(&TWybTestForm::Label6);
        TTimerForm &timer = *Ekrany().TimerForm;
        QVERIFY(timer.isVisible());
        QVERIFY(timer.Timer1->isActive());
        QCOMPARE(timer.Timer1->interval(), 1000);
        // The clock starts one second short of a quarter of an hour, which is 899 seconds.
        QCOMPARE(timer.lbl_timer->text(), QString("0:14:59"));
        QVERIFY(stub->widget.isVisible());
        QVERIFY(!Ekrany().WybTestForm->isVisible());
        QVERIFY(Uruchamianie().TrybTestu);
        QCOMPARE(Uruchamianie().AktualnyDzial, 8);

        // Ticks are called directly, so the test need not wait out the real minutes. After n of
        // them 899 - n seconds remain: 599 after 300, shown as 0:09:59, and 1 after 898.
        timer.Timer1Timer();
        QCOMPARE(timer.lbl_timer->text(), QString("0:14:58"));
        for (int tick = 2; tick <= 300; ++tick)
            timer.Timer1Timer();
        QCOMPARE(timer.lbl_timer->text(), QString("0:09:59"));
        for (int tick = 301; tick <= 898; ++tick)
            timer.Timer1Timer();
        QCOMPARE(timer.lbl_timer->text(), QString("0:00:01"));
        QVERIFY(timer.isVisible());

        // Needed before the last tick, which opens two modal windows in turn and does not return
        // until both are closed.
        ModalAnswerer answerer;
        timer.Timer1Timer();
        QCOMPARE(answerer.seen,
                 QStringList({"info: Time is over.",
                              "result: You scored 0 out of 75 marks in this paper."}));
        // A Tag of 1 tells the result window that the time ran out.
        QCOMPARE(Ekrany().TestWynikForm->Tag, 1);
        QVERIFY(!timer.isVisible());
        QVERIFY(!timer.Timer1->isActive());
        QVERIFY(!stub->widget.isVisible());
    }

    void altF4DoesNotCloseTheTimer()
    {
        startCourse({{8, {"S00115"}}});
        startTest(&TWybTestForm::Label6);
        TTimerForm &timer = *Ekrany().TimerForm;
        // Pressed as a key first; the close request that the window system would make of it
        // follows separately.
        QTest::keyClick(&timer, Qt::Key_F4, Qt::AltModifier);
        // The window system's close, as Alt+F4 brings it to the window.
        QCloseEvent systemClose;
        // Marks the event as coming from outside the program. A call to close() sends one without
        // the mark, and that difference is what lets the timer refuse the one and obey the other.
        QSpontaneKeyEvent::setSpontaneous(&systemClose);
        QApplication::instance()->notify(timer.windowHandle(), &systemClose);
        QVERIFY(timer.isVisible());
        QVERIFY(timer.Timer1->isActive());
        // The program itself still closes it.
        timer.close();
        QVERIFY(!timer.isVisible());
        QVERIFY(!timer.Timer1->isActive());
        // At the corner the exercise pictures leave free for it.
        QCOMPARE(Ekrany().TimerForm->geometry().translated(-Ekrany().MainForm->pos()),
                 uklad_informacji::timerNaEkranie);
    }

    void theResultSumsTheSlotsOfTheTest_data()
    {
        QTest::addColumn<bool>("umb");
        QTest::addColumn<QStringList>("exercises");
        QTest::addColumn<QList<int>>("marks");
        QTest::addColumn<QString>("text");
        // The number is padded to three digits, giving T00115 up to T01215.
        QStringList twelve;
        for (int i = 1; i <= 12; ++i)
            twelve << QString("T%1").arg(i, 3, 10, QChar('0')) + "15";
        QTest::newRow("ORL Reading")
            << false << QStringList{"R00115", "R00215", "R00315"} << QList<int>{10, 12, 5}
            << "You scored 27 out of 53 marks in this paper.";
        // Ten slots of 1 plus 4 and 5 make 19; a sum that stopped at the tenth slot would show 10.
        QTest::newRow("slots past the tenth count")
            << false << twelve << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 5}
            << "You scored 19 out of 53 marks in this paper.";
        QTest::newRow("UMB Reading") << true << QStringList{"R00115"} << QList<int>{7}
                                     << "You scored 7 out of 53 marks in this paper.";
    }
    void theResultSumsTheSlotsOfTheTest()
    {
        QFETCH(bool, umb);
        QFETCH(QStringList, exercises);
        QFETCH(QList<int>, marks);
        QFETCH(QString, text);
        // The same exercises go into section 6 and section 16, the reading papers of the two
        // courses, so one body serves both kinds of row.
        startCourse({{6, exercises}, {16, exercises}});
        if (umb) {
            // startCourse() has already entered ORL, so the main menu is closed and the other
            // course chosen from the start window.
            Ekrany().MainForm->close();
            click(Ekrany().StartForm->btn_umb);
        }
        startTest(&TWybTestForm::Label2);
        QCOMPARE(Uruchamianie().AktualnyDzial, umb ? 16 : 6);
        QCOMPARE(Ekrany().TimerForm->lbl_timer->text(), QString("1:14:59"));
        // The slots count from 1, and WynikTestu() hands back a reference that can be assigned to.
        for (int i = 0; i < marks.size(); ++i)
            Uruchamianie().WynikTestu(i + 1) = marks[i];
        TTestWynikForm &result = *Ekrany().TestWynikForm;
        // Zero stands for a test ended in time, so the text carries no "Time is over." in front.
        result.Tag = 0;
        result.show();
        QCOMPARE(result.Label1->text(), text);
        // Leaving the result also puts away the timer, which was still running.
        click(result.btn_exit);
        QVERIFY(!result.isVisible());
        QVERIFY(!Ekrany().TimerForm->isVisible());
    }

    void writingAndListeningAskForTheComparison_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("timeOver");
        QTest::addColumn<QString>("text");
        const QString compare =
            "Now click the \"text\" icon and compare your answer with the example.";
        QTest::newRow("ORL Writing, in time") << 7 << false << compare;
        QTest::newRow("ORL Listening, time over") << 10 << true << "Time is over. " + compare;
        QTest::newRow("UMB Writing, time over") << 17 << true << "Time is over. " + compare;
        QTest::newRow("UMB Listening, in time") << 20 << false << compare;
        // The contrast to the rows above: this paper is marked by the program, so it reports a
        // score instead of asking for a comparison.
        QTest::newRow("UMB Use of English")
            << 19 << false << "You scored 0 out of 30 marks in this paper.";
    }
    void writingAndListeningAskForTheComparison()
    {
        QFETCH(int, section);
        QFETCH(bool, timeOver);
        QFETCH(QString, text);
        startCourse({});
        // The text depends only on the section and the Tag, so both are set by hand and no test is
        // started.
        Uruchamianie().AktualnyDzial = section;
        TTestWynikForm &result = *Ekrany().TestWynikForm;
        result.Tag = timeOver;
        result.show();
        QCOMPARE(result.Label1->text(), text);
    }

    // The exam board's link stands inside the card that tells how a test runs, clear of its
    // rounded edge, as its picture draws the globe and the address at the link's left.
    void theExamBoardsLinkLiesInsideItsCard()
    {
        startCourse({});
        click(Ekrany().MainForm->LBL_EXAM);
        const TWybTestForm &choice = *Ekrany().WybTestForm;
        QVERIFY(choice.isVisible());
        const QRect card = uklad_informacji::testOpis;
        const int inset = uklad_informacji::testOpisMargines;
        // The card is shrunk by the margin on all four sides, so a link that merely touches the
        // rounded edge fails.
        QVERIFY(card.adjusted(inset, inset, -inset, -inset).contains(choice.lbl_komisja->geometry()));
    }

    void aTestWithoutExercisesDoesNotStart()
    {
        // Every section is present but empty, so whichever paper is chosen has nothing to launch.
        startCourse({});
        startTest(&TWybTestForm::Label3);
        // The learner stays on the choice and may take another test.
        QVERIFY(Ekrany().WybTestForm->isVisible());
        QVERIFY(!Ekrany().TimerForm->isVisible());
        QVERIFY(!Uruchamianie().TrybTestu);
        QCOMPARE(messages->texts().size(), 1);
    }

    void aTestWhoseFirstExerciseHasNoScreenDoesNotStart()
    {
        // The second exercise does have a screen. The test must still be refused, and not begin
        // with the one that works.
        startCourse({{6, {"X00105", "R00215"}}});
        startTest(&TWybTestForm::Label2);
        QCOMPARE(messages->texts(),
                 QStringList{"Ta część kursu nie jest jeszcze dostępna w tej wersji."});
        QVERIFY(Ekrany().WybTestForm->isVisible());
        QVERIFY(!stub->widget.isVisible());
        QVERIFY(!Ekrany().TimerForm->isVisible());
        QVERIFY(!Ekrany().TimerForm->Timer1->isActive());
        QVERIFY(!Uruchamianie().TrybTestu);
    }

    // The light windows show the red Exit of the score window, not the white one of the dark
    // bands (each icon of this course has a colour of its own).
    void theLightWindowsShowTheRedExit()
    {
        startCourse({});
        // One pixel in the middle of the button stands for the colour of its picture.
        const auto face = [](QWidget *button) {
            return button->grab().toImage().pixelColor(button->rect().center());
        };
        TScoreForm &score = *Ekrany().ScoreForm;
        score.show();
        // The score window's button serves as the measure, so no colour value has to be written
        // down here.
        const QColor red = face(score.btn_exit);
        score.close();
        TInfoForm &info = *Ekrany().InfoForm;
        info.show();
        QCOMPARE(face(info.B_Zamknij), red);
        info.close();
        PokazOProgramie("Gfx\\tla\\about.bmp", "htm\\about.html");
        QCOMPARE(face(Ekrany().AboutForm->B_zamknij), red);
    }

    // The score window closed by its Exit, with the pointer on it, comes back unlit.
    void theScoreWindowsExitComesBackUnlit()
    {
        startCourse({});
        TScoreForm &score = *Ekrany().ScoreForm;
        const auto face = [&score] {
            return score.btn_exit->grab().toImage().pixelColor(score.btn_exit->rect().center());
        };
        // The pointer is found by the window under it: the score window alone is shown.
        Ekrany().MainForm->hide();
        Ekrany().StartForm->hide();
        score.show();
        QVERIFY(QTest::qWaitForWindowExposed(&score));
        const QColor unlit = face();
        // The pointer first rests elsewhere in the window, so that the next move is a real entry
        // into the button.
        QTest::mouseMove(&score, QPoint(5, 60));
        QTest::mouseMove(score.btn_exit, score.btn_exit->rect().center());
        // A state other than zero means lit; without this check the test would pass even if the
        // button never lit up.
        QVERIFY(score.btn_exit->Stan() != 0);
        okno::klikNa(score.btn_exit);
        QVERIFY(!score.isVisible());
        // Taken well away, so that a button lit on reopening could only be a leftover from before.
        QCursor::setPos(QPoint(2000, 2000));
        score.show();
        QVERIFY(QTest::qWaitForWindowExposed(&score));
        QCOMPARE(score.btn_exit->Stan(), 0);
        QCOMPARE(face(), unlit);
    }

    void twoLinksAndTwoBacksReturnToTheFirstPage()
    {
        // The links differ from the files on purpose: "Second.HTML" against second.html, and
        // "papers\third.html" against Papers/third.html. Following them needs a search that
        // ignores case and accepts backslashes.
        install->writeLines("htm/about.html",
                            {"<html><body><p>First page</p><p><a href=\"Second.HTML\">second "
                             "link</a></p></body></html>"});
        install->writeLines("htm/second.html", {"<html><body><p>Second page</p><p><a "
                                                "href=\"papers\\third.html\">third "
                                                "link</a></p></body></html>"});
        install->writeLines("htm/Papers/third.html", {"<html><body><p>Third page "
                                                      "żółw</p></body></html>"});
        startCourse({});
        click(Ekrany().MainForm->lbl_about);
        TAboutForm &about = *Ekrany().AboutForm;
        QVERIFY(about.isVisible());
        // The clicks below go to places in the laid-out page, so the window must be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY(!about.btn_back->isVisible());
        platform::HtmlView &viewer = *about.HTMLViewer1;

        click(viewer.viewport(), placeOf(viewer, "second link"));
        QVERIFY(viewer.toPlainText().contains("Second page"));
        QVERIFY(about.btn_back->isVisible());
        click(viewer.viewport(), placeOf(viewer, "third link"));
        // The Polish word also shows that the page's letters were decoded correctly.
        QVERIFY(viewer.toPlainText().contains("Third page żółw"));

        // Each Back undoes one link. The button stays while there is a page to return to and
        // disappears on the first.
        click(about.btn_back);
        QVERIFY(viewer.toPlainText().contains("Second page"));
        QVERIFY(about.btn_back->isVisible());
        click(about.btn_back);
        QVERIFY(viewer.toPlainText().contains("First page"));
        QVERIFY(!about.btn_back->isVisible());
        QCOMPARE(viewer.verticalScrollBar()->value(), 0);
    }

    // A screen that opens with the transcript over it at once (the dialogue to put in order) has
    // the keys when the transcript closes, also where no window manager hands them on.
    void theScreenUnderTheTranscriptHasTheKeysWhenItCloses()
    {
        startCourse({{5, {"L00115"}}});
        Teksty().TekstListening.append("Line");
        QWidget screen;
        // Tells the program which screen is underneath, the one that should get the keys back.
        UstawEkranMenu(screen);
        TListeningForm &window = *Ekrany().ListeningForm;
        screen.show();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        click(window.btn_exit);
        QVERIFY(!window.isVisible());
        // Waits for the window to become active, since the change of focus need not be finished
        // when the click returns.
        QVERIFY(QTest::qWaitForWindowActive(&screen));
    }

    void theListeningWindowReopensAtTheTopAndPrints()
    {
        startCourse({{5, {"L00115"}}});
        // Each line is three tokens: a word, the pound tag and a line break.
        for (int line = 1; line <= 60; ++line) {
            Teksty().TekstListening.append(QString("Line%1").arg(line));
            Teksty().TekstListening.append("[FUNT]");
            Teksty().TekstListening.append("<BR>");
        }
        TListeningForm &window = *Ekrany().ListeningForm;
        // The second round finds the window left scrolled by two lines, and must open at the top
        // again.
        for (int opening = 1; opening <= 2; ++opening) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // repaint() draws at once, so the scroll limit and the buttons are settled before they
            // are read.
            window.PaintBox1->repaint();
            QCOMPARE(window.Przewin, 0);
            QVERIFY(!window.btn_up->isVisible());
            QVERIFY(window.btn_dn->isVisible());
            // 60 lines of 16 pixels from y 1 in a box of 445: 33 lines more to see.
            QCOMPARE(window.MaxPrzewin, 33);
            click(window.btn_dn);
            click(window.btn_dn);
            QCOMPARE(window.Przewin, 2);
            QVERIFY(window.btn_up->isVisible());
            click(window.btn_exit);
            QVERIFY(!window.isVisible());
        }

        // The print of the transcript, confirmed in the information window.
        Uruchamianie().AktualnyDzial = 5;
        Uruchamianie().AktualneCwiczenie = 1;
        // Sends the print to a file, so no printer is needed.
        platform::setPrintToPdfFile(install->path() + "print.pdf");
        window.show();
        ModalAnswerer answerer;
        click(window.btn_print);
        QCOMPARE(answerer.seen, QStringList({"info: Text has been sent to a printer."}));
        QVERIFY(QFileInfo::exists(install->path() + "print.pdf"));
        // The printed page stays in the viewer of Form5, where its text can be read more easily
        // than from the PDF.
        const QString page = Ekrany().Form5->HTML->toPlainText();
        QVERIFY(page.contains("Paper: Listening"));
        QVERIFY(page.contains("Exercise: Exercise L00115"));
        QVERIFY(page.contains("Line7 £"));
        QVERIFY2(page.contains("\u00a9 2006 KORVAN"), qPrintable(page.right(80)));
        QVERIFY(messages->texts().isEmpty());
    }

    // The drag bands of the result windows carry no caption of their own.
    void theResultWindowsBandsAreBare()
    {
        startCourse({});
        TScoreForm &score = *Ekrany().ScoreForm;
        TTestWynikForm &result = *Ekrany().TestWynikForm;
        for (std::pair<QDialog *, QWidget *> window :
             {std::pair<QDialog *, QWidget *>{&score, score.Label1}, {&result, result.Label2}}) {
            window.first->show();
            const QImage band = window.second->grab().toImage();
            const QColor plain = band.pixelColor(0, 0);
            // Every pixel is compared with the corner one. Any lettering would differ from it
            // somewhere, so a count of zero means a plain band.
            int written = 0;
            for (int y = 0; y < band.height(); ++y)
                for (int x = 0; x < band.width(); ++x)
                    written += band.pixelColor(x, y) != plain;
            QCOMPARE(written, 0);
            window.first->close();
        }
    }

    void theTranscriptDrawsThePoundTagInAnyCase()
    {
        for (const char *tag : {"[FUNT]", "[funt]", "[Funt]"}) {
            // The width of 325 leaves room for all three words, and the tag yields an element of
            // its own.
            const UkladTekstu layout = UlozListening({"5", tag, "only"}, 325, 0);
            QCOMPARE(layout.elementy.size(), 3);
            QCOMPARE(layout.elementy[1].tekst, QStringLiteral("\u00a3"));
        }
    }

    void theScoreWindowShowsPercentCentredAndDrags()
    {
        startCourse({});
        TScoreForm &score = *Ekrany().ScoreForm;
        // Only the number is put in; the window adds the percent sign when it is shown, as the
        // text recorded below proves.
        score.lbl_wynik->setText("75");
        ModalAnswerer answerer;
        score.exec();
        QCOMPARE(answerer.seen, QStringList({"score: 75 %"}));
        const QRect menu = Ekrany().MainForm->geometry();
        // The window measures 484 by 110 and the menu 800 by 600, so it opens 158 pixels to the
        // right of the menu's corner and 245 below it.
        QCOMPARE(answerer.positions.value(0),
                 menu.topLeft() + QPoint((800 - 484) / 2, (600 - 110) / 2));
        QCOMPARE(answerer.positions.value(1), answerer.positions.value(0) + QPoint(30, 20));
    }

    // A quick pull on the drag band, whose moves the window system reports before it has seen
    // the window move: each window ends where the pointer's way takes it, with the band's point
    // still under the pointer.
    void theResultWindowsFollowAPointerThatRunsAhead()
    {
        startCourse({});
        // Each point is an offset from where the band was gripped, not from the point before it,
        // so the last one alone, (60, 34), is the whole distance.
        const QList<QPoint> droga{{4, 2}, {12, 7}, {25, 15}, {41, 22}, {60, 34}};
        const std::pair<QWidget *, QWidget *> okna[] = {
            {Ekrany().ScoreForm, Ekrany().ScoreForm->Label1},
            {Ekrany().TestWynikForm, Ekrany().TestWynikForm->Label2},
            {Ekrany().TimerForm, Ekrany().TimerForm->Label2},
        };
        for (const auto &[window, band] : okna) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QPoint start = window->pos();
            const QPoint chwyt(6, band->height() / 2);
            // Noted before the pull. Adding the same distance to it afterwards shows that the
            // gripped point kept pace with the pointer, beyond the window merely having moved.
            const QPoint naEkranie = band->mapToGlobal(chwyt);
            okno::przeciagnijPrzedOknem(band, chwyt, droga);
            QCOMPARE(window->pos(), start + droga.last());
            QCOMPARE(band->mapToGlobal(chwyt), naEkranie + droga.last());
            // Moves without the button held after the release leave the window where it is.
            QTest::mouseMove(band, chwyt + QPoint(30, 0));
            QCOMPARE(window->pos(), start + droga.last());
            window->hide();
        }
    }
};

QTEST_MAIN(InfoScreensTest)
#include "info_screens_test.moc"
