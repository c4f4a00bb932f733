#pragma once

namespace demo {

class DemoFolder;

// The four characters who announce a drill's result, below Anim/<name>/: full.bmp (270 × 315,
// face and shoulders, eyes open and mouth shut), up_1 … up_3 (the eyes open, half shut, shut)
// and dn_1 … dn_3 (the mouth shut, half open, open), each overlay cut from the character drawn
// in that state at the place where the trainer lays it over full.bmp.
void writeWordelleCharacters(DemoFolder &out);

}  // namespace demo
