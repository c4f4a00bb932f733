/*
 * Plays the extra-word exercise through simulated clicks and keys, on a small course that
 * writeCourse puts into a temporary installation. The course is built anew before each test slot
 * and destroyed after it, so no answers carry over. The helpers count rows from 1 and look the
 * form up when called, so they still work after a test has replaced the course. Answers are
 * followed from the rows through the check to the score text, the stored progress or the marks of
 * a mock test.
 */
#include "course/exercises/choice/bady/badyform.h"

#include "course/widgets/navipanel.h"

#include "common/platform/controls.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

void writeCourse(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeBytes("Gfx/tla/dial_tlo.bmp", testPicture({800, 600}, Qt::white));
    install.writeLines("cw/kurs.pol", {"1=51=Find the extra words.=Znajdź zbędne wyrazy.="});
    // After the id come the line, its extra word (empty when the line is correct) and 1 for an
    // example. BD002 and BD003 have two lines each, so the five ids in kurs.kor give seven rows;
    // rows 1 and 7 are examples, which leaves five to score.
    install.writeLines("cw/kurs.bad", {"BD001 I have been lived here for years.=been=1=",
                                       "BD002 Last summer we went to the seaside.==0=",
                                       "BD002 We stayed at in a small hotel.=at=0=",
                                       "BD003 The weather was very much sunny.=much=0=",
                                       "BD003 I swam in the sea.==0=",
                                       "BD004 My sister she took photos.=she=0=",
                                       "BD005 It was a great holiday.==1="});
    install.writeLines("cw/kurs.kor", {"bady51", "1=0=0=0=0=4=0=0=0=",
                                       "==A <B>holiday</B> postcard====Bady=",
                                       "BD001=BD002=BD003=BD004=BD005=", ""});
    install.writeLines("cw/kurs.uni", {"***", "Use of English ORL", "bady51="});
}

}  // namespace

class BadyFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TBadyForm &form() { return *EkranSilnika<TBadyForm>(); }
    QLineEdit *box(int k) { return form().ed_[size_t(k - 1)]; }
    platform::Picture *tick(int k) { return form().img_[size_t(k - 1)]; }
    platform::Picture *sign(int k) { return form().wyk_[size_t(k - 1)]; }
    bool ticked(int k) { return tick(k)->picture() == form().img_yes; }
    QColor textColour(int k) { return box(k)->palette().color(QPalette::Active, QPalette::Text); }

