/*
 * Turns names written in the Windows manner into real paths that stay below a given folder.
 * insideComponents() decides from the text alone whether a name stays inside and splits it;
 * resolvePath() then walks the parts down the disk, correcting the letter case as it goes. Only
 * resolvePath() looks at the file system.
 */
#include "common/platform/paths.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString withTrailingSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

std::optional<QStringList> insideComponents(QStringView relative)
{
    if (relative.startsWith(u'/') || relative.startsWith(u'\\'))
        return std::nullopt;
    // "C:\\Windows", "c:plik": a drive of Windows, never a name inside the folder.
    if (relative.size() >= 2 && relative[1] == u':' && relative[0].isLetter())
        return std::nullopt;
    QStringList components;
    qsizetype start = 0;
    // The loop runs one step past the last character, so the end of the name closes a component as
    // a separator does. For "Gfx\tla" the parts are cut at 3 and at 7.
    for (qsizetype i = 0; i <= relative.size(); ++i) {
        if (i < relative.size() && relative[i] != u'/' && relative[i] != u'\\')
            continue;
        const QStringView component = relative.sliced(start, i - start);
        start = i + 1;
        if (component.isEmpty() || component == u".")
            continue;
        if (component == u"..") {
            // "a/../b" gives just "b", but in "a/../../b" the second ".." finds nothing left to
            // take back and the whole name is refused.
            if (components.isEmpty())
                return std::nullopt;
            components.removeLast();
            continue;
        }
        components.append(component.toString());
    }
    return components;
}

QString resolvePath(const QString &folder, QStringView relative)
{
    QString path = withTrailingSlash(folder);
    const std::optional<QStringList> inside = insideComponents(relative);
    if (!inside) {
        // One component of the folder: its separators are backslashes, and the name ".." alone
        // gets one too, so that it does not name the folder above.
        QString asked = relative.toString();
        asked.replace(u'/', u'\\');
        if (asked == u"..")
            asked += u'\\';
        return path + asked;
    }
    const QStringList &components = *inside;
    bool matching = true;  // false once a component does not exist
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString &component = components[i];
        QString chosen = component;
        // The spelling as written is tried first, so it wins over entries differing only in case,
        // and the folder is listed only when it fails.
        if (matching && !QFileInfo::exists(path + component)) {
            // Stays false when no entry fits, which ends the lookups: with only "Gfx" on disk,
            // "gfx\Nowe\a.bmp" becomes "Gfx/Nowe/a.bmp" below the folder.
            matching = false;
            const QStringList entries = QDir(path).entryList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot);
            for (const QString &entry : entries) {
                if (entry.compare(component, Qt::CaseInsensitive) == 0) {
                    chosen = entry;
                    matching = true;
                    break;
                }
            }
        }
        path += chosen;
        if (i + 1 < components.size())
            path += u'/';
    }
    // Splitting dropped a separator at the end of the name, so it is put back. With no components
    // the path is still the folder, which has its slash.
    if (!components.isEmpty() && (relative.endsWith(u'\\') || relative.endsWith(u'/')))
        path = withTrailingSlash(path);
    return path;
}

}  // namespace platform
