/*
 * Starts the trainer with its media plugin path pointing into an empty folder, plays three sounds
 * and counts the messages that follow. Timers answer the windows of the start-up, and a scripted
 * handler collects the messages, so nothing waits for a learner.
 */
#include "trainer/app/ekrany.h"
#include "trainer/app/logowanie.h"
#include "trainer/app/start.h"
#include "trainer/core/ekrany.h"
#include "trainer/core/form20.h"
#include "trainer/core/form5.h"
#include "trainer/core/ustawienia.h"

#include "common/platform/mediasystem.h"

#include "tests/support/media_fixtures.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"
#include "tests/support/trainer_install.h"
#include "tests/support/trainer_windows.h"

#include <QtTest>

// The trainer without the media system tells the learner once, at the first sound; the words'
// recordings after it play nothing and say nothing more.
class TrainerWithoutSoundTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theLearnerIsToldOnceForAllTheSounds()
    {
        QTemporaryDir nowhere;
        // Set before the start-up, so that no earlier load can find a real plugin.
        qputenv("ORL_MEDIA_PLUGIN", QFile::encodeName(nowhere.path() + "/orl_media.so"));
        TempInstall install;
        writeTrainerSystem(install);
        install.writeLines("usr.t", {"1=Anna"});
        install.writeBytes("zla.wav", testTone(200));
        install.writeBytes("On_Cd_v/bsslow3/D_00/dd_000/00007.wav", testTone(300));
        ScriptedMessages messages;
        // The login answered with Enter, the first-login hint it opens closed.
        Answers answers;
        // The timers in `answers` fire while this call runs its windows; they must exist before
        // it.
        QVERIFY(PrzygotujTrenera(install.path(), {QSize(1024, 768), 96}));
        answers.loginTimer.stop();
        answers.boxTimer.stop();
        // Messages of the start-up are left out of the count: with two here, mid(2) keeps only
        // what the sounds caused.
        const QStringList before = messages.texts();

        GrajPlik(install.path() + "zla.wav", false);
        GrajPlik(install.path() + "On_Cd_v/bsslow3/D_00/dd_000/00007.wav", true);
        GrajPlik(install.path() + "zla.wav", false);
        QVERIFY(platform::mediaSystemMissing());
        const QStringList shown = messages.texts().mid(before.size());
        // Three plays, of two different files, give one message between them.
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().startsWith("Dźwięk, filmy i nagrywanie są niedostępne"));
        QVERIFY(!EkranyTrenera().Form5->MediaPlayer1.isPlaying());
        // Releases the screens while the installation folder and the message handler still exist;
        // both go at the end of the scope.
        ZwolnijEkranyTrenera();
    }
};

QTEST_MAIN(TrainerWithoutSoundTest)
#include "bez_dzwieku_test.moc"
