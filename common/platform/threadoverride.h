#pragma once

#include <utility>

namespace platform {

// A process-wide object that one thread may replace with an object of its own for a while: a
// start-up thread reads into settings and tables of its own, through the same accessors as the
// rest of the program, and the main thread takes them over when they are complete.
//
//     Settings &settings() { static Settings s; return ThreadOverride<Settings>::get(s); }
//     ThreadOverride<Settings>::Scope scope(own);  // on the thread, while it reads into `own`
template <typename T> class ThreadOverride {
public:
    // The object of the calling thread: the one its innermost live Scope names, or `shared`.
    static T &get(T &shared) { return current ? *current : shared; }

    class Scope {
    public:
        explicit Scope(T &own) : m_outer(std::exchange(current, &own)) {}
        ~Scope() { current = m_outer; }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        T *m_outer;
    };

private:
    static inline thread_local T *current = nullptr;
};

}  // namespace platform
