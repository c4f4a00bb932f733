#pragma once

// Reading the sound of a RIFF/WAVE file of plain samples (PCM, integer or floating point), so
// that it can be handed to a sound output as it is, without a media framework in between.

#include <QByteArray>
#include <QString>

namespace platform {

// Samples ready for a sound output: interleaved frames in the machine's byte order.
struct PcmSound {
    enum class Sample { UInt8, Int16, Int32, Float };

    int sampleRate = 0;
    int channels = 0;
    Sample sample = Sample::Int16;
    QByteArray data;  // whole frames only

    int bytesPerSample() const
    {
        return sample == Sample::UInt8 ? 1 : sample == Sample::Int16 ? 2 : 4;
    }
    int bytesPerFrame() const { return channels * bytesPerSample(); }
    qint64 frames() const { return bytesPerFrame() > 0 ? data.size() / bytesPerFrame() : 0; }
    // The length, to the nearest millisecond.
    qint64 durationMs() const
    {
        return sampleRate > 0 ? (frames() * 1000 + sampleRate / 2) / sampleRate : 0;
    }
};

struct WaveReading {
    enum class Kind {
        Pcm,     // the sound is in `sound`
        Other,   // not a WAVE file of plain samples (another format, or compressed samples)
        Damaged  // a WAVE file that cannot be read; why is in `error`
    };
    Kind kind = Kind::Other;
    PcmSound sound;
    QString error;
    // The file ends before the end its header gives: `sound` holds the frames that are there.
    bool truncated = false;
};

// Reads a whole file's bytes. 8-, 16-, 24- and 32-bit integer and 32-bit floating-point samples
// are taken, in any channel count from 1 to 8 and any rate from 1000 to 384 000 Hz (24-bit
// samples come back as 32-bit ones).
WaveReading readPcmWave(const QByteArray &bytes);

}  // namespace platform
