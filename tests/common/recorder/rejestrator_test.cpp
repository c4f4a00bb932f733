/*
 * Drives RejestratorGlosu through real recordings: start, wait, then stop and save or abort,
 * checking the returned outcome, the recorder's state and the file on disk. Each test makes its
 * own temporary folder and recorder, so nothing carries over between them. Three tests need a
 * working sound server and the last one a PULSE_SERVER value where none answers, so they belong to
 * separate runs.
 */
#include "common/recorder/rejestrator.h"

#include "common/platform/mediaplayer.h"

#include "tests/support/held_recording.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

// The tests record from the private sound server ./run test starts; without it (a test run by
// hand) there is nothing to record from.
bool soundServerRunning()
{
    // Looks only at the variable, unset counting as empty; no connection is tried.
    return !qEnvironmentVariableIsEmpty("PULSE_SERVER");
}

}  // namespace

class RecorderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void holdingForASecondSavesASecondOfSound()
    {
        if (!soundServerRunning())
            QSKIP("no sound server: run the tests through ./run test");
        TempInstall install;
        int released = 0;
        // Closing the player takes its time; the recording has ended before.
        RejestratorGlosu recorder({}, [&] {
            ++released;
            // If recording went on during this wait, the file would last about 1500 ms and fail
            // the length check below.
            QTest::qWait(500);
        });
        QElapsedTimer clock;
        clock.start();
        recorder.RozpocznijNagrywanie();
        // Sound may begin at any moment inside the start call, so the expected length is a range.
        // If the call returns at 40 ms and the stop is read at 1045 ms, the file may last from
        // 1005 to 1045 ms.
        const double started = double(clock.nsecsElapsed()) / 1e6;
        QVERIFY(recorder.Nagrywa());
        QVERIFY2(recorder.OstatniBlad().isEmpty(), qPrintable(recorder.OstatniBlad()));
        QTest::qWait(1000);
        const double stopped = double(clock.nsecsElapsed()) / 1e6;
        // The path goes in without an extension; the file appears with ".Wav", whose capital
        // letter matters where file names are case-sensitive.
        QCOMPARE(recorder.ZatrzymajIZapisz(install.path() + "save_3"),
                 RejestratorGlosu::Zapis::Zapisano);
        QVERIFY(!recorder.Nagrywa());
        QCOMPARE(released, 1);  // the player was closed before the save

        QString measured;
        QVERIFY2(trwaJakPrzytrzymanie(dlugoscNagraniaMs(install.path() + "save_3.Wav"),
                                      {stopped - started, stopped}, 0, &measured),
                 qPrintable(measured));
        // A second stop has nothing to save.
        QCOMPARE(recorder.ZatrzymajIZapisz(install.path() + "again"),
                 RejestratorGlosu::Zapis::NieNagrywa);
        QVERIFY(!QFile::exists(install.path() + "again.Wav"));
    }

    void anAbortedRecordingLeavesNothingToSave()
    {
        if (!soundServerRunning())
            QSKIP("no sound server: run the tests through ./run test");
        TempInstall install;
        RejestratorGlosu recorder({}, {});
        recorder.RozpocznijNagrywanie();
        QTest::qWait(300);
        recorder.Przerwij();
        QVERIFY(!recorder.Nagrywa());
        QCOMPARE(recorder.ZatrzymajIZapisz(install.path() + "save_1"),
                 RejestratorGlosu::Zapis::NieNagrywa);
        QVERIFY(!QFile::exists(install.path() + "save_1.Wav"));
    }

    void theTrainersRecorderIgnoresASecondStart()
    {
        if (!soundServerRunning())
            QSKIP("no sound server: run the tests through ./run test");
        TempInstall install;
        ScriptedMessages messages;
        RejestratorGlosu recorder({true, true}, {});
        recorder.RozpocznijNagrywanie();
        QTest::qWait(400);
        recorder.RozpocznijNagrywanie();  // still the first recording
        QTest::qWait(400);
        QCOMPARE(recorder.ZatrzymajIZapisz(install.path() + "tmp1"),
                 RejestratorGlosu::Zapis::Zapisano);
        platform::MediaPlayer player;
        QVERIFY(player.open(install.path() + "tmp1.Wav"));
        // The two waits add up to 800 ms. A second start that began afresh would leave about 400
        // ms, so 600 tells the two apart.
        QVERIFY2(player.length() >= 600, qPrintable(QString::number(player.length())));
        QVERIFY(messages.texts().isEmpty());
    }

    // Run with PULSE_SERVER naming a server that is not there (see CMakeLists.txt).
    void withoutASoundServerTheErrorIsReportedAndNoFileWritten()
    {
        if (qEnvironmentVariable("PULSE_SERVER") != u"unix:/nonexistent/orl-no-server")
            QSKIP("runs in the test without a sound server");
        TempInstall install;
        ScriptedMessages messages;
        RejestratorGlosu recorder({true, true}, {});
        recorder.RozpocznijNagrywanie();
        QTest::qWait(200);
        // A start that failed is told apart from no start at all: the stop answers Blad here, not
        // NieNagrywa.
        QCOMPARE(recorder.ZatrzymajIZapisz(install.path() + "tmp1"), RejestratorGlosu::Zapis::Blad);
        QVERIFY(!QFile::exists(install.path() + "tmp1.Wav"));
        // One message for the start and stop together: the failure is shown once, and the same
        // text stays readable through OstatniBlad.
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY2(messages.texts()[0].endsWith(" Open"), qPrintable(messages.texts()[0]));
        QCOMPARE(recorder.OstatniBlad(), messages.texts()[0]);
    }
};

QTEST_MAIN(RecorderTest)
#include "rejestrator_test.moc"
