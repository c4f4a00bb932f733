#pragma once

// A change of the screen's size as the window system reports it (a new resolution): the same
// report the X platform hands on when the screen is resized. The screen gets its first size back
// when the change goes out of scope.

#include <QRect>

class QScreen;
class QWidget;

class ScreenChange {
public:
    explicit ScreenChange(QScreen *screen);
    ~ScreenChange();
    ScreenChange(const ScreenChange &) = delete;
    ScreenChange &operator=(const ScreenChange &) = delete;

    // The screen takes the new geometry (its available part the same) before this returns.
    void resize(const QRect &geometry);

private:
    QScreen *m_screen;
    QRect m_geometry;
    QRect m_available;
};

// Whether a picture of the whole screen is black in its corners, around the window, and, where
// the window system composes the screen itself (X), shows the window in the window's middle.
bool screenShowsBackdropAround(QScreen &screen, QWidget &window);
