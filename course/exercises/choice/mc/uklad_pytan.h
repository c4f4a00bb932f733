#pragma once

// Where the multiple-choice questions go in their panel: every drawn word, the choice marks, the
// loudspeakers of recording spots, the box of each option that takes a click, and how far down
// the text runs. The painter draws this layout and the mouse is tested against it.

#include "course/exercises/choice/mc/pytania.h"

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// Lines of the question panel are 24 pixels apart; options start 40 pixels in, and so does every
// wrapped line.
inline constexpr int WierszPytanMC = 24;
inline constexpr int WciecieOpcjiMC = 40;
inline constexpr int ZnakOpcjiMC = 15;  // the left edge of the choice mark and of the option's box

struct UkladPytanMC {
    struct Slowo {
        QString tekst;   // the word with its trailing blank
        QPoint pozycja;  // top-left of its text
        bool pogrubione = false;
    };
    struct Znak {
        int pytanie = 0;  // 0-based
        int opcja = 0;    // 0-based index of the option
        int y = 0;        // the option's first line; the mark goes to (15, y - 2)
    };
    struct Spot {
        QRect pole;     // the loudspeaker drawn
        QString nazwa;  // the recording: Sample\ + nazwa + ".wav"
    };
    QList<Slowo> slowa;  // only the words on or below the panel's top
    QList<Znak> znaki;
    QList<Spot> spoty;                     // at most MaksSpotowMC
    std::vector<std::vector<QRect>> pola;  // per question, per option: the box that takes a click
    std::vector<QRect> tresci;             // per question: the band of its stem's lines
    int koncoweY = 0;                      // the pen after the last question
};

inline constexpr int MaksSpotowMC = 20;

// Lays the questions out in a panel of the given width, scrolled by whole lines, with the given
// font (its bold face for the words between "<b>" and "</b>") and loudspeaker size.
UkladPytanMC UlozPytaniaMC(const std::vector<PytanieMC> &pytania, const QFont &czcionka,
                           int szerokosc, int przewiniecie, QSize glosnik);

// The words an entry draws, between single blanks: its tags and spots left out.
QString TekstWpisuMC(const QString &wpis);

// The panel's scroll range after a layout: the fewest steps that show the whole last line at the
// panel's bottom, 0 when the text fits.
int MaksPrzewinieciaMC(int koncoweY, int wysokosc);
