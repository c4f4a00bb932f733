/*
 * Drives the trainer's main screen with simulated clicks and keys: the section columns with their
 * scroll arrows, the progress figures, opening a list, leaving with the results saved, and the
 * announced result of a drill. Before each test a small installation is written to a temporary
 * folder, the screens are built on it and the main screen is shown; afterwards screens, current
 * user and folder are released, since the first two are shared by the whole process. Where a click
 * returns only after the screen it opened has closed, the test starts a timer beforehand, and the
 * timer's code looks at that screen and closes it.
 */
#include "trainer/app/ekrany.h"
#include "trainer/core/animka.h"
#include "trainer/core/baza_slow.h"
#include "trainer/core/ekrany.h"
#include "trainer/core/form5.h"
#include "trainer/core/mainform.h"
#include "trainer/core/uklad_glowny.h"
#include "trainer/core/ustawienia.h"
#include "trainer/core/wyniki.h"
#include "trainer/drills/form50.h"

#include "common/platform/controls.h"
#include "common/platform/text.h"
#include "common/postepy/postepyform.h"
#include "common/platform/fonts.h"
#include "common/platform/wave.h"
#include "common/users/uzytkownicy.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"
#include "tests/support/trainer_install.h"
#include "tests/support/window_input.h"

#include <QBuffer>
#include <QPushButton>
#include <QTreeWidget>
#include <QDir>
#include <QLabel>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A trainer whose first file holds twelve ORL groups of two words (section 1 gets twelve lists)
// and whose second file one UMB sentence group.
void writeTrainer(TempInstall &install)
{
    // The common system files come first; the lines below add only what these tests count and
    // compare, so a change to the groups or words changes expected numbers in several tests.
    writeTrainerSystem(install);
    install.writeLines("ini.ini", {"1", "1"});
    install.writeBytes("Gfx_v/strzalka_gora.bmp", testPicture({16, 16}, Qt::gray));
    install.writeBytes("Gfx_v/strzalka_dol.bmp", testPicture({16, 16}, Qt::gray));
    QStringList words, groups;
    int id = 1;
    // The ids run on across the groups, so the twelve groups hold the words 1 to 24: group 3, for
    // instance, gets the ids 5 and 6.
    for (int g = 1; g <= 12; ++g) {
        // One arg() call replaces both %1, so g = 3 gives "3=0=Grupa 3=x=y=".
        groups << QString("%1=0=Grupa %1=x=y=").arg(g);
        // Group and id are padded with zeros to a fixed width: the first word of group 3 starts
        // with "03 000005".
        for (int i = 0; i < 2; ++i, ++id)
            words << QString("%1 0%2 1  word%2 =słowo=======n=1=")
                         .arg(g, 2, 10, QChar('0'))
                         .arg(id, 5, 10, QChar('0'));
    }
    // Group 60 falls into the sentence section of UMB, where it is the first list; its results
    // therefore go under the key 401 and not under a key with 60 in it.
    groups << "60=0=Zdania=x=y=";
    install.writeLines("gt_s.txt", groups);
    install.writeLines("b_sb_orl_umb.txt", words);
    install.writeLines("sb_orl_umb.txt",
                       {"60 060001 1  I <go>. =Idę.=Idę.=====went/goes/gone=z=2="});
    // One earlier result: key 103 (section 1, list 3), practised twice, last on 2026-12-01 with 75
    // %. The other lists start without a result.
    install.writeLines("1/stat.txt", {"=103=2=2026-12-01=75=="});
}

}  // namespace

// Each slot gets a fresh installation and fresh screens from init(), so the tests do not depend on
// each other's order.
class TrainerMainTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempInstall> install;
    std::unique_ptr<ScriptedMessages> messages;

    // Looks the form up at each call instead of keeping a pointer, because the screens are made
    // anew for every test; valid only between init() and cleanup().
    TMain_Form &main() { return *EkranyTrenera().Main_Form; }

