#pragma once

// The side text shown beside an exercise and the listening transcript: their word lists, their
// loaders, and the side-text painter with its scrolling and recording spots.

#include "course/markup/uklad.h"

#include "common/platform/table.h"

#include <QPixmap>

#include <functional>

class QPainter;
class QWidget;

struct TekstyCwiczenia {
    platform::FixedTable<QString, 1800> TekstBoczny;
    int PrzewinTekstu = 0;  // lines scrolled, from 0
    int MaxPrzewin = 0;
    bool PierwszeRysowanie = true;  // the next painting decides which scroll buttons show
    platform::FixedTable<_HotSpot, 20> HotSpoty;  // filled anew by every painting
    platform::FixedTable<QString, 1400> TekstListening;
};

TekstyCwiczenia &Teksty();

// Before every launch: no side text, no recording spots, unscrolled.
void WyczyscTekstBoczny();

// Load cw\Dane\ + name (the side text, respectively the transcript) word by word.
void WczytajTekstBoczny(const QString &nazwa);
void WczytajListening(const QString &nazwa);

// Paints the side text into its box with the painter; on the first painting after a load it
// shows or hides the scroll buttons. The loudspeaker picture marks the recording spots.
void RysujTekstBoczny(QPainter &painter, QWidget &box, QWidget &btn_up2, QWidget &btn_dn2,
                      const QPixmap &glosnik);

// The scroll arrows beside the side text; both repaint the box.
void PrzewinTekstBocznyWGore(QWidget &box, QWidget &btn_up2, QWidget &btn_dn2);
void PrzewinTekstBocznyWDol(QWidget &box, QWidget &btn_up2, QWidget &btn_dn2);

// The arrows of any text scrolled by lines: up goes one line back, not before the first, and
// hides itself there; down goes one line on, not past the maximum, and hides itself there; each
// shows the other arrow and repaints the box.
void PrzewinWGore(int &przewiniecie, QWidget &box, QWidget &gora, QWidget &dol);
void PrzewinWDol(int &przewiniecie, int maks, QWidget &box, QWidget &gora, QWidget &dol);

// The first recording spot of the last painting that holds the point (bounds inclusive).
const _HotSpot *SpotTekstuBocznego(int x, int y);
// Mouse down on the side text: a recording spot opens its recording KatalogCD + "Sample\" + file.
void KliknijTekstBoczny(int x, int y);
// Mouse move on the side text: the hand over a recording spot, the arrow elsewhere.
void KursorTekstuBocznego(QWidget &box, int x, int y);

// How a recording of a side text is opened (the media window installs itself here); receives the
// real path of the recording.
void UstawOtwieranieNagrania(std::function<void(const QString &sciezka)> otworz);
