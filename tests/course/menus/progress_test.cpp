/*
 * Goes from the start screen to a learner's progress form and compares what it shows with the
 * figures of fixture learners in a temporary install. Each test logs a learner in, presses the
 * progress button and reads the tree, the bars, the chart points and the messages off the form.
 * Screens, settings and the current user sit behind global accessors, so init and cleanup must
 * build and drop them in a fixed order around every test. The learners share one catalogue, but
 * each has his own results.
 */
#include "course/app/ekrany.h"
#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/menus/ekrany.h"
#include "course/menus/startform.h"
#include "course/widgets/uklad_menu.h"

#include "common/platform/printing.h"
#include "common/postepy/postepyform.h"
#include "common/users/uzytkownicy.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"
#include "tests/support/progress_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/window_input.h"

#include <QChartView>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Joins the four columns so that a whole line is compared at once. A paper's line holds name, done
// of total, average and last date; an exercise's holds title, attempts, last score and last date.
QStringList row(const QTreeWidgetItem *item)
{
    QStringList texts;
    for (int c = 0; c < 4; ++c)
        texts << item->text(c);
    return texts;
}

// Chart x value of a moment: milliseconds since the epoch. The QDateTime values passed in below
// are built in local time.
qreal at(const QDateTime &time)
{
    return static_cast<qreal>(time.toMSecsSinceEpoch());
}

}  // namespace

class ProgressTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempInstall> install;
    std::unique_ptr<ScriptedMessages> messages;

    // Valid only between UtworzEkrany in init and ZwolnijEkrany in cleanup, since it dereferences
    // the global screen set.
    TStartForm &start() { return *Ekrany().StartForm; }

    // Stands in for the login screen. The learner's folder is chosen first, because WczytajPostepy
    // takes no argument and depends on what is current; a result recorded later needs the same
    // state.
    void login(int number, const QString &name)
    {
        QVERIFY(UstawKatalogUzytkownika(Ustawienia().KatalogProgramu, number));
        Uzytkownicy().NazwaUzytkownika = name;
        WczytajPostepy();
    }

