#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };
enum class Icon { None, Information, Warning, Error, Question };

struct Message {
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    QString caption;  // empty: the application's title
    // Captions of our own for some of the buttons (the others keep OK, Tak, Nie, Anuluj).
    QList<std::pair<Answer, QString>> napisy = {};
};

// Every modal message of both programs goes through this one call. It shows the programs' modal
// message box once they have installed it (common/platform/messagebox.h); until then, and in a
// program without widgets, it prints the text and gives the first button.
Answer Komunikat(const Message &message);
inline Answer Komunikat(const QString &text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None)
{
    return Komunikat(Message{text, buttons, icon, {}});
}

// The way a message no handler answers is shown (the message box of the programs with widgets).
using MessagePresenter = Answer (*)(const Message &);
void setMessagePresenter(MessagePresenter presenter);
// The answer of a message's first button (what a message nobody is asked gets).
Answer firstButtonOf(Buttons buttons);

// Replaces the way messages are answered (tests capture the texts and script the answers).
// An empty handler restores the message box (or the presenter in place). Returns the handler that
// was in place.
using MessageHandler = std::function<Answer(const Message &)>;
MessageHandler setMessageHandler(MessageHandler handler);

// Collects the messages given on the calling thread while it lives, instead of showing them:
// work done away from the main thread keeps its messages for the main thread to show later, in
// their order. Only messages that ask nothing belong there; each is answered with its first
// button.
class DeferredMessages {
public:
    DeferredMessages();
    ~DeferredMessages();
    DeferredMessages(const DeferredMessages &) = delete;
    DeferredMessages &operator=(const DeferredMessages &) = delete;

    // The messages collected so far, in their order; the collection starts again empty.
    QList<Message> take();

private:
    QList<Message> m_messages;
    QList<Message> *m_outer;
};

// Asks the application to end as soon as its event loop runs again (an authoring limit exceeded
// in an exercise: the message has been shown, the screen may still appear until then).
void requestTermination();

// Replaces what a termination request does (tests record it instead). An empty handler restores
// the queued quit of the application. Returns the handler that was in place.
using TerminationHandler = std::function<void()>;
TerminationHandler setTerminationHandler(TerminationHandler handler);

}  // namespace platform
