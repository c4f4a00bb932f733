#pragma once

// Matching with connecting lines: the two columns of words, where each word and its dot lie in
// the paint box, where the line the learner draws ends, the connections he makes and the marks
// of the check.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

struct _Ustawiania;

// Words of one column the screen holds.
inline constexpr int MaksWyrazowUstawiania = 13;

// Where the columns lie on the screen; the demo draws its background around the same place.
namespace uklad_ustawiania {
inline constexpr QRect tlo{80, 96, 585, 400};  // img_bg; PaintBox1 starts at its corner
inline constexpr int wiersz = 24;              // from one word of a column to the next
inline constexpr int kropka = 11;              // the dots are this many pixels square
inline constexpr int odsuniecieZnaku = 16;     // a sign stands this far left of its word
}  // namespace uklad_ustawiania

struct WyrazUstawiania {
    QString slowo;   // what the column shows
    QString reszta;  // the text after its "#", kept with the word and not shown
    int cel = 0;     // of a left word: the number of its right word, from 1
};

// The right column from the exercise's text "word#text*word#text*...": each entry up to its
// "*" (one is added after the last when it is missing) gives the word before its "#"; an entry
// without "#" gives an empty word.
QList<WyrazUstawiania> PraweWyrazy(const QString &tekst);

// The left column: for each id in turn, the last record of the table with that id, split at its
// first "#" into the word and the rest (as an entry of the right column is), with the number of
// its right word. An id without a record gives no word.
QList<WyrazUstawiania> LeweWyrazy(const QStringList &ids, const QList<_Ustawiania> &tabela);

// Shuffles the left words through the program's random generator: as many times as there are
// words, two different places exchange their words (nothing happens to fewer than two).
void PotasujWyrazy(QList<WyrazUstawiania> &wyrazy);

// The paint box of the two columns. Word i of the left column and word j of the right column
// count from 1; the columns are as wide as their widest word measured in Arial 12 pt, the words
// are written in Verdana 8 pt.
class UkladUstawiania {
public:
    UkladUstawiania() = default;
    // The widths of the widest left and right word, the lengths of the columns and the height of
    // a line of the words' font, all in pixels.
    UkladUstawiania(int najszerszyLewy, int najszerszyPrawy, int ileLewych, int ilePrawych,
                    int wysokoscTekstu);

    QSize Rozmiar() const { return m_rozmiar; }
    int Wiersze() const;  // of the longer column

    QPoint TekstLewy(int i) const;   // the top left corner of the word's text
    QPoint KropkaLewa(int i) const;  // the top left corner of its dot
    QRect Lewy(int i) const;         // where a click takes the word, its dot included
    QPoint TekstPrawy(int j) const;
    QPoint KropkaPrawa(int j) const;
    QRect Prawy(int j) const;

    // A line runs from its left word's dot to the left edge of its right word's dot.
    QPoint PoczatekLinii(int i) const;
    QPoint KoniecLinii(int j) const;
    // Where the line of the selected word ends with the mouse at the point: at the dot of the
    // right word the mouse is over (more than 10 pixels into its rectangle), otherwise at the
    // mouse, kept between the two columns of dots and above the bottom of the columns.
    QPoint KoniecZaMysza(QPoint mysz) const;

    // The word whose rectangle holds the point strictly inside; 0 for none.
    int LewyPod(QPoint p) const;
    int PrawyPod(QPoint p) const;

private:
    int gorna(int j) const;  // the top of right word j's text

    int m_lewa = 0;   // the left column's width: its widest word + 10
    int m_prawa = 0;  // the right column's width: its widest word + 15
    int m_ileLewych = 0;
    int m_ilePrawych = 0;
    int m_wysokoscTekstu = 0;
    QSize m_rozmiar;
};

// Lays the columns out as the screen shows them: the widths measured in Arial 12 pt, the
// height of a line of Verdana 8 pt.
UkladUstawiania UlozUstawianie(const QList<WyrazUstawiania> &lewe,
                               const QList<WyrazUstawiania> &prawe);

// An exercise as its screen sets it up beside its right-hand words: the left words of at most
// MaksWyrazowUstawiania ids in their shuffled order, and both columns laid out.
struct CwiczenieUstawiania {
    QList<WyrazUstawiania> lewe;
    UkladUstawiania uklad;
};
CwiczenieUstawiania ZbudujUstawianie(const QStringList &ids, const QList<_Ustawiania> &tabela,
                                     const QList<WyrazUstawiania> &prawe);

// One left word's line: from its start to its end (none while x is -1) and the right word it
// connects (-1 for none).
struct Linia {
    QPoint poczatek{-1, -1};
    QPoint koniec{-1, -1};
    int prawy = -1;

    bool widoczna() const { return poczatek.x() >= 0 && poczatek != koniec; }
};

struct OcenaUstawiania {
    int poprawne = 0;
    int wszystkie = 0;
    // For each left word: 0 when it is connected to its right word, otherwise the right word it
    // is connected to, -1 for none.
    std::vector<int> wyniki;
};

// The learner's lines: a press on a left word selects it and starts its line, which follows the
// mouse until a press on a right word connects the two; a new connection replaces the old one.
class LaczenieWyrazow {
public:
    LaczenieWyrazow() = default;
    LaczenieWyrazow(const UkladUstawiania &uklad, int ileLewych);

    enum class Nacisk { Nic, Wybrano, Polaczono };
    // The left button pressed at the point.
    Nacisk Nacisnij(QPoint p);
    // The mouse moved to the point; true when the selected word's line moved.
    bool Przesun(QPoint p);
    // The mouse left the paint box: the selected word loses its line; true when there was one.
    bool Opusc();

    int Wybrany() const { return m_wybrany; }        // 0 for none
    int OstatniPolaczony() const { return m_ostatni; }  // the word the last press connected
    const Linia &LiniaWyrazu(int i) const { return m_linie[size_t(i - 1)]; }
    int Ile() const { return int(m_linie.size()); }

    // Marks the connections; every word not connected to its own right word gets its line
    // from its dot to that word's dot (no line when the exercise names no such word).
    OcenaUstawiania Sprawdz(const QList<WyrazUstawiania> &lewe, int ilePrawych);

private:
    UkladUstawiania m_uklad;
    std::vector<Linia> m_linie;
    int m_wybrany = 0;
    int m_ostatni = 0;
};
