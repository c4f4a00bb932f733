#pragma once

#include <QSize>

namespace platform {

// What the programs need to know of the display: its size and its logical dots per inch.
struct DisplayMetrics {
    QSize size;
    int logicalDpi = 96;
};

// The primary screen's metrics (needs a GUI application).
DisplayMetrics primaryDisplay();

// The layouts are measured in pixels at 96 dots per inch.
bool hasStandardDpi(const DisplayMetrics &display);
// Every screen has an 800x600 client area.
bool isLargeEnough(const DisplayMetrics &display);

}  // namespace platform

class QWidget;

namespace platform {

// Moves a window to the centre of the primary screen.
void centreOnScreen(QWidget &window);

}  // namespace platform
