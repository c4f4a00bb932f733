/*
 * Reads the demo texts from the content folder and hands them to a DemoFolder for writing.
 * readContent drops the notes but keeps each line's original number, so that contentPlace can name
 * the spot in a message. Failures go to the DemoFolder's error list, and the caller gets an empty
 * optional.
 */
#include "demo/content.h"

#include "demo/demofolder.h"

#include <QFile>
#include <QStringDecoder>

namespace demo {

QString contentRoot()
{
    // The tests point the build at a copy of the content to see it fail.
    return qEnvironmentVariable("ORL_DEMO_CONTENT", QStringLiteral(ORL_DEMO_CONTENT_DIR));
}

QString contentPlace(const QString &relative, int line)
{
    const QString place = QStringLiteral("demo/content/") + relative;
    return line > 0 ? place + u':' + QString::number(line) : place;
}

std::optional<QList<ContentLine>> readContent(DemoFolder &out, const QString &relative,
                                              bool skipBlank)
{
    QFile file(contentRoot() + u'/' + relative);
    if (!file.open(QIODevice::ReadOnly)) {
        out.fail(contentPlace(relative) + QStringLiteral(": cannot be read: ") +
                 file.errorString());
        return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(file.readAll());
    if (utf8.hasError()) {
        out.fail(contentPlace(relative) + QStringLiteral(": is not UTF-8"));
        return std::nullopt;
    }
    QList<ContentLine> lines;
    // A closed last line leaves an empty piece: "a\nb\n" splits into "a", "b" and "", and the last
    // is dropped below.
    const QStringList all = text.split(u'\n');
    for (qsizetype i = 0; i < all.size(); ++i) {
        QString line = all[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // The file's closing line break leaves no line after it.
        if (i == all.size() - 1 && line.isEmpty())
            break;
        if (line.startsWith(u'#') || (skipBlank && line.trimmed().isEmpty()))
            continue;
        lines.append({int(i) + 1, line});
    }
    return lines;
}

void installContent(DemoFolder &out, const QString &program, const QString &name, bool skipBlank,
                    platform::CodePage codePage)
{
    const std::optional<QList<ContentLine>> lines =
        readContent(out, program + u'/' + name, skipBlank);
    // readContent has already reported the reason, and no file is written.
    if (!lines)
        return;
    QStringList texts;
    for (const ContentLine &line : *lines)
        texts.append(line.text);
    out.writeLines(name, texts, codePage);
}

QStringList closedFields(const QString &line)
{
    // "a=b=" splits into "a", "b" and ""; only that one empty end goes, so "a==" keeps an empty
    // second field. The size check lets an empty line give one empty field.
    QStringList fields = line.split(u'=');
    if (fields.size() > 1 && fields.last().isEmpty())
        fields.removeLast();
    return fields;
}

}  // namespace demo
