#pragma once

namespace demo {

class DemoFolder;

// The eighteen 800 × 600 backgrounds of the drill screen below tla_v/ (tlo_1.bmp … tlo_18.bmp):
// a tinted page with a pattern of its own and a pale card in the middle for the drill's texts;
// and Gfx_v/second.bmp, the one the drill shows when its chosen background is missing.
void writeWordelleBackgrounds(DemoFolder &out);

}  // namespace demo
