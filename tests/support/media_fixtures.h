#pragma once

// Pictures and sounds that tests write into their installations.

#include "common/platform/wave.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

#include <cmath>

// The picture's bytes in a file format ("BMP", "JPG", "PNG").
inline QByteArray testImageBytes(const QImage &image, const char *format = "BMP")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture of one colour. With a transparent corner its bottom-left pixel is magenta, so a
// picture drawn over another leaves out nothing of its colour.
inline QByteArray testPicture(QSize size, QColor colour, const char *format = "BMP",
                              bool transparentCorner = true)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    if (transparentCorner)
        image.setPixelColor(0, size.height() - 1, QColor(255, 0, 255));
    return testImageBytes(image, format);
}

// A two-frame strip of one colour per frame, 2 × width wide, with a magenta bottom-left pixel.
inline QByteArray testStrip(QColor normal, QColor lit, int width = 10, int height = 8)
{
    QImage image(2 * width, height, QImage::Format_RGB32);
    for (int x = 0; x < 2 * width; ++x)
        for (int y = 0; y < height; ++y)
            image.setPixelColor(x, y, x < width ? normal : lit);
    image.setPixelColor(0, height - 1, QColor(255, 0, 255));
    return testImageBytes(image);
}

// A tone of the given length, as a .wav file.
inline QByteArray testTone(int ms, int hz = 440)
{
    const int rate = 22050;
    QList<qint16> samples;
    for (int i = 0; i < rate * ms / 1000; ++i)
        samples.append(qint16(8000 * std::sin(2 * M_PI * hz * i / rate)));
    return platform::waveFile(samples, rate);
}

// An uncompressed film (24-bit bottom-up frames in AVI) of `frames` pictures of one colour.
inline QByteArray testAvi(QSize size, int frames, QColor colour)
{
    auto u32 = [](QByteArray &b, quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    };
    auto chunk = [&](const char *id, const QByteArray &data) -> QByteArray {
        QByteArray c(id, 4);
        u32(c, quint32(data.size()));
        return c + data + (data.size() % 2 ? QByteArray(1, '\0') : QByteArray());
    };
    auto list = [&](const char *type, const QByteArray &data) -> QByteArray {
        return chunk("LIST", QByteArray(type, 4) + data);
    };
    const int stride = (size.width() * 3 + 3) / 4 * 4;
    const quint32 frameBytes = quint32(stride * size.height());
    QByteArray pixels;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            pixels.append(char(colour.blue()))
                .append(char(colour.green()))
                .append(char(colour.red()));
        pixels.append(QByteArray(stride - size.width() * 3, '\0'));
    }
    QByteArray avih;
    for (quint32 v : {100000u, frameBytes * 10, 0u, 0x10u, quint32(frames), 0u, 1u, frameBytes,
                      quint32(size.width()), quint32(size.height()), 0u, 0u, 0u, 0u})
        u32(avih, v);
    QByteArray strh("vidsDIB ", 8);
    for (quint32 v : {0u, 0u, 0u, 1u, 10u, 0u, quint32(frames), frameBytes, 0xffffffffu, 0u})
        u32(strh, v);
    u32(strh, 0);
    u32(strh, quint32(size.width()) | (quint32(size.height()) << 16));
    QByteArray strf;
    u32(strf, 40);
    u32(strf, quint32(size.width()));
    u32(strf, quint32(size.height()));
    u32(strf, 1 | (24 << 16));
    for (quint32 v : {0u, frameBytes, 0u, 0u, 0u, 0u})
        u32(strf, v);
    QByteArray movi, index;
    for (int f = 0; f < frames; ++f) {
        index.append("00db");
        u32(index, 0x10);
        u32(index, quint32(4 + movi.size()));
        u32(index, frameBytes);
        movi.append(chunk("00db", pixels));
    }
    const QByteArray hdrl =
        list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    return chunk("RIFF", "AVI " + hdrl + list("movi", movi) + chunk("idx1", index));
}

// A film as the demo's are made (MPEG-1 pictures in 4:2:0 and MPEG audio in an MPEG program
// stream, by ffmpeg): `seconds` of one colour with a tone. Empty when ffmpeg cannot make it.
inline QByteArray testMpegFilm(QSize size, int seconds, QColor colour)
{
    QTemporaryDir work;
    if (!work.isValid())
        return {};
    const QString film = work.filePath(QStringLiteral("film.mpg"));
    const QString length = QString::number(seconds);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-y", "-loglevel", "error", "-f", "lavfi", "-i",
                  QStringLiteral("color=c=0x%1:s=%2x%3:r=25:d=%4")
                      .arg(colour.name().mid(1), QString::number(size.width()),
                           QString::number(size.height()), length),
                  "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=" + length,
                  "-c:v", "mpeg1video", "-q:v", "4", "-pix_fmt", "yuv420p", "-c:a", "mp2", "-ar",
                  "44100", "-b:a", "128k", "-f", "mpeg", film});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0)
        return {};
    QFile file(film);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mean colour of a part of a picture.
inline QColor meanColour(const QImage &image, const QRect &part)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}
