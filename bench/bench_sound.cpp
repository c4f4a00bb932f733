// Sound as the learner hears it: how long after a click a recording starts, how much of its end
// is lost, how long a dialogue's next line keeps him waiting, and how late a played-and-waited
// sound gives the program back. Every case plays through a PulseAudio server of the benchmark's
// own (a null sink, so nothing is heard in the room) and records the sink's monitor with parec,
// stamping every sample with the moment it left the sink; a sound "starts" at its first sample
// louder than the noise floor. Each case is measured for the programs' player
// (platform::MediaPlayer, as the hubs call it: open, then play) and for Qt's QMediaPlayer alone.
//
// The files are 22 050 Hz mono 16-bit tones, as the course's recordings are, loud from their
// first sample to their last, so the silence before, between and after them is what the player
// adds or cuts.
//
// Without pulseaudio and parec the benchmark says so and skips.

#include "common/platform/mediaplayer.h"
#include "common/platform/wave.h"
#include "tests/support/sink_monitor.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaPlayer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int toneMs = 300;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Runs a program to its end, its output dropped; whether it succeeded.
bool quiet(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A PulseAudio server of our own with a null sink, in a temporary folder.
class SoundServer {
public:
    bool start()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty() || !m_dir.isValid())
            return false;
        QDir(m_dir.path()).mkpath(QStringLiteral("pulse"));
        const QString socket = m_dir.path() + QStringLiteral("/pulse/native");
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
        m_server.setProgram(QStringLiteral("pulseaudio"));
        m_server.setArguments(
            {"--daemonize=no", "--exit-idle-time=-1", "-n", "--use-pid-file=no",
             "--log-target=file:" + m_dir.path() + "/log",
             "--load=module-native-protocol-unix socket=" + socket + " auth-anonymous=1",
             "--load=module-null-sink sink_name=bench_sink"});
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return false;
        for (int i = 0; i < 100; ++i) {
            if (QFile::exists(socket) && quiet(QStringLiteral("pactl"), {QStringLiteral("info")}))
                return quiet(QStringLiteral("pactl"),
                             {QStringLiteral("set-default-sink"), QStringLiteral("bench_sink")});
            QThread::msleep(50);
        }
        return false;
    }
    ~SoundServer()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(3000);
        }
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QProcess m_server;
};

using Monitor = SinkMonitor;

struct Setup {
    std::unique_ptr<SoundServer> server;
    std::unique_ptr<Monitor> monitor;
    QStringList tones;  // files of toneMs each
};

Setup &setup()
{
    static Setup s;
    return s;
}

void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A tone above a steady offset: loud at every sample, so a quiet sample is silence that was
// played, and nothing in it is near the resamplers' limits.
QByteArray tone(int ms, int hz)
{
    const int rate = 22050;
    QList<qint16> samples;
    for (int i = 0; i < rate * ms / 1000; ++i)
        samples.append(qint16(8000 + 4000 * std::sin(2 * M_PI * hz * i / rate)));
    return platform::waveFile(samples, rate);
}

// The players compared, behind one face: open-and-play a file, told when it has ended.
class Player {
public:
    virtual ~Player() = default;
    virtual void openAndPlay(const QString &path) = 0;
    virtual void playAndWait(const QString &path) = 0;
    std::function<void()> onEnd;
};

class OurPlayer final : public Player {
public:
    OurPlayer()
    {
        QObject::connect(&m_player, &platform::MediaPlayer::playbackEnded, &m_player,
                         [this](platform::MediaPlayer::PlaybackEnd how) {
                             if (how == platform::MediaPlayer::PlaybackEnd::Successful && onEnd)
                                 onEnd();
                         });
    }
    void openAndPlay(const QString &path) override
    {
        m_player.setWait(false);
        if (m_player.open(path))
            m_player.play();
    }
    void playAndWait(const QString &path) override
    {
        m_player.setWait(true);
        if (m_player.open(path))
            m_player.play();
        m_player.setWait(false);
    }

private:
    platform::MediaPlayer m_player;
};

class QtPlayer final : public Player {
public:
    QtPlayer()
    {
        m_player.setAudioOutput(&m_output);
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
                         [this](QMediaPlayer::MediaStatus s) {
                             if (s == QMediaPlayer::EndOfMedia && onEnd)
                                 onEnd();
                         });
    }
    // As the programs' player did it on Qt's: the file closed and opened afresh, played once
    // it is loaded.
    void openAndPlay(const QString &path) override
    {
        m_player.stop();
        m_player.setSource(QUrl());
        m_player.setSource(QUrl::fromLocalFile(path));
        if (m_player.mediaStatus() == QMediaPlayer::LoadingMedia) {
            QEventLoop loop;
            const auto loaded = QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged,
                                                 &loop, [&] { loop.quit(); });
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            loop.exec();
            QObject::disconnect(loaded);
        }
        m_player.play();
    }
    void playAndWait(const QString &path) override
    {
        QEventLoop loop;
        auto before = onEnd;
        onEnd = [&] { loop.quit(); };
        openAndPlay(path);
        loop.exec();
        onEnd = before;
    }

private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

