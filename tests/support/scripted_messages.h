#pragma once

#include "common/platform/messages.h"

#include <QList>
#include <QStringList>

// Captures every message shown while it lives (and every request to end the program) and answers
// them from a script (the first button of the message when the script has run out), so no test
// blocks on a modal box.
class ScriptedMessages {
public:
    explicit ScriptedMessages(QList<platform::Answer> answers = {});
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages &) = delete;
    ScriptedMessages &operator=(const ScriptedMessages &) = delete;

    const QList<platform::Message> &messages() const { return m_messages; }
    QStringList texts() const;
    void clear() { m_messages.clear(); }
    // How often the program asked to end meanwhile.
    int terminationRequests() const { return m_terminations; }

private:
    QList<platform::Answer> m_answers;
    QList<platform::Message> m_messages;
    platform::MessageHandler m_previous;
    platform::TerminationHandler m_previousTermination;
    int m_terminations = 0;
};
