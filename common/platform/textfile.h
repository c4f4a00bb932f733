#pragma once

#include "common/platform/codepage.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// Splits text into lines at CR LF, LF or a lone CR. A line ending at the very end does not start
// another line, so "a\r\nb\r\n" and "a\r\nb" both hold two lines and "" holds none.
QStringList splitLines(QStringView text);
// The same as views into the text, which must outlive them.
QList<QStringView> splitLineViews(QStringView text);
// The same for undecoded bytes, for files whose lines mix code pages field by field: views into
// the bytes, which must outlive them.
QList<QByteArrayView> splitByteLines(QByteArrayView bytes);
std::optional<QList<QByteArray>> readByteLines(const QString &path);

// Reads a whole 8-bit text file and returns its lines, decoded; nothing when it cannot be opened.
std::optional<QStringList> readTextLines(const QString &path,
                                         CodePage codePage = CodePage::Windows1250);

// A whole 8-bit text file decoded once, and its lines as views into that text: the lines cost no
// copies, for files read in one go whose fields are taken from the lines.
struct TextFile {
    QString text;
    QList<QStringView> lines;  // into text: a moved TextFile keeps them, a copy shares them
};
std::optional<TextFile> readTextFile(const QString &path,
                                     CodePage codePage = CodePage::Windows1250);

// Writes the lines, each closed by CR LF, in the code page, through writeFileAtomically.
bool writeTextLines(const QString &path, const QStringList &lines,
                    CodePage codePage = CodePage::Windows1250, QString *error = nullptr);

// The same, done while the file's lock is held (see SharedFileLock), for files that several
// instances may write and whose last writer wins.
bool writeTextLinesLocked(const QString &path, const QStringList &lines,
                          CodePage codePage = CodePage::Windows1250, QString *error = nullptr);

}  // namespace platform
