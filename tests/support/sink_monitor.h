#pragma once

// What reached a PulseAudio sink, sample by sample: its monitor recorded with parec (48 kHz
// mono). The monitor delivers the samples at the sink's own pace but in bunches, so a sample's
// moment is the earliest any read allows: the stream's start is the least of (time of a read -
// samples read so far / rate). A sample is loud above `loud`.

#include <QByteArray>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

class SinkMonitor {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int rate = 48000;

    explicit SinkMonitor(int loud = 1000) : m_loud(loud) {}

    // Starts recording `source` (a sink's monitor, "@DEFAULT_MONITOR@" for the default sink's);
    // false when nothing arrives.
    bool start(const char *source = "@DEFAULT_MONITOR@")
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        char *argv[] = {const_cast<char *>("parec"),
                        const_cast<char *>("--raw"),
                        const_cast<char *>("--format=s16le"),
                        const_cast<char *>("--rate=48000"),
                        const_cast<char *>("--channels=1"),
                        const_cast<char *>("--latency-msec=2"),
                        const_cast<char *>("-d"),
                        const_cast<char *>(source),
                        nullptr};
        const int spawned = posix_spawnp(&m_pid, "parec", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            close(fds[0]);
            m_pid = -1;
            return false;
        }
        m_fd = fds[0];
        m_reader = std::thread([this] {
            qint16 chunk[96];
            for (;;) {
                const ssize_t got = read(m_fd, chunk, sizeof chunk);
                const Clock::time_point now = Clock::now();
                if (got <= 0)
                    return;
                const std::lock_guard lock(m_lock);
                m_partial.append(reinterpret_cast<const char *>(chunk), got);
                const qsizetype whole = m_partial.size() / 2;
                const auto *samples = reinterpret_cast<const qint16 *>(m_partial.constData());
                for (qsizetype i = 0; i < whole; ++i)
                    m_heard.push_back(std::abs(samples[i]) > m_loud);
                m_partial.remove(0, whole * 2);
                const Clock::time_point start =
                    now - std::chrono::nanoseconds(qint64(m_heard.size()) * 1000000000 / rate);
                if (!m_started || start < m_start) {
                    m_start = start;
                    m_started = true;
                }
            }
        });
        for (int i = 0; i < 300 && samples() == 0; ++i)
            QThread::msleep(10);
        return samples() > 0;
    }

    ~SinkMonitor()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_reader.joinable())
            m_reader.join();
        if (m_fd >= 0)
            close(m_fd);
    }
    SinkMonitor(const SinkMonitor &) = delete;
    SinkMonitor &operator=(const SinkMonitor &) = delete;

    size_t samples()
    {
        const std::lock_guard lock(m_lock);
        return m_heard.size();
    }

    // The loud stretches heard since `from`, as (start, end) in ms after `from`. A quiet moment
    // shorter than `blipMs` inside a sound is no break, and a loud one shorter than that between
    // sounds (a resampler's ringing at a sudden end) no sound.
    std::vector<std::pair<double, double>> soundsSince(Clock::time_point from, double blipMs = 0.25)
    {
        const std::lock_guard lock(m_lock);
        std::vector<std::pair<double, double>> sounds;
        const double step = 1000.0 / rate;
        const double offset = std::chrono::duration<double, std::milli>(m_start - from).count();
        const size_t first = size_t(std::max(0.0, std::ceil(-offset / step)));
        for (size_t i = first; i < m_heard.size(); ++i) {
            if (!m_heard[i])
                continue;
            const double at = offset + double(i) * step;
            if (!sounds.empty() && at - sounds.back().second < blipMs) {
                sounds.back().second = at + step;
                continue;
            }
            if (!sounds.empty() && sounds.back().second - sounds.back().first < blipMs)
                sounds.pop_back();
            sounds.emplace_back(at, at + step);
        }
        if (!sounds.empty() && sounds.back().second - sounds.back().first < blipMs)
            sounds.pop_back();
        return sounds;
    }

private:
    int m_loud;
    pid_t m_pid = -1;
    int m_fd = -1;
    std::thread m_reader;
    QByteArray m_partial;
    bool m_started = false;
    std::mutex m_lock;
    std::vector<bool> m_heard;
    Clock::time_point m_start;
};
