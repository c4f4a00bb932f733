/*
 * Runs the course program end to end in a throwaway installation, from the login to a finished
 * exercise and back to the list. One pass uses the mouse and follows a result from the answers
 * through the score window into the learner's file; the other uses keys alone and checks where the
 * focus lands. Both write the course files first, then arm the login's answer, then prepare the
 * program, and that order matters because the preparation waits in the login. The screens and the
 * learner's data are global, so they are reset after each test.
 */
#include "course/app/ekrany.h"
#include "course/app/start.h"
#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/exercises/choice/mc/mcform.h"
#include "course/exercises/ekrany_silnikow.h"
#include "course/menus/mainform.h"
#include "course/menus/scoreform.h"
#include "course/menus/secondform.h"
#include "course/menus/startform.h"

#include "common/help/pomoc.h"
#include "common/platform/controls.h"
#include "common/platform/htmlview.h"
#include "common/users/logowanie.h"
#include "common/users/uzytkownicy.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"
#include "tests/support/window_input.h"

#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

namespace {

// A course whose ORL Reading paper holds one multiple-choice exercise of three questions.
void writeCourse(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    // The two marks differ only in colour, so one pixel of the list tells whether the exercise
    // counts as done: blue before, green after.
    install.writeBytes("Gfx/menu/cwicz.bmp", testPicture({9, 13}, Qt::blue));
    install.writeBytes("Gfx/menu/cwicz_done.bmp", testPicture({9, 13}, Qt::green));
    install.writeBytes("Gfx/tla/mc_tlo.bmp", testPicture({800, 600}, QColor(230, 236, 244)));
    install.writeBytes("Gfx/znaczki/zaznaczony.bmp", testPicture({17, 16}, Qt::black));
    install.writeBytes("Gfx/znaczki/pusty.bmp", testPicture({17, 16}, Qt::white));
    install.writeBytes("Gfx/znaczki/wykrzyknik.bmp", testPicture({15, 15}, Qt::red));
    install.writeLines("usr.t", {"1=Anna Żak"});
    QStringList uni;
    for (int section = 1; section <= 20; ++section)
        uni << "***" << QString("Section %1").arg(section) << (section == 1 ? "ab0115=" : "");
    install.writeLines("cw/kurs.uni", uni);
    // The "1=" picks instruction 1 of kurs.pol, and MC001 and MC002 name the groups of questions
    // in kurs.rmc: two lines for the first and one for the second make three questions.
    install.writeLines("cw/kurs.kor",
                       {"ab0115", "1=", "======Trip to Gdańsk=", "MC001=MC002=", ""});
    install.writeLines("cw/kurs.pol", {"1=0=Choose the right answer.=Wybierz odpowiedź.="});
    // T_ stands before the right option and is what the score depends on. Taking the first option
    // each time gives "on foot." right, "the shops." wrong and "sunny." right.
    install.writeLines("cw/kurs.rmc", {"MC001 Anna went=T_on foot.=by bus.=#",
                                       "MC001 She liked=the shops.=T_the view.=#",
                                       "MC002 It was=T_sunny.=rainy.=windy.=#"});
    install.writeLines("slowka.txt", {});
    // These stay empty but have to exist: the start-up reports a content file it cannot find, and
    // the test expects no messages.
    for (const char *ext : {"rtf", "rdf", "rdd", "ust", "wpt", "zdn", "pod", "bad", "krz", "zd1",
                            "zd2", "add", "dia", "roz", "pre"})
        install.writeLines(QStringLiteral("cw/kurs.") + ext, {});
}

// Call this before PrzygotujProgram, which does not return until the login is answered; the timer
// then fires inside that wait. It looks every 20 ms, presses Return once the window shows, and
// deletes itself through deleteLater because it is still in its own signal.
void answerLogin()
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (TForm9 *login = Ekrany().Form9; login && login->isVisible()) {
            QTest::keyClick(login, Qt::Key_Return);
            timer->deleteLater();
        }
    });
    timer->start(20);
}

