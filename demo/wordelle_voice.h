#pragma once

// The recordings of the word base and the spoken comments on a result, made by espeak-ng several
// at a time, and the short buzz of a wrong answer.

#include <QList>
#include <QString>

namespace demo {

class DemoFolder;

struct Recording {
    QString relative;  // the ".wav" file below the installation folder
    QString text;      // as it is spoken
    QString voice = QStringLiteral("en-gb");
};

// Speaks every text into its file with up to `parallel` espeak-ng processes at once. A recording
// that fails is reported; when espeak-ng cannot be started at all it is reported once.
void speakAll(DemoFolder &out, const QList<Recording> &recordings, int parallel = 4);

// The comments on a drill's result below Wav/Pl/ ("Bad_1m.wav", "Ok_2w.wav" …), two for each
// band, each in a man's and a woman's Polish voice; and zla.wav, the low buzz of a wrong answer.
void writeWordelleSounds(DemoFolder &out);

}  // namespace demo
