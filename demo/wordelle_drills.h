#pragma once

#include <QString>

namespace demo {

class DemoFolder;

// The pictures of the list screen (Gfx_v/lista.bmp, the "Pokaż listę" and drill buttons, the
// small loudspeaker of the list) and the drill screen's pieces (the option marker, the
// recording panel with its buttons).
// `typeIn` is the typing drill's line under its caption ("Wpisz słowo po angielsku").
void writeWordelleDrillPictures(DemoFolder &out, const QString &typeIn);

}  // namespace demo
