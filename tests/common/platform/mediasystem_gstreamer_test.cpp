#include "common/platform/mediaplayer.h"
#include "common/platform/mediasystem.h"
#include "common/recorder/rejestrator.h"

#include "tests/support/media_fixtures.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QtTest>

// A machine whose GStreamer lacks the parts Qt's player is built of (a lab image installed
// without the plug-in packages): the program says so once and goes on without sound, films or
// recording, instead of crashing in the player. GStreamer here sees only the plug-ins that
// ORL_TEST_GSTREAMER_PLUGINS names (none when it is empty), through a registry of its own.
class MediaSystemGStreamerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_plugins.isValid());
        const QStringList wanted = qEnvironmentVariable("ORL_TEST_GSTREAMER_PLUGINS")
                                       .split(u' ', Qt::SkipEmptyParts);
        for (const QString &plugin : wanted) {
            const QString file = QStringLiteral(ORL_GSTREAMER_PLUGIN_DIR "/libgst") + plugin +
                                 QStringLiteral(".so");
            QVERIFY2(QFile::link(file, m_plugins.filePath(QFileInfo(file).fileName())),
                     qPrintable(file));
        }
        qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", QFile::encodeName(m_plugins.path()));
        qputenv("GST_PLUGIN_PATH_1_0", QFile::encodeName(m_plugins.path()));
        qputenv("GST_REGISTRY_1_0", QFile::encodeName(m_plugins.filePath("registry.bin")));
        qunsetenv("QT_MEDIA_BACKEND");
    }

    void theLearnerIsToldOnceWhatIsMissingAndNothingPlays()
    {
        TempInstall install;
        install.writeBytes("tone.wav", testTone(300));
        ScriptedMessages messages;

        platform::MediaPlayer player;
        QVERIFY(!player.open(install.path() + "tone.wav"));
        QVERIFY(!player.isOpen());
        QVERIFY(platform::mediaSystemReady());
        QVERIFY(!platform::mediaBackend());
        const QString reason = platform::mediaSystemError();
        QCOMPARE(messages.texts().size(), 1);
        const QString shown = messages.texts().first();
        QVERIFY(shown.startsWith("Dźwięk, filmy i nagrywanie są niedostępne"));
        QVERIFY2(shown.contains(reason), qPrintable(shown));
        // The parts that are not there are named, with the packages that bring them; those that
        // are there are not.
        const QStringList missing =
            qEnvironmentVariable("ORL_TEST_GSTREAMER_MISSING").split(u' ', Qt::SkipEmptyParts);
        const QStringList present =
            qEnvironmentVariable("ORL_TEST_GSTREAMER_PRESENT").split(u' ', Qt::SkipEmptyParts);
        QVERIFY(!missing.isEmpty());
        const auto named = [&](const QString &part) {
            return reason.contains(QRegularExpression(
                QStringLiteral("[ :,]") + QRegularExpression::escape(part) +
                QStringLiteral("[ ,(]")));
        };
        for (const QString &part : missing)
            QVERIFY2(named(part), qPrintable(part + " not in " + reason));
        for (const QString &part : present)
            QVERIFY2(!named(part), qPrintable(part + " in " + reason));
        QVERIFY(reason.contains("gstreamer1.0-plugins-good"));

        // Nothing more is shown for the next sound, and playing does nothing.
        messages.clear();
        QVERIFY(!player.open(install.path() + "tone.wav"));
        player.play();
        QVERIFY(!player.isPlaying());

        // The microphone fails the same way, and no recording is written.
        RejestratorGlosu recorder({}, {});
        recorder.RozpocznijNagrywanie();
        QVERIFY(recorder.OstatniBlad().startsWith(reason));
        QCOMPARE(recorder.ZatrzymajIZapisz(install.path() + "save_1"),
                 RejestratorGlosu::Zapis::Blad);
        QVERIFY(!QFile::exists(install.path() + "save_1.Wav"));
        QVERIFY(messages.texts().isEmpty());
    }

private:
    QTemporaryDir m_plugins;
};

QTEST_MAIN(MediaSystemGStreamerTest)
#include "mediasystem_gstreamer_test.moc"
