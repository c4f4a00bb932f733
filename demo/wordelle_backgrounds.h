#pragma once

#include <QColor>

class QPainter;

namespace demo {

class DemoFolder;

// The pale bands across the top and the bottom of a trainer screen (above 40 and from 552 down),
// each set off by a rule in the accent, with gold under the top one.
void drawScreenBands(QPainter &p, const QColor &accent);

// The eighteen 800 × 600 backgrounds of the drill screen below tla_v/ (tlo_1.bmp … tlo_18.bmp):
// a tinted page with a pattern of its own and a pale card in the middle for the drill's texts;
// and Gfx_v/second.bmp, the one the drill shows when its chosen background is missing.
void writeWordelleBackgrounds(DemoFolder &out);

}  // namespace demo
