#pragma once

#include <QByteArray>
#include <QList>

namespace platform {

// A complete RIFF/WAVE file of 16-bit PCM samples (interleaved when there are several channels).
QByteArray waveFile(const QList<qint16> &samples, int sampleRate, int channels = 1);

}  // namespace platform
