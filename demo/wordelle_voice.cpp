#include "demo/wordelle_voice.h"

#include "demo/demofolder.h"

#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <deque>
#include <memory>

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

}  // namespace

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
                                {QStringLiteral("-v"), QStringLiteral("en-gb"),
                                 QStringLiteral("-s"), QStringLiteral("150"), QStringLiteral("-w"),
                                 speaking.target, recording.text});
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
