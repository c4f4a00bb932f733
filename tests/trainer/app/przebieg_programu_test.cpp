/*
 * Plays one learner's whole session, from the login to the saved result, through the program's own
 * windows. PrzygotujTrenera blocks in the login, and the double click on the main screen blocks in
 * the list screen with the drill on top of it. Three repeating timers, started beforehand,
 * therefore act as the learner: on each tick they look whether their window is up and do its next
 * step, with drilled, answered and helping telling them how far the session has come.
 */
#include "trainer/app/ekrany.h"
#include "trainer/app/start.h"
#include "trainer/core/baza_slow.h"
#include "trainer/core/ekrany.h"
#include "trainer/core/form20.h"
#include "trainer/core/mainform.h"
#include "trainer/drills/form4.h"
#include "trainer/drills/form50.h"
#include "trainer/drills/przebieg.h"

#include "common/help/pomoc.h"
#include "common/platform/controls.h"
#include "common/platform/htmlview.h"
#include "common/users/logowanie.h"
#include "common/users/uzytkownicy.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/trainer_install.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QtTest>

class TrainerEndToEndTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        ZwolnijEkranyTrenera();
        Uzytkownicy() = {};
    }

    // Login, a word list opened from the main screen, a typing drill of two right answers left
    // with Escape, the result on the main screen, and the exit that saves it.
    void aLearnerPractisesAListAndLeavesWithHisResultSaved()
    {
        TempInstall install;
        writeTrainerSystem(install);
        install.writeLines("ini.ini", {"0", "0"});
        install.writeLines("usr.t", {"1=Ola"});
        // The 1 marks the first-login hint as already shown; otherwise a box would open that none
        // of the timers closes.
        install.writeLines("1/usr_ini.ini", {"1"});
        install.writeLines("gt_s.txt", {"1=0=Kolory=x=y="});
        install.writeLines("b_sb_orl_umb.txt", {"01 000001 12 red =czerwony=======n=1=",
                                                "01 000002 12 blue =niebieski=======n=1=",
                                                "01 000003 12 green =zielony=======n=1="});
        ScriptedMessages messages;

        // Each modal window is answered as it comes, by its own timer.
        QTimer login, list, drill;
        connect(&login, &QTimer::timeout, [] {
            if (TForm9 *w = EkranyTrenera().Form9; w && w->isVisible())
                QTest::keyClick(w, Qt::Key_Return);
        });
        bool drilled = false;
        connect(&list, &QTimer::timeout, [&] {
            TForm50 *w = EkranyTrenera().Form50;
            // While the drill is open above the list screen, the list is left alone.
            if (!w || !w->isVisible() || EkranyTrenera().Form4->isVisible())
                return;
            // The first visit starts the drill; once the drill has been seen, the list screen is
            // closed, which lets the double click below return.
            if (drilled)
                w->reject();
            else
                QTest::mouseClick(w->L_slowka2, Qt::LeftButton);
        });
        int answered = 0;
        bool helping = false;
        QString helpPage;
        bool answerInSight = false;
        connect(&drill, &QTimer::timeout, [&] {
            TForm4 *w = EkranyTrenera().Form4;
            // Waits until the drill has a current entry, and does nothing while the help is being
            // tried.
            if (!w || !w->isVisible() || Przebieg().PozycjaBiezaca == 0 || helping)
                return;
            drilled = true;
            // Once, after the first answer: a filled helpPage keeps the help from being opened
            // again.
            if (answered == 1 && helpPage.isEmpty()) {
                // F1 in the middle of the drill: help about the drills, beside the answer box.
                helping = true;
                // Queued before F1 is sent, because that key press does not return while the modal
                // help is open; this runs inside the help's event loop and closes it with Escape.
                QTimer::singleShot(0, [&, w] {
                    auto *help = qobject_cast<TPomocForm *>(QApplication::activeModalWidget());
                    if (!help || !QTest::qWaitForWindowExposed(help))
                        return;
                    helpPage = QFileInfo(help->Strona->file()).fileName();
                    // Both rectangles are in screen coordinates, the help's with its window frame;
                    // no overlap means the learner can still see the answer box.
                    answerInSight = !help->frameGeometry().intersects(
                        QRect(w->E_Wpisana->mapToGlobal(QPoint()), w->E_Wpisana->size()));
                    QTest::keyClick(help, Qt::Key_Escape);
                });
                // Resets helping on every way out, also when QTRY_COMPARE fails and returns from
                // the lambda.
                const auto done = qScopeGuard([&] { helping = false; });
                QTest::keyClick(w->E_Wpisana, Qt::Key_F1);
                // The learner types on where he was.
                QTRY_COMPARE(QApplication::focusWidget(), w->E_Wpisana);
            }
            if (answered == 2) {
                QTest::keyClick(w, Qt::Key_Escape);
                return;
            }
            // Types the foreign word of the entry being asked, such as "red", so the answer is
            // right in whatever order the entries come.
            QTest::keyClicks(w->E_Wpisana, Baza().BazaSlow[Przebieg().Haslo].Obcy);
            QTest::keyClick(w->E_Wpisana, Qt::Key_Return);
            ++answered;
            QTest::keyClick(w, Qt::Key_Return);
        });
        login.start(20);
        list.start(20);
        drill.start(20);

        QVERIFY(PrzygotujTrenera(install.path(), {QSize(1024, 768), 96}));
        TMain_Form &main = *EkranyTrenera().Main_Form;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.pb[0]->repaint();
        QTest::mouseClick(main.pb[0], Qt::LeftButton, {}, {20, 5});
        // Returns after the drill and the list screen are closed, so the results of the timers can
        // be checked right below.
        QTest::mouseDClick(main.pb[0], Qt::LeftButton, {}, {20, 5});
        QCOMPARE(answered, 2);
        QCOMPARE(helpPage, QStringLiteral("cwiczenia.html"));
        QVERIFY(answerInSight);

        // 2 right of 3 entries: 66 %, shown when the list is clicked.
        QTest::mouseClick(main.pb[0], Qt::LeftButton, {}, {20, 5});
        // 2 of 3 is 66.67 %, cut to 66 and not rounded up to 67.
        QCOMPARE(main.L_stat->text(),
                 "Last time " + QDate::currentDate().toString("yyyy-MM-dd") + ", result: 66 %");

        QTimer::singleShot(
            50, [] { QTest::mouseClick(EkranyTrenera().QuestionForm->B_OK, Qt::LeftButton); });
        QTest::mouseClick(main.B_Zamknij, Qt::LeftButton);
        // No results file existed before, so the whole content can be compared: one entry, for
        // section 1, list 1.
        QCOMPARE(install.readBytes("1/stat.txt"),
                 "=101=1=" + QDate::currentDate().toString("yyyy-MM-dd").toLatin1() + "=66==\r\n");
        QCOMPARE(messages.terminationRequests(), 1);
        QVERIFY(messages.texts().isEmpty());
    }
};

QTEST_MAIN(TrainerEndToEndTest)
#include "przebieg_programu_test.moc"
