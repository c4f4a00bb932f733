#pragma once

// Hangman: up to ten words of the word table guessed letter by letter. Widget-free: the words of
// an exercise, one word's game and where its letter slots stand.

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

struct _Slowka;

inline constexpr int MaksSlowWisielca = 10;  // item ids of an exercise
inline constexpr int MaksLiterWisielca = 15; // letter slots

// Where the screen's parts lie; the demo draws its background around the same places.
namespace uklad_wisielca {
inline constexpr int szerokoscEkranu = 799;
inline constexpr int goraSlotow = 108;
inline constexpr int szerokoscSlotu = 23, wysokoscSlotu = 29;
inline constexpr int odstepSlotow = 5;
inline constexpr int bokLitery = 33;
inline constexpr QPoint proby{668, 104};  // Label1

inline constexpr int goraLiterPolskich = 480;

// The left edge of slot i (from 0) of a word of the given length, centred on the screen.
inline constexpr int LewaSlotu(int i, int dlugosc)
{
    return szerokoscEkranu / 2 - ((szerokoscSlotu + odstepSlotow) * dlugosc) / 2 +
           i * (szerokoscSlotu + odstepSlotow);
}
// The letter button of letter k (0 for A): A to I, J to R in rows of nine from x = 120, S to Z
// in a row of eight from x = 152, 60 pixels apart.
inline constexpr QPoint Litera(int k)
{
    return k < 18 ? QPoint(120 + 60 * (k % 9), 300 + 60 * (k / 9))
                  : QPoint(152 + 60 * (k - 18), 420);
}
}  // namespace uklad_wisielca

struct SlowaWisielca {
    QStringList slowa;
    QStringList pominiete;  // item ids without a word, or whose word has more letters than slots
};

// Each id's word: the table is read from its first row to its last with a key that starts as the
// id; a row whose first field is the key gives the word its second field, and the key becomes
// that row's seventh field. Ids left without a word, or with one longer than the slots, are
// left out of the game.
SlowaWisielca SlowaDoGry(const QStringList &ids, const QList<_Slowka> &tabela);

// The keyboard beyond A to Z: the Polish capitals, in a fourth row.
inline const QString LiteryPolskie = QStringLiteral("ĄĆĘŁŃÓŚŹŻ");
inline QPoint LiteraPolska(int k)
{
    return {120 + 60 * k, uklad_wisielca::goraLiterPolskich};
}
// Whether a letter button shows the character.
bool MaPrzycisk(QChar c);

// The text with the letters a to z and the Polish small letters raised; every other character
// stays as it is.
QString WielkieLitery(const QString &tekst);

// One word's game. Characters no button shows (a blank, a hyphen, an apostrophe, a letter of
// another language) stand revealed from the start, so that every word can be completed.
class GraWisielec {
public:
    explicit GraWisielec(const QString &slowo = {});

    // Position i's character when it is revealed, else nothing (a null character).
    QChar Pokazana(int i) const { return i >= 0 && i < m_pokazane.size() ? m_pokazane[i] : QChar(); }
    int Dlugosc() const { return int(m_ukryte.size()); }
    int Odkryte() const { return m_odkryte; }
    int Proby() const { return m_proby; }
    bool Zgadniete() const { return m_odkryte == Dlugosc(); }
    // A letter pressed: one more attempt; every occurrence not yet revealed is revealed, and
    // their positions (from 0) returned.
    QList<int> Nacisnij(QChar litera);

private:
    QString m_ukryte;    // the word in capitals, "*" in place of every revealed letter
    QString m_pokazane;  // what the slots show: the revealed characters, null elsewhere
    int m_odkryte = 0;
    int m_proby = 0;
};
