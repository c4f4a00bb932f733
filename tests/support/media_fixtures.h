#pragma once

// Pictures and sounds that tests write into their installations.

#include "common/platform/wave.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QSize>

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
