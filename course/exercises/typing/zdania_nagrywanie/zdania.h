#pragma once

// The sentences of a sentence-recording exercise: each with its model recording and text from
// the sentence table, and the learner's accepted recording; their words as the list shows them.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QFontMetrics;
struct _ZdaniaNagrywanie;

// Where the screen's parts lie; the demo draws its pictures around the same places.
namespace uklad_zdan {
inline constexpr QRect zdania{60, 112, 560, 310};  // PaintBox1
inline constexpr int kolumnaNagrania = 636;        // nag_n
inline constexpr int kolumnaOdtwarzania = 664;     // play_n
}  // namespace uklad_zdan

inline constexpr int MaksZdanNagrywania = 15;
inline constexpr int WierszZdania = 20;  // rows, and the pictures beside them, stand this far apart

struct ZdanieDoNagrania {
    QString id;
    QString wzor;    // the model recording's name
    QString tekst;
    QString wlasne;  // the learner's accepted recording (empty: none)
};

// The sentences of the ids: the last record of each id fills it (none: an empty sentence).
QList<ZdanieDoNagrania> ZdaniaDoNagrania(const QStringList &ids,
                                         const QList<_ZdaniaNagrywanie> &tabela);

struct SlowoZdania {
    QPoint pozycja;  // top-left corner
    QString tekst;   // the word and its blank
};

// Sentence i on row i, word by word from the left edge, each followed by one blank; no wrapping.
QList<SlowoZdania> UlozZdania(const QList<ZdanieDoNagrania> &zdania, const QFontMetrics &metryka);
