/*
 * Builds a RIFF/WAVE file in memory: a 44-byte header followed by the samples. append16 and
 * append32 write numbers low byte first whatever the machine's own byte order, so the result is
 * the same everywhere.
 */
#include "common/platform/wave.h"

#include <QtEndian>

namespace platform {

namespace {

void append32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void append16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

}  // namespace

QByteArray waveFile(const QList<qint16> &samples, int sampleRate, int channels)
{
    // Two bytes a sample, with the samples of the channels counted together.
    const quint32 dataBytes = static_cast<quint32>(samples.size()) * 2;
    QByteArray out;
    out.reserve(44 + static_cast<qsizetype>(dataBytes));
    out.append("RIFF");
    // This size leaves out the eight bytes up to its own end: 4 samples give 8 data bytes, 44 here
    // and a file of 52.
    append32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    append32(out, 16);  // size of the format chunk
    append16(out, 1);   // PCM
    append16(out, static_cast<quint16>(channels));
    append32(out, static_cast<quint32>(sampleRate));
    append32(out, static_cast<quint32>(sampleRate * channels * 2));  // bytes per second
    append16(out, static_cast<quint16>(channels * 2));               // bytes per frame
    append16(out, 16);                                               // bits per sample
    out.append("data");
    append32(out, dataBytes);
    for (qint16 sample : samples)
        append16(out, static_cast<quint16>(sample));
    return out;
}

}  // namespace platform
