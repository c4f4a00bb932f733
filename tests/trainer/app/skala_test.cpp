/*
 * Takes the trainer from the login through the main screen and a list into a drill on a real
 * display, and checks at each stage that the picture on the screen has the size the chosen scale
 * asks for. Login, list and drill each wait for the user in turn, so three timers play the
 * learner: they poll for their screen, measure it, and then go on or close it. The flags they set
 * are read by the test at the end.
 */
#include "trainer/app/ekrany.h"
#include "trainer/app/start.h"
#include "trainer/core/ekrany.h"
#include "trainer/core/mainform.h"
#include "trainer/drills/form4.h"
#include "trainer/drills/form50.h"
#include "trainer/drills/przebieg.h"

#include "common/platform/controls.h"
#include "common/platform/display.h"
#include "common/users/logowanie.h"
#include "common/users/uzytkownicy.h"

#include "tests/support/scaled_screen.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/trainer_install.h"

#include <QLabel>
#include <QtTest>

using namespace skalowanie;

class TrainerScaleOnXTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after the test function has returned, also when a failed check ended it early, so
    // screens and user never stay behind.
    void cleanup()
    {
        ZwolnijEkranyTrenera();
        Uzytkownicy() = {};
    }

    // The main screen, the list screen and a drill are drawn at the scale chosen for the
    // display and fill it (at "fit" at least 90 % of its height); the list is opened and the
    // drill started by real clicks where they show.
    void theScreensFillTheDisplayAndAnswerClicksWhereTheyShow()
    {
        const double scale = oczekiwanaSkala();
        const QSize display = rozmiarEkranu();
        QCOMPARE(platform::chosenScale(), scale);
        QCOMPARE(platform::primaryDisplay().size, display);
        const bool fit = qEnvironmentVariable("ORL_TEST_SCALE", "fit") == u"fit";
        // The main height of 600 times the scale must be met within one pixel: scale 1.5 needs 899
        // to 901. With "fit" it must also reach 90 % of the display, at 1024 pixels at least
        // 921.6.
        const auto fills = [&] {
            const int shown = wysokoscPokazanego(obrazEkranu());
            return std::abs(shown - 600 * scale) <= 1 && (!fit || shown >= 0.9 * display.height());
        };

        TempInstall install;
        writeTrainerSystem(install);
        install.writeLines("ini.ini", {"0", "0"});
        install.writeLines("usr.t", {"1=Ola"});
        install.writeLines("1/usr_ini.ini", {"1"});
        install.writeLines("gt_s.txt", {"1=0=Kolory=x=y="});
        install.writeLines("b_sb_orl_umb.txt", {"01 000001 12 red =czerwony=======n=1=",
                                                "01 000002 12 blue =niebieski=======n=1="});
        ScriptedMessages messages;

        QTimer login, list, drill;
        connect(&login, &QTimer::timeout, [] {
            if (TForm9 *w = EkranyTrenera().Form9.made(); w && w->isVisible())
                QTest::keyClick(w, Qt::Key_Return);
        });
        bool listFilled = false, drillFilled = false, drilled = false;
        // Comes round both before and after the drill: the first time it measures the list screen
        // and starts the drill, and once drilled is set it closes the list. While the drill is
        // visible it leaves the list alone.
        connect(&list, &QTimer::timeout, [&] {
            TForm50 *w = EkranyTrenera().Form50.made();
            TForm4 *d = EkranyTrenera().Form4.made();
            if (!w || !w->isVisible() || (d && d->isVisible()) || !QTest::qWaitForWindowExposed(w))
                return;
            if (drilled) {
                w->reject();
                return;
            }
            if (!listFilled) {
                QTest::qWait(100);
                listFilled = fills();
                klikX(w->L_slowka2, w->L_slowka2->rect().center());
            }
        });
        connect(&drill, &QTimer::timeout, [&] {
            TForm4 *w = EkranyTrenera().Form4.made();
            // Position 0 means that no question is up yet, so there is nothing to measure.
            if (!w || !w->isVisible() || Przebieg().PozycjaBiezaca == 0 || drilled ||
                !QTest::qWaitForWindowExposed(w))
                return;
            QTest::qWait(100);
            drillFilled = fills();
            // Set before the key that closes the drill, so that the list timer then closes the
            // list instead of starting another drill.
            drilled = true;
            QTest::keyClick(w, Qt::Key_Escape);
        });
        login.start(20);
        list.start(20);
        drill.start(20);

        // Returns only after the login, which the login timer answers with Return; the timers must
        // therefore be running already.
        QVERIFY(PrzygotujTrenera(install.path(), platform::primaryDisplay()));
        TMain_Form &main = *EkranyTrenera().Main_Form;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTRY_VERIFY(fills());
        main.pb[0]->repaint();
        QVERIFY(klikX(main.pb[0], {20, 5}));
        QTest::qWait(300);
        // A double click on the list opens it, and the list its drill.
        QVERIFY(klikX(main.pb[0], {20, 5}, 2));
        // Keeps the event loop turning, and with it the timers that do the rest of the work.
        QTRY_VERIFY(drilled);
        QVERIFY(listFilled);
        QVERIFY(drillFilled);
        QTRY_VERIFY(!EkranyTrenera().Form50->isVisible());
        QVERIFY(messages.texts().isEmpty());
    }
};

SCALED_QTEST_MAIN(TrainerScaleOnXTest)
#include "skala_test.moc"
