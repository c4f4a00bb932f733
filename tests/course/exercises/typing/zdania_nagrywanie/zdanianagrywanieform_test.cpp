/*
 * Tests the exercise in which the learner records sentences and hears them before the model.
 * init() launches one fixed course of four sentences for each test, and cleanup() stops playback
 * and removes it. A press held on a microphone in nag_ makes a save_N.Wav in the install folder
 * and puts its path in the sentence's wlasne; a click in play_ then uses that path. The tests that
 * record need a sound server and are skipped without one.
 */
#include "course/exercises/typing/zdania_nagrywanie/zdanianagrywanieform.h"
#include "course/hub/hub.h"

#include "common/widgets/mimage.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"
#include "tests/support/held_recording.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <memory>

namespace {

// Looks just at whether the variable is set and not empty; no connection is tried.
bool soundServerRunning()
{
    return !qEnvironmentVariableIsEmpty("PULSE_SERVER");
}

void writeCourse(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeBytes("Gfx/tla/dial_tlo.bmp", testPicture({800, 600}, QColor(230, 230, 210)));
    install.writeLines("cw/kurs.pol", {"1=53=Record the sentences.=Nagraj zdania.="});
    install.writeLines("cw/kurs.kor", {"zdan53", "1=0=0=0=0=4=", "======About me=",
                                       "ZN001=ZN002=ZN003=ZN004=", ""});
    install.writeLines("cw/kurs.uni", {"***", "Speaking ORL", "zdan53="});
    // Each line holds the sentence's id, the name of its model recording and its text.
    install.writeLines("cw/kurs.zdn", {"ZN001 m1=My name is Kasia.=", "ZN002 m2=I'm seventeen.=",
                                       "ZN003 m3=I like music.=", "ZN004 m4=I live in Poznań.="});
    // m3 is left out on purpose: the last test plays row 3 to get the message about a missing
    // file.
    for (int n : {1, 2, 4})
        install.writeBytes(QString("on_cd/Sample/m%1.wav").arg(n), testTone(600));
}

}  // namespace

class ZdaniaNagrywanieFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TZdaniaNagrywanieForm &form() { return *EkranSilnika<TZdaniaNagrywanieForm>(); }
    platform::MediaPlayer &player() { return Ekrany().Form5->MediaPlayer1; }
    QPoint centre(QWidget *w) { return okno::wOknie(w, w->rect().center()); }
    // Press, wait and release on the middle of the control. qWait() keeps events running, so the
    // screen can record in the meantime.
    void hold(QWidget *control, int ms)
    {
        // The events are sent to the window and not to the control, so centre() gives the point in
        // window coordinates.
        QWindow *window = okno::uchwyt(control);
        QTest::mousePress(window, Qt::LeftButton, {}, centre(control));
        QTest::qWait(ms);
        QTest::mouseRelease(window, Qt::LeftButton, {}, centre(control));
    }

