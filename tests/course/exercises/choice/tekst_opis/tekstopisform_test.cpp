#include "course/exercises/choice/tekst_opis/tekstopisform.h"

#include "common/platform/controls.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QtTest>

#include <memory>

namespace {

// Forty lines of a task with its markup: more than the description panel holds.
QStringList longTask()
{
    QStringList lines{"<B>Your task</B> <BR> <I>Read</I> the letter. <BR>"};
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("[TAB=20] Point %1 of the task. <BR>").arg(i);
    lines << "<B>The end.</B>";
    return lines;
}

// The exercises: 1 the long task with its reading text behind the button and a recording as
// its sample; 2 a "NULL" description with the reading text at once and no sample; 3 a task of
// more words than the panel keeps; 4 and 5 a film and a picture as samples.
void writeCourse(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeBytes("Gfx/tla/dial_tlo.bmp", testPicture({800, 600}, Qt::white));
    install.writeBytes("Gfx/ikonki/strzalka_gora.bmp", testPicture({20, 20}, Qt::darkGray));
    install.writeBytes("Gfx/ikonki/strzalka_dol.bmp", testPicture({20, 20}, Qt::darkGray));
    install.writeLines("cw/kurs.pol", {"1=48=Read the task.=Przeczytaj zadanie.="});
    QStringList tooLong{"***3"};
    for (int i = 0; i < 201; ++i)
        tooLong << "one two three four five";
    install.writeLines("cw/kurs.fre",
                       QStringList{"***1"} + longTask() + QStringList{"***2", "null"} + tooLong);
    QStringList reading;
    for (int i = 1; i <= 60; ++i)
        reading << QStringLiteral("Reading line %1. <BR>").arg(i);
    install.writeLines("cw/Dane/tekst.txt", reading);
    install.writeLines("cw/kurs.kor", {"opis48",
                                       "1=0=0=0=0=2=",
                                       "sample.wav===tekst.txt===Task=",
                                       "1=",
                                       "",
                                       "opia48",
                                       "1=1=0=0=0=4=",
                                       "===tekst.txt===Nothing=",
                                       "2=",
                                       "",
                                       "opib48",
                                       "1=1=0=0=0=1=",
                                       "======Long=",
                                       "3=",
                                       "",
                                       "opic48",
                                       "1=1=0=0=0=3=",
                                       "======Film=",
                                       "2=",
                                       "",
                                       "opid48",
                                       "1=1=0=0=0=4=",
                                       "======None=",
                                       "2=",
                                       ""});
    install.writeLines("cw/kurs.uni", {"***", "Reading ORL", "opis48="});
}

// How many dark pixels a part of the screen shows.
int darkPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}

}  // namespace

class TekstOpisFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TTekstOpisForm &form() { return *EkranSilnika<TTekstOpisForm>(); }
    // What the screen shows where a control stands.
    QImage shown(QWidget *control)
    {
        return form().grab(control->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    void start()
    {
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(writeCourse);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }

private Q_SLOTS:
    void cleanup() { kurs.reset(); }

    void theDescriptionScrollsLineByLineToItsEndsByTheArrows()
    {
        start();
        TTekstOpisForm &f = form();
        QCOMPARE(f.DXRamka->geometry(), QRect(20, 104, 341, 429));
        QTRY_VERIFY(f.btn_dn->isVisible());
        QVERIFY(f.btn_up->isHidden());
        QCOMPARE(f.btn_up->pos(), QPoint(371, 104));
        QCOMPARE(f.btn_dn->geometry().bottom(), f.DXRamka->geometry().bottom());
        const QImage top = shown(f.DXRamka);
        // The first line stands one line below the panel's top.
        QCOMPARE(darkPixels(top.copy(0, 0, 341, 17)), 0);
        QVERIFY(darkPixels(top.copy(0, 17, 341, 17)) > 20);
        // Whole lines only: the line that the bottom edge would cut is left for the arrow.
        QVERIFY(darkPixels(top.copy(0, 408, 341, 17)) > 20);
        QCOMPARE(darkPixels(top.copy(0, 425, 341, 4)), 0);

        int clicks = 0;
        QImage before = top;
        while (f.btn_dn->isVisible() && clicks < 100) {
            okno::klikNa(f.btn_dn);
            ++clicks;
            QVERIFY(f.btn_up->isVisible());
            const QImage now = shown(f.DXRamka);
            QVERIFY(now != before);
            before = now;
        }
        // 44 lines of 17 pixels, the first one empty, in a panel of 429: 19 steps bring the
        // last one in.
        QCOMPARE(clicks, 19);
        QCOMPARE(f.Przewiniecie, f.MaksPrzewiniecie);
        // At the end the last line stands whole at the bottom.
        const QImage end = shown(f.DXRamka);
        QVERIFY(darkPixels(end.copy(0, 429 - 17, 341, 17)) > 20);
        // The hidden arrow's place takes no more clicks.
        okno::klik(&f, QPoint(f.btn_dn->geometry().center()));
        QCOMPARE(f.Przewiniecie, clicks);

        while (f.btn_up->isVisible() && clicks > -100) {
            okno::klikNa(f.btn_up);
            --clicks;
            QVERIFY(f.btn_dn->isVisible());
        }
        QCOMPARE(clicks, 0);
        QCOMPARE(f.Przewiniecie, 0);
        QCOMPARE(shown(f.DXRamka), top);
        QVERIFY(kurs->messages->texts().isEmpty());
    }

    void theReadingTextBehindTheButtonShowsOnAClick()
    {
        start();
        TTekstOpisForm &f = form();
        QVERIFY(f.pb_tekst->isHidden());
        QVERIFY(f.btn_up2->isHidden() && f.btn_dn2->isHidden());
        QVERIFY(f.btn_showtext->isVisible());
        // The button stands in the middle of the empty panel.
        QVERIFY(f.pb_tekst->geometry().contains(f.btn_showtext->geometry()));
        QCOMPARE(darkPixels(shown(f.pb_tekst).copy(0, 0, f.pb_tekst->width(), 150)), 0);

        okno::klikNa(f.btn_showtext);
        QVERIFY(f.btn_showtext->isHidden());
        QVERIFY(f.pb_tekst->isVisible());
        // Its first paint decides its arrows: sixty lines do not fit.
        QTRY_VERIFY(f.btn_dn2->isVisible());
        QVERIFY(darkPixels(shown(f.pb_tekst)) > 100);
        okno::klikNa(f.btn_dn2);
        QCOMPARE(Teksty().PrzewinTekstu, 1);
        QVERIFY(f.btn_up2->isVisible());
    }

    void aNullDescriptionIsEmptyAndTheReadingTextMayShowAtOnce()
    {
        start();
        TTekstOpisForm &f = form();
        QTRY_VERIFY(f.btn_dn->isVisible());
        okno::klikNa(f.btn_dn);
        QVERIFY(UruchomCwiczenie(2));
        QTRY_VERIFY(f.btn_dn->isHidden());
        QVERIFY(f.btn_up->isHidden());
        QCOMPARE(f.Przewiniecie, 0);
        QVERIFY(f.Slowa.isEmpty());
        QCOMPARE(darkPixels(shown(f.DXRamka)), 0);
        QVERIFY(f.pb_tekst->isVisible());
        QVERIFY(f.btn_showtext->isHidden());
        QTRY_VERIFY(darkPixels(shown(f.pb_tekst)) > 100);
    }

    void theSampleButtonShowsUnlessTheExerciseHasNoSample()
    {
        start();
        TTekstOpisForm &f = form();
        // The exercise, and whether its sample button shows (modes 2, 4, 3, 4).
        const std::pair<int, bool> cases[] = {{1, true}, {2, false}, {4, true}, {5, false}};
        for (auto [exercise, shows] : cases) {
            QVERIFY(UruchomCwiczenie(exercise));
            QCOMPARE(f.btn_play->isVisible(), shows);
        }
        QVERIFY(kurs->messages->texts().isEmpty());
    }

    void wordsBeyondTheCapacityAreLeftOutWithOneMessage()
    {
        start();
        TTekstOpisForm &f = form();
        QVERIFY(UruchomCwiczenie(3));
        QCOMPARE(f.Slowa.size(), MaksSlowOpisu);
        QCOMPARE(kurs->messages->texts(),
                 QStringList{"Ćwiczenie opib48: opis ma więcej niż 1000 wyrazów; pominięto: 5."});
        QVERIFY(f.btn_play->isVisible());
    }
};

QTEST_MAIN(TekstOpisFormTest)
#include "tekstopisform_test.moc"
