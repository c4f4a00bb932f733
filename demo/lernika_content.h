#pragma once

// What the Lernika demo course holds, read from its content files under demo/content/lernika/
// (UTF-8, in the installed files' formats): the twenty sections, the exercise catalogue, the
// instructions and the lines of every item and block file. Adding an exercise means its record
// in cw/kurs.kor, its id in a section of cw/kurs.uni and its items in the file of its type.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace demo {
class DemoFolder;
}

namespace demo::lernika {

// One section of cw/kurs.uni: its title and the ids of its exercises, in order.
struct Section {
    QString title;
    QStringList exercises;
    QList<int> lines = {};  // of each exercise's id in cw/kurs.uni
};

// One record of cw/kurs.kor.
struct Exercise {
    QString id;                   // 4-character picture name + 2-digit type code
    int instruction = 0;          // Liczby 1, a number of cw/kurs.pol
    QString title;                // Teksty 7
    QString comment;              // Teksty 6
    QStringList elements;         // item ids, or the block number of a block file, or inline pairs
    QMap<int, int> numbers = {};  // further Liczby fields by position; 6 (sample) defaults to 4
    QMap<int, QString> texts = {};  // further Teksty fields by position
    QString place = {};             // where the record stands in the content
};

// One line of cw/kurs.pol.
struct Instruction {
    int number;
    QString code;
    QString text;
    QString translation;  // Tekst2, Polish
};

// One numbered block of cw/kurs.wyb, cw/kurs.rwp or cw/kurs.fre.
struct Block {
    int number;
    QStringList lines;
    QStringList translation = {};  // cw/kurs.rwp only: the lines after "<TLUMACZENIE:>"
};

// The files an exercise's Elementy refers to, chosen by its type code.
// clang-format off
enum class Source {
    None,    // the exercise names no items (grammar pages)
    Inline,  // Elementy holds the texts themselves (memory pairs)
    // id files: 5-character id, one separator, the payload
    Rmc, Rtf, Rdf, Rdd, Ust, Wpt, Zdn, Pod, Bad,
    // field files: the id is field 1
    Krz, Zd1, Zd2, Add, Dia, Roz, Pre, Slowka,
    // block files: Elementy is a block number
    Wyb, Rwp, Fre,
};
// clang-format on

// Type code -> the file its items come from; nothing for a code without an engine.
std::optional<Source> sourceOfType(int typeCode);

// A content file of the course installed as it is (with the notes left out), and the items it
// holds (Source::None for the section, catalogue and instruction files).
struct ContentFile {
    const char *name;  // below the installation folder and below demo/content/lernika/
    Source source;
};
const QList<ContentFile> &contentFiles();

// The content file of an item or block source; nothing for Source::None and Source::Inline.
const ContentFile *contentFileOf(Source source);
// Item files whose lines begin with a 5-character id and a blank (otherwise the id is field 1).
bool isIdFile(Source source);

// Reads every content file; an error is reported with its file and line, and false returned.
bool loadCourse(DemoFolder &out);

// What a learner would meet as unfinished in a course that loads: an exercise whose instruction
// speaks of a text ("Read the text ...") that it does not show, and a word of the word list
// without its recording. Each is reported at its record or line; false when there is one.
bool checkCourseIsWhole(DemoFolder &out);

const QList<Section> &sections();
const QList<Exercise> &exercises();
const QList<Instruction> &instructions();

// The lines of an item or word file, as written.
const QStringList &itemLines(Source source);

const QList<Block> &blocks(Source source);  // Wyb, Rwp or Fre

}  // namespace demo::lernika
