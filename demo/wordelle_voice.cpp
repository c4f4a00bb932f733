#include "demo/wordelle_voice.h"

#include "demo/content.h"
#include "demo/demofolder.h"

#include "common/platform/wave.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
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

std::optional<Voices> Voices::read(DemoFolder &out, const QString &file)
{
    const std::optional<QList<ContentLine>> lines = readContent(out, file);
    if (!lines)
        return std::nullopt;
    Voices voices;
    for (const ContentLine &line : *lines) {
        const QStringList fields = closedFields(line.text);
        if (fields.size() != 2 || fields[0].isEmpty() || fields[1].isEmpty()) {
            out.fail(contentPlace(file, line.number) +
                     QStringLiteral(": expected \"folder/ or pattern=voice=\""));
            return std::nullopt;
        }
        voices.m_rows.append({fields[0], fields[1]});
    }
    return voices;
}

QString Voices::of(const QString &relative) const
{
    for (const auto &[where, voice] : m_rows) {
        const bool fits =
            where.endsWith(u'/')
                ? relative.startsWith(where)
                : QRegularExpression(QRegularExpression::wildcardToRegularExpression(where))
                      .match(relative)
                      .hasMatch();
        if (fits)
            return voice;
    }
    return {};
}

void writeWordelleSounds(DemoFolder &out, const Voices &voices)
{
    const QString file = QStringLiteral("wordelle/komentarze.txt");
    const std::optional<QList<ContentLine>> lines = readContent(out, file);
    if (!lines)
        return;
    QList<Recording> recordings;
    QHash<QString, int> numbers;
    for (const ContentLine &line : *lines) {
        const QStringList fields = closedFields(line.text);
        const QString band = fields.value(0);
        if (fields.size() != 2 || (band != u"Bad_" && band != u"Pok_" && band != u"Ok_")) {
            out.fail(contentPlace(file, line.number) +
                     QStringLiteral(": expected \"Bad_|Pok_|Ok_=what is said=\""));
            continue;
        }
        const int number = ++numbers[band];
        for (const char voice : {'m', 'w'}) {
            const QString name =
                QStringLiteral("Wav/Pl/%1%2%3.wav").arg(band).arg(number).arg(QLatin1Char(voice));
            const QString espeak = voices.of(name);
            if (espeak.isEmpty())
                out.fail(contentPlace(file, line.number) +
                         QStringLiteral(": no voice in glosy.txt for ") + name);
            else
                recordings.append({name, fields[1], espeak});
        }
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
