/*
 * Reads and writes text files line by line, accepting CR, LF and CR LF as line ends and writing CR
 * LF. One splitting template serves both characters and bytes, and returns either copies or views
 * into its input. Whole-file readers load everything and then split it, while the piecewise reader
 * applies the same line rules to a buffer it refills. A byte order mark at the start is taken off
 * and, where text is decoded, selects UTF-8 over the caller's code page.
 */
#include "common/platform/textfile.h"

#include "common/platform/filelock.h"
#include "common/platform/safefile.h"

#include <QFile>

#include <algorithm>
#include <cstring>

#include <type_traits>

namespace platform {

namespace {

// With Lines a list of views, the results point into text and stay valid only as long as its
// storage does. A line end at the very end adds no empty line after it: "a\r\n\rb" gives "a", ""
// and "b", and "a\n" just "a".
template <typename Lines, typename View> Lines splitAtLineEnds(View text)
{
    const auto asLine = [](View line) {
        if constexpr (std::is_same_v<typename Lines::value_type, QString>)
            return line.toString();
        else
            return line;
    };
    // The next CR and the next LF are each found by the library's vectorised search, and found
    // again only once a line has passed them: a full vocabulary file is over a megabyte.
    const qsizetype size = text.size();
    const auto next = [&](char c, qsizetype from) {
        qsizetype at;
        if constexpr (std::is_same_v<View, QStringView>)
            at = text.indexOf(QLatin1Char(c), from);
        else
            at = text.indexOf(c, from);
        // Not found becomes size, so std::min() works without special cases and a character that
        // has run out is not searched for again.
        return at < 0 ? size : at;
    };
    Lines lines;
    qsizetype start = 0;
    qsizetype cr = next('\r', 0);
    qsizetype lf = next('\n', 0);
    for (qsizetype end = std::min(cr, lf); end < size; end = std::min(cr, lf)) {
        lines.append(asLine(text.sliced(start, end - start)));
        // An LF right after the CR belongs to the same line end. The test lf < size matters when
        // the CR is the last character: lf is then size, which equals cr + 1 although there is no
        // LF.
        start = end == cr && lf == cr + 1 && lf < size ? lf + 1 : end + 1;
        if (cr < start)
            cr = next('\r', start);
        if (lf < start)
            lf = next('\n', start);
    }
    if (start < size)
        lines.append(asLine(text.sliced(start)));
    return lines;
}

}  // namespace

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith(byteOrderMark) ? bytes.sliced(3) : bytes;
}

QStringList splitLines(QStringView text)
{
    return splitAtLineEnds<QStringList>(text);
}

QList<QStringView> splitLineViews(QStringView text)
{
    return splitAtLineEnds<QList<QStringView>>(text);
}

QList<QByteArrayView> splitByteLines(QByteArrayView bytes)
{
    return splitAtLineEnds<QList<QByteArrayView>>(bytes);
}

std::optional<QList<QByteArray>> readByteLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QList<QByteArray> lines;
    // The views point into bytes, which ends with this function, so each line is copied.
    for (const QByteArrayView line : splitByteLines(withoutByteOrderMark(bytes)))
        lines.append(line.toByteArray());
    return lines;
}

std::optional<QStringList> readTextLines(const QString &path, CodePage codePage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith(byteOrderMark))
        return splitLines(QString::fromUtf8(withoutByteOrderMark(bytes)));
    return splitLines(decode(bytes, codePage));
}

// The callback gets a view into a buffer that is reused, so it must copy what it wants to keep.
// Returning false from it stops the reading, and the result is still true; false means the file
// could not be opened.
bool forEachByteLine(const QString &path, const std::function<bool(QByteArrayView)> &line,
                     qsizetype piece)
{
    // Unbuffered: the pieces go straight into our buffer, not through QFile's.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QByteArray buffer(std::max<qsizetype>(piece, 1), Qt::Uninitialized);
    qsizetype held = 0;   // bytes of a line not yet ended, at the start of the buffer
    bool skipLf = false;  // the last piece ended in a CR, whose LF may start this one
    bool atEnd = false;
    bool first = true;  // the first piece, which may start with a byte order mark
    while (!atEnd) {
        // A line longer than the buffer fills it without an end. Unless it grew, the read below
        // would have no room, return 0 and be taken for the end of the file.
        if (held == buffer.size())
            buffer.resize(buffer.size() * 2);
        const qint64 got = file.read(buffer.data() + held, buffer.size() - held);
        atEnd = got <= 0;
        const qsizetype size = held + std::max<qint64>(got, 0);
        const QByteArrayView text(buffer.constData(), size);
        qsizetype start = 0;
        // With fewer than three bytes the mark cannot be told yet, so the decision waits for more
        // bytes or the end.
        if (first && (size >= 3 || atEnd)) {
            first = false;
            if (text.startsWith(byteOrderMark))
                start = 3;
        }
        // With pieces of 4, "abc\r\nd" arrives as "abc\r" and "\nd": the first yields "abc" at
        // once, and here the LF is passed over instead of giving an empty line.
        if (skipLf && held == 0 && size > 0 && text[0] == '\n')
            start = 1;
        skipLf = false;
        const auto next = [&](char c, qsizetype from) {
            const qsizetype at = text.indexOf(c, from);
            return at < 0 ? size : at;
        };
        qsizetype cr = next('\r', start);
        qsizetype lf = next('\n', start);
        for (qsizetype end = std::min(cr, lf); end < size; end = std::min(cr, lf)) {
            if (!line(text.sliced(start, end - start)))
                return true;
            if (end == cr && end + 1 == size && !atEnd)
                skipLf = true;  // its LF, if any, comes with the next piece
            start = end == cr && lf == cr + 1 && lf < size ? lf + 1 : end + 1;
            if (cr < start)
                cr = next('\r', start);
            if (lf < start)
                lf = next('\n', start);
        }
        if (start > 0)
            first = false;  // a line has ended before the mark could be seen whole: none
        held = size - start;
        // What is left at the end is a last line without a line end. Before the end it moves to
        // the front of the buffer, where the next read continues it.
        if (atEnd) {
            if (held > 0)
                line(text.sliced(start));
        } else if (held > 0 && start > 0) {
            std::memmove(buffer.data(), buffer.constData() + start, size_t(held));
        }
    }
    return true;
}

std::optional<ByteFile> readByteFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    ByteFile text;
    text.bytes = file.readAll();
    // The mark must go before splitting: removing it shifts the bytes, and the lines are views
    // into them. For the same reason bytes must not be changed while the lines are in use.
    if (text.bytes.startsWith(byteOrderMark))
        text.bytes.remove(0, 3);
    text.lines = splitByteLines(text.bytes);
    return text;
}

namespace {

// Every line gets a CR LF, the last one too, and an empty list gives an empty file. A line that
// itself contains a CR or LF would read back as several.
QByteArray textLinesBytes(const QStringList &lines, CodePage codePage)
{
    QByteArray data;
    for (const QString &line : lines) {
        data += encode(line, codePage);
        data += "\r\n";
    }
    return data;
}

}  // namespace

// The file is replaced as a whole, so on failure the old content remains.
bool writeTextLines(const QString &path, const QStringList &lines, CodePage codePage,
                    QString *error)
{
    return writeFileAtomically(path, textLinesBytes(lines, codePage), error);
}

bool writeTextLinesLocked(const QString &path, const QStringList &lines, CodePage codePage,
                          QString *error)
{
    return writeFileLocked(path, textLinesBytes(lines, codePage), error);
}

}  // namespace platform
