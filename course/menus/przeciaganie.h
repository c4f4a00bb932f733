#pragma once

class QWidget;

// Lets the learner drag a window by an area of it: the press remembers where the pointer and the
// window stand on the screen, each move with the button held puts the window where the pointer's
// way from the press takes it, the release ends the drag. Hiding the area or the window ends a
// drag too.
//
// The pointer is followed on the screen, not in the area: the window system reports a move in the
// window's coordinates of the moment the pointer got there, and while the window is being moved
// that moment's window may already stand elsewhere, so coordinates in the area would push the
// window on by every move that came before the window caught up.
void UstawPrzeciaganie(QWidget &obszar, QWidget &okno);
