#include "course/core/postepy.h"

#include "common/historia/historia.h"
#include "course/exercises/choice/tf/tfform.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/widgets/mimage.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// Each picture is one flat colour and the four differ, so a single pixel tells which picture is on
// the screen.
const QColor defaultBackground(210, 230, 210);
const QColor wrongSign(220, 0, 0);
const QColor checkedMark(0, 0, 160);
const QColor normalMark(250, 250, 250);

// Three statements: a true one, a false one, and a long true one that wraps.
void writeCourse(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeBytes("Gfx/tla/roz_tf.bmp", testPicture({800, 600}, defaultBackground));
    install.writeBytes("Gfx/znaczki/zaznaczony.bmp", testPicture({17, 16}, checkedMark));
    install.writeBytes("Gfx/znaczki/pusty.bmp", testPicture({17, 16}, normalMark));
    install.writeBytes("Gfx/znaczki/wykrzyknik.bmp", testPicture({15, 15}, wrongSign));
    install.writeLines("cw/kurs.pol", {"2=16=Decide.=Zdecyduj.="});
    install.writeLines("cw/kurs.kor", {"neig16", "2=", "======Neighbours=", "TF001=TF002=", ""});
    install.writeLines("cw/kurs.uni", {"***", "Reading ORL", "neig16="});
    // Two records share TF001 and both become statements, so the two ids listed in kurs.kor give
    // three statements. "T_" marks a true one and is not part of the shown text.
    install.writeLines("cw/kurs.rtf",
                       {"TF001 T_Marek and Anna are neighbours.=", "TF001 Marek has got two dogs.=",
                        "TF002 T_Anna walks the dog every morning before school, and on "
                        "Saturdays she takes it to the park by the river for a long walk.="});
}

// The colour in the middle of a control as the screen shows it.
QColor shown(QWidget *control)
{
    // Grabs the whole window rather than the control, so the pixel includes whatever is drawn
    // behind or over it. The control's centre therefore has to be converted to window coordinates
    // first.
    QWidget *window = control->window();
    return window->grab().toImage().pixelColor(okno::wOknie(control, control->rect().center()));
}

}  // namespace

class TfFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TC_TF_Form &form() { return *EkranSilnika<TC_TF_Form>(); }

private Q_SLOTS:
    void init()
    {
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(writeCourse);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        form().repaint();  // the first paint places the marks
    }
    // QtTest calls this after a failed test too, so the next init() starts with no course left
    // over.
    void cleanup() { kurs.reset(); }

    void theMarksStandAtTheirStatementsAndTheCheckScoresFlagsAndShowsTheAnswers()
    {
        TC_TF_Form &f = form();
        QCOMPARE(f.Stwierdzenia.size(), size_t(3));
        QCOMPARE(f.Stwierdzenia[2].Tekst.left(9), QStringLiteral("Anna walk"));
        QCOMPARE(f.pb_tresc->geometry(), QRect(20, 104, 369, 429));  // the defaults
        const UkladTF layout =
            UlozTF(f.Stwierdzenia, platform::fontPt("Verdana", 8), f.pb_tresc->width(), 16);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(f.L_[size_t(i)]->isVisible());
            QVERIFY(f.R_[size_t(i)]->isVisible());
            QCOMPARE(f.L_[size_t(i)]->y(), 104 + layout.goryZnakow[i]);
            QCOMPARE(f.L_[size_t(i)]->geometry().center().x(), 20 + layout.srodekPrawdy);
            QCOMPARE(f.R_[size_t(i)]->geometry().center().x(), 20 + layout.srodekFalszu);
            QCOMPARE(shown(f.L_[size_t(i)]), normalMark);
        }
        QVERIFY(f.L_[3]->isHidden());
        // The long statement wraps, and its marks sit lower than a one-line block's middle.
        QVERIFY(layout.slowa.last().pozycja.y() > layout.slowa.first().pozycja.y() + 24 + 17);

        // Statement 1 "True" (right); statement 2 "True" then "False" (right, "False" stays);
        // statement 3 left open.
        okno::klikNa(f.L_[0]);
        okno::klikNa(f.L_[1]);
        okno::klikNa(f.R_[1]);
        QCOMPARE(shown(f.L_[0]), checkedMark);
        QCOMPARE(shown(f.L_[1]), normalMark);
        QCOMPARE(shown(f.R_[1]), checkedMark);
        QCOMPARE(f.Wybory, (std::vector<WyborTF>{WyborTF::Prawda, WyborTF::Falsz, WyborTF::Brak}));

        QCOMPARE(SprawdzIOdczytajWynik(f.btn_ok),
                 QStringLiteral("You scored 2 out of 3 marks in this exercise."));
        const _Postep &record = Postepy().Postepy[1];
        QCOMPARE(record.Cwiczenie, QStringLiteral("neig16"));
        QCOMPARE(record.Wynik, 67);
        // The learner's history has the result as its one line, with the engine's type code.
        const historia::Historia history = historia::CzytajHistorie(PlikHistorii());
        QCOMPARE(history.Wpisy.size(), 1);
        QCOMPARE(history.UszkodzoneWiersze, QList<int>());
        QCOMPARE(history.Wpisy[0].Co, QStringLiteral("neig16"));
        QCOMPARE(history.Wpisy[0].Procent, 67);
        QCOMPARE(history.Wpisy[0].Rodzaj, 16);
        QVERIFY(qAbs(history.Wpisy[0].Kiedy.secsTo(QDateTime::currentDateTime())) < 60);

        // The open one is flagged beside its "True" mark, which now shows the right answer.
        QVERIFY(f.wyk_[2]->isVisible());
        QVERIFY(f.wyk_[0]->isHidden());
        QVERIFY(f.wyk_[1]->isHidden());
        QCOMPARE(f.wyk_[2]->pos(), QPoint(20 - 2, f.L_[2]->y() + 3));
        QCOMPARE(shown(f.wyk_[2]), wrongSign);
        QCOMPARE(shown(f.L_[2]), checkedMark);
        QCOMPARE(shown(f.R_[2]), normalMark);

        // Checked, the marks take no more clicks.
        okno::klikNa(f.L_[1]);
        QCOMPARE(shown(f.L_[1]), normalMark);
        QCOMPARE(shown(f.R_[1]), checkedMark);
        QVERIFY(kurs->messages->texts().isEmpty());
    }
};

QTEST_MAIN(TfFormTest)
#include "tfform_test.moc"
