#pragma once

// The themed word lists of the demo word base: English headwords only. Their Polish
// translations and word classes come from the dictionary when the base is written.

#include <QList>
#include <QString>
#include <QStringList>

namespace demo::wordelle {

struct WordTheme {
    int group;     // the group number of the base and of gt_s.txt
    QString name;  // Polish, as the trainer lists the groups
    int level;     // 1 ORL, 2 UMB
    QStringList words;
};

const QList<WordTheme> &wordThemes();

}  // namespace demo::wordelle
