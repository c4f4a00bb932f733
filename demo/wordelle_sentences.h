#pragma once

// The hand-written sentences of the demo word base, by group: each has one gap in "<" ">", its
// Polish translation, and either three wrong answers for the gap (a choice) or none (the learner
// types the gap with the translation as help).

#include <QList>
#include <QString>

namespace demo::wordelle {

struct Sentence {
    QString english;  // with its gap in "<" ">"
    QString polish;
    QString distractors;   // three wrong answers separated by "/"; empty: the gap is typed
    QString alternatives;  // further accepted answers for the gap, separated by "/"
    QString comment;       // the grammar it practises, in English
};

struct SentenceGroup {
    int group;     // numbered apart from the word groups
    QString name;  // Polish
    int level;     // 1 ORL, 2 UMB
    QList<Sentence> sentences;
};

const QList<SentenceGroup> &sentenceGroups();

}  // namespace demo::wordelle
