#pragma once

namespace demo {

class DemoFolder;

// The backgrounds of the trainer's small windows below Gfx_v/: the login window, the
// new-learner window and the message box, each drawn around the places of its controls.
void writeWordelleWindows(DemoFolder &out);

}  // namespace demo
