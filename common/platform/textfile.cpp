#include "common/platform/textfile.h"

#include "common/platform/filelock.h"
#include "common/platform/safefile.h"

#include <QFile>

#include <type_traits>

namespace platform {

namespace {

template <typename Lines, typename View> Lines splitAtLineEnds(View text)
{
    const auto asLine = [](View line) {
        if constexpr (std::is_same_v<typename Lines::value_type, QString>)
            return line.toString();
        else
            return line;
    };
    Lines lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = text[i];
        if (c == '\n' || c == '\r') {
            lines.append(asLine(text.sliced(start, i - start)));
            if (c == '\r' && i + 1 < size && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < size)
        lines.append(asLine(text.sliced(start)));
    return lines;
}

}  // namespace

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
    for (const QByteArrayView line : splitByteLines(bytes))
        lines.append(line.toByteArray());
    return lines;
}

std::optional<QStringList> readTextLines(const QString &path, CodePage codePage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return splitLines(decode(file.readAll(), codePage));
}

std::optional<TextFile> readTextFile(const QString &path, CodePage codePage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    TextFile text;
    text.text = decode(file.readAll(), codePage);
    text.lines = splitLineViews(text.text);
    return text;
}

namespace {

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
