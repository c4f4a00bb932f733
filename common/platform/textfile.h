#pragma once

#include "common/platform/codepage.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

// Every reader below leaves out a UTF-8 byte order mark at the start of the file, which an editor
// may have put there: it is no text of the file. readTextLines then decodes the file as UTF-8,
// as the mark says it is.
inline constexpr char byteOrderMark[] = "\xEF\xBB\xBF";
// The bytes without a byte order mark at their start.
QByteArrayView withoutByteOrderMark(QByteArrayView bytes);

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

// A whole 8-bit text file as it was read, and its lines as views into those bytes: for files
// read in one go whose fields are decoded one by one as they are taken, so that nothing is
// decoded twice and the parts a loader skips are never decoded at all.
struct ByteFile {
    QByteArray bytes;
    QList<QByteArrayView> lines;  // into bytes: a moved ByteFile keeps them, a copy shares them
};
std::optional<ByteFile> readByteFile(const QString &path);

// Calls `line` with each line of an 8-bit text file, ending at the same places as splitLines, until
// it returns false. The file is read a piece at a time (`piece` bytes, more for a longer line)
// into one buffer that every piece reuses, and each line is a view into that buffer, valid only
// during its call: a file of several megabytes costs no more memory than its longest line. False
// when the file cannot be opened.
bool forEachByteLine(const QString &path, const std::function<bool(QByteArrayView)> &line,
                     qsizetype piece = 64 * 1024);

// Writes the lines, each closed by CR LF, in the code page, through writeFileAtomically.
bool writeTextLines(const QString &path, const QStringList &lines,
                    CodePage codePage = CodePage::Windows1250, QString *error = nullptr);

// The same, done while the file's lock is held (see SharedFileLock), for files that several
// instances may write and whose last writer wins.
bool writeTextLinesLocked(const QString &path, const QStringList &lines,
                          CodePage codePage = CodePage::Windows1250, QString *error = nullptr);

}  // namespace platform