private Q_SLOTS:
    // The order matters: the files must exist before the screens are created from them, and the
    // learner's folder and results must be set before the main screen is shown. A failed QVERIFY
    // returns from here at once, leaving the later steps undone.
    void init()
    {
        install = std::make_unique<TempInstall>();
        writeTrainer(*install);
        messages = std::make_unique<ScriptedMessages>();
        QVERIFY(UtworzEkranyTrenera(install->path()));
        QVERIFY(UstawKatalogUzytkownika(Trener().KatalogProgramu, 1));
        WczytajWyniki(install->path() + "1/stat.txt");
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        // Paints the columns at once instead of waiting for the event loop, so the tests start
        // from columns that have been drawn.
        for (platform::PaintBox *box : main().pb)
            box->repaint();
    }
    void cleanup()
    {
        ZwolnijEkranyTrenera();
        Uzytkownicy() = {};
        messages.reset();
        install.reset();
    }

    void theSectionsListTheGroupsAndALongColumnScrolls()
    {
        TMain_Form &m = main();
        QCOMPARE(m.Sekcje[0].Listy.size(), 12);
        // The number after the dash is the count of entries in the group, here the two words
        // written for it.
        QCOMPARE(m.Sekcje[0].Listy[0], QStringLiteral("Grupa 1 - 2"));
        QCOMPARE(m.Sekcje[3].Listy, QStringList{"Zdania - 1"});
        QVERIFY(m.Sekcje[1].Listy.isEmpty());
        QVERIFY(!m.pb_dn[0]->isHidden());
        QVERIFY(m.pb_dn[3]->isHidden());
        // Nine of the twelve lists fit into the column, so 12 - 9 = 3 steps reach the end; there
        // the down arrow disappears.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(m.pb_dn[0], Qt::LeftButton);
        QCOMPARE(m.Sekcje[0].Gora, 3);
        QVERIFY(m.pb_dn[0]->isHidden());
        QVERIFY(!m.pb_up[0]->isHidden());
        m.pb[0]->repaint();
        QVERIFY(m.pb_dn[0]->isHidden());  // the repaint keeps the limit

        // Row 1 of the scrolled column is list 4.
        QTest::mouseClick(m.pb[0], Qt::LeftButton, {}, {20, 5});
        QCOMPARE(Wybrana().KluczListy, QStringLiteral("104"));
        // List 4 has no line in stat.txt, so the status text stays empty.
        QCOMPARE(m.L_stat->text(), QString());
        // One step up makes list 3 the first row (Gora 2), the only list with a stored result, so
        // the same click position now selects 103 and shows its figures.
        QTest::mouseClick(m.pb_up[0], Qt::LeftButton);
        QTest::mouseClick(m.pb[0], Qt::LeftButton, {}, {20, 5});
        QCOMPARE(Wybrana().KluczListy, QStringLiteral("103"));
        QCOMPARE(Wybrana().KodDzialu, QStringLiteral("orl_v"));
        QCOMPARE(m.L_stat->text(), QStringLiteral("Last time 2026-12-01, result: 75 %"));
    }

    // The main screen's own button shows the learner's figures per section with its lists: the
    // lists practised of all, the average of their last results (half to even), the last date;
    // a run of this visit, not in stat.txt yet, counts at once; a key with no list on the screen
    // counts nowhere; the history's damaged line is reported and left out of the chart.
    void theProgressButtonShowsTheFiguresPerSectionAndList()
    {
        // Section 1 gets the results 40 and 75, whose average 57.5 is rounded to the even 58. Key
        // 150 would be list 50 of section 1, which does not exist, so its 10 % must not pull the
        // average down.
        install->writeLines("1/stat.txt", {"=101=1=2027-01-02=40==", "=103=2=2026-12-01=75==",
                                           "=401=3=2027-01-03=90==", "=150=1=2027-01-01=10=="});
        // Only the second line is unreadable; the (2) expected in the message below is that line's
        // number, not a count.
        install->writeLines("1/historia.txt", {"2026-12-01 10:00:00=103=75=2=", "zepsuty wiersz",
                                               "2027-01-02 10:00:00=101=40=6=",
                                               "2027-01-03 10:00:00=401=90=10="});
        // init() has already read the old stat.txt, so the rewritten file has to be loaded again
        // before the figures can show it.
        WczytajWyniki(install->path() + "1/stat.txt");
        Uzytkownicy().NazwaUzytkownika = QStringLiteral("Ola");
        // Clicks the place of the button on the main screen and returns the progress form only if
        // it is really visible; made() gives the form without creating it, so a click that opened
        // nothing yields null.
        const auto open = [this] {
            okno::klik(&main(), uklad_glowny::postepy.center());
            TPostepyForm *form = EkranyTrenera().PostepyForm.made();
            return form && form->isVisible() ? form : nullptr;
        };
        TPostepyForm *form = open();
        QVERIFY(form);
        QCOMPARE(form->lbl_tytul->text(), QStringLiteral("Moje postępy – Ola"));
        QCOMPARE(messages->texts().size(), 1);
        QVERIFY(messages->texts()[0].contains("uszkodzone wiersze (2)"));
        const auto row = [](const QTreeWidgetItem *item) {
            return QStringList{item->text(0), item->text(1), item->text(2), item->text(3)};
        };
        const QTreeWidget *tree = form->tv_grupy;
        QCOMPARE(tree->topLevelItemCount(), 4);
        QCOMPARE(row(tree->topLevelItem(0)),
                 QStringList({"ORL – słówka", "2 z 12", "58 %", "2027-01-02"}));
        QCOMPARE(row(tree->topLevelItem(1)), QStringList({"ORL – zdania", "0 z 0", "–", "–"}));
        QCOMPARE(row(tree->topLevelItem(2)), QStringList({"UMB – słówka", "0 z 0", "–", "–"}));
        QCOMPARE(row(tree->topLevelItem(3)),
                 QStringList({"UMB – zdania", "1 z 1", "90 %", "2027-01-03"}));
        QCOMPARE(tree->topLevelItem(0)->childCount(), 12);
        QCOMPARE(row(tree->topLevelItem(0)->child(2)),
                 QStringList({"Grupa 3 - 2", "2×", "75 %", "2026-12-01"}));
        QCOMPARE(row(tree->topLevelItem(0)->child(1)), QStringList({"Grupa 2 - 2", "–", "–", "–"}));
        // One bar per section in the order of the tree; a section without results has a bar of 0,
        // while its row shows a dash.
        QCOMPARE(form->Slupki(), QList<qreal>({58, 0, 0, 90}));
        // Four history lines less the damaged one.
        QCOMPARE(form->Punkty().size(), 3);
        okno::klikNa(form->btn_wroc);
        QVERIFY(!form->isVisible());

        // Goes into the results in memory only, with stat.txt left as it is. The three averages of
        // section 1 are now 40, 100 and 75: 215 / 3 = 71.67, shown as 72 %.
        ZapiszWynik(QStringLiteral("102"), 100, QDate::currentDate(), 2);
        messages->clear();
        form = open();
        QVERIFY(form);
        const QString today = platform::formatDate(QDate::currentDate());
        QCOMPARE(row(form->tv_grupy->topLevelItem(0)), QStringList({"ORL – słówka", "3 z 12", "72 %", today}));
        QCOMPARE(form->Punkty().size(), 4);
        QCOMPARE(form->Punkty().last().y(), 100.0);
    }

    void aDoubleClickFillsTheExerciseSetOfTheList()
    {
        TMain_Form &m = main();
        // A double click: the first press selects the row, the second opens it on the list
        // screen.
        bool listShown = false;
        // Started before the clicks, because the double click returns only when the list screen
        // has closed. Visibility is read before reject(), which hides the screen.
        QTimer::singleShot(50, [&] {
            TForm50 *list = EkranyTrenera().Form50;
            listShown = list->isVisible();
            list->reject();
        });
        QTest::mouseClick(m.pb[3], Qt::LeftButton, {}, {20, 5});
        QTest::mouseDClick(m.pb[3], Qt::LeftButton, {}, {20, 5});
        QVERIFY(listShown);
        QCOMPARE(Wybrana().KluczListy, QStringLiteral("401"));
        QCOMPARE(Wybrana().KodDzialu, QStringLiteral("umb_s"));
        const BazaTrenera &b = Baza();
        QCOMPARE(b.ZestawCwiczenia.count(), 1);
        QCOMPARE(b.ZestawCwiczenia[1].Id, 60001);
        // The words are numbered before the sentences: 12 groups of 2 words take the positions 1
        // to 24, so the only sentence is 25. The exercise set itself counts from 1.
        QCOMPARE(b.ZestawCwiczenia[1].Pozycja, 25);
        // Below the last list there is nothing to open.
        QTest::mouseClick(m.pb[3], Qt::LeftButton, {}, {20, 40});
        // At 16 pixels a row, y = 40 lies in the third row, and this section has one list. No
        // timer is waiting here to close a screen, since none may open; the set filled before must
        // be emptied.
        QTest::mouseDClick(m.pb[3], Qt::LeftButton, {}, {20, 40});
        QCOMPARE(b.ZestawCwiczenia.count(), 0);
    }

    void theExitQuestionSavesTheResultsOnlyOnYes()
    {
        // Changes the results in memory only, so the file shows whether leaving has saved them.
        ZapiszWynik("101", 90);
        TQuestionForm &question = *EkranyTrenera().QuestionForm;
        // The refusal has to come first: it leaves the main screen open for the second round,
        // whereas B_OK ends the program.
        for (TTransparentButton *answer : {question.B_Zamknij, question.B_OK}) {
            // The question holds up the click on B_Zamknij until it is answered, so the answer is
            // scheduled first.
            QTimer::singleShot(50, [answer] { QTest::mouseClick(answer, Qt::LeftButton); });
            QTest::mouseClick(main().B_Zamknij, Qt::LeftButton);
            if (answer == question.B_Zamknij) {
                QCOMPARE(install->readBytes("1/stat.txt"),
                         QByteArray("=103=2=2026-12-01=75==\r\n"));
                QVERIFY(main().isVisible());
                QCOMPARE(messages->terminationRequests(), 0);
            }
        }
        QVERIFY(install->readBytes("1/stat.txt").contains("=101=1="));
        QVERIFY(!main().isVisible());
        QCOMPARE(messages->terminationRequests(), 1);
    }

    void aCloseFromTheWindowSystemAsksEveryTimeAndEndsOnYes()
    {
        ZapiszWynik("101", 90);
        TQuestionForm &question = *EkranyTrenera().QuestionForm;
        int asked = 0;
        const auto answer = [&](TTransparentButton *button) {
            // The button is captured by value, because the parameter is gone when the timer fires
            // after 50 ms; the other names belong to the test function, which is still running
            // then.
            QTimer::singleShot(50, [&, button] {
                // Adds 1 only if the question is really on the screen, so a close that went
                // through without asking leaves the count short.
                asked += question.isVisible();
                QTest::mouseClick(button, Qt::LeftButton);
            });
        };
        // Two refusals in a row show that the first one does not use up the question or let the
        // next close through.
        for (int i = 0; i < 2; ++i) {
            answer(question.B_Zamknij);
            okno::zamknijJakSystem(&main());  // Alt+F4
            QCOMPARE(asked, i + 1);
            QVERIFY(main().isVisible());
            QCOMPARE(messages->terminationRequests(), 0);
        }
        QCOMPARE(install->readBytes("1/stat.txt"), QByteArray("=103=2=2026-12-01=75==\r\n"));
        answer(question.B_OK);
        okno::zamknijJakSystem(&main());
        QCOMPARE(asked, 3);
        QVERIFY(!main().isVisible());
        QVERIFY(install->readBytes("1/stat.txt").contains("=101=1="));
        QCOMPARE(messages->terminationRequests(), 1);
    }

    void resultsThatCannotBeWrittenKeepTheProgramOpen()
    {
        ZapiszWynik("101", 90);
        // A folder where the file should be: the write fails.
        QVERIFY(QDir().rename(install->path() + "1/stat.txt", install->path() + "1/old.txt"));
        // The old file was moved away above, so the name is free for a folder.
        QVERIFY(QDir().mkpath(install->path() + "1/stat.txt"));
        TQuestionForm &question = *EkranyTrenera().QuestionForm;
        QTimer::singleShot(50, [&] { QTest::mouseClick(question.B_OK, Qt::LeftButton); });
        QTest::mouseClick(main().B_Zamknij, Qt::LeftButton);
        QCOMPARE(messages->texts().size(), 1);
        QVERIFY(messages->texts()[0].startsWith("Nie można zapisać wyników do pliku"));
        // A failed write cancels the leaving although the answer was yes; otherwise the results,
        // held only in memory, would be lost.
        QVERIFY(main().isVisible());
        QCOMPARE(messages->terminationRequests(), 0);

        // Mended, the next try ends the program with the results written.
        QVERIFY(QDir().rmdir(install->path() + "1/stat.txt"));
        // The results are still in memory after the failed try, so the file is written from them
        // without a new drill.
        QTimer::singleShot(50, [&] { QTest::mouseClick(question.B_OK, Qt::LeftButton); });
        QTest::mouseClick(main().B_Zamknij, Qt::LeftButton);
        QVERIFY(install->readBytes("1/stat.txt").contains("=101=1="));
        QCOMPARE(messages->terminationRequests(), 1);
        messages->clear();
    }

    void aLongLabelKeepsItsCountAndAColumnShowsOnlyWholeRows()
    {
        const QFontMetrics metrics(platform::fontPt(QStringLiteral("Verdana"), 10));
        const QString label = QStringLiteral("Części ciała i zdrowie człowieka (2) - 10");
        // A name too long for 150 pixels is cut and gets an ellipsis, but the " - 10" at the end
        // must survive; a label that fits, like "Dom - 5", comes back unchanged.
        const QString fitted = DopasujEtykiete(label, metrics, 150);
        QVERIFY2(fitted.endsWith(QStringLiteral("… - 10")), qPrintable(fitted));
        QVERIFY(metrics.horizontalAdvance(fitted) <= 150);
        QCOMPARE(DopasujEtykiete(QStringLiteral("Dom - 5"), metrics, 150),
                 QStringLiteral("Dom - 5"));

        // Twelve lists in a column of nine rows: nothing is drawn below the ninth.
        TMain_Form &m = main();
        // Replaces the labels in the form's own data, which the grab below draws.
        for (QString &list : m.Sekcje[0].Listy)
            list = QStringLiteral("Ąlbdhk - 2");  // tall letters reach the top of their row
        QImage column = m.pb[0]->grab().toImage();
        // Nine rows of 16 pixels end at y = 144; anything drawn from there on would be part of a
        // tenth row.
        const int rows = 9 * 16;
        // The background colour is taken at the right edge just below the last row, away from the
        // start of the labels.
        const QColor behind = column.pixelColor(m.pb[0]->width() - 1, rows);
        for (int y = rows; y < column.height(); ++y)
            for (int x = 0; x < column.width(); ++x)
                QVERIFY2(column.pixelColor(x, y) == behind,
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
        // The ninth row is drawn.
        bool ninth = false;
        // Searches y 128 to 143 for a single pixel that differs from the background, which guards
        // against a column that passes the check above by drawing nothing.
        for (int y = rows - 16; y < rows && !ninth; ++y)
            for (int x = 0; x < 40 && !ninth; ++x)
                ninth = column.pixelColor(x, y) != behind;
        QVERIFY(ninth);
    }

    void theFemaleCommentAndCharacterAnnounceAResult()
    {
        // Both voices are installed, so the choice of the w file is a real one and not the only
        // possibility.
        install->writeBytes("Wav/Pl/Pok_1m.wav", testTone(200));
        install->writeBytes("Wav/Pl/Pok_1w.wav", testTone(200));
        install->writeBytes("Anim/lady/full.bmp", testPicture({270, 315}, Qt::darkRed));
        for (int k = 1; k <= 3; ++k) {
            install->writeBytes(QString("Anim/lady/up_%1.bmp").arg(k),
                                testPicture({30, 10}, Qt::red));
            install->writeBytes(QString("Anim/lady/dn_%1.bmp").arg(k),
                                testPicture({30, 10}, Qt::red));
        }
        TAnimkaForm &window = *EkranyTrenera().AnimkaForm;
        QString shown;
        // Reads text, voice and sound file while the window is up, since OglosWynik() returns only
        // after it has closed.
        QTimer::singleShot(50, [&] {
            shown = window.L_Stat3->text() + " " + window.Glos + " " +
                    EkranyTrenera().Form5->MediaPlayer1.fileName().section('/', -1);
        });
        // The comment's end closes the window; a key closes it at the latest.
        QTimer::singleShot(3000, [&] {
            if (window.isVisible())
                QTest::keyClick(&window, Qt::Key_Escape);
        });
        // 7 right and 3 wrong make 7 / 10 = 70 %, which is announced with a Pok_ comment.
        OglosWynik(7, 3);
        QCOMPARE(shown, QStringLiteral("70 % w Pok_1w.wav"));
        QCOMPARE(window.img_up->pos(), QPoint(131, 79));
        QVERIFY(!window.isVisible());
        QVERIFY(!window.PostacZaladowana);

        // Without the character the comment plays alone; with comments off nothing happens.
        Trener().PostacWlaczona = false;
        // 2 of 5 is 40 %, which calls for a Bad_ comment; with none installed the voice stays
        // empty but the figure is still set.
        OglosWynik(2, 3);
        QCOMPARE(window.L_Stat3->text(), QStringLiteral("40 %"));
        QCOMPARE(window.Glos, QString());  // no Bad_ comment in this installation
        Trener().GlosWlaczony = false;
        // 3 of 3 would be 100 %, so the label still showing 40 % proves that the call did nothing.
        OglosWynik(3, 0);
        QCOMPARE(window.L_Stat3->text(), QStringLiteral("40 %"));
        QVERIFY(messages->texts().isEmpty());
    }
};

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included below
// it.
QTEST_MAIN(TrainerMainTest)
#include "mainform_test.moc"
