#pragma once

namespace platform {

// The screens ask for Verdana, Arial ("Arial CE") and Times New Roman by name and are laid out in
// pixels for them; these names are mapped to the metric-compatible free fonts installed here
// (DejaVu Sans, Liberation Sans, Liberation Serif).
void registerFontSubstitutions();

}  // namespace platform
