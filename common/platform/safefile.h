#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes the whole file to a temporary file in the same folder and renames it over the old one,
// so a crash or a full disk never leaves a half-written file. Returns false, with the reason in
// *error, when anything fails; the old file is then untouched.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);

}  // namespace platform
