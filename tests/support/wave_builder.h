#pragma once

// WAVE files of any format, whole or damaged, as tests need them.

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace wave_builder {

inline void put16(QByteArray &b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

inline void put32(QByteArray &b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

inline QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray c(id, 4);
    put32(c, quint32(body.size()));
    return c + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

// The body of a format chunk; tag 0xfffe makes an extensible one of sub-format `sub`.
inline QByteArray format(quint16 tag, int channels, int rate, int bits, quint16 sub = 1)
{
    QByteArray f;
    put16(f, tag);
    put16(f, quint16(channels));
    put32(f, quint32(rate));
    put32(f, quint32(rate * channels * bits / 8));
    put16(f, quint16(channels * bits / 8));
    put16(f, quint16(bits));
    if (tag == 0xfffe) {
        put16(f, 22);
        put16(f, quint16(bits));
        put32(f, channels == 1 ? 4 : 3);
        put16(f, sub);
        f.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
    }
    return f;
}

inline QByteArray riff(const QByteArray &chunks, const char *type = "WAVE")
{
    return chunk("RIFF", QByteArray(type, 4) + chunks);
}

// `frames` frames of a tone (every channel alike) in the sample layout of `bits` (8 unsigned,
// 16/24/32 signed, or 32 float with `floating`). A steady tone rides on an offset, so that it is
// loud at every sample.
inline QByteArray toneSamples(int frames, int channels, int bits, bool floating = false,
                              bool steady = false)
{
    QByteArray d;
    for (int i = 0; i < frames; ++i) {
        const double v = steady ? 0.3 + 0.1 * std::sin(2 * M_PI * 440 * i / 22050.0)
                                : 0.5 * std::sin(2 * M_PI * 440 * i / 22050.0);
        for (int c = 0; c < channels; ++c) {
            if (floating) {
                const float f = float(v);
                quint32 u;
                std::memcpy(&u, &f, 4);
                put32(d, u);
            } else if (bits == 8) {
                d.append(char(quint8(128 + int(v * 127))));
            } else if (bits == 16) {
                put16(d, quint16(qint16(v * 32767)));
            } else if (bits == 24) {
                const qint32 s = qint32(v * 8388607);
                d.append(char(s & 0xff))
                    .append(char((s >> 8) & 0xff))
                    .append(char((s >> 16) & 0xff));
            } else {
                put32(d, quint32(qint32(v * 2147483647.0)));
            }
        }
    }
    return d;
}

// A whole file of a tone `ms` long.
inline QByteArray toneFile(int ms, int channels, int rate, int bits, quint16 tag = 1,
                           bool steady = false)
{
    const int frames = rate * ms / 1000;
    return riff(chunk("fmt ", format(tag, channels, rate, bits)) +
                chunk("data", toneSamples(frames, channels, bits, tag == 3, steady)));
}

// A steady tone in 16-bit mono at 22 050 Hz, as the course's recordings are.
inline QByteArray steadyTone(int ms)
{
    return toneFile(ms, 1, 22050, 16, 1, true);
}

}  // namespace wave_builder
