/*
 * Takes the bytes of a RIFF/WAVE file, walks its chunks to find the format and the samples, and
 * copies the samples into a form a sound output accepts. readPcmWave does the walk and the checks;
 * convertSamples runs last, once the format is known to be one it handles. Failures split in two:
 * damaged() carries a reason for the user, while other() tells the caller that the file may still
 * be good but needs another decoder. The checks run in a fixed order, since each relies on what
 * the earlier ones ruled out.
 */
#include "common/platform/wavereader.h"

#include <QtEndian>

#include <cstring>

namespace platform {

namespace {

constexpr quint16 formatPcm = 1;
constexpr quint16 formatFloat = 3;
// Under this tag the real one stands in the first two bytes of the sub-format field, so
// readPcmWave replaces it with that before judging the samples.
constexpr quint16 formatExtensible = 0xfffe;
// The tail every standard sub-format of an extensible format chunk shares after its tag.
constexpr unsigned char subFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                             0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71};

// Reads from any address, aligned or not, and checks no bounds: the caller makes sure that the
// bytes are there.
quint16 u16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

quint32 u32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

WaveReading damaged(const QString &why)
{
    WaveReading r;
    r.kind = WaveReading::Kind::Damaged;
    r.error = QStringLiteral("plik WAV jest uszkodzony: ") + why;
    return r;
}

// A default WaveReading already has the kind Other and no error text.
WaveReading other()
{
    return {};
}

// The samples of the data chunk as the output takes them.
QByteArray convertSamples(const char *from, qint64 frames, int channels, int bits)
{
    // Counts single samples, not frames: 100 stereo frames make 200.
    const qint64 count = frames * channels;
    if (bits == 24) {
        QByteArray out(count * 4, Qt::Uninitialized);
        auto *to = reinterpret_cast<qint32 *>(out.data());
        for (qint64 i = 0; i < count; ++i, from += 3) {
            // The three bytes go into the top of the 32-bit word and the lowest byte stays 0, so
            // the sign bit lands in its place without extra work: 00 00 80 becomes 0x80000000, the
            // most negative value, and full scale stays full scale.
            const quint32 v = quint32(quint8(from[0])) << 8 | quint32(quint8(from[1])) << 16 |
                              quint32(quint8(from[2])) << 24;
            to[i] = qint32(v);
        }
        return out;
    }
    // A deep copy, so the sound does not depend on the file's bytes staying alive.
    QByteArray out(from, count * (bits / 8));
    // The file is little-endian, so only a big-endian machine has bytes to swap; 8-bit samples
    // have no order and stay as copied.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian) {
        char *p = out.data();
        if (bits == 16)
            for (qint64 i = 0; i < count; ++i)
                qToBigEndian(qFromLittleEndian<quint16>(p + 2 * i), p + 2 * i);
        else if (bits == 32)
            for (qint64 i = 0; i < count; ++i)
                qToBigEndian(qFromLittleEndian<quint32>(p + 4 * i), p + 4 * i);
    }
    return out;
}

}  // namespace

WaveReading readPcmWave(const QByteArray &bytes)
{
    const qint64 size = bytes.size();
    const char *b = bytes.constData();
    if (size < 4 || std::memcmp(b, "RIFF", 4) != 0)
        return other();
    // From here on the file has claimed to be RIFF, so being too short counts as damage and not as
    // another format.
    if (size < 12)
        return damaged(QStringLiteral("urywa się w nagłówku"));
    if (std::memcmp(b + 8, "WAVE", 4) != 0)
        return other();  // another kind of RIFF file: a film, for one

    bool haveFormat = false;
    quint16 tag = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    qint64 dataStart = -1, dataSize = 0;
    bool truncated = false;
    // The condition guarantees a whole chunk header to read; fewer than 8 bytes left over at the
    // end are ignored.
    for (qint64 at = 12; at + 8 <= size;) {
        const char *id = b + at;
        // Widened to 64 bits, so that adding even the largest 32-bit length to an offset cannot
        // overflow.
        const qint64 chunk = u32(b + at + 4);
        const qint64 body = at + 8;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            // Both the stated length and the bytes really present must cover the 16 bytes read
            // below.
            if (chunk < 16 || body + 16 > size)
                return damaged(QStringLiteral("opis formatu dźwięku jest niepełny"));
            tag = u16(b + body);
            channels = u16(b + body + 2);
            rate = u32(b + body + 4);
            bits = u16(b + body + 14);
            if (tag == formatExtensible) {
                if (chunk < 40 || body + 40 > size)
                    return damaged(QStringLiteral("opis formatu dźwięku jest niepełny"));
                // The 16 bytes of the sub-format start at offset 24, hence the 40 bytes asked for
                // above: two for the tag, then the 14 compared with subFormatTail.
                const char *sub = b + body + 24;
                if (std::memcmp(sub + 2, subFormatTail, sizeof subFormatTail) != 0)
                    return other();
                tag = u16(sub);
            }
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            dataStart = body;
            dataSize = chunk;
            // A recording cut short still plays as far as it goes: with 1000 bytes stated and 500
            // present, dataSize becomes 500.
            if (body + chunk > size) {
                dataSize = size - body;
                truncated = true;
            }
            // Data met before the format is only remembered, and the walk goes on to look for the
            // format.
            if (haveFormat)
                break;
        }
        // Chunks start at even offsets, so an odd length is followed by a padding byte: a chunk of
        // 5 bytes moves on by 6.
        at = body + chunk + (chunk & 1);
    }

    if (!haveFormat)
        return damaged(QStringLiteral("nie ma w nim opisu formatu dźwięku"));
    // Asked before the channels and the rate are judged, so that a compressed file is passed on
    // rather than called damaged for values that do not matter here.
    if (tag != formatPcm && tag != formatFloat)
        return other();  // compressed samples: the media framework decodes them
    if (channels == 0)
        return damaged(QStringLiteral("liczba kanałów wynosi 0"));
    if (rate < 1000 || rate > 384000)
        return damaged(QStringLiteral("częstotliwość próbkowania %1 Hz").arg(rate));
    const bool integer = tag == formatPcm;
    if ((integer && bits != 8 && bits != 16 && bits != 24 && bits != 32) ||
        (!integer && bits != 32) || channels > 8)
        return other();
    if (dataStart < 0)
        return damaged(QStringLiteral("nie ma w nim danych dźwięku"));

    // Cannot be 0: there is at least one channel and bits is 8, 16, 24 or 32 by now. The division
    // below drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames of 4 bytes.
    const int frameBytes = channels * bits / 8;
    const qint64 frames = dataSize / frameBytes;
    // Only a cut-off file fails for having no frame; a complete file with an empty data chunk is
    // read as a sound of length 0.
    if (truncated && frames == 0)
        return damaged(QStringLiteral("urywa się przed pierwszą próbką dźwięku"));

    WaveReading r;
    r.kind = WaveReading::Kind::Pcm;
    r.truncated = truncated;
    r.sound.sampleRate = int(rate);
    r.sound.channels = channels;
    // 24-bit samples fall through to Int32, matching the widening in convertSamples.
    r.sound.sample = !integer     ? PcmSound::Sample::Float
                     : bits == 8  ? PcmSound::Sample::UInt8
                     : bits == 16 ? PcmSound::Sample::Int16
                                  : PcmSound::Sample::Int32;
    r.sound.data = convertSamples(b + dataStart, frames, channels, bits);
    return r;
}

}  // namespace platform
