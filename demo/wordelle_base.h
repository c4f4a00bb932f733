#pragma once

// One entry of the trainer's word base (b_sb_orl_umb.txt, sb_orl_umb.txt, ...) as a line of the
// file: fixed columns for the group, the recording kind, the entry number and the word class,
// then the foreign text and nine fields each closed by "=". Foreign fields are in the profile's
// code page (Windows-1252, Windows-1251 for Russian), Polish fields in Windows-1250, in the same
// line.

#include "common/platform/codepage.h"

#include <QByteArray>
#include <QString>

namespace demo {

struct BaseEntry {
    enum class Kind { Word, SentenceWithDistractors, SentenceWithTranslation };

    int group = 0;      // 1..99
    int id = 0;         // 1..99999; sentences from 60000
    int wordClass = 4;  // 3 verb, 1 noun, 2 adjective, 4 anything else
    QString foreign;    // a sentence marks its gap with "<" and ">"
    QString polish;
    QString sentencePolish;  // the translation of a sentence
    QString alternatives;    // further accepted foreign answers, separated by "/"
    QString comment;         // a foreign example or note
    QString distractors;     // three wrong answers for the gap, separated by "/"
    Kind kind = Kind::Word;
    int level = 1;  // 1 ORL, 2 UMB
};

// The line without its CR LF, the foreign fields in `foreign`.
QByteArray baseLine(const BaseEntry &entry,
                    platform::CodePage foreign = platform::CodePage::Windows1252);

// What is wrong with the entry for a line of the base: a number out of its columns, a character
// its code page cannot hold, a "=" inside a field or a line break. Empty when nothing is.
QString baseLineProblem(const BaseEntry &entry,
                        platform::CodePage foreign = platform::CodePage::Windows1252);

// The recording of an entry below the installation folder: the five-digit number split into
// folders as the trainer looks for it ("On_Cd_v/bsslow3/D_01/dd_012/01234.wav").
QString recordingPath(int id);

// The text that is spoken: a sentence without its gap marks.
QString spokenText(const BaseEntry &entry);

}  // namespace demo
