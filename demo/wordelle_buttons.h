#pragma once

namespace demo {

class DemoFolder;

// The trainer's button strips below but_v/: two frames side by side, normal and highlighted,
// drawn around the transparent colour of their bottom-left pixel.
void writeWordelleButtons(DemoFolder &out);

}  // namespace demo
