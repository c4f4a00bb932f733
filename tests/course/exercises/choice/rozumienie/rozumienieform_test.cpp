/*
 * Runs the picture-choice listening screen inside a small course written to a temporary install,
 * and checks it through real clicks and the pixels it shows. Each test starts its own course,
 * takes the form from the running engine and finds pictures by their flat colours, because their
 * places on the screen need not follow the order in the course file. One test walks through both
 * items to the closing of the screen; the other compares the geometry of an answered item with the
 * panels of the background.
 */
#include "course/exercises/choice/rozumienie/rozumienieform.h"
#include "course/hub/hub.h"

#include "common/platform/controls.h"
#include "common/platform/random.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QFrame>
#include <QtTest>

#include <memory>

namespace {

const QColor right(20, 160, 20), wrongA(160, 20, 20), wrongB(20, 20, 160);

void writeCourse(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeBytes("Gfx/tla/Rozum_tlo.bmp", testPicture({800, 600}, QColor(230, 230, 210)));
    install.writeLines("cw/kurs.pol", {"1=11=Listen and choose.=Posłuchaj i wybierz.="});
    install.writeLines("cw/kurs.kor", {"rozu11", "1=", "=====Note.=Pictures=", "RZ1=RZ2=", ""});
    install.writeLines("cw/kurs.uni", {"***", "Listening ORL", "rozu11="});
    // The first of the three picture names is the right answer, so cat and rain get the right
    // colour below. RZ2 names a picture and a sound that are never written, which sets up the
    // fallback cases.
    install.writeLines("cw/kurs.roz", {"RZ1=rz1=Kot śpi.=The cat sleeps.=cat=dog=cow=",
                                       "RZ2=rz2=Pada.=It rains.=rain=sun=missing="});
    for (auto [name, colour] : {std::pair{"cat", right}, {"dog", wrongA}, {"cow", wrongB},
                               {"rain", right}, {"sun", wrongA}})
        install.writeBytes(QString("Rozumienia_gfx/%1.bmp").arg(name), testPicture({100, 100}, colour));
    // The blue part depends on the place (40, 80, 120), so a placeholder shown at the wrong place
    // fails the comparison.
    for (int n = 1; n <= 3; ++n)
        install.writeBytes(QString("Rozumienia_gfx/tmp_%1.bmp").arg(n),
                           testPicture({100, 100}, QColor(200, 200, 40 * n)));
    install.writeBytes("rozumienia_wav/rz1.wav", testTone(300));
}

}  // namespace

class RozumienieFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TRozumienieForm &form() { return *EkranSilnika<TRozumienieForm>(); }
    // The colour in the middle of picture n.
    QColor shown(int n) { return form().img_[size_t(n - 1)]->grab().toImage().pixelColor(92, 105); }
    // Compares colours exactly, which works because the pictures are flat. Places count from 1; 0
    // means that no picture matches and must not be used to index img_.
    int pictureOf(const QColor &colour)
    {
        for (int n = 1; n <= 3; ++n)
            if (shown(n) == colour)
                return n;
        return 0;
    }

