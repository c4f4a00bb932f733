#include "common/platform/mediasystem.h"

#include <QAudioDevice>
#include <QCursor>
#include <QGuiApplication>
#include <QMediaDevices>

#ifdef ORL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

bool &ready()
{
    static bool set = false;
    return set;
}

// Sends what the program has asked of the display (the new cursor) without waiting for the
// event loop, which a long set-up keeps from running.
void flushDisplay()
{
#ifdef ORL_HAVE_XCB
    if (auto *x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (xcb_connection_t *connection = x11->connection())
            xcb_flush(connection);
#endif
}

}  // namespace

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    flushDisplay();
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void prepareMediaSystem()
{
    if (ready())
        return;
    const BusyCursor busy;
    // Asking for the default output loads the backend and looks at the audio devices.
    QMediaDevices::defaultAudioOutput();
    ready() = true;
}

bool mediaSystemReady()
{
    return ready();
}

}  // namespace platform
