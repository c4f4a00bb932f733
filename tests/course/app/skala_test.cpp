#include "course/app/ekrany.h"
#include "course/app/start.h"
#include "course/exercises/choice/mc/mcform.h"
#include "course/exercises/ekrany_silnikow.h"
#include "course/launcher/uruchamianie.h"
#include "course/menus/ekrany.h"
#include "course/menus/mainform.h"
#include "course/menus/startform.h"

#include "common/platform/controls.h"
#include "common/platform/display.h"
#include "common/users/logowanie.h"
#include "common/users/uzytkownicy.h"

#include "tests/support/course_install.h"
#include "tests/support/scaled_screen.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QtTest>

namespace {

using namespace skalowanie;

// A course of one multiple-choice exercise, with a start screen whose picture has a double-size
// copy: one grey at the screens' size, a fine check of two greys at twice it.
void writeCourse(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeBytes("Gfx/tla/mc_tlo.bmp", testPicture({800, 600}, QColor(230, 236, 244)));
    install.writeBytes("Gfx/znaczki/zaznaczony.bmp", testPicture({17, 16}, Qt::black));
    install.writeBytes("Gfx/znaczki/pusty.bmp", testPicture({17, 16}, Qt::white));
    install.writeBytes("Gfx/znaczki/wykrzyknik.bmp", testPicture({15, 15}, Qt::red));
    install.writeBytes("Gfx/tla/main_glowny.bmp", testPicture({800, 600}, QColor(128, 128, 128)));
    QImage check(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < check.height(); ++y)
        for (int x = 0; x < check.width(); ++x)
            check.setPixel(x, y, (x + y) % 2 ? qRgb(100, 100, 100) : qRgb(160, 160, 160));
    install.writeBytes("Gfx/tla/main_glowny@2x.bmp", testImageBytes(check));
    install.writeLines("usr.t", {"1=Anna"});
    QStringList uni;
    for (int section = 1; section <= 20; ++section)
        uni << "***" << QString("Section %1").arg(section) << (section == 1 ? "ab0115=" : "");
    install.writeLines("cw/kurs.uni", uni);
    install.writeLines("cw/kurs.kor", {"ab0115", "1=", "======Trip=", "MC001=", ""});
    install.writeLines("cw/kurs.pol", {"1=0=Choose the right answer.=Wybierz odpowiedź.="});
    install.writeLines("cw/kurs.rmc", {"MC001 Anna went=T_on foot.=by bus.=#"});
    install.writeLines("slowka.txt", {});
    for (const char *ext : {"rtf", "rdf", "rdd", "ust", "wpt", "zdn", "pod", "bad", "krz", "zd1",
                            "zd2", "add", "dia", "roz", "pre"})
        install.writeLines(QStringLiteral("cw/kurs.") + ext, {});
}

}  // namespace

class ScaleOnXTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        ZwolnijEkrany();
        Uzytkownicy() = {};
    }

    // The login, the start screen and an exercise are drawn at the scale chosen for the display:
    // the 800x600 screens fill it (at "fit" at least 90 % of its height), a real click where
    // the start screen's level button shows opens the paper menu, and the start screen's
    // picture is drawn from its double-size copy.
    void theScreensFillTheDisplayAndAnswerClicksWhereTheyShow()
    {
        const double scale = oczekiwanaSkala();
        const QSize display = rozmiarEkranu();
        QCOMPARE(platform::chosenScale(), scale);
        QCOMPARE(platform::primaryDisplay().size, display);
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(std::abs(screen->devicePixelRatio() - scale) < 1e-6);

        TempInstall install;
        writeCourse(install);
        ScriptedMessages messages;
        int loginShown = 0, loginHeight = 0;
        QTimer login;
        connect(&login, &QTimer::timeout, [&] {
            TForm9 *w = Ekrany().Form9.made();
            if (!w || !w->isVisible() || !QTest::qWaitForWindowExposed(w))
                return;
            login.stop();
            QTest::qWait(100);
            loginShown = wysokoscPokazanego(obrazEkranu());
            loginHeight = w->height();
            QTest::keyClick(w, Qt::Key_Return);
        });
        login.start(20);
        QVERIFY(PrzygotujProgram(platform::primaryDisplay()));
        QCOMPARE(messages.texts(), QStringList{});
        // The login window at the same scale as the screens.
        QVERIFY2(std::abs(loginShown - loginHeight * scale) <= 2,
                 qPrintable(QString("%1 shown of %2").arg(loginShown).arg(loginHeight)));

        TStartForm &start = *Ekrany().StartForm;
        platform::centreOnScreen(start);
        start.show();
        QVERIFY(QTest::qWaitForWindowExposed(&start));
        QCOMPARE(start.size(), QSize(800, 600));
        QTRY_VERIFY(std::abs(wysokoscPokazanego(obrazEkranu()) - 600 * scale) <= 1);
        if (qEnvironmentVariable("ORL_TEST_SCALE", "fit") == u"fit")
            QVERIFY(wysokoscPokazanego(obrazEkranu()) >= 0.9 * display.height());

        // The double-size copy is the one drawn; at a scale of 2 the screen shows its every
        // pixel.
        QCOMPARE(start.img_tlo->picture().devicePixelRatio(), 2.0);
        if (scale == 2.0) {
            const QImage shown = obrazEkranu();
            const QPoint at = naEkranie(start.img_tlo, {300, 40});
            QCOMPARE(shown.pixelColor(at).red() + shown.pixelColor(at + QPoint(1, 0)).red(), 260);
            QVERIFY(shown.pixelColor(at) != shown.pixelColor(at + QPoint(1, 0)));
        }

        // A real click at the scaled place of the ORL button.
        start.activateWindow();
        QVERIFY(klikX(start.btn_orl, start.btn_orl->rect().center()));
        QTRY_VERIFY(Ekrany().MainForm.made() && Ekrany().MainForm.made()->isVisible());

        // An exercise fills the display as the screens do.
        QVERIFY(UruchomCwiczenie(1));
        TC_MC_Form &exercise = *EkranSilnika<TC_MC_Form>();
        QVERIFY(QTest::qWaitForWindowExposed(&exercise));
        QTRY_VERIFY(std::abs(wysokoscPokazanego(obrazEkranu()) - 600 * scale) <= 1);
        QVERIFY(!messages.texts().size());
    }
};

SCALED_QTEST_MAIN(ScaleOnXTest)
#include "skala_test.moc"