private Q_SLOTS:
    void init()
    {
        // Seeding comes before the course starts, so that the random choices made during the start
        // repeat from run to run.
        platform::seedRandom(2);
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(writeCourse);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void cleanup()
    {
        // Playback is stopped while the course still exists, before the reset destroys it.
        ZatrzymajOdtwarzanie();
        kurs.reset();
    }

    void aWrongPictureIsFramedRedForAMomentAndTheRightOneGreen()
    {
        TRozumienieForm &f = form();
        QTRY_VERIFY(Ekrany().Form5->MediaPlayer1.fileName().endsWith("rozumienia_wav/rz1.wav"));
        const int rightPicture = pictureOf(right);
        QCOMPARE(rightPicture, f.Zadania[0].prawidlowy);
        // Either wrong picture will do: place 2 when the right one is at 1, otherwise place 1.
        const int wrongPicture = rightPicture == 1 ? 2 : 1;
        QVERIFY(f.lbl_polskie->isHidden() && f.btn_next->isHidden());

        // The red frame is gone again by the time the click returns, so a timer samples it every
        // 20 ms while the click is being handled. The flag is declared before the timer and
        // therefore outlives it.
        bool redSeen = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] { redSeen = redSeen || f.Shape2->isVisible(); });
        watch.start(20);
        okno::klikNa(f.img_[size_t(wrongPicture - 1)]);
        QVERIFY(redSeen);
        QVERIFY(f.Shape2->isHidden());
        QVERIFY(f.Shape1->isVisible());
        QCOMPARE(f.Shape1->geometry().center(), f.img_[size_t(rightPicture - 1)]->geometry().center());
        QCOMPARE(f.lbl_angielskie2->text(), QStringLiteral("The cat sleeps."));
        QVERIFY(f.lbl_polskie->isVisible() && f.btn_next->isVisible());
        // Answered: another click changes nothing.
        okno::klikNa(f.img_[size_t(rightPicture - 1)]);
        QVERIFY(f.Shape2->isHidden());

        // The next item: its missing picture shows the placeholder of its place; its missing
        // sound only beeps.
        okno::klikNa(f.btn_next);
        QCOMPARE(f.Biezace, 2);
        QVERIFY(f.btn_next->isHidden());
        QVERIFY(f.Shape1->isHidden());
        const auto &names = f.Zadania[1].obrazki;
        // Turns the index into a place counted from 1: found at index 2, the name gives place 3
        // and the placeholder colour (200, 200, 120).
        const int missing = int(std::find(names.begin(), names.end(), "missing") - names.begin()) + 1;
        QCOMPARE(shown(missing), QColor(200, 200, 40 * missing));
        okno::klikNa(f.img_[size_t(pictureOf(right) - 1)]);
        QVERIFY(f.Shape1->isVisible());
        QVERIFY(f.Shape2->isHidden());
        // After the last item the screen closes, with no score window.
        okno::klikNa(f.btn_next);
        QVERIFY(!f.isVisible());
        QVERIFY(kurs->messages->texts().isEmpty());
    }

    // The background's panels hold what the screen shows on them, once an item is answered:
    // every picture with the frame it gets and both sentences on the first, "Następne" on the
    // second; the instruction above and the comment line below stay off both.
    void everyPartStandsOnItsPanelOfTheBackground()
    {
        TRozumienieForm &f = form();
        okno::klikNa(f.img_[size_t(f.Zadania[0].prawidlowy - 1)]);
        QVERIFY(f.Shape1->isVisible() && f.lbl_polskie->isVisible() && f.btn_next->isVisible());
        const QRect pictures = uklad_rozumienia::panelObrazkow;
        const QRect side = uklad_rozumienia::panelDalej;
        for (platform::Picture *picture : f.img_) {
            // Only the right picture gets the real frame, so a rectangle of the same size is
            // centred on each picture in turn to cover every possible answer.
            QRect frame(QPoint(), f.Shape1->size());
            frame.moveCenter(picture->geometry().center());
            QVERIFY2(pictures.contains(frame), qPrintable(picture->objectName()));
        }
        QVERIFY(pictures.contains(f.Shape1->geometry()));
        QVERIFY(pictures.contains(f.lbl_angielskie2->geometry()));
        QVERIFY(pictures.contains(f.lbl_polskie->geometry()));
        QVERIFY(side.contains(f.btn_next->geometry()));
        QVERIFY(!pictures.intersects(side));
        // The casts give the braced list a single element type, which the loop needs to deduce it.
        for (QWidget *off : {static_cast<QWidget *>(f.lbl_polecenie), static_cast<QWidget *>(f.lbl_komentarz)})
            QVERIFY2(!off->geometry().intersects(pictures) && !off->geometry().intersects(side),
                     qPrintable(off->objectName()));
    }
};

QTEST_MAIN(RozumienieFormTest)
#include "rozumienieform_test.moc"
