/*
 * Draws through a caller's painter or into a new image, with positions and sizes given in the
 * screens' coordinates. canvas() turns the shared drawing scale into pixels and a device pixel
 * ratio, so the scale must be set before a picture is begun; page(), buttonFace() and
 * buttonStrip() all start from it. The painter helpers mostly leave their pen, brush, font or
 * hints set, so a caller sets its own before drawing on. For buttons, buttonStrip() asks its
 * callback for both frames and passes each through flatten(), which removes the partial
 * transparency a face from buttonFace() has at its edges.
 */
#include "demo/style.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace demo {

QFont font(int pixels, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Steps down one pixel at a time until the text's advance fits, but stops at 8, so a very long
// text can still be wider than `width`. A starting size of 8 or less is returned unchanged.
QFont fitted(const QString &text, int pixels, bool bold, double width)
{
    QFont f = font(pixels, bold);
    while (f.pixelSize() > 8 && QFontMetricsF(f).horizontalAdvance(text) > width)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

// Each channel moves by `share` of its distance: 0 gives `from`, 1 gives `to`, and 0.25 takes a
// channel from 100 to 125 when the target is 200. Alpha is not carried over; the result is opaque.
QColor mix(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

QString shown(QString address)
{
    for (const QString &scheme : {QStringLiteral("https://"), QStringLiteral("http://")})
        if (address.startsWith(scheme))
            address.remove(0, scheme.size());
    return address;
}

namespace {
// Read by canvas() when an image is made. Changing it later leaves existing images at the ratio
// they already carry.
double g_drawingScale = 1.0;
}

double drawingScale()
{
    return g_drawingScale;
}

void setDrawingScale(double scale)
{
    g_drawingScale = scale;
}

// At scale 2 a 100 by 40 picture gets 200 by 80 pixels and a ratio of 2, so area() still gives 100
// by 40. The pixels start uninitialised: the caller must fill or overwrite all of them.
QImage canvas(QSize size, QImage::Format format)
{
    QImage image(size * g_drawingScale, format);
    image.setDevicePixelRatio(g_drawingScale);
    return image;
}

QRect area(const QImage &image)
{
    return QRect(QPoint(), image.deviceIndependentSize().toSize());
}

// Filled strips stay wholly inside the picture, where a stroked rectangle would straddle the edge
// and lose half its width. Only the pen's colour is used, not its width or style.
void outline(QPainter &p, const QImage &image)
{
    const QRect r = area(image);
    const QColor colour = p.pen().color();
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}

QImage page(QSize size)
{
    QImage image = canvas(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, paper);
    fill.setColorAt(1, paperBottom);
    p.fillRect(demo::area(image), fill);
    return image;
}

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// The gold rule lies below `height`, so the bar takes height + 2 in all.
void banner(QPainter &p, int width, int height)
{
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, slate.lighter(118));
    fill.setColorAt(1, slate);
    p.fillRect(QRect(0, 0, width, height), fill);
    p.fillRect(QRect(0, height, width, 2), gold);
}

void text(QPainter &p, const QRect &where, int flags, const QString &words, const QFont &f,
          const QColor &colour)
{
    p.setFont(f);
    p.setPen(colour);
    p.drawText(where, flags, words);
}

void raisedText(QPainter &p, const QRect &where, int flags, const QString &words, const QFont &f,
                const QColor &colour)
{
    text(p, where.translated(0, 1), flags, words, f, QColor(30, 38, 52));
    text(p, where, flags, words, f, colour);
}

QLinearGradient accentFill(const QColor &accent, double top, double bottom)
{
    QLinearGradient fill(0, top, 0, bottom);
    fill.setColorAt(0, mix(accent, Qt::white, 0.18));
    fill.setColorAt(1, accent);
    return fill;
}

// The shadow goes first so that the card covers all but its lower rim, which reaches 3 below
// `where`; leave room for it. The returned path can serve as a clip for drawing inside the card.
QPainterPath card(QPainter &p, const QRectF &where, double radius, const QBrush &fill,
                  const QColor &edge)
{
    QPainterPath shadow;
    shadow.addRoundedRect(where.translated(0, 3), radius, radius);
    p.fillPath(shadow, QColor(40, 54, 80, 34));
    QPainterPath path;
    path.addRoundedRect(where, radius, radius);
    p.fillPath(path, fill);
    p.strokePath(path, QPen(edge, 1));
    return path;
}

void levelPlate(QPainter &p, const QRectF &plate, const QColor &accent, const QString &code,
                const QString &name)
{
    QPainterPath path;
    path.addRoundedRect(plate, 10, 10);
    p.fillPath(path, accentFill(accent, plate.top(), plate.bottom()));
    p.strokePath(path, QPen(mix(accent, Qt::white, 0.45), 1.5));
    // The offsets are fixed, so the plate needs height for both lines: at 60 high the code is
    // centred between 5 and 36, the name between 32 and 56.
    raisedText(p, plate.toRect().adjusted(0, 5, 0, -24), Qt::AlignCenter, code, font(22, true));
    text(p, plate.toRect().adjusted(0, 32, 0, -4), Qt::AlignCenter, name, font(12, false),
         QColor(244, 246, 250));
}

QImage flatten(const QImage &drawn)
{
    // Converting to ARGB32 undoes premultiplication. Otherwise a half-covered edge pixel would
    // keep its darkened colour when it is made opaque below.
    const QImage straight = drawn.convertToFormat(QImage::Format_ARGB32);
    QImage out(straight.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(drawn.devicePixelRatio());
    for (int y = 0; y < straight.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            QRgb pixel = qAlpha(from[x]) >= 128
                             ? qRgb(qRed(from[x]), qGreen(from[x]), qBlue(from[x]))
                             : transparentColour;
            if (qAlpha(from[x]) >= 128 && pixel == transparentColour)
                pixel = qRgb(254, 0, 255);
            to[x] = pixel;
        }
    }
    return out;
}

QImage buttonFace(QSize size, const QColor &base, bool lit, const ButtonShape &shape,
                  const ButtonContent &content)
{
    QImage image = demo::canvas(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    prepare(p);
    const QRectF whole(demo::area(image));
    // On a 40-pixel side the outline runs at 1.5 and 38.5, so its stroke fills 1 to 2 and 38 to
    // 39. The gold shape drawn over `whole` then shows only as the outermost ring.
    const QRectF edge = whole.adjusted(1.5, 1.5, -1.5, -1.5);  // a 1-pixel pen fills pixel 1
    const QRectF inside = whole.adjusted(2, 2, -2, -2);
    if (lit)
        p.fillPath(shape(whole), gold);
    QLinearGradient fill(0, edge.top(), 0, edge.bottom());
    fill.setColorAt(0, mix(base, Qt::white, lit ? 0.5 : 0.22));
    fill.setColorAt(1, lit ? mix(base, Qt::white, 0.12) : mix(base, Qt::black, 0.12));
    const QPainterPath outline = shape(edge);
    p.fillPath(outline, fill);
    p.strokePath(outline, QPen(mix(base, Qt::black, lit ? 0.2 : 0.38), 1));
    // The same callback draws shadow and symbol, so it must use the colour it is given and not one
    // of its own.
    content(p, inside.translated(0, 1), mix(base, Qt::black, 0.45));
    content(p, inside, Qt::white);
    p.end();
    return image;
}

// A 40 by 30 frame gives an 80 by 30 strip with the lit face from x = 40. The callback must return
// images of the frame's size at the current drawing scale, or the halves will not meet there.
QImage buttonStrip(QSize frame, const std::function<QImage(bool lit)> &drawFrame)
{
    QImage image = demo::canvas(QSize(2 * frame.width(), frame.height()), QImage::Format_RGB32);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, flatten(drawFrame(false)));
    p.drawImage(frame.width(), 0, flatten(drawFrame(true)));
    return image;
}

void drawSpeaker(QPainter &p, const QRectF &box, const QColor &colour)
{
    const double a = box.width();
    const double x0 = box.left() + a * 0.05;
    const double cy = box.center().y();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(x0, cy - a * 0.16, a * 0.2, a * 0.32));
    // The cone starts at 0.18 of the width while the box behind it ends at 0.2; the overlap keeps
    // a seam from showing between the two antialiased edges.
    p.drawPolygon(QPolygonF({{x0 + a * 0.18, cy - a * 0.16},
                             {x0 + a * 0.46, cy - a * 0.4},
                             {x0 + a * 0.46, cy + a * 0.4},
                             {x0 + a * 0.18, cy + a * 0.16}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, qMax(1.5, a * 0.08), Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree: from -45 degrees over 90, each wave opens to
    // the right about the same centre.
    for (double r : {a * 0.2, a * 0.38})
        p.drawArc(QRectF(x0 + a * 0.5 - r, cy - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
}

void drawMicrophone(QPainter &p, const QRectF &box, const QColor &colour)
{
    const double a = box.width();
    const double cx = box.center().x();
    const double top = box.top();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const QRectF head(cx - a * 0.17, top, a * 0.34, a * 0.56);
    p.drawRoundedRect(head, a * 0.17, a * 0.17);
    p.setBrush(Qt::NoBrush);
    const double stroke = qMax(1.5, a * 0.08);
    p.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap));
    // The arc runs counter-clockwise from the left through the bottom, forming a cradle under the
    // head. Its lowest point is at 0.7 of the width, where the stem begins.
    p.drawArc(QRectF(cx - a * 0.3, top + a * 0.12, a * 0.6, a * 0.58), 180 * 16, 180 * 16);
    p.drawLine(QPointF(cx, top + a * 0.7), QPointF(cx, top + a * 0.9));
    p.drawLine(QPointF(cx - a * 0.2, top + a * 0.94), QPointF(cx + a * 0.2, top + a * 0.94));
}

// A window of the given size: a pale page, the slate title bar with the caption, a band behind
// the buttons from `buttonsTop` down, and a thin frame all round (the window has no border of
// its own).
QImage smallWindow(QSize size, const QRect &title, const QString &caption, int buttonsTop)
{
    QImage image = page(size);
    QPainter p(&image);
    prepare(p);
    banner(p, size.width(), title.bottom() + 6);
    raisedText(p, title, Qt::AlignCenter, caption, fitted(caption, 19, true, title.width() - 24));

    p.fillRect(QRect(0, buttonsTop, size.width(), size.height() - buttonsTop), band);
    p.fillRect(QRect(0, buttonsTop, size.width(), 1), rule);

    p.setRenderHint(QPainter::Antialiasing, false);
    // outline() takes its colour from the pen, which raisedText() left white. The frame is drawn
    // last so that it lies over the title bar and the button band.
    p.setPen(slate);
    p.setBrush(Qt::NoBrush);
    outline(p, image);
    return image;
}

// A soft frame just outside a control, so the field sits in the page.
void fieldFrame(QPainter &p, const QRect &control)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // With the path 3.5 outside the control, the 1-wide stroke covers 3 to 4 beyond it. The fill
    // also covers the control's own area.
    path.addRoundedRect(QRectF(control).adjusted(-3.5, -3.5, 3.5, 3.5), 4, 4);
    p.fillPath(path, QColor(214, 222, 233));
    p.strokePath(path, QPen(QColor(176, 188, 204), 1));
}

void tile(QPainter &p, const QRect &where, const QColor &colour, const QString &symbol,
          const QString &title, const QString &subtitle)
{
    const QRectF box = QRectF(where).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath path = card(p, box, 8, Qt::white, rule);
    p.save();
    // The clip gives the square the card's rounded corners at the left. It is lifted again before
    // the border is redrawn, since the square has covered the border's inner half and the clip
    // would cut off its outer half.
    p.setClipPath(path);
    const QRectF square(box.left(), box.top(), where.height(), box.height());
    p.fillRect(square, accentFill(colour, square.top(), square.bottom()));
    p.restore();
    p.strokePath(path, QPen(rule, 1));
    raisedText(p, square.toRect(), Qt::AlignCenter, symbol, font(where.height() / 2, true));
    const int left = where.left() + where.height() + 14;
    // For a tile 300 wide and 60 high at x = 0, the texts start at 74 and get 299 - 30 - 74 = 195,
    // ending at 269, just short of the chevron's box at 271. A tile too narrow for this leaves no
    // positive width.
    const int width = where.right() - 30 - left;
    const int middle = where.top() + where.height() / 2;
    text(p, QRect(left, middle - 19, width, 21), Qt::AlignLeft | Qt::AlignVCenter, title,
         fitted(title, 16, true, width), ink);
    text(p, QRect(left, middle + 1, width, 16), Qt::AlignLeft | Qt::AlignVCenter, subtitle,
         fitted(subtitle, 12, false, width), muted);
    text(p, QRect(where.right() - 28, where.top(), 20, where.height() - 3), Qt::AlignCenter,
         QStringLiteral("›"), font(26, false), mix(muted, Qt::white, 0.3));
}

}  // namespace demo
