/*
 * Passes each message to the first taker in a fixed order: the calling thread's collection, the
 * handler, the presenter, and last stderr. Handler and presenter are shared by the process, while
 * the collection is kept per thread, so a thread that collects never reaches the other two.
 */
#include "common/platform/messages.h"

#include <QCoreApplication>

#include <cstdio>
#include <utility>

namespace platform {

namespace {

MessageHandler &currentHandler()
{
    static MessageHandler handler;
    return handler;
}

TerminationHandler &currentTerminationHandler()
{
    static TerminationHandler handler;
    return handler;
}

// The collection of the calling thread, while a DeferredMessages lives on it.
thread_local QList<Message> *deferred = nullptr;

Answer firstButton(Buttons buttons)
{
    // OkCancel gives Ok, YesNoCancel gives Yes.
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

MessagePresenter &currentPresenter()
{
    static MessagePresenter presenter = nullptr;
    return presenter;
}

}  // namespace

Answer Komunikat(const Message &message)
{
    if (deferred) {
        // The answer is returned before anyone has seen the message, so a question must not come
        // this way.
        Q_ASSERT(message.buttons == Buttons::Ok);
        deferred->append(message);
        return firstButton(message.buttons);
    }
    if (const MessageHandler &handler = currentHandler())
        return handler(message);
    if (const MessagePresenter presenter = currentPresenter())
        return presenter(message);
    std::fprintf(stderr, "%s\n", qPrintable(message.text));
    return firstButton(message.buttons);
}

// Collections nest: the new one takes the messages until its destructor puts the outer one back.
// They must therefore end in reverse order, on the thread that made them; messages not taken by
// then are lost.
DeferredMessages::DeferredMessages() : m_outer(std::exchange(deferred, &m_messages)) {}

DeferredMessages::~DeferredMessages()
{
    deferred = m_outer;
}

QList<Message> DeferredMessages::take()
{
    return std::exchange(m_messages, {});
}

void setMessagePresenter(MessagePresenter presenter)
{
    currentPresenter() = presenter;
}

Answer firstButtonOf(Buttons buttons)
{
    return firstButton(buttons);
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    return std::exchange(currentHandler(), std::move(handler));
}

void requestTermination()
{
    if (const TerminationHandler &handler = currentTerminationHandler()) {
        handler();
        return;
    }
    // Queued, since a quit called while no event loop runs would have no effect. Without an
    // application object nothing happens.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

TerminationHandler setTerminationHandler(TerminationHandler handler)
{
    return std::exchange(currentTerminationHandler(), std::move(handler));
}

}  // namespace platform
