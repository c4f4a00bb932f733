#pragma once

namespace platform {
class Label;
}
class QWidget;

// Lets the learner drag a window by an area of it: the press remembers the point, each move
// with the button held shifts the window by the movement, the release ends the drag.
void UstawPrzeciaganie(platform::Label &obszar, QWidget &okno);
