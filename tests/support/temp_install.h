#pragma once

#include "common/platform/codepage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary installation folder that tests fill with the files they need. While it lives it
// is the current directory, as the program folder is at start-up.
class TempInstall {
public:
    TempInstall();
    ~TempInstall();
    TempInstall(const TempInstall &) = delete;
    TempInstall &operator=(const TempInstall &) = delete;

    // The folder, ending in "/".
    QString path() const;
    // Writes lines (each closed by CR LF) in the code page below the folder; folders on the way
    // are created. relative uses "/" separators and the exact case wanted on disk.
    void writeLines(const QString &relative, const QStringList &lines,
                    platform::CodePage codePage = platform::CodePage::Windows1250);
    void writeBytes(const QString &relative, const QByteArray &bytes);
    QByteArray readBytes(const QString &relative) const;

private:
    QTemporaryDir m_dir;
    QString m_previousCurrent;
};
