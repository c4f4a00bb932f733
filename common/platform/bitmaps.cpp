#include "common/platform/bitmaps.h"

#include <QImageReader>

namespace platform {

QImage loadBitmap(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QRgb transparentColor(const QImage &bitmap)
{
    if (bitmap.isNull())
        return 0;
    return bitmap.pixel(0, bitmap.height() - 1);
}

QImage withTransparentColor(const QImage &bitmap)
{
    if (bitmap.isNull())
        return {};
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparentColor(image) | 0xff000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] | 0xff000000u) == key)
                line[x] = 0;
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPixmap transparentPixmap(const QImage &bitmap)
{
    return QPixmap::fromImage(withTransparentColor(bitmap));
}

}  // namespace platform
