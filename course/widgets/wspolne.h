#pragma once

// Pieces the course's screens share, the menus and the exercise screens alike: full-screen
// backgrounds, transparent clickable areas, the picture buttons of the icon strip and the label
// that closes a screen.

#include "common/platform/controls.h"

#include <QPoint>
#include <QRect>
#include <QStringView>

class QWidget;
class TMyImageList;
class TTransparentButton;

// An invisible area over a menu picture: the picture draws its text, the area takes the click
// (and is called `nazwa`, what the picture says there, for a screen reader).
platform::Label *ObszarKlikalny(QWidget *rodzic, const QRect &miejsce, const QString &nazwa);

// A picture button for an icon of the course's icon strip.
TTransparentButton *PrzyciskMenu(QWidget *rodzic, QPoint miejsce, const QString &podpowiedz);
// Gives a button icon `ikona` of the strip `ikony`, once: a button that has its strip keeps it,
// and without a strip (none made yet) the button stays as it is.
void UstawIkone(TTransparentButton &przycisk, TMyImageList *ikony, int ikona);

// The label "KONIEC" (white on red, hand cursor) that some exercise screens close with, at the
// bottom right of the screen, its top at gora.
platform::Label *EtykietaKoniec(QWidget *ekran, int gora);

// Loads a picture below the program folder (Windows-style name) into a picture control; a
// missing picture leaves the control empty.
void ZaladujObraz(platform::Picture &obraz, QStringView nazwa);

// The common frame of the 800×600 screens: borderless, the course caption, centred; shown, the
// screen comes to the front and takes the keyboard.
void UstawEkranMenu(QWidget &ekran);

// Shown, the window comes to the front and takes the keyboard; closed, it leaves the keyboard to
// the screen shown before it (a window of a screen's own over it, as the transcript).
void ZabierajKlawiature(QWidget &okno);
