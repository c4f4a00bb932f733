/*
 * Plays a word-sorting exercise with simulated drags, on a course written to a temporary
 * installation and rebuilt for each test slot. Words are found by their text, and drop points are
 * computed from the table's own geometry. One test follows the words from the pool into the cells,
 * then through the check, which scores them, signs the wrong cells and moves words to their proper
 * columns. It compares the cell contents with label positions, painted pixels and tooltips.
 */
#include "course/core/postepy.h"
#include "course/exercises/choice/dd/ddform.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/random.h"
#include "common/widgets/etykieta_przeciagana.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QtTest>

#include <memory>

namespace {

// Painted into the sign's bitmap and later read back from the screen, so it must differ from the
// grey 230 background.
const QColor wrongSign(220, 0, 0);

// Two columns of two word cells (three rows with the headings), five words: three countable.
void writeCourse(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeBytes("Gfx/tla/mc_tlo.bmp", testPicture({800, 600}, QColor(230, 230, 230)));
    install.writeBytes("Gfx/znaczki/wykrzyknik.bmp", testPicture({15, 15}, wrongSign));
    install.writeLines("cw/kurs.pol", {"15=19=Sort the words.=Posortuj wyrazy.="});
    // With two columns, the first two ids are the headings and the other five are words. Three
    // rows include the heading row, which leaves two word cells in a column.
    install.writeLines("cw/kurs.kor", {"sort19", "15=2=3=0=0=4=0=0=0=", "======Nouns=",
                                       "DD001=DD002=DD003=DD004=DD005=DD006=DD007=", ""});
    install.writeLines("cw/kurs.uni", {"***", "Use ORL", "sort19="});
    install.writeLines("cw/kurs.rdd",
                       {"DD001 Countable=0=", "DD002 Uncountable=0=", "DD003 apple=1=",
                        "DD004 rice=2=", "DD005 chair=1=", "DD006 milk=2=", "DD007 book=1="});
}

}  // namespace

class DdFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TC_DDForm &form() { return *EkranSilnika<TC_DDForm>(); }
    // Returns the number counted from 1, as the cells store it; 0 there means an empty cell. An
    // unknown text aborts the run.
    int label(const QString &text)
    {
        for (int i = 0; i < int(form().Zadanie.Slowa.size()); ++i)
            if (form().lbl_[size_t(i)]->text() == text)
                return i + 1;
        qFatal("no label %s", qPrintable(text));
    }
    QPoint centreOf(const QString &text)
    {
        QWidget *l = form().lbl_[size_t(label(text) - 1)];
        return okno::wOknie(l, l->rect().center());
    }
    // A point of a column's box: in the heading row, or in word cell w.
    QPoint inColumn(int k, int w = 0)
    {
        const QRect box = form().Tabela.Kolumna(k);
        // Rows are 20 pixels high and the point is halfway down one: with the top at 230, cell 2
        // gives 230 + 40 + 10 = 280.
        return {box.center().x(), box.top() + 20 * w + 10};
    }

private Q_SLOTS:
    void init()
    {
        // Seeded before the course starts, so that random draws made while it loads repeat from
        // run to run.
        platform::seedRandom(5);
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(writeCourse);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void cleanup() { kurs.reset(); }

    void wordsFillTheFirstEmptyCellAFullColumnSendsHomeAndTheCheckSignsAndReveals()
    {
        TC_DDForm &f = form();
        QCOMPARE(f.Tabela.poczatek, QPoint(40, 230));  // zeros take the defaults
        QCOMPARE(f.Zadanie.Slowa.size(), 5);
        // A drop on the heading row takes the first empty cell.
        okno::przeciagnij(&f, centreOf("apple"), inColumn(1));
        QCOMPARE(f.Komorki.komorki[0][0], label("apple"));
        QCOMPARE(f.lbl_[size_t(label("apple") - 1)]->pos(),
                 f.Tabela.Miejsce(1, 1, f.lbl_[size_t(label("apple") - 1)]->size()));
        okno::przeciagnij(&f, centreOf("rice"), inColumn(1, 2));  // wrong, cell 2
        QCOMPARE(f.Komorki.komorki[0][1], label("rice"));
        // Column 1 is full: "chair" goes home.
        okno::przeciagnij(&f, centreOf("chair"), inColumn(1, 1));
        QCOMPARE(f.Komorki.KolumnaEtykiety(label("chair")), 0);
        QCOMPARE(f.lbl_[size_t(label("chair") - 1)]->pos(), f.Domy[label("chair") - 1]);
        okno::przeciagnij(&f, centreOf("milk"), inColumn(2, 1));

        // "apple" and "milk" are right, "rice" is wrong, and "chair" and "book" are still in the
        // pool: 2 of 5, stored as 40 percent.
        QCOMPARE(SprawdzIOdczytajWynik(f.btn_ok),
                 QStringLiteral("You scored 2 out of 5 marks in this exercise."));
        QCOMPARE(Postepy().Postepy[1].Wynik, 40);
        // "rice" left cell 2 of column 1, signed there; it and the pool words are revealed.
        QCOMPARE(f.Znaki.znaki[0][1], QStringLiteral("rice"));
        QCOMPARE(f.Komorki.KolumnaEtykiety(label("rice")), 2);
        // Three words belong in column 1, which has two cells. "chair" gets the one "rice" left,
        // so "book" has no room there.
        QCOMPARE(f.Komorki.KolumnaEtykiety(label("chair")), 1);
        // Five pixels inside cell 2's left and top edges, at y = 275, where the sign must still
        // show although "chair" now fills the cell.
        const QPoint sign(f.Tabela.Kolumna(1).left() + 5, 230 + 2 * 20 + 5);
        QCOMPARE(f.grab().toImage().pixelColor(sign), wrongSign);
        // The pointer at the sign names the word that was taken out.
        okno::ruch(&f, sign);
        QCOMPARE(f.PaintBox2->toolTip(), QStringLiteral("rice"));
        okno::ruch(&f, QPoint(700, 560));
        QCOMPARE(f.PaintBox2->toolTip(), QString());
        QVERIFY(kurs->messages->texts().isEmpty());
    }
};

QTEST_MAIN(DdFormTest)
#include "ddform_test.moc"
