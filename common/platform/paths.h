#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// Turns a real folder and a Windows-style relative name ("Gfx\\tla\\Tlo.bmp", any letter case,
// backslashes or slashes) into a real path below the folder. Each component is matched without
// regard to case against what exists; from the first component that does not exist on, the rest
// is kept as written, so the result can also name a file about to be created.
//
// Names come from content and configuration files written by hand, so the result never leaves
// the folder. Whether a name stays inside is decided on the name as written (see
// insideComponents), not on where links in the folder lead: a learner's folder whose entries are
// links to the installed course is the installation's own. A name that would leave the folder
// gives a path that names it as asked yet still lies inside: the folder followed by the name as
// one component, with backslashes for its separators ("/inst/cw/Dane\..\..\etc\passwd").
// No installation holds such a file, so the caller's own "not found" message names what was
// asked, and nothing outside is read.
QString resolvePath(const QString &folder, QStringView relative);

// The components of a relative name once "." and empty components are dropped and each ".."
// has taken back the component before it; nothing when the name leaves its folder: absolute (a
// leading slash or backslash, "\\server\share"), with a drive letter ("C:", "c:plik"), or
// with a ".." that climbs above the folder. Slashes and backslashes both separate.
std::optional<QStringList> insideComponents(QStringView relative);

// The folder with exactly one "/" at its end.
QString withTrailingSlash(const QString &folder);

}  // namespace platform