// F1 pressed on a window: the help page it opens (with how far it is scrolled), after which the
// help is closed with Escape.
std::pair<QString, int> helpOn(QWidget *widget)
{
    std::pair<QString, int> shown;
    // Queued before the key press because the help is modal: keyClick returns only after it
    // closes, so the page has to be read, and Escape sent, from the help's own event loop.
    QTimer::singleShot(0, [&shown] {
        auto *help = qobject_cast<TPomocForm *>(QApplication::activeModalWidget());
        if (!help || !QTest::qWaitForWindowExposed(help))
            return;
        shown = {QFileInfo(help->Strona->file()).fileName(),
                 help->Strona->verticalScrollBar()->value()};
        QTest::keyClick(help, Qt::Key_Escape);
    });
    QTest::keyClick(widget, Qt::Key_F1);
    return shown;
}

// Presses Tab on the window until the control has the focus; false when Tab never comes to it.
bool tabTo(QWidget *window, QWidget *control)
{
    // The focus is checked before each press, so a control that already has it costs no Tab; the
    // limit of 40 ends the search on a window where Tab never gets there.
    for (int k = 0; k < 40 && QApplication::focusWidget() != control; ++k)
        okno::klawisz(window, Qt::Key_Tab);
    return QApplication::focusWidget() == control;
}

