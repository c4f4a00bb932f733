#pragma once

#include <QString>

namespace platform {

// Turns a real folder and a Windows-style relative name ("Gfx\\tla\\Tlo.bmp", any letter case,
// backslashes or slashes) into a real path below the folder. Each component is matched without
// regard to case against what exists; from the first component that does not exist on, the rest
// is kept as written, so the result can also name a file about to be created.
QString resolvePath(const QString &folder, QStringView relative);

// The folder with exactly one "/" at its end.
QString withTrailingSlash(const QString &folder);

}  // namespace platform
