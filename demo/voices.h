#pragma once

// Recordings made by espeak-ng several at a time, in the voices a content's table gives.

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace demo {

class DemoFolder;

struct Recording {
    QString relative;  // the ".wav" file below the installation folder
    QString text;      // as it is spoken
    QString voice = QStringLiteral("en-gb");
};

// The voices of espeak-ng for the recordings a content names, from a table of the content
// ("glosy.txt": a folder of the installation ending in "/", or a name pattern with "*", and its
// voice); the first row that fits a recording gives its voice.
class Voices {
public:
    static std::optional<Voices> read(DemoFolder &out, const QString &file);
    // The voice of a recording; empty when no row fits.
    QString of(const QString &relative) const;

private:
    QList<std::pair<QString, QString>> m_rows;
};

// Speaks every text into its file with up to `parallel` espeak-ng processes at once. A recording
// that fails is reported; when espeak-ng cannot be started at all it is reported once.
void speakAll(DemoFolder &out, const QList<Recording> &recordings, int parallel = 4);

// The recordings a content file names, "file=what it says=", each with the voice the table gives
// its file; a line that does not read, or a file without a voice, is reported with its place.
QList<Recording> readRecordings(DemoFolder &out, const QString &file, const Voices &voices);

}  // namespace demo