private Q_SLOTS:
    void init()
    {
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(writeCourse);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void cleanup()
    {
        ZatrzymajOdtwarzanie();
        kurs.reset();
    }

    void fourSentencesShowFourRows()
    {
        TZdaniaNagrywanieForm &f = form();
        QCOMPARE(f.Zdania.size(), 4);
        // Goes over the rows the screen has, not just the sentences: those from the fifth on must
        // be hidden.
        for (int i = 0; i < MaksZdanNagrywania; ++i) {
            QCOMPARE(f.nag_[size_t(i)]->isVisible(), i < 4);
            QCOMPARE(f.play_[size_t(i)]->isVisible(), i < 4);
        }
        // The rows line up with their sentences, 20 pixels apart.
        QCOMPARE(f.nag_[1]->y() - f.nag_[0]->y(), WierszZdania);
        QCOMPARE(f.Zdania[3].tekst, QStringLiteral("I live in Poznań."));
    }

    void aHeldRecordingPlaysBeforeTheModelAndAShortPressKeepsIt()
    {
        if (!soundServerRunning())
            QSKIP("no sound server: run the tests through ./run test");
        TZdaniaNagrywanieForm &f = form();
        // Set up before the first press, so that a message window opened by any of the presses is
        // seen in widziane.
        OdpowiedziOkien windows;
        // Index 1 is the second row, and the file is numbered from 1, hence save_2.Wav.
        hold(f.nag_[1], 900);
        const QString saved = kurs->install->path() + "save_2.Wav";
        QVERIFY(QFile::exists(saved));
        QCOMPARE(f.Zdania[1].wlasne, saved);
        QVERIFY(windows.widziane.isEmpty());
        // A player of its own, so that measuring does not touch the exercise's player, which is
        // checked below.
        platform::MediaPlayer measure;
        QVERIFY(measure.open(saved));
        const qint64 length = measure.length();
        measure.close();
        // 900 ms held and about 300 ms recorded after the release make some 1200; the upper limit
        // leaves room for a slow machine.
        QVERIFY2(length >= 900 && length <= 2000, qPrintable(QString::number(length)));

        // The learner's version to its end, then the model.
        QElapsedTimer clock;
        // Started before the click, which is expected to return when the learner's version has
        // ended and the model has begun. The time taken must therefore cover the recording, less
        // 100 ms of tolerance.
        clock.start();
        okno::klikNa(f.play_[1]);
        QVERIFY2(clock.elapsed() >= length - 100, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(player().isPlaying());
        QVERIFY(player().fileName().endsWith("Sample/m2.wav"));
        ZatrzymajOdtwarzanie();

        // Too short: the message, and the recording before it stays.
        const QByteArray before = [&] {
            // The file is local to the lambda and so closed again before the next recording
            // begins.
            QFile file(saved);
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        hold(f.nag_[1], 30);
        // Waited for, as the message may come some time after the release.
        QTRY_COMPARE(windows.widziane,
                     QStringList{"info: Keep pressing the left mouse button while recording!"});
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are compared, since a file that was overwritten would exist just the same.
        QCOMPARE(file.readAll(), before);
        QCOMPARE(f.Zdania[1].wlasne, saved);
        // A refused take must leave no file of its own beside the kept one.
        QVERIFY(!QFile::exists(kurs->install->path() + "save_2_nowe.Wav"));
    }

    // The file holds the time the microphone was held and the 300 ms the screen goes on
    // recording after the release; a tap is refused.
    // From the keyboard Space or Enter held on the microphone Tab is on records the same way, the
    // key's repeat neither stopping nor restarting it.
    void aSentenceIsRecordedForAsLongAsTheMicrophoneIsHeld_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("klawisz");  // 0: the mouse
        QTest::newRow("a tap") << 100 << 0;
        // Just above the 300 ms at which the test below stops expecting a refusal.
        QTest::newRow("0.35 s") << 350 << 0;
        QTest::newRow("1 s") << 1000 << 0;
        QTest::newRow("2.5 s") << 2500 << 0;
        QTest::newRow("Space tapped") << 100 << int(Qt::Key_Space);
        QTest::newRow("Space held 1 s") << 1000 << int(Qt::Key_Space);
        QTest::newRow("Enter held 2.5 s") << 2500 << int(Qt::Key_Return);
    }
    void aSentenceIsRecordedForAsLongAsTheMicrophoneIsHeld()
    {
        if (!soundServerRunning())
            QSKIP("no sound server: run the tests through ./run test");
        QFETCH(int, ms);
        QFETCH(int, klawisz);
        TZdaniaNagrywanieForm &f = form();
        OdpowiedziOkien windows;
        if (klawisz) {
            // At most 40 presses, so a microphone Tab never reaches fails the check below and does
            // not hang the test.
            for (int k = 0; k < 40 && !f.nag_[2]->hasFocus(); ++k)
                okno::klawisz(&f, Qt::Key_Tab);
            QVERIFY(f.nag_[2]->hasFocus());
            // The spoken name counts rows from 1 and includes the sentence, so index 2 is "zdanie
            // 3".
            QCOMPARE(QAccessible::queryAccessibleInterface(f.nag_[2])->text(QAccessible::Name),
                     QStringLiteral("Nagraj zdanie 3: I like music. (przytrzymaj)"));
        }
        // The length of the file is later judged by the hold returned here, not by the ms asked
        // for.
        const Przytrzymanie held = klawisz ? przytrzymajKlawisz(&f, Qt::Key(klawisz), ms)
                                           : przytrzymaj(f.nag_[2], ms);
        // After the release the button must show the idle microphone again, for a refused tap too.
        QCOMPARE(f.nag_[2]->picture(), f.img_mikrofon.toImage());
        const QString saved = kurs->install->path() + "save_3.Wav";
        // Of the rows above, those with 100 ms end here: a message, no file and an empty wlasne.
        if (ms < 300) {
            QTRY_COMPARE(windows.widziane,
                         QStringList{"info: Keep pressing the left mouse button while recording!"});
            QVERIFY(!QFile::exists(saved));
            QVERIFY(f.Zdania[2].wlasne.isEmpty());
            return;
        }
        QString measured;
        // 300 is the time recorded after the release, so a hold of 1000 ms should give a file of
        // about 1300.
        QVERIFY2(trwaJakPrzytrzymanie(dlugoscNagraniaMs(saved), held, 300, &measured),
                 qPrintable(measured));
        QVERIFY(windows.widziane.isEmpty());
        QCOMPARE(f.Zdania[2].wlasne, saved);
    }

    // Needs no microphone, so it is not skipped: what counts is the file the player was given.
    void withoutARecordingOnlyTheModelPlaysAndAMissingOneIsNamed()
    {
        TZdaniaNagrywanieForm &f = form();
        okno::klikNa(f.play_[0]);
        QVERIFY(player().fileName().endsWith("Sample/m1.wav"));
        ZatrzymajOdtwarzanie();
        // Row 3 has neither a learner's version nor a model file, and the message gives the full
        // path of the model.
        okno::klikNa(f.play_[2]);
        QCOMPARE(
            kurs->messages->texts(),
            QStringList{"Nie znaleziono pliku: " + kurs->install->path() + "on_cd/Sample/m3.wav"});
    }
};

QTEST_MAIN(ZdaniaNagrywanieFormTest)
#include "zdanianagrywanieform_test.moc"
