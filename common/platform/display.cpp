#include "common/platform/display.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace platform {

DisplayMetrics primaryDisplay()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {QSize(0, 0), 96};
    const double ratio = screen->devicePixelRatio();
    const QSize pixels(int(std::lround(screen->size().width() * ratio)),
                       int(std::lround(screen->size().height() * ratio)));
    return {pixels, static_cast<int>(std::lround(screen->logicalDotsPerInch()))};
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
        QRect ramka = window.frameGeometry();
        ramka.moveCenter(screen->availableGeometry().center());
        window.move(ramka.topLeft());
    }
}

}  // namespace platform
