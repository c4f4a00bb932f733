/*
 * Reads word lists from a content file into themes, joining neighbouring lines of the same group.
 * Errors are reported line by line while reading continues, and any error means that no themes are
 * returned.
 */
#include "demo/wordelle_words.h"

#include "demo/content.h"
#include "demo/demofolder.h"

namespace demo::wordelle {

std::optional<QList<WordTheme>> wordThemes(DemoFolder &out, const QString &file,
                                           const QSet<int> &namedGroups)
{
    const std::optional<QList<ContentLine>> lines = readContent(out, file);
    if (!lines)
        return std::nullopt;
    QList<WordTheme> themes;
    bool good = true;
    for (const ContentLine &line : *lines) {
        const QStringList fields = closedFields(line.text);
        bool groupRead = false, levelRead = false;
        const int group = fields.value(0).toInt(&groupRead);
        const int level = fields.value(1).toInt(&levelRead);
        const QString where = contentPlace(file, line.number) + QStringLiteral(": ");
        // The field count is tested along with the conversions because value() yields an empty
        // string for a missing field, which toInt() reports as unreadable.
        if (fields.size() != 3 || !groupRead || !levelRead || (level != 1 && level != 2)) {
            out.fail(where + QStringLiteral("expected \"group=level=words=\" with level 1 or 2"));
            good = false;
            continue;
        }
        if (!namedGroups.contains(group)) {
            out.fail(where + QStringLiteral("group %1 has no name in gt_s.txt").arg(group));
            good = false;
            continue;
        }
        // A list goes on over the lines of its group.
        if (themes.isEmpty() || themes.last().group != group)
            themes.append({group, level, {}});
        else if (themes.last().level != level) {
            // No skip is needed here: the words are still added below, but the cleared flag
            // discards the whole result.
            out.fail(where + QStringLiteral("group %1 changes its level").arg(group));
            good = false;
        }
        // Lines "7=1=cat dog=" and "7=1=cow=" in a row give one theme of three words; repeated
        // spaces add no empty words.
        themes.last().words += fields[2].split(u' ', Qt::SkipEmptyParts);
    }
    if (!good)
        return std::nullopt;
    return themes;
}

}  // namespace demo::wordelle
