#pragma once

// Pieces the menu screens share besides the course's common widgets: the picture buttons take
// their icons from the hub, the level's word in the names of pictures, the face of the message
// boxes.

#include "course/widgets/uklad_menu.h"
#include "course/widgets/wspolne.h"

class TTransparentButton;

// A picture button's icon from the hub's list (set once the hub exists).
void UstawIkone(TTransparentButton &przycisk, int ikona);

// Escape on the screen presses its exit (close, back, "Koniec"): what a click on it does.
void WyjscieKlawiszemEscape(QWidget &ekran, platform::Dostepny &wyjscie);

// The word of the chosen level in the names of pictures and pages: "orl" or "umb".
QString SlowoPoziomu();

// Gives the program's message boxes the face of its result windows: a light face in a dark teal
// frame, the text in bold Verdana, teal buttons.
void UstawWygladKomunikatow();
