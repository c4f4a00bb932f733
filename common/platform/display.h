#pragma once

#include <QSize>

class QScreen;

namespace platform {

// What the programs need to know of the display: its size in its own pixels (at scale 1, whatever
// scale the program draws at) and the logical dots per inch that fonts are drawn at.
struct DisplayMetrics {
    QSize size;
    int logicalDpi = 96;
};

// A screen's size in its own pixels, whatever scale the program draws at.
QSize screenPixels(const QScreen &screen);

// The primary screen's metrics (needs a GUI application).
DisplayMetrics primaryDisplay();

// The layouts are measured in pixels at 96 dots per inch. Scaling the whole program keeps text
// and layout in step, so only a font resolution other than 96 at the program's own scale (one
// the desktop forces on fonts alone) leaves text out of step with the layouts.
bool hasStandardDpi(const DisplayMetrics &display);
// Every screen has an 800x600 client area: the display must hold it at scale 1.
bool isLargeEnough(const DisplayMetrics &display);

}  // namespace platform

class QWidget;

namespace platform {

// Moves a window to the centre of the primary screen.
void centreOnScreen(QWidget &window);

}  // namespace platform
