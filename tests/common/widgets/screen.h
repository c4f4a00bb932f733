#pragma once

#include "tests/support/temp_install.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QtTest>

// Colours of the test pictures: the transparent colour of every strip and the screen behind.
inline const QColor Klucz(255, 0, 255);
inline const QColor Tlo(0, 0, 255);

// A strip of plain-coloured frames whose bottom row (and so its bottom-left pixel) is in the
// transparent colour, stored as an 8-bit palette bitmap like the installed icons.
inline QImage pasek(const QList<QColor> &frames, int frameWidth = 33, int height = 20)
{
    QImage image(frameWidth * int(frames.size()), height, QImage::Format_RGB32);
    for (int i = 0; i < frames.size(); ++i)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < frameWidth; ++x)
                image.setPixelColor(i * frameWidth + x, y, y == height - 1 ? Klucz : frames[i]);
    return image.convertToFormat(QImage::Format_Indexed8);
}

inline QString zapisz(TempInstall &install, const QString &name, const QImage &image)
{
    const QString path = install.path() + name;
    if (!image.save(path, "BMP"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A shown 200x200 screen painted in Tlo, with the mouse resting in its bottom-right corner.
class Screen : public QWidget {
public:
    Screen()
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Tlo);
        setPalette(p);
        resize(200, 200);
    }
    [[nodiscard]] bool pokaz()
    {
        QCursor::setPos(QPoint(1000, 1000));  // off every window
        show();
        if (!QTest::qWaitForWindowExposed(this))
            return false;
        odsun();
        return true;
    }
    // Moves the mouse where no control of the tests lies.
    void odsun() { QTest::mouseMove(this, QPoint(195, 195)); }
    QColor piksel(QPoint p) { return grab().toImage().pixelColor(p); }
};
