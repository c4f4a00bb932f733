#pragma once

// What the Lernika demo course holds: the twenty sections, the exercise catalogue, the
// instructions and the lines of every item file. Adding an exercise means one row in
// exercises(), its id in a section of sections() and its items in the table of its file.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace demo::lernika {

// One section of cw/kurs.uni: its title and the ids of its exercises, in order.
struct Section {
    QString title;
    QStringList exercises;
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

const QList<Section> &sections();
const QList<Exercise> &exercises();
const QList<Instruction> &instructions();

// The lines of an item or word file, as written.
const QStringList &itemLines(Source source);

const QList<Block> &blocks(Source source);  // Wyb, Rwp or Fre

}  // namespace demo::lernika
