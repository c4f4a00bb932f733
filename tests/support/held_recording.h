#pragma once

// A recording button held with the mouse (or a key held on it) through its window for a measured
// time, and the length of the ".Wav" file the program saved, read from the file's own header.

#include "tests/support/window_input.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <QtTest>

// How long the program saw the button held: its press handler starts the recording somewhere
// between the press being sent and its handling returning, and the release is sent at once
// after the hold, so the time lies between the two bounds (milliseconds).
struct Przytrzymanie {
    double najmniej;
    double najwiecej;
};

// Presses the left button at the control's centre, holds it for ms milliseconds with the
// program's events handled meanwhile, and releases it there.
inline Przytrzymanie przytrzymaj(QWidget *control, int ms)
{
    QWindow *window = okno::uchwyt(control);
    const QPoint p = okno::wOknie(control, control->rect().center());
    QElapsedTimer clock;
    clock.start();
    QTest::mousePress(window, Qt::LeftButton, {}, p);
    const double wcisniety = double(clock.nsecsElapsed()) / 1e6;
    QTest::qWait(ms);
    const double puszczony = double(clock.nsecsElapsed()) / 1e6;
    QTest::mouseRelease(window, Qt::LeftButton, {}, p);
    return {puszczony - wcisniety, puszczony};
}

// Holds a key down on the control that has the window's focus for ms milliseconds, the
// keyboard repeating it meanwhile as a held key does (a repeated release and press every 30 ms),
// and lets it go.
inline Przytrzymanie przytrzymajKlawisz(QWidget *okno, Qt::Key klawisz, int ms)
{
    QWindow *window = okno::uchwyt(okno);
    const QString tekst = klawisz == Qt::Key_Space ? QStringLiteral(" ") : QString();
    const auto wyslij = [&](QEvent::Type typ, bool powtorka) {
        qt_handleKeyEvent(window, typ, klawisz, Qt::NoModifier, tekst, powtorka);
    };
    QElapsedTimer clock;
    clock.start();
    wyslij(QEvent::KeyPress, false);
    const double wcisniety = double(clock.nsecsElapsed()) / 1e6;
    for (;;) {
        const double zostalo = wcisniety + ms - double(clock.nsecsElapsed()) / 1e6;
        if (zostalo <= 0)
            break;
        QTest::qWait(int(std::min(30.0, zostalo)) + 1);
        if (wcisniety + ms - double(clock.nsecsElapsed()) / 1e6 > 0) {
            wyslij(QEvent::KeyRelease, true);
            wyslij(QEvent::KeyPress, true);
        }
    }
    const double puszczony = double(clock.nsecsElapsed()) / 1e6;
    wyslij(QEvent::KeyRelease, false);
    return {puszczony - wcisniety, puszczony};
}

// Milliseconds of sound in a PCM ".Wav" file (its "data" chunk over its "fmt " block rate);
// -1 when the file is missing or no such file.
inline double dlugoscNagraniaMs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray d = file.readAll();
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE")
        return -1;
    quint32 bajtyNaSekunde = 0;
    for (qsizetype at = 12; at + 8 <= d.size();) {
        const QByteArray id = d.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(d.constData() + at + 4);
        if (id == "fmt " && at + 20 <= d.size())
            bajtyNaSekunde = qFromLittleEndian<quint32>(d.constData() + at + 16);
        if (id == "data")
            return bajtyNaSekunde ? 1000.0 * size / bajtyNaSekunde : -1;
        at += 8 + size + (size & 1);
    }
    return -1;
}

// Whether a file holds the time held plus `dodatek` milliseconds, within `zapas` either way;
// the message tells what was measured.
inline bool trwaJakPrzytrzymanie(double dlugosc, Przytrzymanie p, int dodatek, QString *opis,
                                 int zapas = 60)
{
    *opis = QStringLiteral("file %1 ms for a hold of %2 to %3 ms plus %4 ms")
                .arg(dlugosc, 0, 'f', 1)
                .arg(p.najmniej, 0, 'f', 1)
                .arg(p.najwiecej, 0, 'f', 1)
                .arg(dodatek);
    return dlugosc >= p.najmniej + dodatek - zapas && dlugosc <= p.najwiecej + dodatek + zapas;
}
