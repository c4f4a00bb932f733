/*
 * Puts itself in place as the platform's message and termination handler when constructed and
 * restores the previous handlers when destroyed, so nested instances have to end in reverse order.
 * Messages are recorded before they are answered.
 */
#include "tests/support/scripted_messages.h"

ScriptedMessages::ScriptedMessages(QList<platform::Answer> answers) : m_answers(std::move(answers))
{
    m_previous = platform::setMessageHandler([this](const platform::Message &message) {
        m_messages.append(message);
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        // With the script used up, Ok answers the Ok and OkCancel sets, Yes the others.
        return message.buttons == platform::Buttons::Ok ||
                       message.buttons == platform::Buttons::OkCancel
                   ? platform::Answer::Ok
                   : platform::Answer::Yes;
    });
    m_previousTermination = platform::setTerminationHandler([this] { ++m_terminations; });
}

ScriptedMessages::~ScriptedMessages()
{
    platform::setMessageHandler(std::move(m_previous));
    platform::setTerminationHandler(std::move(m_previousTermination));
}

QStringList ScriptedMessages::texts() const
{
    QStringList result;
    for (const platform::Message &message : m_messages)
        result.append(message.text);
    return result;
}
