/*
 * Makes the spoken recordings by running espeak-ng. Voices::read loads a table of folders and
 * patterns, readRecordings pairs each valid line of a list with a voice from that table, and
 * speakAll turns the pairs into wav files with several processes at once. Problems are reported
 * through DemoFolder::fail; a bad recording does not stop the others, but a bad voice table or a
 * missing espeak-ng ends the work.
 */
#include "demo/voices.h"

#include "demo/content.h"
#include "demo/demofolder.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <deque>
#include <memory>

namespace demo {

namespace {

// A running process and the full path it writes to. QProcess can be neither copied nor moved, so a
// pointer owns it while the entry moves into the queue.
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
    // A normal exit is not enough: a file of 44 bytes or less counts as failed, and so does a
    // missing one, whose size is 0.
    if (ended && espeak.exitStatus() == QProcess::NormalExit && espeak.exitCode() == 0 &&
        QFileInfo(speaking.target).size() > 44)
        return true;
    if (!ended)
        espeak.kill();
    out.fail(QStringLiteral("espeak-ng could not record ") + speaking.target +
             QStringLiteral(": ") + QString::fromLocal8Bit(espeak.readAllStandardError()));
    // True although this recording failed, since the next one may still succeed.
    return true;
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
            // One bad line rejects the whole table, so no recording is paired from half of it.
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

// A bad line is reported and skipped, so one run shows the faults of the whole list. A file that
// cannot be read gives an empty list.
QList<Recording> readRecordings(DemoFolder &out, const QString &file, const Voices &voices)
{
    QList<Recording> recordings;
    const std::optional<QList<ContentLine>> lines = readContent(out, file);
    for (const ContentLine &line : lines.value_or(QList<ContentLine>())) {
        const QStringList fields = closedFields(line.text);
        const QString place = contentPlace(file, line.number) + QStringLiteral(": ");
        if (fields.size() != 2 || !fields[0].endsWith(QStringLiteral(".wav")) ||
            fields[1].trimmed().isEmpty()) {
            out.fail(place + QStringLiteral("expected \"file.wav=what it says=\""));
            continue;
        }
        const QString voice = voices.of(fields[0]);
        if (voice.isEmpty())
            out.fail(place + QStringLiteral("no voice in the table for ") + fields[0]);
        else
            recordings.append({fields[0], fields[1], voice});
    }
    return recordings;
}

void speakAll(DemoFolder &out, const QList<Recording> &recordings, int parallel)
{
    // Folders are made before any process starts, once for each distinct path, as the recordings
    // are written into them.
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
        // With `parallel` at 4, the fifth recording waits here until the first has finished.
        if (static_cast<int>(running.size()) >= parallel) {
            available = finish(out, running.front());
            running.pop_front();
            if (!available)
                break;
        }
        Speaking speaking{std::make_unique<QProcess>(), out.path(recording.relative)};
        // Standard output is dropped, but standard error stays readable for the message in
        // finish().
        speaking.process->setStandardOutputFile(QProcess::nullDevice());
        // The arguments go as a list without a shell, so spaces and quotes in the text arrive
        // unchanged.
        speaking.process->start(QStringLiteral("espeak-ng"),
                                {QStringLiteral("-v"), recording.voice, QStringLiteral("-s"),
                                 QStringLiteral("150"), QStringLiteral("-w"), speaking.target,
                                 recording.text});
        running.push_back(std::move(speaking));
    }
    // Waits for what is still running. Once espeak-ng has proved missing, the rest are waited for
    // without finish(), so that message appears once.
    while (!running.empty()) {
        if (available)
            available = finish(out, running.front());
        else
            running.front().process->waitForFinished(60000);
        running.pop_front();
    }
}

}  // namespace demo
