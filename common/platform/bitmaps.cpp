#include "common/platform/bitmaps.h"

#include "common/platform/paths.h"
#include "common/platform/scale.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <vector>

namespace platform {

namespace {

quint32 le32(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const uchar *p)
{
    return quint16(p[0] | p[1] << 8);
}

// The pictures of the courses are nearly all uncompressed 24-bit Windows bitmaps: those are read
// here in one pass over the file, a few rows at a time, into the image Qt's reader gives for them
// (RGB32, the same pixels and resolution). Anything else, damaged files included, goes to Qt's
// reader: a null image means "not one of those".
QImage plainBitmap(QFile &file)
{
    constexpr qsizetype fileHeader = 14;
    constexpr qsizetype infoHeader = 40;
    uchar b[fileHeader + infoHeader];
    if (file.read(reinterpret_cast<char *>(b), sizeof b) != qint64(sizeof b) || b[0] != 'B' ||
        b[1] != 'M')
        return {};
    const quint32 offset = le32(b + 10);
    const quint32 headerSize = le32(b + 14);
    const auto width = qint32(le32(b + 18));
    const auto height = qint32(le32(b + 22));
    // Only the header sizes of the plain kinds (Windows 3, 4 and 5), one plane, 24 bits per pixel
    // and no compression; the sizes within what any course picture has.
    constexpr qint32 largest = 16384;
    if ((headerSize != 40 && headerSize != 108 && headerSize != 124) || le16(b + 26) != 1 ||
        le16(b + 28) != 24 || le32(b + 30) != 0 || width < 1 || width > largest || height == 0 ||
        height < -largest || height > largest)
        return {};
    const qsizetype rows = height < 0 ? -qsizetype(height) : height;
    const qsizetype stride = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    if (offset < fileHeader + headerSize || qint64(offset) > file.size() ||
        file.size() - qint64(offset) < qint64(stride) * rows || !file.seek(offset))
        return {};

    QImage image(width, int(rows), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // A small buffer, used again for every few rows: a large one would be fresh memory, whose
    // every page costs a fault.
    const qsizetype rowsAtOnce = qMax<qsizetype>(1, 32768 / stride);
    std::vector<uchar> buffer(size_t(rowsAtOnce * stride));
    for (qsizetype first = 0; first < rows; first += rowsAtOnce) {
        const qsizetype count = qMin(rowsAtOnce, rows - first);
        if (file.read(reinterpret_cast<char *>(buffer.data()), count * stride) != count * stride)
            return {};
        for (qsizetype i = 0; i < count; ++i) {
            // Rows are stored from the bottom up, unless the height is negative.
            const qsizetype row = height < 0 ? first + i : rows - 1 - (first + i);
            const uchar *in = buffer.data() + i * stride;
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(int(row)));
            for (qint32 x = 0; x < width; ++x, in += 3)
                out[x] = qRgb(in[2], in[1], in[0]);
        }
    }
    if (const auto dpmX = qint32(le32(b + 38)); dpmX > 0)
        image.setDotsPerMeterX(dpmX);
    if (const auto dpmY = qint32(le32(b + 42)); dpmY > 0)
        image.setDotsPerMeterY(dpmY);
    return image;
}

QImage readPicture(const QString &path)
{
    // Unbuffered: the rows are read straight into the reader's own buffer.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    if (QImage plain = plainBitmap(file); !plain.isNull())
        return plain;
    file.close();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// The size of a picture file from its header alone.
QSize pictureSize(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

}  // namespace

QString doubleSizeName(const QString &name)
{
    const qsizetype slash = name.lastIndexOf(u'/');
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype at = dot > slash ? dot : name.size();
    return name.left(at) + QStringLiteral("@2x") + name.mid(at);
}

QString doubleSizePath(const QString &path)
{
    const QFileInfo file(path);
    return resolvePath(file.path(), doubleSizeName(file.fileName()));
}

QImage loadBitmap(const QString &path)
{
    if (chosenScale() > 1.0) {
        // The double-size copy beside the picture, when there is one of exactly twice its size:
        // drawn in the picture's place at the display's resolution.
        const QString twice = doubleSizePath(path);
        if (QFileInfo(twice).isFile()) {
            const QSize size = pictureSize(path);
            QImage large = readPicture(twice);
            if (!large.isNull() && size.isValid() && large.size() == size * 2) {
                large.setDevicePixelRatio(2.0);
                return large;
            }
        }
    }
    return readPicture(path);
}

QSize logicalSize(const QImage &picture)
{
    return picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize();
}

QSize logicalSize(const QPixmap &picture)
{
    return picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize();
}

QImage logicalCopy(const QImage &picture, const QRect &part)
{
    const qreal ratio = picture.devicePixelRatio();
    if (ratio == 1.0)
        return picture.copy(part);
    const QRect pixels(QPoint(qRound(part.x() * ratio), qRound(part.y() * ratio)),
                       QSize(qRound(part.width() * ratio), qRound(part.height() * ratio)));
    QImage copy = picture.copy(pixels);
    copy.setDevicePixelRatio(ratio);
    return copy;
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
    // An opaque picture is already premultiplied; one with an alpha channel is compared before.
    const bool opaque = !bitmap.hasAlphaChannel();
    QImage image = bitmap.convertToFormat(opaque ? QImage::Format_ARGB32_Premultiplied
                                                 : QImage::Format_ARGB32);
    const QRgb key = transparentColor(image) | 0xff000000u;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if ((line[x] | 0xff000000u) == key)
                line[x] = 0;
        }
    }
    return opaque ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPixmap transparentPixmap(const QImage &bitmap)
{
    return QPixmap::fromImage(withTransparentColor(bitmap));
}

}  // namespace platform
