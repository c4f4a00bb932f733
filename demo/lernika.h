#pragma once

#include <QString>
#include <QStringList>

namespace demo {

// Writes the demo installation of the course player into folder (created when missing):
// orl.ini, the media root on_cd/, the content files in cw/ and slowka.txt. Returns false with
// the reasons in *errors when the content tables are inconsistent or a file cannot be written.
bool generateLernika(const QString &folder, QStringList *errors);

}  // namespace demo
