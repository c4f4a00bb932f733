#pragma once

#include <QtGlobal>

#include <functional>
#include <utility>

namespace platform {

// A screen that is made the first time code reaches it, and kept from then on: it reads like
// the pointer to the screen it holds (`Ekrany().ScoreForm->Pokaz(...)`, `TScoreForm *okno =
// Ekrany().ScoreForm`). The program says how to make it when it starts; until then, and after
// the screen has been released, it is null. The screen's class need not be complete where the
// holder is declared.
template <typename T> class OnDemand {
public:
    using Maker = std::function<T *()>;

    OnDemand() = default;
    OnDemand(const OnDemand &) = delete;
    OnDemand &operator=(const OnDemand &) = delete;

    // How the screen is made when it is first reached; `now` makes it at once.
    void prepare(Maker maker, bool now = false)
    {
        m_maker = std::move(maker);
        if (now)
            get();
    }

    // Puts a screen made elsewhere in its place (or none); nothing is made by the holder then.
    OnDemand &operator=(T *object)
    {
        m_object = object;
        m_maker = nullptr;
        return *this;
    }

    T *get() const
    {
        if (!m_object && m_maker) {
            if (m_making)
                qFatal("OnDemand: a screen reached while it is being made");
            m_making = true;
            m_object = m_maker();
            m_making = false;
        }
        return m_object;
    }
    T *operator->() const { return get(); }
    operator T *() const { return get(); }

    // The screen if it has been made, without making it.
    T *made() const { return m_object; }

    // Hands the screen over (to be deleted) and forgets how to make it: it stays null.
    T *release()
    {
        T *object = m_object;
        m_object = nullptr;
        m_maker = nullptr;
        return object;
    }

private:
    Maker m_maker = nullptr;
    mutable T *m_object = nullptr;
    mutable bool m_making = false;
};

}  // namespace platform
