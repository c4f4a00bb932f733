#pragma once

#include <QFont>

namespace platform {

// A font of the given size in points as the screens were laid out: at 96 dots per inch, whatever
// the display, so that a "Verdana 8" is always 11 pixels high and text widths in pixels hold.
QFont fontPt(const QString &family, int points);

// The screens ask for Verdana, Arial ("Arial CE") and Times New Roman by name and are laid out in
// pixels for them; these names are mapped to the metric-compatible free fonts installed here
// (DejaVu Sans, Liberation Sans, Liberation Serif).
void registerFontSubstitutions();

}  // namespace platform
