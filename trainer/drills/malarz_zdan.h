#pragma once

// The sentence painter of the drill screen: a text cut into tokens and laid out in lines, with
// the gaps between "<" and ">" in blue when highlighting is on.

#include <QFont>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

inline constexpr int MaksTokenowZdania = 50;

// The tokens of a text: words, and each of "%", ",", "<", ">", "@", "^" on its own; blanks
// separate them. At most MaksTokenowZdania; the rest is left out.
QStringList TokenyZdania(const QString &tekst);

struct ElementZdania {
    QString tekst;
    QPoint pozycja;  // top-left
    bool niebieski = false;
};

struct UkladZdania {
    QList<ElementZdania> elementy;
    int wysokosc = 0;  // down to the bottom of the last line
};

UkladZdania UlozZdanie(const QStringList &tokeny, const QFont &czcionka, int szerokosc,
                       bool podswietl);
