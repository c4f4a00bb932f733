#pragma once

// One entry of the trainer's word base (b_sb_orl_umb.txt, sb_orl_umb.txt) as a line of the file:
// fixed columns for the group, the recording kind, the entry number and the word class, then the
// English text and nine fields each closed by "=". English fields are Windows-1252, Polish
// fields Windows-1250, in the same line.

#include <QByteArray>
#include <QString>

namespace demo {

struct BaseEntry {
    enum class Kind { Word, SentenceWithDistractors, SentenceWithTranslation };

    int group = 0;      // 1..99
    int id = 0;         // 1..99999; sentences from 60000
    int wordClass = 4;  // 3 verb, 1 noun, 2 adjective, 4 anything else
    QString english;    // a sentence marks its gap with "<" and ">"
    QString polish;
    QString sentencePolish;  // the translation of a sentence
    QString alternatives;    // further accepted English answers, separated by "/"
    QString comment;         // an English example or note
    QString distractors;     // three wrong answers for the gap, separated by "/"
    Kind kind = Kind::Word;
    int level = 1;  // 1 ORL, 2 UMB
};

// The line without its CR LF.
QByteArray baseLine(const BaseEntry &entry);

// What is wrong with the entry for a line of the base: a number out of its columns, a character
// its code page cannot hold, a "=" inside a field or a line break. Empty when nothing is.
QString baseLineProblem(const BaseEntry &entry);

// The recording of an entry below the installation folder: the five-digit number split into
// folders as the trainer looks for it ("On_Cd_v/bsslow3/D_01/dd_012/01234.wav").
QString recordingPath(int id);

// The text that is spoken: a sentence without its gap marks.
QString spokenText(const BaseEntry &entry);

}  // namespace demo
