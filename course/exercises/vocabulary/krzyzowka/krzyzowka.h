#pragma once

// Crossword: up to fifteen answer rows shifted so that the key letter of every word falls into
// one column. Widget-free: reading an exercise's pieces, the rows' places, the characters the
// typing box takes, the check and the row that opens next.

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

struct _Krzyzowki;

inline constexpr int MaksSlowKrzyzowki = 15;   // rows on the screen
inline constexpr int MaksLiterKrzyzowki = 15;  // cells of a row
// The piece of an exercise's list that stands for one empty row before the next word.
inline const QString PustyWiersz = QStringLiteral("999999");

// Where the screen's parts lie; the demo draws its background around the same places.
namespace uklad_krzyzowki {
inline constexpr int szerokoscKratki = 21, wysokoscKratki = 22;
inline constexpr int lewyBrzeg = 40;  // the left edge of the row with the widest key
inline constexpr int goraWierszy = 80, wysokoscWiersza = 21;
inline constexpr int odstepNumeru = 20;  // a row's number stands this far to its left
inline constexpr int lewaOpisow = 630, goraOpisow = 98, wysokoscOpisu = 16;
inline constexpr int prawaOpisow = 798;

// The top of clue label k (from 1).
inline constexpr int GoraOpisu(int k)
{
    return goraOpisow + wysokoscOpisu * (k - 1);
}
// The left edge of cell n (from 1) inside a row picture.
inline constexpr int LewaKratki(int n)
{
    return szerokoscKratki * (n - 1);
}
}  // namespace uklad_krzyzowki

// One piece of the list: a word's item id with the empty rows before it.
struct WpisKrzyzowki {
    QString id;
    int pusteWiersze = 0;
    bool operator==(const WpisKrzyzowki &) const = default;
};

struct ElementyKrzyzowki {
    QList<WpisKrzyzowki> wpisy;  // at most MaksSlowKrzyzowki
    bool zaDuzo = false;         // the list names more words than the rows
};

// The list cut at each "=" until the rest is blank: a piece "999999" adds an empty row before
// the next word, any other piece is the next word's id. Words beyond the rows are not kept.
ElementyKrzyzowki CzytajElementy(const QString &elementy);

struct SlowoKrzyzowki {
    QString id;
    int pusteWiersze = 0;
    int klucz = 0;  // the key letter's place in the answer, from 1
    QString odpowiedz, opis;
    QPoint pozycja;  // the row picture's top-left corner on the screen
};

struct Krzyzowka {
    QList<SlowoKrzyzowki> slowa;
    int najszerszyKlucz = 0;
    QStringList pominiete;  // ids without a record, with more letters than cells, or a key outside
};

// Each word takes its key, answer and clue from the first record of its id. Words that cannot
// be laid out (no record, an answer longer than the cells, a key that is not one of the answer's
// letters) are left out and their empty rows go to the next word. Row k (from 1) stands at
// x = (widest key - key) * 21 + 40, y = 80 + 21 k + 21 * (empty rows of words 1 to k).
Krzyzowka UlozKrzyzowke(const QList<WpisKrzyzowki> &wpisy, const QList<_Krzyzowki> &tabela);

// An exercise's crossword as its screen lays it out from the list in its Elementy, and whether
// the list names more words than the rows.
struct CwiczenieKrzyzowki {
    Krzyzowka krzyzowka;
    bool zaDuzo = false;
};
CwiczenieKrzyzowki ZbudujKrzyzowke(const QString &elementy, const QList<_Krzyzowki> &tabela);

// Whether the typing box takes the character: a-z, A-Z, "-" and the letters of the Central
// European code page.
bool Dozwolony(QChar c);
// Whether the typing box takes the character for this answer: what Dozwolony takes, and any
// character the answer itself holds, so that an answer with a blank or an apostrophe ("ICE
// CREAM", "O'CLOCK") can be typed in full.
bool DozwolonyW(QChar c, const QString &odpowiedz);
// The text with the letters a to z raised; every other character stays as it is.
QString WielkieAZ(const QString &tekst);
// Whether the typed word is the answer, both raised the same way and compared exactly.
bool PoprawneSlowo(const QString &wpisane, const QString &odpowiedz);

// The row that opens after row biezacy (from 1) is solved: the next unsolved row below it, else
// the first unsolved row from the top; 0 when every row is solved.
int NastepnyWiersz(const QList<bool> &rozwiazane, int biezacy);
