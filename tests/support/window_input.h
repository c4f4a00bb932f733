#pragma once

// Input as the window system delivers it: to the window, which hands a click to the control
// under the pointer and a key to the control that has the focus. A test that sends events
// straight to a control cannot see a control covered by another or a key taken by the wrong one.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace okno {

inline QWindow *uchwyt(QWidget *w)
{
    QWindow *window = w->window()->windowHandle();
    if (!window)
        qFatal("the window is not shown");
    return window;
}

// A point of the control, in its window's coordinates.
inline QPoint wOknie(QWidget *control, QPoint p)
{
    return control->mapTo(control->window(), p);
}

inline void klik(QWidget *window, QPoint p)
{
    QTest::mouseClick(uchwyt(window), Qt::LeftButton, {}, p);
}

// A click in the middle of a control, delivered by position.
inline void klikNa(QWidget *control)
{
    klik(control->window(), wOknie(control, control->rect().center()));
}

// A drag with the left button: pressed at one point of the window, moved in steps, released at
// another.
inline void przeciagnij(QWidget *window, QPoint od, QPoint do_)
{
    QWindow *w = uchwyt(window);
    QTest::mousePress(w, Qt::LeftButton, {}, od);
    for (int krok = 1; krok <= 4; ++krok)
        QTest::mouseMove(w, od + (do_ - od) * krok / 4);
    QTest::mouseRelease(w, Qt::LeftButton, {}, do_);
}

// Moves the pointer over the point of the window: the window system reports the window entered
// and the controls entered and left on the way.
inline void ruch(QWidget *window, QPoint p)
{
    QTest::mouseMove(window->window(), p);
}

inline void klawisz(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(uchwyt(window), key, modifiers);
}

// A key held down as the window system reports it: pressed, then repeated the number of times
// (each repeat a release and a press marked as repeats), then released.
inline void przytrzymaj(QWidget *window, Qt::Key key, int powtorzenia)
{
    QWindow *w = uchwyt(window);
    QTest::simulateEvent(w, true, key, {}, QString(), false);
    for (int k = 0; k < powtorzenia; ++k) {
        QTest::simulateEvent(w, false, key, {}, QString(), true);
        QTest::simulateEvent(w, true, key, {}, QString(), true);
    }
    QTest::simulateEvent(w, false, key, {}, QString(), false);
}

// Text typed on the keyboard, a key per character, to the control that has the focus; letters
// beyond ASCII (Polish ones) come as the text of an unnamed key, as a keyboard layout sends them.
inline void pisz(QWidget *window, const QString &tekst)
{
    for (const QChar c : tekst) {
        const bool ascii = c.unicode() < 128 && (c.isLetterOrNumber() || c == u' ');
        const Qt::Key key = ascii ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, uchwyt(window), key, QString(c), Qt::NoModifier);
    }
}

// The window system's close (Alt+F4, a close box) as it reaches the window; a close in code
// (QWidget::close) is no such close.
inline void zamknijJakSystem(QWidget *window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::instance()->notify(uchwyt(window), &close);
}

}  // namespace okno
