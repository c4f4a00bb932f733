#pragma once

// A drag of a window by a part of it, delivered the way an X server reports a pointer that runs
// ahead of the program: every move carries the pointer's place on the screen and its place in the
// window as the window stood when the pointer got there. The program moves its window only
// between handling one move and the next, and the server learns of the window's new place only
// later, so all these moves come relative to the place the window had at the press.

#include <QList>
#include <QPoint>

class QWidget;

namespace okno {

// Pressed at a point of the window (its own coordinates), the pointer then moves by each offset
// of the way in turn (screen pixels from the press), and is released at the last one.
void przeciagnijPrzedOknem(QWidget *window, QPoint od, const QList<QPoint> &droga);

}  // namespace okno
