#pragma once

// The sorting exercise without its screen: headings and words of the items, the shuffle, the
// table's columns, the pool, where a dropped word goes, and the check that takes wrong words
// out and puts every word into its column.

#include "course/core/tresc.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

inline constexpr int MaksKolumnDD = 8;
inline constexpr int MaksWierszyDD = 20;
inline constexpr int MaksPozycjiDD = 40;  // headings and words together
inline constexpr int WysokoscWierszaDD = 20;

struct ZadanieDD {
    QStringList Naglowki;
    QStringList Slowa;         // in label order after the shuffle
    std::vector<int> Kolumny;  // the right column (1-based) of each word
};

// The first c ids are the headings, the others the words with their right columns; for each id
// the last record with it wins.
ZadanieDD ZadanieZPozycji(const QStringList &ids, int kolumny,
                          const platform::FixedTable<_TDDRozum, 300> &rekordy);

// With two or more words, 2N times two different words swap their texts and right columns.
void PotasujDD(ZadanieDD &zadanie);

struct TabelaDD {
    QPoint poczatek;               // table left, top
    int kolumny = 0, wiersze = 0;  // wiersze counts the heading row
    int szerokosc = 0;             // of a column: the widest heading or word + 18
    // Column k's box (1-based): left = table left + (k − 1) × width − 3, from the table top down
    // 20 × wiersze.
    QRect Kolumna(int k) const;
    // Where a label of the size stands in word cell w (from 1) of column k.
    QPoint Miejsce(int k, int w, QSize etykieta) const;
    // The column (1-based) whose box holds the point, 0 for none.
    int KolumnaW(QPoint punkt) const;
};

// The home places of labels in the pool: from (20, 100) left to right, 20 pixels apart; a label
// whose end would lie beyond 760 from the margin starts a row one label height lower.
QList<QPoint> UlozPuleDD(const QList<QSize> &rozmiary);

// The cells of the table: per column the label in each word cell, 0 when empty.
struct KomorkiDD {
    std::vector<std::vector<int>> komorki;  // [column - 1][cell - 1]
    KomorkiDD(int kolumny, int wiersze);
    // The first empty word cell (from 1) of the column; 0 when all are taken.
    int PierwszaWolna(int kolumna) const;
    // Takes the label out of whichever cell holds it; returns its column, 0 for none.
    int Wyjmij(int etykieta);
    // The column that holds the label, 0 in the pool.
    int KolumnaEtykiety(int etykieta) const;
};

// An exercise as its screen sets it up: its columns and rows (the heading row counted) from
// fields 2 and 3 of the record's numbers, its task from the items, shuffled, and the table's
// cells all empty.
struct CwiczenieDD {
    int kolumny = 0, wiersze = 0;
    ZadanieDD zadanie;
    KomorkiDD komorki{0, 0};
};
CwiczenieDD ZbudujDD(QStringView liczby, const QStringList &ids,
                     const platform::FixedTable<_TDDRozum, 300> &rekordy);

struct WynikDD {
    int poprawne = 0;
    // Cells whose wrong word was taken out: per column and cell, the word; empty otherwise.
    std::vector<std::vector<QString>> znaki;
};

// The check: a word in another column than its own goes back to the pool, its cell emptied and
// signed with the word; a word in its own column counts; then, unless all were right, every word
// not in its own column takes the first empty cell there (or stays in the pool).
WynikDD SprawdzDD(const ZadanieDD &zadanie, KomorkiDD &komorki);
