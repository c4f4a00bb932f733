#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace platform {

// Reads a picture file (a real path, see resolvePath): Windows bitmaps (.bmp), and also JPEG and
// PNG pictures. The format is taken from the contents, so a misleading extension does not matter. A
// null image when the file cannot be read.
QImage loadBitmap(const QString &path);

// The transparent colour of a picture: the colour of its bottom-left pixel.
QRgb transparentColor(const QImage &bitmap);

// The picture with every pixel of its transparent colour fully transparent, ready to be drawn
// over a background. A null image stays null.
QImage withTransparentColor(const QImage &bitmap);
QPixmap transparentPixmap(const QImage &bitmap);

}  // namespace platform
