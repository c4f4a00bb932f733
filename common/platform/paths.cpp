/*
 * Finds the real spelling of a name by walking it one component at a time and asking the disk
 * about each. A folder is listed only when the exact spelling is missing there, so a correctly
 * written name costs just one existence check per component.
 */
#include "common/platform/paths.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString withTrailingSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString resolvePath(const QString &folder, QStringView relative)
{
    QString path = withTrailingSlash(folder);
    bool matching = true;  // false once a component does not exist
    QString separated = relative.toString();
    separated.replace(u'\\', u'/');
    const QStringList components = separated.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString &component = components[i];
        QString chosen = component;
        // An exact match wins over an entry that differs only in case. Once `matching` is false
        // the disk is not asked again, because nothing can exist below a missing folder.
        if (matching && !QFileInfo::exists(path + component)) {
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
    // Splitting dropped the empty parts, so a closing separator is put back here: "Gfx\" below
    // "/d" gives "/d/Gfx/".
    if (relative.endsWith(u'\\') || relative.endsWith(u'/'))
        path = withTrailingSlash(path);
    return path;
}

}  // namespace platform
