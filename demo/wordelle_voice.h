#pragma once

// The recordings of the word base, spoken by espeak-ng several at a time.

#include <QList>
#include <QString>

namespace demo {

class DemoFolder;

struct Recording {
    QString relative;  // the ".wav" file below the installation folder
    QString text;      // English, as it is spoken
};

// Speaks every text into its file with up to `parallel` espeak-ng processes at once. A recording
// that fails is reported; when espeak-ng cannot be started at all it is reported once.
void speakAll(DemoFolder &out, const QList<Recording> &recordings, int parallel = 4);

}  // namespace demo
