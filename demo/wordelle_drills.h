#pragma once

namespace demo {

class DemoFolder;

// The pictures of the list screen (Gfx_v/lista.bmp, the "Pokaż listę" and drill buttons, the
// small loudspeaker of the list) and the drill screen's pieces (the option marker, the
// recording panel with its buttons).
void writeWordelleDrillPictures(DemoFolder &out);

}  // namespace demo
