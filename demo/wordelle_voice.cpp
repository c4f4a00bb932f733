#include "demo/wordelle_voice.h"

#include "demo/demofolder.h"

#include "common/platform/wave.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <numbers>

namespace demo {

namespace {

struct Speaking {
    std::unique_ptr<QProcess> process;
    QString target;
};

// Waits for one espeak-ng process; false when it could not run at all.
bool finish(DemoFolder &out, Speaking &speaking)
{
    QProcess &espeak = *speaking.process;
    const bool ended = espeak.waitForFinished(60000);
    if (espeak.error() == QProcess::FailedToStart) {
        out.fail(QStringLiteral("espeak-ng is not installed: the recordings cannot be made"));
        return false;
    }
    if (ended && espeak.exitStatus() == QProcess::NormalExit && espeak.exitCode() == 0 &&
        QFileInfo(speaking.target).size() > 44)
        return true;
    if (!ended)
        espeak.kill();
    out.fail(QStringLiteral("espeak-ng could not record ") + speaking.target +
             QStringLiteral(": ") + QString::fromLocal8Bit(espeak.readAllStandardError()));
    return true;
}

// What the learner hears after a drill, by the share of correct answers: up to 40 %, up to 70 %
// and above.
struct Comment {
    const char *band;
    const char *words;
};
const Comment comments[] = {
    {"Bad_", "Nie poddawaj się! Spróbuj jeszcze raz, a na pewno pójdzie ci lepiej."},
    {"Bad_", "Tym razem się nie udało. Przejrzyj listę jeszcze raz i spróbuj ponownie."},
    {"Pok_", "Całkiem nieźle! Poćwicz jeszcze trochę, a będzie świetnie."},
    {"Pok_", "Dobra robota, ale stać cię na więcej. Ćwicz dalej!"},
    {"Ok_", "Bardzo dobrze! Świetny wynik."},
    {"Ok_", "Doskonale! Tak trzymaj!"},
};

// A 300 ms buzz at 160 Hz: the tone with its odd overtones, faded in and out.
QByteArray wrongAnswerBuzz()
{
    constexpr int rate = 22050;
    constexpr int length = rate * 3 / 10;
    constexpr double pitch = 160;
    QList<qint16> samples;
    samples.reserve(length);
    for (int i = 0; i < length; ++i) {
        const double t = double(i) / rate;
        const double phase = 2 * std::numbers::pi * pitch * t;
        const double wave = std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5;
        const double fade = std::min({1.0, t / 0.01, (double(length - i) / rate) / 0.06});
        samples.append(qint16(std::lround(9000 * fade * wave)));
    }
    return platform::waveFile(samples, rate);
}

}  // namespace

void writeWordelleSounds(DemoFolder &out)
{
    QList<Recording> recordings;
    QHash<QString, int> numbers;
    for (const Comment &comment : comments) {
        const QString band = QString::fromLatin1(comment.band);
        const int number = ++numbers[band];
        for (const auto &[voice, espeakVoice] : {std::pair{'m', "pl"}, std::pair{'w', "pl+f3"}})
            recordings.append(
                {QStringLiteral("Wav/Pl/%1%2%3.wav").arg(band).arg(number).arg(QLatin1Char(voice)),
                 QString::fromUtf8(comment.words), QLatin1String(espeakVoice)});
    }
    speakAll(out, recordings);
    out.writeBytes(QStringLiteral("zla.wav"), wrongAnswerBuzz());
}

void speakAll(DemoFolder &out, const QList<Recording> &recordings, int parallel)
{
    QSet<QString> folders;
    for (const Recording &recording : recordings) {
        const QString folder = QFileInfo(recording.relative).path();
        if (!folders.contains(folder)) {
            folders.insert(folder);
            if (!out.makeFolder(folder))
                return;
        }
    }

    // Processes are started in order and waited for oldest first: they all take about as long.
    std::deque<Speaking> running;
    bool available = true;
    for (const Recording &recording : recordings) {
        if (static_cast<int>(running.size()) >= parallel) {
            available = finish(out, running.front());
            running.pop_front();
            if (!available)
                break;
        }
        Speaking speaking{std::make_unique<QProcess>(), out.path(recording.relative)};
        speaking.process->setStandardOutputFile(QProcess::nullDevice());
        speaking.process->start(QStringLiteral("espeak-ng"),
                                {QStringLiteral("-v"), recording.voice, QStringLiteral("-s"),
                                 QStringLiteral("150"), QStringLiteral("-w"), speaking.target,
                                 recording.text});
        running.push_back(std::move(speaking));
    }
    while (!running.empty()) {
        if (available)
            available = finish(out, running.front());
        else
            running.front().process->waitForFinished(60000);
        running.pop_front();
    }
}

}  // namespace demo