void click(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

// Hands the widget a move with no button held, at a point in its own coordinates. The real pointer
// stays where it is, and the event is handled before the call returns.
void moveTo(QWidget *widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

}  // namespace

class ExerciseEndToEndTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after every test, also one that a failed check ended early, so the next
    // test starts with no screens and no learner left over.
    void cleanup()
    {
        ZwolnijEkrany();
        Uzytkownicy() = {};
    }

    void aLearnerDoesAReadingExerciseAndHisResultIsRecorded()
    {
        TempInstall install;
        writeCourse(install);
        ScriptedMessages messages;
        answerLogin();
        // Large enough, and at 96 dpi, so neither the screen-size message nor the font warning
        // joins the list checked next.
        QVERIFY(PrzygotujProgram({QSize(1024, 768), 96}));
        QCOMPARE(messages.texts(), QStringList{});  // the course is complete
        TStartForm &start = *Ekrany().StartForm;
        start.show();
        QVERIFY(QTest::qWaitForWindowExposed(&start));
        start.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&start));
        QCOMPARE(helpOn(&start).first, QStringLiteral("menu.html"));

        click(start.btn_orl, start.btn_orl->rect().center());
        TMainForm &menu = *Ekrany().MainForm;
        click(menu.lbl_reading, menu.lbl_reading->rect().center());
        TSecondForm &browser = *Ekrany().SecondForm;
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.pb_cwiczenia->repaint();
        // What the browser's window shows, not a fresh painting of it.
        const QPoint mark = browser.pb_cwiczenia->mapTo(&browser, QPoint(4, 6));
        // Reads the screen anew at each call, so the same lambda serves before and after the
        // exercise. The point is used directly as an image pixel, which holds at a device pixel
        // ratio of 1.
        const auto shownMark = [&] {
            return browser.screen()->grabWindow(browser.winId()).toImage().pixelColor(mark);
        };
        QCOMPARE(shownMark(), QColor(Qt::blue));
        moveTo(browser.pb_cwiczenia, {30, 5});
        click(browser.pb_cwiczenia, {30, 5});

        TC_MC_Form &exercise = *EkranSilnika<TC_MC_Form>();
        QVERIFY(QTest::qWaitForWindowExposed(&exercise));
        QCOMPARE(exercise.lbl_polecenie->text(), QStringLiteral("Choose the right answer."));
        // Help on the kind of exercise on screen, and back to it.
        QVERIFY(QTest::qWaitForWindowActive(&exercise));
        const auto [page, scrolled] = helpOn(&exercise);
        QCOMPARE(page, QStringLiteral("cwiczenia.html"));
        // Above zero means the help opened further down the page, not at its top.
        QVERIFY(scrolled > 0);
        // Activation comes back asynchronously once the modal help has closed, hence the polling.
        QTRY_VERIFY(exercise.isActiveWindow());
        exercise.pb_tresc->repaint();
        // Right, wrong, right.
        for (auto [question, option] : {std::pair{0, 0}, {1, 0}, {2, 0}})
            click(exercise.pb_tresc, exercise.Pola[size_t(question)][size_t(option)].pole.center());

        QStringList score;
        QTimer answerScore;
        // The click on btn_ok does not return while the score window is open, so the timer reads
        // both labels and closes it from within that click.
        connect(&answerScore, &QTimer::timeout, [&] {
            TScoreForm *window = Ekrany().ScoreForm;
            if (window->isVisible()) {
                score << window->lbl_wynik->text() << window->lbl_score->text();
                click(window->btn_exit, {5, 5});
            }
        });
        answerScore.start(10);
        click(exercise.btn_ok, {5, 5});
        // Two of three is 66.7 %, shown rounded to 67.
        QCOMPARE(score, (QStringList{"67 %", "You scored 2 out of 3 marks in this exercise."}));

        // The record is in the learner's file, as the next start reads it.
        const QByteArray stat = install.readBytes("1/stat.t");
        QCOMPARE(stat.size(), 164);
        // The literal is split on purpose: a, b and the digits are all hexadecimal, so in one
        // piece they would be read as part of the \x escape. The bytes are 6, the length of the
        // id, then its six characters.
        QCOMPARE(stat.mid(0, 7), QByteArray("\x06"
                                            "ab0115"));
        // Loads the progress back from the file, so the description below proves what was saved.
        // Exercises count from 1.
        WczytajPostepy();
        QVERIFY(OpisPostepu(1).startsWith("Result: 67, done: 1"));

        click(exercise.btn_exit, {5, 5});
        QVERIFY(!exercise.isVisible());
        QVERIFY(browser.isVisible());
        QTRY_COMPARE(shownMark(), QColor(Qt::green));
    }

    // The learner's way with keys only (also run on an X screen with no window manager to hand
    // the focus on): every screen takes the keyboard as it comes to the front, the start screen
    // after the login window that had it, and the screen that a closed one leaves in front takes
    // it back.
    void everyScreenOnTheWayTakesTheKeys()
    {
        TempInstall install;
        writeCourse(install);
        ScriptedMessages messages;
        answerLogin();
        QVERIFY(PrzygotujProgram({QSize(1024, 768), 96}));
        TStartForm &start = *Ekrany().StartForm;
        start.show();
        // No activateWindow here or further on: each screen has to take the keyboard by itself,
        // and a call would hide a failure to do so.
        QVERIFY(QTest::qWaitForWindowActive(&start));
        QVERIFY(tabTo(&start, start.btn_orl));
        okno::klawisz(&start, Qt::Key_Return);

        TMainForm &menu = *Ekrany().MainForm;
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QVERIFY(tabTo(&menu, menu.lbl_reading));
        okno::klawisz(&menu, Qt::Key_Return);

        TSecondForm &browser = *Ekrany().SecondForm;
        QVERIFY(QTest::qWaitForWindowActive(&browser));
        QVERIFY(tabTo(&browser, browser.pb_cwiczenia));
        okno::klawisz(&browser, Qt::Key_Down);
        okno::klawisz(&browser, Qt::Key_Return);

        TC_MC_Form &exercise = *EkranSilnika<TC_MC_Form>();
        QVERIFY(QTest::qWaitForWindowActive(&exercise));
        okno::klawisz(&exercise, Qt::Key_Escape);
        QTRY_VERIFY(!exercise.isVisible());
        // Back in the list, where the keys were.
        QVERIFY(QTest::qWaitForWindowActive(&browser));
        QCOMPARE(QApplication::focusWidget(), browser.pb_cwiczenia);
        QVERIFY(tabTo(&browser, browser.btn_exit));
        okno::klawisz(&browser, Qt::Key_Return);
        QTRY_VERIFY(!browser.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        // Covers the whole way, since the messages have been collected from before the start-up.
        QVERIFY(messages.texts().isEmpty());
    }
};

// Supplies main with a QApplication and runs the private slots; the moc include below is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ExerciseEndToEndTest)
#include "cwiczenie_test.moc"
