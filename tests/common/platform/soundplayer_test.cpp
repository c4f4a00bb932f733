// The player as the learner hears it, through the sound server of ./run test: every file heard
// whole, in the order played, each play ended by one report once its last sample has been
// played. What the sink plays is recorded from its monitor.

#include "common/platform/mediaplayer.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/sink_monitor.h"
#include "tests/support/temp_install.h"
#include "tests/support/wave_builder.h"

#include <QtTest>

#include <vector>

using platform::MediaPlayer;
using End = MediaPlayer::PlaybackEnd;
using Clock = SinkMonitor::Clock;

namespace {

bool haveSoundServer()
{
    return !qEnvironmentVariableIsEmpty("PULSE_SERVER");
}

double heardMs(const std::vector<std::pair<double, double>> &sounds)
{
    double total = 0;
    for (auto [from, to] : sounds)
        total += to - from;
    return total;
}

QByteArray muLawTone(int ms)
{
    // A steady level in G.711 mu-law: the byte of a sample near a third of full scale.
    const int frames = 8000 * ms / 1000;
    return wave_builder::riff(wave_builder::chunk("fmt ", wave_builder::format(7, 1, 8000, 8)) +
                              wave_builder::chunk("fact", QByteArray("\x40\x1f\0\0", 4)) +
                              wave_builder::chunk("data", QByteArray(frames, char(0x9f))));
}

}  // namespace

class SoundPlayerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<SinkMonitor> monitor;
    std::unique_ptr<TempInstall> install;
    std::unique_ptr<MediaPlayer> player;
    std::vector<End> ends;
    std::vector<Clock::time_point> endTimes;

    // Waits for `count` reports in all (at most `ms`).
    bool waitForEnds(size_t count, int ms = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (ends.size() < count && clock.elapsed() < ms)
            QTest::qWait(5);
        return ends.size() >= count;
    }

    // The sounds heard since `from` once the sink has had time to play the last of them.
    std::vector<std::pair<double, double>> heardSince(Clock::time_point from)
    {
        QTest::qWait(150);
        return monitor->soundsSince(from);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!haveSoundServer())
            QSKIP("no sound server: run the tests through ./run test");
        monitor = std::make_unique<SinkMonitor>();
        QVERIFY2(monitor->start(), "the monitor of the default sink cannot be recorded");
    }

    void init()
    {
        install = std::make_unique<TempInstall>();
        player = std::make_unique<MediaPlayer>();
        ends.clear();
        endTimes.clear();
        connect(player.get(), &MediaPlayer::playbackEnded, this, [this](End how) {
            ends.push_back(how);
            endTimes.push_back(Clock::now());
        });
    }

    void cleanup()
    {
        player.reset();
        install.reset();
    }

    void everyLayoutIsHeardWholeAndEndsAfterItsLastSample_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::newRow("8-bit mono 11025") << 1 << 11025 << 8;
        QTest::newRow("8-bit stereo 22050") << 2 << 22050 << 8;
        QTest::newRow("16-bit mono 22050") << 1 << 22050 << 16;
        QTest::newRow("16-bit stereo 44100") << 2 << 44100 << 16;
        QTest::newRow("16-bit mono 48000") << 1 << 48000 << 16;
        QTest::newRow("16-bit stereo 11025") << 2 << 11025 << 16;
        QTest::newRow("24-bit stereo 48000") << 2 << 48000 << 24;
    }
    void everyLayoutIsHeardWholeAndEndsAfterItsLastSample()
    {
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(int, bits);
        install->writeBytes("tone.wav", wave_builder::toneFile(250, channels, rate, bits, 1, true));
        QVERIFY2(player->open(install->path() + "tone.wav"), qPrintable(player->errorText()));
        QCOMPARE(player->length(), qint64(250));
        const Clock::time_point began = Clock::now();
        player->play();
        QVERIFY(waitForEnds(1));
        QCOMPARE(ends, std::vector<End>{End::Successful});
        const auto sounds = heardSince(began);
        QCOMPARE(sounds.size(), size_t(1));  // no break inside it
        QVERIFY2(std::abs(heardMs(sounds) - 250) <= 3,
                 qPrintable(QString::number(heardMs(sounds))));
        // The report comes once the last sample has been played, not when it was handed over.
        const double reported =
            std::chrono::duration<double, std::milli>(endTimes[0] - began).count();
        QVERIFY2(reported >= sounds.back().second - 1,
                 qPrintable(QStringLiteral("reported at %1 ms, heard until %2 ms")
                                .arg(reported)
                                .arg(sounds.back().second)));
        QCOMPARE(player->position(), player->length());
    }

    // Lines played one from the end report of the other are all heard, in turn, with one report
    // each; a play started over another cuts it short and reports it superseded.
    void chainedAndSupersededPlays()
    {
        install->writeBytes("a.wav", wave_builder::steadyTone(200));
        install->writeBytes("b.wav", wave_builder::steadyTone(300));
        const QString a = install->path() + "a.wav", b = install->path() + "b.wav";
        int line = 0;
        auto next = connect(player.get(), &MediaPlayer::playbackEnded, this, [&](End how) {
            if (how == End::Successful && ++line < 3 && player->open(line % 2 ? b : a))
                player->play();
        });
        Clock::time_point began = Clock::now();
        QVERIFY(player->open(a));
        player->play();
        QVERIFY(waitForEnds(3));
        disconnect(next);
        QCOMPARE(ends, (std::vector<End>{End::Successful, End::Successful, End::Successful}));
        auto sounds = heardSince(began);
        QCOMPARE(sounds.size(), size_t(3));
        QVERIFY(std::abs(heardMs(sounds) - 700) <= 6);

        ends.clear();
        began = Clock::now();
        QVERIFY(player->open(a));
        player->play();
        QTest::qWait(80);
        QVERIFY(player->open(b));  // as the hubs do: the open closes the play under way
        player->play();
        QVERIFY(waitForEnds(2));
        QCOMPARE(ends, (std::vector<End>{End::Aborted, End::Successful}));
        sounds = heardSince(began);
        // The first line is cut where the second begins: nothing of it is heard after that.
        QVERIFY(!sounds.empty());
        QVERIFY2(std::abs(sounds.back().second - sounds.front().first - heardMs(sounds)) <= 30,
                 "the lines overlap or leave a long silence between them");
        QVERIFY(heardMs(sounds) < 200 + 300 - 60);

        ends.clear();
        QVERIFY(player->open(a));
        player->play();
        player->play();  // played again before its end
        QVERIFY(waitForEnds(2));
        QCOMPARE(ends, (std::vector<End>{End::Superseded, End::Successful}));
    }

    // A pause keeps the place: the play goes on from it and the whole file is heard once.
    void pauseAndSeekKeepThePlace()
    {
        install->writeBytes("long.wav", wave_builder::steadyTone(600));
        QVERIFY(player->open(install->path() + "long.wav"));
        Clock::time_point began = Clock::now();
        player->play();
        QTest::qWait(200);
        player->pause();
        QCOMPARE(ends, std::vector<End>{End::Aborted});
        const qint64 at = player->position();
        QVERIFY2(at >= 100 && at <= 450, qPrintable(QString::number(at)));
        QTest::qWait(150);
        QCOMPARE(player->position(), at);
        player->play();
        QVERIFY(waitForEnds(2));
        QCOMPARE(ends.back(), End::Successful);
        auto sounds = heardSince(began);
        QVERIFY2(std::abs(heardMs(sounds) - 600) <= 8,
                 qPrintable(QString::number(heardMs(sounds))));

        ends.clear();
        player->seek(450);
        QCOMPARE(player->position(), qint64(450));
        began = Clock::now();
        player->play();
        QVERIFY(waitForEnds(1));
        sounds = heardSince(began);
        QVERIFY2(std::abs(heardMs(sounds) - 150) <= 5,
                 qPrintable(QString::number(heardMs(sounds))));
    }

    // A play with waiting returns once the sound has been heard to its end.
    void aWaitedPlayReturnsAfterItsLastSample()
    {
        install->writeBytes("tone.wav", wave_builder::steadyTone(250));
        QVERIFY(player->open(install->path() + "tone.wav"));
        player->setWait(true);
        const Clock::time_point began = Clock::now();
        player->play();
        const double back = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        QCOMPARE(ends, std::vector<End>{End::Successful});
        const auto sounds = heardSince(began);
        QVERIFY(!sounds.empty());
        QVERIFY2(back >= sounds.back().second - 1, qPrintable(QString::number(back)));
    }

    // A damaged WAVE file is not played: the reason is given and no play is reported.
    void aDamagedFileSaysWhyAndPlaysNothing()
    {
        const QByteArray whole = wave_builder::steadyTone(200);
        install->writeBytes("cut.wav", whole.left(40));
        install->writeBytes("noformat.wav",
                            wave_builder::riff(wave_builder::chunk("data", whole.mid(44))));
        for (const char *name : {"cut.wav", "noformat.wav"}) {
            QVERIFY(!player->open(install->path() + name));
            QVERIFY2(player->errorText().startsWith(u"plik WAV jest uszkodzony: "),
                     qPrintable(player->errorText()));
            QVERIFY(!player->isOpen());
            player->play();
        }
        QTest::qWait(100);
        QVERIFY(ends.empty());
        // The player goes on with the next good file.
        install->writeBytes("good.wav", wave_builder::steadyTone(100));
        QVERIFY(player->open(install->path() + "good.wav"));
        player->play();
        QVERIFY(waitForEnds(1));
        QCOMPARE(ends, std::vector<End>{End::Successful});
    }

    // Samples of another encoding go to the media framework's player, which decodes them.
    void anotherEncodingIsPlayedByTheFramework()
    {
        install->writeBytes("mulaw.wav", muLawTone(500));
        QVERIFY2(player->open(install->path() + "mulaw.wav"), qPrintable(player->errorText()));
        QVERIFY(std::abs(player->length() - 500) <= 20);
        const Clock::time_point began = Clock::now();
        player->play();
        QVERIFY(waitForEnds(1));
        QCOMPARE(ends, std::vector<End>{End::Successful});
        const auto sounds = heardSince(began);
        QVERIFY2(heardMs(sounds) > 400, qPrintable(QString::number(heardMs(sounds))));
    }
};

QTEST_MAIN(SoundPlayerTest)
#include "soundplayer_test.moc"
