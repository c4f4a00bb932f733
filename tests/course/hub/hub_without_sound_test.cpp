#include "course/hub/hub.h"

#include "course/core/konfiguracja.h"

#include "common/platform/mediasystem.h"

#include "tests/support/course_install.h"
#include "tests/support/scripted_messages.h"

#include <QtTest>

// Without the media system (no plug-in, or a GStreamer without the parts of a player) the
// learner is told once, at the first sound; the sounds after it, and that one, play nothing and
// say nothing more.
class HubWithoutSoundTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theLearnerIsToldOnceForAllTheSounds()
    {
        QTemporaryDir nowhere;
        qputenv("ORL_MEDIA_PLUGIN", QFile::encodeName(nowhere.path() + "/orl_media.so"));
        TempInstall install;
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
        writeHubPictures(install);
        install.writeBytes("on_cd/Sample/short.wav", testTone(300));
        install.writeBytes("on_cd/Sample/long.wav", testTone(1500));
        ScriptedMessages messages;
        WczytajKonfiguracje();
        auto *hub = new TForm5;

        GrajPlik(SciezkaCD(u"Sample\\short.wav"));
        GrajPlik(SciezkaCD(u"Sample\\long.wav"));
        GrajPlikCzekaj(SciezkaCD(u"Sample\\short.wav"), true);
        QVERIFY(platform::mediaSystemMissing());
        QVERIFY(!hub->MediaPlayer1.isPlaying());
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().first().startsWith("Dźwięk, filmy i nagrywanie są niedostępne"));

        delete hub;
    }
};

QTEST_MAIN(HubWithoutSoundTest)
#include "hub_without_sound_test.moc"
