#pragma once

// For the stand-ins of a running program that tests start many times over, each a process of
// its own that does one thing the program does and exits.

#include "common/platform/messages.h"

#include <QDateTime>
#include <QThread>

#include <cstdio>

// Every message the program would show is printed on stderr instead, a line each, and answered
// as if with OK.
inline void printMessagesOnStderr()
{
    platform::setMessageHandler([](const platform::Message &m) {
        std::fprintf(stderr, "%s\n", qPrintable(m.text));
        return platform::Answer::Ok;
    });
}

// Waits for the moment (milliseconds since the epoch), so that instances started together
// really meet.
inline void waitUntil(qint64 moment)
{
    while (QDateTime::currentMSecsSinceEpoch() < moment)
        QThread::msleep(1);
}
