#pragma once

#include <QThread>

#include <future>
#include <optional>
#include <utility>

namespace platform {

// Work done on a thread of its own while the program starts, for the main thread to take over
// when it needs the result. It may start before the application object is made: Qt takes the
// first thread that uses it for the program's main thread, so the starting thread makes itself
// known to Qt first.
template <typename T> class ReadAhead {
public:
    template <typename Work> void start(Work &&work)
    {
        QThread::currentThread();
        m_result = std::async(std::launch::async, std::forward<Work>(work));
    }

    // The result, once the work is done (waiting for it if need be); nothing when the work was
    // not started or its result was taken already.
    std::optional<T> take()
    {
        if (!m_result.valid())
            return std::nullopt;
        return m_result.get();
    }

private:
    std::future<T> m_result;
};

}  // namespace platform
