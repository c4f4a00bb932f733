#pragma once

// The one look of the demo pictures: palette, type face and the small drawing pieces every
// picture writer shares.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

#include <QPainterPath>

#include <functional>

namespace demo {

// Slate bars with a gold rule, pale pages, dark slate text.
inline const QColor slate(84, 98, 120);
inline const QColor ink(44, 54, 70);
inline const QColor muted(100, 112, 132);
inline const QColor paper(246, 248, 251);
inline const QColor paperBottom(236, 241, 247);
inline const QColor band(226, 232, 240);
inline const QColor rule(200, 208, 220);
inline const QColor gold(250, 214, 112);
inline const QColor linkBlue(52, 108, 168);
inline const QColor onSlate(226, 232, 242);

// Pictures drawn over other pictures leave out the colour of their bottom-left pixel.
inline constexpr QRgb transparentColour = 0xffff00ff;

// Every picture is drawn at the screens' size and again at twice it, the copy that displays
// showing the screens larger draw from ("name@2x.bmp", see DemoFolder::writeDrawn). The drawing
// code works in the screens' coordinates either way: a canvas carries the scale as its device
// pixel ratio.
double drawingScale();
void setDrawingScale(double scale);
// A picture of `size` in the screens' coordinates, at the drawing scale.
QImage canvas(QSize size, QImage::Format format);
// The picture's area in the screens' coordinates.
QRect area(const QImage &image);
// A line of one pixel of the screens' coordinates round the inside of the picture's edge, in the
// painter's pen colour: at twice the size it takes the two outermost pixels.
void outline(QPainter &p, const QImage &image);

// DejaVu Sans at a pixel size.
QFont font(int pixels, bool bold);
// The font at `pixels`, smaller if the text would not fit `width`.
QFont fitted(const QString &text, int pixels, bool bold, double width);
QColor mix(const QColor &from, const QColor &to, double share);
// An address as it is shown: without the scheme.
QString shown(QString address);

// A pale page of the given size.
QImage page(QSize size);
void prepare(QPainter &p);
// The slate bar across the top with the gold rule under it.
void banner(QPainter &p, int width, int height);
void text(QPainter &p, const QRect &where, int flags, const QString &words, const QFont &f,
          const QColor &colour);
// Text with a dark line under it, as on the title bars.
void raisedText(QPainter &p, const QRect &where, int flags, const QString &words, const QFont &f,
                const QColor &colour = Qt::white);

// A vertical gradient from a lighter shade of the accent down to the accent.
QLinearGradient accentFill(const QColor &accent, double top, double bottom);
// A rounded card with a soft shadow under it; returns its outline.
QPainterPath card(QPainter &p, const QRectF &where, double radius, const QBrush &fill,
                  const QColor &edge);

// A level's code over its name on an accent plate.
void levelPlate(QPainter &p, const QRectF &plate, const QColor &accent, const QString &code,
                const QString &name);

// A white tile with a coloured square at its left holding a symbol, a title and a subtitle
// centred on its height, and a chevron at its right.
void tile(QPainter &p, const QRect &where, const QColor &colour, const QString &symbol,
          const QString &title, const QString &subtitle);

// A small window of the given size: a pale page, the slate title bar with the caption, a band
// behind the buttons from `buttonsTop` down, and a thin frame all round (the window has no
// border of its own).
QImage smallWindow(QSize size, const QRect &title, const QString &caption, int buttonsTop);
// A soft frame just outside a control, so the field sits in the page.
void fieldFrame(QPainter &p, const QRect &control);

// A loudspeaker, respectively a microphone, filling about the square `box`.
void drawSpeaker(QPainter &p, const QRectF &box, const QColor &colour);
void drawMicrophone(QPainter &p, const QRectF &box, const QColor &colour);

// A button's face: `shape` of the box filled with a gradient of `base` and outlined, a gold glow
// round it when lit, and `content` drawn in white over a darker shadow one pixel down. Drawn on a
// see-through canvas of the given size; the outer pixel all round is left for the glow.
using ButtonShape = std::function<QPainterPath(const QRectF &box)>;
using ButtonContent = std::function<void(QPainter &p, const QRectF &box, const QColor &colour)>;
QImage buttonFace(QSize size, const QColor &base, bool lit, const ButtonShape &shape,
                  const ButtonContent &content);
// Two frames side by side, normal and lit, each flattened to its transparent colour.
QImage buttonStrip(QSize frame, const std::function<QImage(bool lit)> &drawFrame);

// Every pixel becomes either opaque or the transparent colour, so no pink fringe shows over the
// screen behind; a drawn pixel of exactly the transparent colour is nudged off it.
QImage flatten(const QImage &drawn);

}  // namespace demo
