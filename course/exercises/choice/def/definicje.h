#pragma once

// The definitions exercise without its screen: the words and definitions of the items, the
// shuffle of the word labels, the pool and the definition column laid out, where a dropped word
// goes, and the check.

#include "course/core/tresc.h"

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

inline constexpr int MaksDefinicji = 12;  // the labels and slots the screen has

// Where the screen lays the exercise out, and the two panels the pictures of the exercises draw
// under it (between the instruction and the comment line).
namespace uklad_definicji {
inline constexpr QPoint pula{20, 110};  // the first word's home in the pool
inline constexpr int prawaPuli = 433;   // a word that would end beyond it starts a new row
inline constexpr int odstepPuli = 20;   // between the words of a row, and between the rows
inline constexpr QPoint kolumna{20, 200};  // DxRamka's top-left
// The word bank under the pool and, below it, the panel of the definitions with their slots.
inline constexpr QRect panelPuli{10, 100, 780, 90};
inline constexpr QRect panelDefinicji{10, 194, 780, 332};
}  // namespace uklad_definicji

struct PozycjaDef {
    QString Slowo;
    QString Definicja;
};

// Item k takes the word and definition of the last record with the k-th id; an id without a
// record gives an empty word and definition.
std::vector<PozycjaDef> PozycjeDef(const QStringList &ids,
                                   const platform::FixedTable<_TDefRozum, 300> &rekordy);

// The right slot (1-based) of each label after the shuffle: label k shows the word of that item.
// With two or more items, as many times as there are items two different labels swap.
std::vector<int> PotasujDef(int ile);

// An exercise as its screen sets it up: the items of at most MaksDefinicji ids and each label's
// right slot after the shuffle.
struct CwiczenieDef {
    std::vector<PozycjaDef> pozycje;
    std::vector<int> prawySlot;
};
CwiczenieDef ZbudujDef(const QStringList &ids,
                       const platform::FixedTable<_TDefRozum, 300> &rekordy);

// The home places of labels of the widths in the pool: left to right from (20, 110) with 20
// pixels between them, a label that would end beyond x = 433 starting a row 20 pixels lower
// (uklad_definicji).
QList<QPoint> UlozPuleDef(const QList<QSize> &rozmiary);

struct UkladDef {
    struct Slowo {
        QString tekst;
        QPoint pozycja;  // top-left, in the column
        bool pogrubione = false;
        bool pochylone = false;
    };
    QList<Slowo> slowa;
    QList<int> gory;   // per definition, the top of its first line in the column (y + 2)
    QList<int> linie;  // per definition, its lines
};

// The width of the column: the widest definition as written, markup words included, + 10.
int SzerokoscKolumnyDef(const std::vector<PozycjaDef> &pozycje, const QFont &czcionka);

// The definitions word by word (each with a trailing blank), "<B>" "</B>" "<I>" "</I>" (in any
// case) switching bold and italic and not drawn, a word that would pass the width starting a
// line 17 pixels lower, the next definition 24 pixels below the last line.
UkladDef UlozDefinicje(const std::vector<PozycjaDef> &pozycje, const QFont &czcionka,
                       int szerokosc);

// The slot (1-based) a label dropped at the point goes to: the first whose box holds the point
// and that is empty or holds this label; 0 when none.
int SlotUpuszczenia(QPoint punkt, const QList<QRect> &sloty, const std::vector<int> &wSlocie,
                    int etykieta);

struct OcenaDef {
    int poprawne = 0;
    QStringList otrzymane;     // per slot, the word put there or "-"
    std::vector<bool> bledne;  // per slot, not holding its own word
};

// Label k is right when it lies in its right slot; wSlocie gives the label in each slot (0:
// empty), prawySlot the right slot of each label, slowa the caption of each label.
OcenaDef OcenDef(const std::vector<int> &wSlocie, const std::vector<int> &prawySlot,
                 const QStringList &slowa);
