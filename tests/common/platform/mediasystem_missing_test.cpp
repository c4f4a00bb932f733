#include "common/platform/mediaplayer.h"
#include "common/platform/mediasystem.h"
#include "common/recorder/rejestrator.h"

#include "tests/support/loaded_libraries.h"
#include "tests/support/media_fixtures.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QtTest>

// A program whose media plug-in is missing tells the learner once and goes on without sound,
// films or recording; every sound asked for fails with the reason.
class MediaSystemMissingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        qputenv("ORL_MEDIA_PLUGIN", QFile::encodeName(m_nowhere.path() + "/orl_media.so"));
    }

    void withoutThePluginTheLearnerIsToldOnceAndNothingPlays()
    {
        TempInstall install;
        install.writeBytes("tone.wav", testTone(300));
        ScriptedMessages messages;

        platform::MediaPlayer player;
        QVERIFY(!player.open(install.path() + "tone.wav"));
        QVERIFY(!player.isOpen());
        QVERIFY(platform::mediaSystemReady());
        const QString reason = platform::mediaSystemError();
        QVERIFY(reason.contains("orl_media.so"));
        QCOMPARE(player.errorText(), reason);
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().first().startsWith(
            "Dźwięk, filmy i nagrywanie są niedostępne: nie można wczytać modułu multimediów."));
        QVERIFY(messages.texts().first().contains(reason));

        // Nothing more is shown for the next sound, and playing what is not open does nothing.
        messages.clear();
        QVERIFY(!player.open(install.path() + "tone.wav"));
        player.play();
        QVERIFY(!player.isPlaying());
        QVERIFY(messages.texts().isEmpty());

        // The microphone fails the same way, with its step, and no file is written.
        RejestratorGlosu recorder({}, {});
        recorder.RozpocznijNagrywanie();
        QCOMPARE(recorder.OstatniBlad(), reason + " Open");
        QCOMPARE(recorder.ZatrzymajIZapisz(install.path() + "save_1"),
                 RejestratorGlosu::Zapis::Blad);
        QVERIFY(!QFile::exists(install.path() + "save_1.Wav"));
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(!libraryLoaded("libQt6Multimedia"));
    }

private:
    QTemporaryDir m_nowhere;
};

QTEST_MAIN(MediaSystemMissingTest)
#include "mediasystem_missing_test.moc"
