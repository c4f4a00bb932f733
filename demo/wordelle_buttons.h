#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace demo {

class DemoFolder;

// A loudspeaker and a microphone on its stand, each filling about the square `box`.
void drawSpeaker(QPainter &p, const QRectF &box, const QColor &colour);
void drawMicrophone(QPainter &p, const QRectF &box, const QColor &colour);

// The trainer's button strips below but_v/: two frames side by side, normal and highlighted,
// drawn around the transparent colour of their bottom-left pixel.
void writeWordelleButtons(DemoFolder &out);

}  // namespace demo
