#include "common/platform/wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace platform {

namespace {

// Dropped on their way to a control. Events to the native windows pass, so that the toolkit's own
// record of pressed buttons and grabs stays in step with the device; only the program's handlers
// never see them.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
        return true;
    default:
        return false;
    }
}

class InputFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Shortcut)
            return true;
        if (!receiver->isWidgetType())
            return false;
        // A close from the window system (Alt+F4, the close box) reaches the screen as a
        // spontaneous event and is refused; a screen closed in code (a timer's handler) closes.
        if (type == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        return isUserInput(type);
    }
};

int blocks = 0;
QPointer<InputFilter> filter;

}  // namespace

InputBlock::InputBlock()
{
    if (blocks++ > 0)
        return;
    if (QCoreApplication *app = QCoreApplication::instance()) {
        filter = new InputFilter(app);
        app->installEventFilter(filter);
    }
}

InputBlock::~InputBlock()
{
    if (--blocks > 0)
        return;
    delete filter.data();  // also takes it off the application's filters
}

bool InputBlock::active()
{
    return blocks > 0;
}

void execBlockingInput(QEventLoop &loop)
{
    const InputBlock block;
    loop.exec();
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    execBlockingInput(loop);
}

}  // namespace platform