// The sound server's own player, started as a process for every file: the floor.
class PaplayPlayer final : public Player {
public:
    PaplayPlayer()
    {
        QObject::connect(&m_process, &QProcess::finished, &m_process, [this] {
            if (onEnd)
                onEnd();
        });
    }
    void openAndPlay(const QString &path) override
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
        m_process.start(QStringLiteral("paplay"), {path});
    }
    void playAndWait(const QString &path) override
    {
        openAndPlay(path);
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

enum class Kind { Ours = 1, Qt = 0, Paplay = 2 };

std::unique_ptr<Player> makePlayer(int kind)
{
    switch (Kind(kind)) {
    case Kind::Ours:
        return std::make_unique<OurPlayer>();
    case Kind::Qt:
        return std::make_unique<QtPlayer>();
    case Kind::Paplay:
        break;
    }
    return std::make_unique<PaplayPlayer>();
}

// Quiet stretches inside the sounds heard, beyond the silences between them.
int breaks(const std::vector<std::pair<double, double>> &sounds, int expected)
{
    return std::max(0, int(sounds.size()) - expected);
}

double median(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void report(benchmark::State &state, const char *what, const std::vector<double> &values)
{
    state.counters[std::string(what) + "_median_ms"] = median(values);
    state.counters[std::string(what) + "_max_ms"] =
        values.empty() ? NAN : *std::max_element(values.begin(), values.end());
}

// A click: open and play, then the file's own length of quiet; the time to the first sample and
// the length of the file's end never heard.
void ClickToSound(benchmark::State &state)
{
    auto player = makePlayer(int(state.range(0)));
    Monitor &monitor = *setup().monitor;
    std::vector<double> starts, lost;
    int broken = 0;
    player->openAndPlay(setup().tones[0]);  // the media system is set up once, before the clicks
    idle(toneMs + 300);
    for (auto _ : state) {
        const Clock::time_point click = Clock::now();
        player->openAndPlay(setup().tones[0]);
        idle(toneMs + 400);
        const auto sounds = monitor.soundsSince(click);
        if (sounds.empty()) {
            state.SkipWithError("nothing was heard");
            return;
        }
        broken += breaks(sounds, 1);
        starts.push_back(sounds.front().first);
        lost.push_back(std::max(0.0, toneMs - (sounds.back().second - sounds.front().first)));
        state.SetIterationTime(sounds.front().first / 1000);
    }
    report(state, "click_to_sound", starts);
    report(state, "end_lost", lost);
    state.counters["breaks"] = broken;
}

// A dialogue of twelve lines played whole, each line opened and played from the end report of
// the one before: the silence between two lines (the median over the runs of each run's mean)
// and the longest.
void ChainedLines(benchmark::State &state)
{
    auto player = makePlayer(int(state.range(0)));
    Monitor &monitor = *setup().monitor;
    std::vector<double> gaps;
    double longest = 0;
    int broken = 0;
    player->openAndPlay(setup().tones[0]);
    idle(toneMs + 300);
    const int lines = 12;
    for (auto _ : state) {
        int line = 0;
        QEventLoop loop;
        player->onEnd = [&] {
            if (++line < lines)
                player->openAndPlay(setup().tones[line % setup().tones.size()]);
            else
                loop.quit();
        };
        const Clock::time_point begun = Clock::now();
        player->openAndPlay(setup().tones[0]);
        QTimer::singleShot(lines * (toneMs + 1000), &loop, &QEventLoop::quit);
        loop.exec();
        player->onEnd = nullptr;
        idle(100);
        const auto sounds = monitor.soundsSince(begun);
        if (int(sounds.size()) < lines) {
            state.SkipWithError("the lines were not heard one by one");
            return;
        }
        // All the silence from the first line's start to the last one's end, shared out over
        // the changes of line; a break inside a line is dead air too.
        const double total = sounds.back().second - sounds.front().first - lines * toneMs;
        gaps.push_back(total / (lines - 1));
        for (size_t i = 1; i < sounds.size(); ++i)
            longest = std::max(longest, sounds[i].first - sounds[i - 1].second);
        broken += breaks(sounds, lines);
        state.SetIterationTime(total / (lines - 1) / 1000);
    }
    state.counters["gap_mean_ms"] = median(gaps);
    state.counters["gap_longest_ms"] = longest;
    state.counters["breaks"] = broken;
}

// A sound played with waiting: how long after its last sample was heard the program goes on.
void PlayAndWait(benchmark::State &state)
{
    auto player = makePlayer(int(state.range(0)));
    Monitor &monitor = *setup().monitor;
    std::vector<double> late;
    player->openAndPlay(setup().tones[0]);
    idle(toneMs + 300);
    for (auto _ : state) {
        const Clock::time_point begun = Clock::now();
        player->playAndWait(setup().tones[0]);
        const double back = ms(Clock::now() - begun);
        idle(100);
        const auto sounds = monitor.soundsSince(begun);
        if (sounds.empty()) {
            state.SkipWithError("nothing was heard");
            return;
        }
        late.push_back(back - sounds.back().second);
        state.SetIterationTime(std::max(0.0, late.back()) / 1000);
        idle(100);
    }
    report(state, "back_after_end", late);
}

}  // namespace

BENCHMARK(ClickToSound)
    ->ArgName("player")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ChainedLines)
    ->ArgName("player")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PlayAndWait)
    ->ArgName("player")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The player's busy cursor needs a window system; none is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Setup &s = setup();
    s.server = std::make_unique<SoundServer>();
    // The server must be there before Qt's sound system first looks for one.
    const bool haveServer = s.server->start();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!haveServer) {
        std::printf("bench_sound: skipped, no PulseAudio server (pulseaudio, pactl and parec) "
                    "could be started\n");
        return 0;
    }
    s.monitor = std::make_unique<Monitor>();
    if (!s.monitor->start("bench_sink.monitor")) {
        s.server.reset();
        std::printf("bench_sound: skipped, the sink's monitor could not be recorded (parec)\n");
        return 0;
    }
    for (int i = 0; i < 3; ++i) {
        const QString path = s.server->path() + QStringLiteral("/line%1.wav").arg(i);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(tone(toneMs, 440 + 110 * i)) < 0)
            qFatal("cannot write %s", qPrintable(path));
        s.tones << path;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s.monitor.reset();
    s.server.reset();
    return 0;
}
