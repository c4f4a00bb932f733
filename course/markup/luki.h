#pragma once

// Texts with gaps the learner types or chooses into: the token table both gap screens (the
// gap-fill text and the dictation) build from a block of lines, the gaps' answers, the check and
// the print body. Laying the tokens out is each screen's own; what they lay out (UkladLuk) is
// drawn by one painter.

#include "course/markup/uklad.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QFontMetrics;
class QPainter;

// One row of the token table: a word or tag, or a gap.
struct TokenLuki {
    QString tekst;  // the word or tag; for a gap the learner's current answer (empty: none)
    bool luka = false;
    QStringList odpowiedzi;  // accepted answers; in choice mode the alternatives offered
    int poprawna = 1;        // 1-based index of the right alternative
    int wybrana = 0;         // the alternative picked last (0: none)
    QRect pole;              // the gap's hit box on the text canvas, set by the layout
    bool dobrze = false;     // set by the check
    QString zlaOdpowiedz;    // after the check: the learner's wrong answer
    QString kreska;          // the run of "_" an unanswered gap shows, rebuilt by every layout

    QString prawidlowa() const { return odpowiedzi.value(poprawna - 1); }
};

// How a text's gaps are written.
struct ZapisLuk {
    QChar znacznik;                // "$" or "&" before a gap's answers
    int maksOdpowiedzi = 10;       // answers kept per gap
    bool wszystkiePlusy = true;    // every "+" stands for a blank (false: the first one only)
    int pojemnosc = 900;           // tokens kept
};

struct TokenyLuk {
    QList<TokenLuki> tokeny;
    int luki = 0;
    int pominieteTokeny = 0;     // tokens beyond the capacity
    int pominieteOdpowiedzi = 0; // answers beyond a gap's limit
};

inline const QString ZnakiInterpunkcji = QStringLiteral(".,;!?:");

// Whether a token is the tag given (letter case and surrounding blanks ignored).
bool JestZnacznikiem(const QString &token, QStringView znacznik);
// Whether a token is a single punctuation mark.
bool JestInterpunkcja(const QString &token);
// The pen's left edge after a "[TAB=n]" token (where it stands, x, when n does not read as a
// number); none for any other token. A tab stop is a pixel position in a text box: one further
// out than NajdalszyTabulator either way is taken as that far, so that the pens' arithmetic stays
// within int whatever number a file holds, and the text lays out as it would there (a word after a
// tab past the right edge starts a new line).
inline constexpr int NajdalszyTabulator = 1'000'000;
std::optional<int> PozycjaTabulatora(QStringView token, int x);

// A line with a blank put before punctuation glued to the word before it: for each of
// ". , ; ! ? :" in turn the line is scanned from its start, a blank goes before each occurrence
// that has none, and the scan for that mark stops at the first occurrence that already has one.
QString OddzielInterpunkcje(QString wiersz);

// The token table of a block's lines: punctuation and tags set apart, tokens split off one by one
// (a bracketed phrase becoming a gap), "*" notes skipped, gaps split into their answers.
TokenyLuk TokenyZWierszy(const QStringList &wiersze, const ZapisLuk &zapis);
// A gap text as the gap screens read it: the block that Elementy names in the block file plik,
// its first maksWierszy lines, each trimmed, as tokens; how many lines it has beyond those goes to
// *pominieteWiersze.
TokenyLuk TokenyBloku(const QString &plik, QStringView Elementy, const ZapisLuk &zapis,
                      int maksWierszy, int *pominieteWiersze = nullptr);

// The run of "_" that an unanswered gap shows: underscores while narrower than the width,
// plus the extra ones asked for.
QString Kreska(const QFontMetrics &metryka, int szerokosc, int dodatkowe);

// A gap's accepted answer is trimmed before comparing; the comparison decides letter case.
using PorownanieLuki = std::function<bool(const TokenLuki &luka, const QString &odpowiedz)>;

// The check: each gap whose trimmed answer the comparison accepts is right; every other gap keeps
// the learner's answer as its wrong answer and shows its right answer instead. Returns the number
// of right gaps.
int SprawdzLuki(QList<TokenLuki> &tokeny, const PorownanieLuki &porownanie);

// One thing the painter of a gap text draws.
struct ElementLuki {
    enum class Rodzaj {
        Tekst,       // tekst at pozycja, in kolor and czcionka
        Kreska,      // an unanswered gap's field, szerokosc wide
        Pole,        // a choice gap's white box, szerokosc wide
        Strzalka,    // the drop-down arrow
        Wykrzyknik,  // the wrong-answer sign
        Glosnik,     // the loudspeaker of a recording spot
    };
    Rodzaj rodzaj = Rodzaj::Tekst;
    QPoint pozycja;  // top-left corner
    QString tekst;
    QColor kolor;
    QFont czcionka;
    int szerokosc = 0;
    int token = -1;  // the gap a gap's field or text belongs to
};

struct UkladLuk {
    QList<ElementLuki> elementy;
    QList<_HotSpot> spoty;  // recording spots, in drawing order
    int koncoweY = 0;       // the top of the last line
};

inline const QColor KolorLuki(102, 153, 204);

// The pictures the painter draws from.
struct ObrazkiLuk {
    QPixmap wykrzyknik;
    QPixmap strzalka;
    QPixmap glosnik;
    QPixmap kreskaLewa, kreskaSrodek, kreskaPrawa;  // the ends and the middle of a gap's field
};

// Draws a layout; the gap being edited (pominieta) is left to the typing box over it.
void RysujLuki(QPainter &painter, const UkladLuk &uklad, const ObrazkiLuk &obrazki,
               int pominieta = -1);
