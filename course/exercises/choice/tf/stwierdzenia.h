#pragma once

// The true/false exercise without its screen: the statements read from the items, their layout
// in the statement panel (column headings, wrapped words, the places of the mark pairs) and the
// check.

#include "course/core/tresc.h"

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

inline constexpr int MaksStwierdzenTF = 14;  // the pairs of marks the screen has

struct StwierdzenieTF {
    QString Tekst;
    bool Prawda = false;
};

// The statements of the items: the texts of every record of each id (ids in order, records in
// table order) joined with "#" after each and split again at "#", so that a "#" inside a text
// makes two statements. A text that begins with "T_" is true and is shown without it; every
// text is trimmed. At most MaksStwierdzenTF; *pominiete counts those left out.
std::vector<StwierdzenieTF> StwierdzeniaTF(const QStringList &ids,
                                           const platform::FixedTable<_TFRozum, 500> &rekordy,
                                           int *pominiete = nullptr);

struct UkladTF {
    struct Slowo {
        QString tekst;
        QPoint pozycja;  // top-left, in the panel
    };
    int szerokoscNaglowka = 0;  // g = 2w + 10, w the wider of "True" and "False"
    QPoint prawda, falsz;       // top-left of the two headings
    QList<Slowo> slowa;
    // Per statement: the top of its "True" and "False" marks, in the panel, and the centres of
    // the two columns of marks.
    QList<int> goryZnakow;
    QList<QRect> bloki;  // per statement: its text, from its first line to the next statement's
    int srodekPrawdy = 0, srodekFalszu = 0;
};

// Lays the statements out in a panel of the width: the headings in bold at y 4, the words from
// x = 2w + 15 and y 26, a word that would pass the right edge on a new line 17 pixels lower, the
// next statement 24 pixels below the last line; each pair of marks (of the height) at the middle
// of its statement's block.
UkladTF UlozTF(const std::vector<StwierdzenieTF> &stwierdzenia, const QFont &czcionka,
               int szerokosc, int wysokoscZnaku);

enum class WyborTF { Brak, Prawda, Falsz };

// The statements judged right: a true one chosen "True", a false one chosen "False"; one left
// without a choice is wrong.
std::vector<bool> OcenTF(const std::vector<StwierdzenieTF> &stwierdzenia,
                         const std::vector<WyborTF> &wybory);
