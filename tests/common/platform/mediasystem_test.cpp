#include "common/platform/mediaplayer.h"
#include "common/platform/mediasystem.h"

#include "tests/support/loaded_libraries.h"
#include "tests/support/media_fixtures.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QtTest>

// The media libraries come with the media plug-in, at the first sound, and not before.
class MediaSystemTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theMediaLibrariesAreLoadedWithTheFirstSoundOnly()
    {
        TempInstall install;
        install.writeBytes("tone.wav", testTone(300));
        ScriptedMessages messages;

        platform::MediaPlayer player;
        QVERIFY(!platform::mediaSystemReady());
        QVERIFY(!libraryLoaded("libQt6Multimedia"));

        QVERIFY2(player.open(install.path() + "tone.wav"), qPrintable(player.errorText()));
        QVERIFY(platform::mediaSystemReady());
        QVERIFY(libraryLoaded("libQt6Multimedia"));
        QVERIFY(player.length() > 200);
        QVERIFY(platform::mediaSystemError().isEmpty());
        QVERIFY(messages.texts().isEmpty());
    }

    // A timer that opens another file while an open waits for its file: both opens settle on
    // the player's changes, neither waits out its time limit.
    void anOpenBegunWhileAnotherWaitsLeavesNeitherWaiting()
    {
        TempInstall install;
        install.writeBytes("first.wav", testTone(300));
        install.writeBytes("second.wav", testTone(500));
        platform::MediaPlayer player;
        QVERIFY(player.open(install.path() + "first.wav"));  // the media system is set up
        bool inner = false;
        QTimer::singleShot(0, &player, [&] { inner = player.open(install.path() + "second.wav"); });
        QElapsedTimer clock;
        clock.start();
        const bool outer = player.open(install.path() + "first.wav");
        QVERIFY(clock.elapsed() < 5000);
        QTRY_VERIFY(inner);
        QVERIFY(outer);
        QVERIFY(player.isOpen());
    }

    // A file the media system cannot take is refused with its reason; the errors it goes on
    // reporting are not taken for the next file's, which plays to its end. So also when the
    // refused open was begun while another waited.
    void aFileThatCannotBePlayedLeavesTheNextOneToPlay()
    {
        TempInstall install;
        install.writeBytes("tone.wav", testTone(300));
        install.writeBytes("broken.wav", "RIFF, but nothing else");
        ScriptedMessages messages;
        platform::MediaPlayer player;
        QList<platform::MediaPlayer::PlaybackEnd> ends;
        connect(&player, &platform::MediaPlayer::playbackEnded, this,
                [&](platform::MediaPlayer::PlaybackEnd how) { ends << how; });

        QVERIFY(!player.open(install.path() + "broken.wav"));
        QVERIFY(!player.errorText().isEmpty());
        QVERIFY(!player.isOpen());
        QVERIFY2(player.open(install.path() + "tone.wav"), qPrintable(player.errorText()));
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(ends, QList{platform::MediaPlayer::PlaybackEnd::Successful},
                                  5000);

        bool inner = true;
        QTimer::singleShot(0, &player, [&] { inner = player.open(install.path() + "broken.wav"); });
        QElapsedTimer clock;
        clock.start();
        player.open(install.path() + "tone.wav");
        QVERIFY(clock.elapsed() < 5000);
        QTRY_VERIFY(!inner);
        QVERIFY2(player.open(install.path() + "tone.wav"), qPrintable(player.errorText()));
        QVERIFY(player.length() > 200);
        QVERIFY(messages.texts().isEmpty());
    }
};

QTEST_MAIN(MediaSystemTest)
#include "mediasystem_test.moc"
