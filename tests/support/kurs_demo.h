#pragma once

// The course player's screens on the demo course, for the tests that walk the demo: made in the
// demo's folder with the messages scripted, freed with the test's own folder restored. The test
// defines ORL_DEMO_DIR.

#include "tests/support/exercise_screen.h"
#include "tests/support/scripted_messages.h"

#include <QDir>

#include <memory>

// The first exercise of the course of a type code; 0 when the course has none.
inline int pierwszeCwiczenie(int kod)
{
    for (int index = 1; index <= Tresc().Cwiczenia.count(); ++index)
        if (KodTypu(Tresc().Cwiczenia[index].Id) == kod)
            return index;
    return 0;
}

class KursDemo {
public:
    KursDemo() : m_poprzedni(QDir::currentPath())
    {
        m_gotowy = QDir::setCurrent(QStringLiteral(ORL_DEMO_DIR "/lernika"));
        m_komunikaty = std::make_unique<ScriptedMessages>();
        if (m_gotowy)
            UtworzEkranyKursu();
    }
    ~KursDemo()
    {
        if (m_gotowy)
            ZwolnijEkranyKursu();
        QDir::setCurrent(m_poprzedni);
    }
    KursDemo(const KursDemo &) = delete;
    KursDemo &operator=(const KursDemo &) = delete;

    // Whether the demo's folder was there to make the screens in.
    bool gotowy() const { return m_gotowy; }
    ScriptedMessages &komunikaty() { return *m_komunikaty; }

private:
    QString m_poprzedni;
    bool m_gotowy = false;
    std::unique_ptr<ScriptedMessages> m_komunikaty;
};
