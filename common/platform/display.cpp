#include "common/platform/display.h"

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformscreen.h>

#include <cmath>

namespace platform {

QSize screenPixels(const QScreen &screen)
{
    // The window system's own size of the screen: Qt's size in its device-independent pixels,
    // multiplied back, may be a pixel off at a fractional scale.
    if (const QPlatformScreen *native = screen.handle())
        return native->geometry().size();
    const double ratio = screen.devicePixelRatio();
    return {int(std::lround(screen.size().width() * ratio)),
            int(std::lround(screen.size().height() * ratio))};
}

DisplayMetrics primaryDisplay()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {QSize(0, 0), 96};
    return {screenPixels(*screen), static_cast<int>(std::lround(screen->logicalDotsPerInch()))};
}

bool hasStandardDpi(const DisplayMetrics &display)
{
    return display.logicalDpi == 96;
}

bool isLargeEnough(const DisplayMetrics &display)
{
    return display.size.width() >= 800 && display.size.height() >= 600;
}

}  // namespace platform

#include <QWidget>

namespace platform {

void centreOnScreen(QWidget &window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // The frame includes the title bar and borders, and move() places that frame's corner.
        QRect ramka = window.frameGeometry();
        ramka.moveCenter(screen->availableGeometry().center());
        window.move(ramka.topLeft());
    }
}

}  // namespace platform
