/*
 * Loads the media plug-in at the first request and keeps the outcome for the rest of the process.
 * mediaBackend() runs the set-up before handing out the pointer, while the query functions only
 * read the record and never start one. Until a set-up has been tried, the error text is therefore
 * empty whatever the machine lacks.
 */
#include "common/platform/mediasystem.h"

#include "common/platform/mediabackend.h"
#include "common/platform/messages.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPluginLoader>

#ifdef ORL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

// Before the set-up all fields are empty; afterwards ready is true and either backend is set or
// error tells why not.
struct MediaSystem {
    bool ready = false;
    MediaBackend *backend = nullptr;  // owned by the plug-in, which stays loaded
    QString error;
};

MediaSystem &mediaSystem()
{
    static MediaSystem system;
    return system;
}

QString pluginPath()
{
    const QString given = qEnvironmentVariable("ORL_MEDIA_PLUGIN");
    if (!given.isEmpty())
        return given;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/orl_media.so");
}

// Sends what the program has asked of the display (the new cursor) without waiting for the
// event loop, which a long set-up keeps from running.
void flushDisplay()
{
#ifdef ORL_HAVE_XCB
    // On a platform other than X11 this pointer is null and nothing is flushed.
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
    MediaSystem &system = mediaSystem();
    if (system.ready)
        return;
    // Marked before the work: a request made from inside the set-up or its warning returns at once
    // instead of starting a second one. A failed set-up is not tried again either.
    system.ready = true;
    {
        // The block ends before the warning, so the former cursor is back while the learner reads
        // it.
        const BusyCursor busy;
        QPluginLoader loader(pluginPath());
        if (QObject *plugin = loader.instance()) {
            system.backend = qobject_cast<MediaBackend *>(plugin);
            if (!system.backend)
                system.error = loader.fileName() + QStringLiteral(": not a media plug-in");
        } else {
            // QPluginLoader has no file name when it found no such file, so the path looked for is
            // added here.
            system.error = loader.fileName().isEmpty()
                               ? pluginPath() + QStringLiteral(": ") + loader.errorString()
                               : loader.errorString();
        }
        // A plug-in that loads but reports something missing counts as none: callers then test
        // only the pointer.
        if (system.backend)
            if (const QString missing = system.backend->prepare(); !missing.isEmpty()) {
                system.error = missing;
                system.backend = nullptr;
            }
    }
    if (!system.backend)
        Komunikat(QStringLiteral("Dźwięk, filmy i nagrywanie są niedostępne: nie można wczytać "
                                 "modułu multimediów.\n%1")
                      .arg(system.error),
                  Buttons::Ok, Icon::Warning);
}

bool mediaSystemReady()
{
    return mediaSystem().ready;
}

MediaBackend *mediaBackend()
{
    prepareMediaSystem();
    return mediaSystem().backend;
}

QString mediaSystemError()
{
    return mediaSystem().error;
}

bool mediaSystemMissing()
{
    return mediaSystem().ready && !mediaSystem().backend;
}

}  // namespace platform
