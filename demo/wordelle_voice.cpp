/*
 * Produces the trainer's result sounds: spoken comments listed in a content file, and a computed
 * buzz. Each valid line becomes up to two recordings, one per voice letter, which are gathered
 * first and spoken together. Bad lines and missing voices are reported without stopping the rest,
 * but an unreadable list ends the work before the buzz is written.
 */
#include "demo/wordelle_voice.h"

#include "demo/content.h"
#include "demo/demofolder.h"

#include "common/platform/wave.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace demo {

namespace {

// A 300 ms buzz at 160 Hz: the tone with its odd overtones, faded in and out.
QByteArray wrongAnswerBuzz()
{
    constexpr int rate = 22050;
    // Multiplied before dividing to stay in whole numbers: 22050 * 3 / 10 = 6615 samples.
    constexpr int length = rate * 3 / 10;
    constexpr double pitch = 160;
    QList<qint16> samples;
    samples.reserve(length);
    for (int i = 0; i < length; ++i) {
        const double t = double(i) / rate;
        const double phase = 2 * std::numbers::pi * pitch * t;
        const double wave = std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5;
        // The smallest of the three wins: a rise over the first 10 ms, full level, and a fall over
        // the last 60 ms. Starting at 0 and ending near it avoids clicks.
        const double fade = std::min({1.0, t / 0.01, (double(length - i) / rate) / 0.06});
        // The three sines together cannot exceed 1 + 1/3 + 1/5, so the peak stays below 13800 and
        // fits in 16 bits.
        samples.append(qint16(std::lround(9000 * fade * wave)));
    }
    return platform::waveFile(samples, rate);
}

}  // namespace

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
        // Each band counts its own accepted lines from 1, so the first "Ok_" line gives Ok_1m.wav
        // and Ok_1w.wav wherever it stands. Reordering lines within a band renumbers the files.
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

}  // namespace demo
