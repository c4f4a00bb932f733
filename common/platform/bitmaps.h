#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace platform {

// Reads a picture file (a real path, see resolvePath): Windows bitmaps (.bmp), and also JPEG and
// PNG pictures. The format is taken from the contents, so a misleading extension does not matter. A
// null image when the file cannot be read.
//
// When the program draws at a scale above 1 and the installation has a double-size copy of the
// picture beside it ("name@2x.bmp" beside "name.bmp") of exactly twice its size, that copy is
// read instead, with a device pixel ratio of 2: it takes the picture's place at the same size in
// the screens' coordinates (logicalSize), and its pixels (width(), height(), pixel()) are twice
// as many each way.
QImage loadBitmap(const QString &path);
// The name of the double-size copy of a picture file: "Gfx/tla/Tlo@2x.bmp" for "Gfx/tla/Tlo.bmp".
QString doubleSizeName(const QString &name);
// The real path of the double-size copy of a picture file (a real path), letter case aside.
QString doubleSizePath(const QString &path);

// The size a picture takes on the screens, in their 800x600 coordinates.
QSize logicalSize(const QImage &picture);
QSize logicalSize(const QPixmap &picture);
// The part of a picture under a rectangle of the screens' coordinates, at the picture's own
// resolution (a double-size picture gives a double-size part).
QImage logicalCopy(const QImage &picture, const QRect &part);

// The transparent colour of a picture: the colour of its bottom-left pixel.
QRgb transparentColor(const QImage &bitmap);

// The picture with every pixel of its transparent colour fully transparent, ready to be drawn
// over a background. A null image stays null.
QImage withTransparentColor(const QImage &bitmap);
QPixmap transparentPixmap(const QImage &bitmap);

}  // namespace platform