private Q_SLOTS:
    // The files come before the loaders that read them, and the message catcher before anything
    // that may speak. The screens must exist before start() is used.
    void init()
    {
        install = std::make_unique<TempInstall>();
        install->writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
        writeHubPictures(*install);
        postepy_fixture::writeCourseFiles(*install);
        postepy_fixture::writeLearners(*install);
        messages = std::make_unique<ScriptedMessages>();
        UtworzEkrany();
        WczytajKonfiguracje();
        WczytajTresciKursu();
        // Without this the tests that count messages would also count those of the loading above.
        messages->clear();  // the content files this course leaves out
        start().show();
        QVERIFY(QTest::qWaitForWindowExposed(&start()));
    }
    // Undoes init in reverse: the screens go while the catcher and the folder still exist. The
    // print target and the user are global and would otherwise carry over into the next test.
    void cleanup()
    {
        platform::setPrintToPdfFile({});
        ZwolnijEkrany();
        Uzytkownicy() = {};
        messages.reset();
        install.reset();
    }

    // The start screen's own button opens the learner's figures: per paper done / total (an id
    // without a catalogue record is no exercise), the average of the scored last results (the
    // one recorded at launch counts as done only), the last date; his history over time, with
    // the damaged line reported by its number and left out; the page prints.
    void theStartScreenOpensTheLearnersFiguresAndTheyPrint()
    {
        login(1, "Anna Nowak");
        okno::klik(&start(), uklad_menu::startPostepy.center());
        TPostepyForm *form = Ekrany().PostepyForm.made();
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(form->lbl_tytul->text(), QStringLiteral("Moje postępy – Anna Nowak"));
        // One message only: the damaged third line is reported once for the whole history.
        QCOMPARE(messages->texts().size(), 1);
        QVERIFY(messages->texts()[0].contains("uszkodzone wiersze (3)"));

        QTreeWidget *tree = form->tv_grupy;
        QCOMPARE(tree->topLevelItemCount(), 10);
        // Reading averages the last scores only: 80 and 50 give 65. The earlier 40 of the first
        // exercise is left out, and the unscored launch result adds to the done count and supplies
        // the last date, but not the average.
        const QList<QStringList> expected = {
            {"ORL – Reading", "3 z 3", "65 %", "2027-01-03"},
            {"ORL – Writing", "0 z 0", "–", "–"},
            {"ORL – Speaking", "0 z 0", "–", "–"},
            {"ORL – Use of English", "0 z 1", "–", "–"},
            {"ORL – Listening", "0 z 0", "–", "–"},
            {"UMB – Reading", "0 z 0", "–", "–"},
            {"UMB – Writing", "0 z 0", "–", "–"},
            {"UMB – Speaking", "0 z 0", "–", "–"},
            {"UMB – Use of English", "0 z 0", "–", "–"},
            {"UMB – Listening", "1 z 1", "35 %", "2026-12-28"},
        };
        for (int i = 0; i < 10; ++i)
            QCOMPARE(row(tree->topLevelItem(i)), expected[i]);
        const QTreeWidgetItem *reading = tree->topLevelItem(0);
        QCOMPARE(reading->childCount(), 3);
        QCOMPARE(row(reading->child(0)),
                 QStringList({"Wycieczka do Gdańska", "2×", "80 %", "2027-01-02"}));
        QCOMPARE(row(reading->child(1)), QStringList({"Słówka: w mieście", "3×", "–", "2027-01-03"}));
        // An exercise in the catalogue that was never done still gets a line, with dashes in place
        // of figures.
        QCOMPARE(row(tree->topLevelItem(3)->child(0)), QStringList({"Czasy przeszłe", "–", "–", "–"}));

        // One bar per paper, in the order of the tree. A paper without an average has a bar of 0
        // where the tree shows a dash.
        QCOMPARE(form->Slupki(), QList<qreal>({65, 0, 0, 0, 0, 0, 0, 0, 0, 35}));
        const QList<QPointF> points = form->Punkty();
        QCOMPARE(points.size(), 4);  // R00221 was recorded at launch: no score to draw
        QCOMPARE(points.first(), QPointF(at(QDateTime(QDate(2026, 12, 28), QTime(9, 0))), 35));
        QCOMPARE(points[2], QPointF(at(QDateTime(QDate(2027, 1, 1), QTime(12, 0))), 40));
        QCOMPARE(points.last(), QPointF(at(QDateTime(QDate(2027, 1, 2), QTime(10, 0))), 80));

        const QString pdf = install->path() + "postepy.pdf";
        // Sends the output to a file, so the test needs no printer and can look at the result.
        platform::setPrintToPdfFile(pdf);
        // Must exist before the click, so that the notice which follows printing is caught.
        OdpowiedziOkien answers;
        okno::klikNa(form->btn_drukuj);
        QTRY_COMPARE(answers.widziane, QStringList({"info: Text has been sent to a printer."}));
        // The size only shows that something was printed; the content is checked on the page text
        // below.
        QVERIFY(QFileInfo(pdf).size() > 1000);
        const QString page = form->StronaDoDruku();
        QVERIFY(page.contains("Wycieczka do Gdańska"));
        QVERIFY(page.contains("65 %"));
        QVERIFY(!page.contains("Czasy przeszłe"));  // not done: only done exercises are listed

        okno::klikNa(form->btn_wroc);
        QVERIFY(!form->isVisible());
        QVERIFY(start().isVisible());
        // Reading the figures wrote nothing.
        QCOMPARE(QDir(install->path() + "1").entryList(QDir::Files),
                 QStringList({"historia.txt", "stat.t"}));
    }

    // A history that cannot be read is said; the figures of stat.t show all the same.
    void anUnreadableHistoryIsReportedAndTheFiguresStay()
    {
        // A folder in the place of the file makes opening it fail whatever the user's rights are,
        // which changed permissions would not guarantee.
        QVERIFY(QFile::remove(install->path() + "1/historia.txt"));
        QVERIFY(QDir(install->path() + "1").mkdir("historia.txt"));
        login(1, "Anna Nowak");
        okno::klik(&start(), uklad_menu::startPostepy.center());
        TPostepyForm *form = Ekrany().PostepyForm.made();
        QVERIFY(form && form->isVisible());
        QCOMPARE(messages->texts().size(), 1);
        QVERIFY(messages->texts()[0].startsWith("Nie można odczytać historii wyników "));
        // The same figures as with a readable history, so the tree does not depend on
        // historia.txt; only the chart stays empty.
        QCOMPARE(row(form->tv_grupy->topLevelItem(0)),
                 QStringList({"ORL – Reading", "3 z 3", "65 %", "2027-01-03"}));
        QVERIFY(form->Punkty().isEmpty());
    }

    // A result recorded now shows at once, in its paper and at the end of the chart; another
    // learner sees only his own.
    void aNewResultShowsAndEachLearnerSeesHisOwn()
    {
        login(2, "Bartek Zając");
        // Bartek already has a 90 in this exercise. The new result replaces it as the last one, so
        // the average below is 100 and not 95, while the chart keeps both points.
        ZapiszWynik(4, 100);  // catalogue record 4: U00115
        okno::klik(&start(), uklad_menu::startPostepy.center());
        TPostepyForm *form = Ekrany().PostepyForm.made();
        QVERIFY(form && form->isVisible());
        QVERIFY(messages->texts().isEmpty());
        // The date comes from the clock at the time of recording, hence today's date and not one
        // from the fixture.
        QCOMPARE(row(form->tv_grupy->topLevelItem(3)),
                 QStringList({"ORL – Use of English", "1 z 1", "100 %",
                              platform::formatDate(QDate::currentDate())}));
        // Reading still has three exercises, but Anna's three done ones must not show here.
        QCOMPARE(row(form->tv_grupy->topLevelItem(0)), QStringList({"ORL – Reading", "0 z 3", "–", "–"}));
        const QList<QPointF> points = form->Punkty();
        QCOMPARE(points.size(), 2);
        QCOMPARE(points.last().y(), 100.0);
    }
};

QTEST_MAIN(ProgressTest)
#include "progress_test.moc"