private Q_SLOTS:
    void init()
    {
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(writeCourse);
        // Clicks and focus need a window on the screen; if it is not exposed in time, Qt Test
        // skips the slot.
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void cleanup() { kurs.reset(); }

    void linesAreAnsweredByTicksAndWordsAndTheCheckShowsTheSolutions()
    {
        TBadyForm &f = form();
        QCOMPARE(f.Linie.size(), 7);
        // Rows sit on the panel's lines, right of the narrow panel.
        QCOMPARE(f.DxRamka->geometry(), QRect(20, 104, 349, f.DxRamka->height()));
        QCOMPARE(box(3)->pos(), QPoint(20 + 349 + 5, 104 + 60 - 3));
        QCOMPARE(tick(3)->pos(), QPoint(20 + 349 + 80, 104 + 60 - 3));
        for (int k = 8; k <= MaksLiniiBadow; ++k)
            QVERIFY(box(k)->isHidden() && tick(k)->isHidden());
        // The examples come solved and locked.
        QCOMPARE(box(1)->text(), QStringLiteral("been"));
        // A solved example with an extra word shows the word and no tick; a correct line, like row
        // 7, shows a tick and an empty box.
        QVERIFY(!box(1)->isEnabled() && !tick(1)->isEnabled() && !ticked(1));
        QVERIFY(box(7)->text().isEmpty() && ticked(7) && !box(7)->isEnabled());

        // Row 2 (correct) ticked; row 4 typed on, then ticked: its text greys.
        okno::klikNa(tick(2));
        QVERIFY(ticked(2));
        okno::klikNa(box(4));
        okno::pisz(&f, QStringLiteral("very"));
        okno::klikNa(tick(4));
        QVERIFY(ticked(4));
        QCOMPARE(textColour(4), QColor(190, 190, 190));
        // Row 3: ticked, then the word typed into its box takes the tick back.
        okno::klikNa(tick(3));
        okno::klikNa(box(3));
        // The click alone takes the tick back, before any letter is typed.
        QVERIFY(!ticked(3));
        QCOMPARE(textColour(3), QColor(Qt::black));
        okno::klikNa(tick(3));
        okno::klikNa(box(3));
        okno::pisz(&f, QStringLiteral("at"));
        QVERIFY(!ticked(3));
        // Enter goes to the next line that is not an example, round past the last.
        okno::klawisz(&f, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(4));
        okno::klawisz(&f, Qt::Key_Return);
        okno::klawisz(&f, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(6));
        okno::pisz(&f, QStringLiteral("She"));
        okno::klawisz(&f, Qt::Key_Return);
        // Rows 7 and 1 are examples, so Enter on row 6 lands on row 2. Unlike a click, arriving by
        // Enter leaves a tick alone: rows 2 and 4 still count as ticked in the check below.
        QCOMPARE(QApplication::focusWidget(), box(2));
        // Row 5 (correct) is left empty.

        QCOMPARE(SprawdzIOdczytajWynik(f.btn_ok),
                 QStringLiteral("You scored 2 out of 5 marks in this exercise."));
        // Progress keeps a percentage: rows 2 and 3 are right, 2 of 5, which makes 40.
        QCOMPARE(Postepy().Postepy[1].Wynik, 40);
        // The screen has the keys and the mouse back, for the signs' tooltips.
        QTRY_COMPARE(QApplication::activeWindow(), &f);
        QVERIFY(f.btn_ok->isHidden());
        // A flagged row has a sign whose tooltip gives the learner's own answer: OK for a tick,
        // empty for none. Row 4 gives OK although "very" was typed there first, because the later
        // tick replaced it as the answer. The shown text is the solution.
        struct {
            int row;
            bool flagged;
            const char *tooltip, *shown;
            bool tickShown;
        } const rows[] = {
            {2, false, "", "", true},       // right: the tick
            {3, false, "", "at", false},    // right: the word
            {4, true, "OK", "much", false}, // ticked, but it has an extra word
            {5, true, "", "", true},        // a correct line left empty: the check ticks it
            {6, true, "She", "she", false}, // another letter case
        };
        for (const auto &r : rows) {
            QCOMPARE(sign(r.row)->isVisible(), r.flagged);
            if (r.flagged) {
                QCOMPARE(sign(r.row)->toolTip(), QString::fromUtf8(r.tooltip));
                QCOMPARE(sign(r.row)->pos(), tick(r.row)->pos() + QPoint(tick(r.row)->width() + 2, 0));
            }
            QCOMPARE(box(r.row)->text(), QString::fromUtf8(r.shown));
            QCOMPARE(ticked(r.row), r.tickShown);
            QVERIFY(!box(r.row)->isEnabled() && !tick(r.row)->isEnabled());
        }
        QVERIFY(sign(1)->isHidden() && sign(7)->isHidden());
        // Nothing moves after the check.
        okno::klikNa(tick(6));
        // Row 6 has an extra word and so no tick in its solution; a tick here would mean that the
        // click got through.
        QVERIFY(!ticked(6));
    }

    void aMockTestKeepsTheMarksOnlyInTheFourthTabOfItsSection()
    {
        TBadyForm &f = form();
        StanUruchamiania &stan = Uruchamianie();
        stan.TrybTestu = true;
        TnaviPanel &strip = f.naviPanel1();
        strip.KasujZakladki();
        for (int i = 0; i < 4; ++i)
            strip.DodajZakladke(true);
        // A stored -1 is the value filled in beforehand, so nothing was saved. Ticking row 2 earns
        // one mark, and the 1 is that mark, not the percentage, which would be 20.
        const struct {
            int section, tab, stored;
        } cases[] = {{8, 4, 1}, {8, 3, -1}, {9, 4, -1}};
        for (const auto &c : cases) {
            stan.AktualnyDzial = c.section;
            stan.WynikiTestu.fill(-1);
            strip.UstawAktualna(c.tab);
            UruchomCwiczenie(1);
            okno::klikNa(tick(2));
            f.btn_okClick();  // a score window would block here
            QCOMPARE(stan.WynikTestu(c.tab), c.stored);
            QVERIFY(!Ekrany().ScoreForm->isVisible());
        }
    }

    void anExerciseWithMoreLinesThanRowsShowsTheFirstAndSaysSo()
    {
        // Assignment alone would destroy the old course only after the new one had been built; the
        // reset keeps the two from existing together.
        kurs.reset();
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom([](TempInstall &install) {
            writeCourse(install);
            QStringList lines;
            for (int i = 1; i <= MaksLiniiBadow + 2; ++i)
                lines << QStringLiteral("BD001 Line %1.==0=").arg(i);
            // Replaces the lines from writeCourse: all 21 belong to BD001, so 19 fill the rows and
            // 2 are left out.
            install.writeLines("cw/kurs.bad", lines);
        });
        QCOMPARE(form().Linie.size(), MaksLiniiBadow);
        QVERIFY(box(MaksLiniiBadow)->isVisible());
        QCOMPARE(kurs->messages->texts(),
                 QStringList{"Ćwiczenie bady51 ma więcej linijek, niż mieści ekran (19); "
                             "pominięto 2."});
    }
};

QTEST_MAIN(BadyFormTest)
#include "badyform_test.moc"
