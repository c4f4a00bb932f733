#pragma once

// The themed word lists of a demo word base, read from demo/content/<installation>/tematy.txt:
// foreign headwords only. Their Polish translations and word classes come from the dictionary
// when the base is written.

#include <QList>
#include <QSet>
#include <QStringList>

#include <optional>

namespace demo {
class DemoFolder;
}

namespace demo::wordelle {

struct WordTheme {
    int group;  // the group number of the base and of gt_s.txt
    int level;  // 1 ORL, 2 UMB
    QStringList words;
};

// The themes in file order; a line that does not read, or a group gt_s.txt does not name, is
// reported with its place.
std::optional<QList<WordTheme>> wordThemes(DemoFolder &out, const QString &file,
                                           const QSet<int> &namedGroups);

}  // namespace demo::wordelle
