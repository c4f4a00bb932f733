#pragma once

namespace demo {

class DemoFolder;

// The button icons of the course player: two-frame strips (normal, highlighted) in Gfx/ikonki,
// one file per entry of the player's icon list.
void writeLernikaIcons(DemoFolder &out);

}  // namespace demo
