#pragma once

namespace demo {

class DemoFolder;

// The media window's frames, the film menus of both levels with their three films (made with
// ffmpeg, spoken by espeak-ng), the translation balloons and the translation window.
void writeLernikaMediaWindow(DemoFolder &out);

}  // namespace demo
