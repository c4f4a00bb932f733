// The exercise frame asks the windows around it through the environment it is handed: with a
// recording environment a check, an exit, a translation and a tab of the strip open no window of
// the menus and launch nothing.

#include "course/core/stan_uruchamiania.h"
#include "course/exercises/choice/tf/tfform.h"
#include "course/widgets/navipanel.h"

#include "common/platform/controls.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"
#include "tests/support/otoczenie_nagrywajace.h"

#include <QtTest>

#include <memory>

namespace {

// Three exercises whose order in cw/kurs.kor gives the numbers the tab test uses: neig16 is 1,
// none05 is 2 and agai16 is 3. Moving or inserting one shifts the numbers expected there.
void writeCourse(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeLines("cw/kurs.pol", {"2=16=Decide.=Zdecyduj.="});
    // The ending of each name is its type. Both type 16 exercises share the items TF001 and TF002,
    // while none05 lists no items and serves as the one without a screen.
    install.writeLines("cw/kurs.kor", {"neig16", "2=", "======Neighbours=", "TF001=TF002=", "",
                                       "none05", "1=", "======No screen=", "=", "", "agai16",
                                       "2=", "======Neighbours again=", "TF001=TF002=", ""});
    install.writeLines("cw/kurs.uni", {"***", "Reading ORL", "neig16=", "none05=", "agai16="});
    install.writeLines("cw/kurs.rtf", {"TF001 T_Marek and Anna are neighbours.=",
                                       "TF002 Marek has got two dogs.="});
}

}  // namespace

class OtoczenieTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TC_TF_Form &form() { return *EkranSilnika<TC_TF_Form>(); }

private Q_SLOTS:
    // Qt Test runs this before each test, so each starts on a newly written course. The wait
    // matters because the tests send their clicks to the window, and a failure here skips the test
    // body.
    void init()
    {
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(writeCourse);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void cleanup() { kurs.reset(); }

    void theCheckGivesItsScoreToTheEnvironment()
    {
        // Constructing the recorder is enough, as it is not passed to the form; it has to exist
        // before the click whose calls it should collect in wywolania.
        OtoczenieNagrywajace otoczenie;
        // Nothing has been answered, so the two items give 0 out of 2.
        okno::klikNa(form().btn_ok);
        QCOMPARE(otoczenie.wywolania,
                 QStringList{"score 0 You scored 0 out of 2 marks in this exercise."});
        QVERIFY(!QApplication::activeModalWidget());
    }

    void theExitClosesTheMediaWindowAndTheCountdown()
    {
        // True/false takes no part in a mock test: even in one its exit leaves the test running.
        Uruchamianie().TrybTestu = true;
        OtoczenieNagrywajace otoczenie;
        okno::klikNa(form().btn_exit);
        // The whole list is compared, so an extra call or a different order fails too.
        QCOMPARE(otoczenie.wywolania, (QStringList{"media closed", "countdown closed"}));
        QVERIFY(!form().isVisible());
    }

    void aRightClickOnTheInstructionShowsItsTranslation()
    {
        OtoczenieNagrywajace otoczenie;
        platform::Label *polecenie = form().lbl_polecenie;
        const QPoint p(5, 5);
        // The event goes to the window, hence the conversion by wOknie; the recorded text has the
        // point back in the label's own coordinates, followed by the label's position.
        QTest::mouseClick(okno::uchwyt(&form()), Qt::RightButton, {}, okno::wOknie(polecenie, p));
        QCOMPARE(otoczenie.wywolania,
                 QStringList{QStringLiteral("translation Zdecyduj. at 5,5 of %1,%2")
                                 .arg(polecenie->x())
                                 .arg(polecenie->y())});
    }

    void aTabAsksTheEnvironmentWhetherItsExerciseHasAScreenAndLaunchesIt()
    {
        StanUruchamiania &stan = Uruchamianie();
        for (int index : {2, 3})
            stan.ListaCwiczen.append(index);
        TnaviPanel &strip = form().naviPanel1();
        PokazPasek(strip, 3);

        OtoczenieNagrywajace otoczenie;
        // Zakladki counts from 0 and exercises from 1: index 1 is exercise 2, none05.
        const QPoint drugaZakladka = strip.Uklad().Zakladki[1].Pole.center();
        okno::klik(&form(), okno::wOknie(&strip, drugaZakladka));
        // The refusal comes before anything is closed or launched, and the current tab stays at 1.
        QCOMPARE(otoczenie.wywolania, QStringList{"no screen"});
        QCOMPARE(strip.Aktualna(), 1);

        // Drops "no screen" so that the next comparison sees the second click alone.
        otoczenie.wywolania.clear();
        strip.repaint();
        const QPoint trzeciaZakladka = strip.Uklad().Zakladki[2].Pole.center();
        okno::klik(&form(), okno::wOknie(&strip, trzeciaZakladka));
        QCOMPARE(otoczenie.wywolania, (QStringList{"media closed", "launch 3"}));
        QCOMPARE(strip.Aktualna(), 3);
        // The launch was only recorded, so the old screen is still up although the strip has moved
        // to 3.
        QVERIFY(form().isVisible());
    }
};

QTEST_MAIN(OtoczenieTest)
#include "otoczenie_test.moc"
