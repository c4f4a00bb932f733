#pragma once

// Pieces the menu screens share: full-screen backgrounds, transparent clickable areas and the
// picture buttons of the hub.

#include "common/platform/controls.h"
#include "course/menus/uklad_menu.h"

#include <QRect>

class QWidget;
class TTransparentButton;

// An invisible area over a menu picture: the picture draws its text, the area takes the click
// (and is called `nazwa`, what the picture says there, for a screen reader).
platform::Label *ObszarKlikalny(QWidget *rodzic, const QRect &miejsce, const QString &nazwa);

// A picture button with an icon of the hub's list (set once the hub exists).
TTransparentButton *PrzyciskMenu(QWidget *rodzic, QPoint miejsce, const QString &podpowiedz);
void UstawIkone(TTransparentButton &przycisk, int ikona);

// The label "KONIEC" (white on red, hand cursor) that some exercise screens close with, at the
// bottom right of the screen, its top at gora.
platform::Label *EtykietaKoniec(QWidget *ekran, int gora);

// Loads a picture below the program folder (Windows-style name) into a picture control; a
// missing picture leaves the control empty.
void ZaladujObraz(platform::Picture &obraz, QStringView nazwa);


// The word of the chosen level in the names of pictures and pages: "orl" or "umb".
QString SlowoPoziomu();

// The common frame of the 800×600 menu screens: borderless, the course caption, centred.
void UstawEkranMenu(QWidget &ekran);

// Gives the program's message boxes the face of its result windows: a light face in a dark teal
// frame, the text in bold Verdana, teal buttons.
void UstawWygladKomunikatow();
