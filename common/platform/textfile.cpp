#include "common/platform/textfile.h"

#include "common/platform/safefile.h"

#include <QFile>

namespace platform {

QStringList splitLines(QStringView text)
{
    QStringList lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c == u'\n' || c == u'\r') {
            lines.append(text.sliced(start, i - start).toString());
            if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < size)
        lines.append(text.sliced(start).toString());
    return lines;
}

std::optional<QStringList> readTextLines(const QString &path, CodePage codePage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return splitLines(decode(file.readAll(), codePage));
}

bool writeTextLines(const QString &path, const QStringList &lines, CodePage codePage,
                    QString *error)
{
    QByteArray data;
    for (const QString &line : lines) {
        data += encode(line, codePage);
        data += "\r\n";
    }
    return writeFileAtomically(path, data, error);
}

}  // namespace platform
