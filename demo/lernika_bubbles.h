#pragma once

// The pictures of the speech-bubble dialogue: the two speakers of every section that has them,
// drawn on each dialogue's background with their mouths where the screen animates them, the
// mouth strips, the bubbles and the default background.

namespace demo {

class DemoFolder;

void writeBubblePictures(DemoFolder &out);

}  // namespace demo
