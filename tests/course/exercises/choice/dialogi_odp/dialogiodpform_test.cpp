/*
 * Plays short dialogues through TDialogiOdpowiedziForm and checks where they pause, what they play
 * and how they score. Each test hands its lines to start(), which has course() turn them into
 * course files and launches the exercise; a click on btn_start then sets the dialogue going.
 * Playback runs in real time, so the tests wait with timeouts and answer through choose(). The
 * objects that record played files and opened windows are created before that click, so that they
 * catch everything from the first line on.
 */
#include "course/core/postepy.h"
#include "course/exercises/choice/dialogi_odp/dialogiodpform.h"
#include "course/hub/hub.h"
#include "course/menus/tlumaczenieform.h"

#include "common/platform/controls.h"
#include "common/platform/random.h"
#include "common/widgets/freshonmouse.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QtTest>

#include <memory>

namespace {

// A text that begins with [WYBIERZ] is a choice: its options are separated by "#" and the first is
// the right one. With recorded false no wav file is written for the line.
struct Line {
    const char *id;
    const char *text;
    bool recorded;
};

std::function<void(TempInstall &)> course(const QList<Line> &lines)
{
    // Capturing by value copies the list, so the returned function does not depend on the caller's
    // argument still being alive.
    return [=](TempInstall &install) {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
        writeHubPictures(install);
        writeNaviPictures(install);
        install.writeBytes("Gfx/tla/dialodp_tlo.bmp",
                           testPicture({800, 600}, QColor(230, 230, 210)));
        install.writeLines("cw/kurs.pol", {"1=42=Listen and choose.=Posłuchaj i wybierz.="});
        QStringList ids, rows;
        int role = 1;
        for (const Line &l : lines) {
            ids << l.id;
            // The first arg() fills %1, in both places, and %2 in one pass; the next two fill %3
            // and %4. The text goes in last, so a percent sign in it is not taken for a
            // placeholder. The second line of a dialogue starts "L2=l2=2=Name=".
            rows << QString("%1=%2=%3=Name=%4=Tłumaczenie %1.=0=")
                        .arg(l.id, QString(l.id).toLower())
                        .arg(role)
                        .arg(QString::fromUtf8(l.text));
            // Alternates the two roles: 3 - 1 = 2, then 3 - 2 = 1.
            role = 3 - role;
            if (l.recorded)
                install.writeBytes("on_cd/Dialogi_wav/" + QString(l.id).toLower() + ".wav",
                                   testTone(200));
        }
        install.writeLines("cw/kurs.kor",
                           {"odpo42", "1=0=0=0=0=4=", "======Answers=", ids.join('=') + "=", ""});
        install.writeLines("cw/kurs.uni", {"***", "Listening ORL", "odpo42="});
        install.writeLines("cw/kurs.dia", rows);
    };
}

}  // namespace

class DialogiOdpFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TDialogiOdpowiedziForm &form() { return *EkranSilnika<TDialogiOdpowiedziForm>(); }

    // Called by each test and not from init(), because each needs its own dialogue. The seed comes
    // before the launch to make the run repeatable.
    void start(const QList<Line> &lines)
    {
        platform::seedRandom(7);
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(course(lines));
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    // Clicks the right option of the open choice, or a wrong one.
    void choose(bool right)
    {
        TDialogiOdpowiedziForm &f = form();
        QVERIFY(f.panel_odp->isVisible());
        // The position of the right option is not fixed, so it is found by its dobra flag; Opcje
        // and odp_ share the same index. For a wrong answer the first wrong option is clicked.
        for (int k = 1; k <= f.Opcje.size(); ++k) {
            if (f.Opcje[k - 1].dobra == right) {
                okno::klikNa(f.odp_[size_t(k - 1)]);
                return;
            }
        }
        QFAIL("no such option");
    }

private Q_SLOTS:
    void cleanup()
    {
        // A test can end with the dialogue still under way, as the one with a choice on its first
        // line does, so playback stops before the course is destroyed.
        ZatrzymajOdtwarzanie();
        kurs.reset();
    }

    void theDialogueStopsAtEachChoiceAndScoresTheRightOnes()
    {
        start({{"L1", "Good morning.", true},
               {"L2", "[WYBIERZ]A coffee, please.#A coffee is please.#Coffee me.", true},
               {"L3", "Here you are.", false},  // no recording: the dialogue goes on
               {"L4", "[WYBIERZ]Thank you.#Thanks you.#You thank.", true},
               {"L5", "Bye.", true}});
        TDialogiOdpowiedziForm &f = form();
        QVERIFY(f.btn_start->isVisible() && f.panel_odp->isHidden());
        QVERIFY(f.btn_jeszcze_raz->isHidden());

        OdtwarzanePliki played;
        OdpowiedziOkien windows;
        okno::klikNa(f.btn_start);
        QVERIFY(f.btn_start->isHidden());
        // Line 2's choice opens under line 1, and its recording waits for the choice.
        QTRY_VERIFY_WITH_TIMEOUT(f.panel_odp->isVisible(), 3000);
        QCOMPARE(f.Biezaca, 2);
        // Gives l2.wav time to start, so that its absence from the list means something.
        QTest::qWait(300);
        QCOMPARE(played.pliki, QStringList{"l1.wav"});
        const UkladOdpowiedzi before = f.Uklad();
        QCOMPARE(f.panel_odp->y(), f.Pb1->y() + before.ostatniY + 18);
        QStringList offered;
        for (TFreshOnMouse *o : f.odp_)
            offered << o->text();
        // Sorted so that the comparison does not depend on the order in which the options are
        // shown.
        offered.sort();
        QCOMPARE(offered, (QStringList{"A coffee is please.", "A coffee, please.", "Coffee me."}));

        choose(true);
        QVERIFY(f.panel_odp->isHidden());
        QCOMPARE(f.Linie[1].tekst, QStringLiteral("A coffee, please."));
        QTRY_COMPARE_WITH_TIMEOUT(f.Biezaca, 4, 3000);
        QTRY_VERIFY(f.panel_odp->isVisible());
        choose(false);
        QCOMPARE(f.Linie[3].tekst, ZnacznikZlej);
        const UkladOdpowiedzi after = f.Uklad();
        const auto bad = std::count_if(after.elementy.begin(), after.elementy.end(),
                                       [](const auto &e) {
                                           return e.rodzaj == UkladOdpowiedzi::Element::Rodzaj::Zla;
                                       });
        QCOMPARE(bad, 1);

        // The score window comes only once the last line is done. One right answer of two gives 50
        // %.
        QTRY_COMPARE_WITH_TIMEOUT(windows.widziane.size(), 1, 5000);
        QCOMPARE(windows.widziane.first(),
                 QStringLiteral("score: 50 % You scored 1 out of 2 marks in this exercise."));
        QCOMPARE(played.pliki, (QStringList{"l1.wav", "l2.wav", "l4.wav", "l5.wav"}));
        QCOMPARE(Postepy().Postepy[1].Wynik, 50);
        QVERIFY(kurs->install->readBytes("1/stat.t").contains("odpo42"));
        QVERIFY(f.btn_jeszcze_raz->isVisible() && TrybOdtwarzania().isEmpty());

        // A right click on a written line gives its translation.
        const QRect second = f.Uklad().prostokaty[1];
        // The rectangles are measured in the whole dialogue, so the scroll offset is taken off to
        // get a point in Pb1: a centre at y 300 with an offset of 120 is clicked at 180.
        QTest::mouseClick(okno::uchwyt(f.Pb1), Qt::RightButton, {},
                          okno::wOknie(f.Pb1, second.center() - QPoint(0, f.Przesuniecie())));
        QVERIFY(Ekrany().TlumaczenieForm->isVisible());
        QCOMPARE(Ekrany().TlumaczenieForm->Label1->text(), QStringLiteral("Tłumaczenie L2."));

        // Try again starts afresh.
        okno::klikNa(f.btn_jeszcze_raz);
        QVERIFY(f.btn_start->isVisible());
        QCOMPARE(f.Linie[1].tekst, ZnacznikWyboru);
        QCOMPARE(f.Dobre + f.Zle, 0);
    }

    void aChoiceOnTheFirstLineOpensAtOnce()
    {
        start({{"L1", "[WYBIERZ]Hello.#Hellos.#Hell.", true}, {"L2", "Hi.", true}});
        TDialogiOdpowiedziForm &f = form();
        OdtwarzanePliki played;
        okno::klikNa(f.btn_start);
        // Checked without waiting: the panel must open within the click itself. With no line above
        // it, it sits at the very corner of Pb1.
        QVERIFY(f.panel_odp->isVisible());
        QCOMPARE(f.panel_odp->pos(), f.Pb1->pos());
        QTest::qWait(200);
        QVERIFY(played.pliki.isEmpty());
    }

    void aDialogueWithoutChoicesEndsWithNothingScored()
    {
        start({{"L1", "One.", true}, {"L2", "Two.", false}});
        OdpowiedziOkien windows;
        okno::klikNa(form().btn_start);
        QTRY_COMPARE_WITH_TIMEOUT(windows.widziane.size(), 1, 5000);
        // With no choices the total is zero, and the percentage must still come out as 0.
        QCOMPARE(windows.widziane.first(),
                 QStringLiteral("score: 0 % You scored 0 out of 0 marks in this exercise."));
    }
};

QTEST_MAIN(DialogiOdpFormTest)
#include "dialogiodpform_test.moc"
