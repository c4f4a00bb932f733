#pragma once

// Pictures and sounds of a course installation, for tests of screens that need the hub.

#include "course/hub/hub.h"
#include "course/launcher/navipanel_pliki.h"

#include "common/platform/wave.h"

#include "tests/support/temp_install.h"

#include <QBuffer>
#include <QImage>

#include <cmath>

// A two-frame strip of one colour per frame, 2 × width wide, with a magenta bottom-left pixel.
inline QByteArray testStrip(QColor normal, QColor lit, int width = 10, int height = 8)
{
    QImage image(2 * width, height, QImage::Format_RGB32);
    for (int x = 0; x < 2 * width; ++x)
        for (int y = 0; y < height; ++y)
            image.setPixelColor(x, y, x < width ? normal : lit);
    image.setPixelColor(0, height - 1, QColor(255, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The hub's pictures: every icon (icon n in a colour of its own) and the loudspeaker.
inline void writeHubPictures(TempInstall &install)
{
    for (qsizetype i = 0; i < PlikiIkon().size(); ++i) {
        QString name = PlikiIkon()[i];
        name.replace(u'\\', u'/');
        install.writeBytes(name, testStrip(QColor(int(i), 10, 20), QColor(int(i), 200, 20)));
    }
    QString speaker = PlikGlosnika();
    speaker.replace(u'\\', u'/');
    install.writeBytes(speaker, testStrip(Qt::blue, Qt::blue, 9, 8));
}

// The pictures of the navigation strip on every exercise screen.
inline void writeNaviPictures(TempInstall &install)
{
    using namespace navipanel_pliki;
    for (const char *name : {Zakladka, ZakladkaNieaktywna, ZakladkaWybrana, PrzewinPrawo,
                             PrzewinLewo, CwiczenieNastepne, CwiczeniePoprzednie}) {
        QString path = QString::fromLatin1(name);
        path.replace(u'\\', u'/');
        install.writeBytes(path, testStrip(Qt::gray, Qt::gray, 9, 16));
    }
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
