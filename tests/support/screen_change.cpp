/*
 * Hands Qt a made-up screen geometry through its window system interface, and checks by pixels
 * what the screen then shows. The constructor records the geometry that the destructor puts back,
 * so the object must exist before the first change. The screen is held by a bare pointer and must
 * outlive it.
 */
#include "tests/support/screen_change.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

namespace {

void report(QScreen *screen, const QRect &geometry, const QRect &available)
{
    QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, available);
    // Delivers the reported change now, so the caller finds it applied instead of still queued.
    QWindowSystemInterface::flushWindowSystemEvents();
}

}  // namespace

ScreenChange::ScreenChange(QScreen *screen)
    : m_screen(screen), m_geometry(screen->geometry()), m_available(screen->availableGeometry())
{
}

ScreenChange::~ScreenChange()
{
    // An object that changed nothing sends no report on its way out.
    if (m_screen->geometry() != m_geometry || m_screen->availableGeometry() != m_available)
        report(m_screen, m_geometry, m_available);
}

void ScreenChange::resize(const QRect &geometry)
{
    report(m_screen, geometry, geometry);
}

bool screenShowsBackdropAround(QScreen &screen, QWidget &window)
{
    const QImage shown = screen.grabWindow(0).toImage();
    if (shown.size() != screen.geometry().size())
        return false;
    const int right = shown.width() - 1, bottom = shown.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom),
                                QPoint(right, bottom)})
        if (shown.pixelColor(corner) != QColor(Qt::black))
            return false;
    // The offscreen platform pastes its windows together in no particular order.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    // The picture starts at the screen's own corner, while the frame is in global coordinates: a
    // window at 300,50 on a screen at 100,0 is found at 200,50.
    const QRect frame = window.frameGeometry().translated(-screen.geometry().topLeft());
    const QPoint middle = window.rect().center();
    return shown.pixelColor(frame.topLeft() + middle) ==
           window.grab().toImage().pixelColor(middle);
}
