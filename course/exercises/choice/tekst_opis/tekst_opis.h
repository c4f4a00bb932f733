#pragma once

// Text with description: the description of a reading screen, read from its block of
// cw\kurs.fre, laid out word by word in its panel, and how far it scrolls.

#include "course/markup/uklad.h"

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

inline constexpr int MaksSlowOpisu = 1000;
inline constexpr int WierszOpisu = 17;  // the height of a line of the description

// Where the screen's parts lie; the demo draws its backgrounds around the same places.
namespace uklad_tekstu_opisu {
inline constexpr QRect opis{20, 104, 341, 429};  // DXRamka
// The arrows stand 10 pixels right of the panel: btn_up level with its top, btn_dn with its
// bottom.
inline constexpr int strzalki = 371;
}  // namespace uklad_tekstu_opisu

struct SlowaOpisu {
    QStringList slowa;
    int pominiete = 0;  // words beyond the capacity, left out
};

// The words of the block's lines, each line split at its blanks; two blanks in a row leave an
// empty word between them. Words beyond the capacity are left out and counted. A block of the
// single word "NULL" (any letter case, blanks around it allowed) is no text.
SlowaOpisu SlowaZBloku(const QStringList &wiersze);
// The words of an exercise's description: those of the block of cw\kurs.fre its Elementy names.
SlowaOpisu SlowaCwiczenia(QStringView elementy);

// Verdana 8, the description's font.
QFont CzcionkaOpisu();

struct SlowoOpisu {
    QString tekst;
    QPoint pozycja;  // the top-left corner of its text, in the panel
    QFont czcionka;
};

struct UkladOpisu {
    QList<SlowoOpisu> slowa;  // the words drawn, in order; the tags draw nothing
    int koncoweY = 0;         // the pen's y after the last word
};

// Lays the words out in a panel of the given width, scrolled by whole lines: the first line
// stands one line below the top; "<B>", "</B>", "<I>", "</I>" switch the style, "[TAB=n]" moves
// on to x = n, "<BR>" starts a new line, and a word that would reach the right edge starts one.
// The measure gives a text's width in a font (the font's metrics without one).
UkladOpisu UlozOpis(const QStringList &slowa, int szerokosc, int przewiniecie,
                    PioroTekstu::Miara miara = {});

// How many lines the description scrolls so that its last line comes fully into a panel of the
// given height; the layout was made at the given scroll.
int MaksPrzewinieciaOpisu(const UkladOpisu &uklad, int przewiniecie, int wysokosc);
