#pragma once

// The trainer's invisible holder of what every screen shares: the one media player every sound
// goes through, and the pictures of the picture buttons, by number.

#include "common/platform/mediaplayer.h"
#include "common/widgets/myimagelist.h"

#include <QWidget>

class TForm5 : public QWidget {
    Q_OBJECT
public:
    // Fills the image list from the strips below the program folder (the current directory).
    explicit TForm5(QWidget *parent = nullptr);

    platform::MediaPlayer MediaPlayer1;
    TMyImageList MyImageList1;
};

// The button strips below the program folder and their frames, in the order of their numbers.
struct PasekPrzyciskow {
    const char16_t *plik;
    int klatki;
    const char16_t *opis;  // what the picture says, for the buttons without a hint of their own
};
const QList<PasekPrzyciskow> &PaskiPrzyciskow();

// Starts reading the button strips below `katalog` on a thread of their own, for the holder to
// take over when it is made (it reads them itself when this was not called, or for another
// folder). Messages about a file that cannot be read still come from the holder, in its order.
// It needs no application object, so it may start before one is made.
void ZacznijWczytywaniePaskow(const QString &katalog);

class TTransparentButton;

// A picture button of the trainer's screens: hand cursor, highlighted frame under the mouse, a
// hint that stays 4 seconds (none for an empty one). Its picture comes with UstawIkoneTrenera
// once the holder's list is filled.
TTransparentButton *PrzyciskTrenera(QWidget *rodzic, QPoint miejsce, const QString &podpowiedz);
void UstawIkoneTrenera(TTransparentButton &przycisk, int ikona);

// Plays a wave file (a real path) on the holder's player, closing whatever played before. With
// czekaj the call returns when the play has ended. Nothing for an empty path or a missing file.
void GrajPlik(const QString &sciezka, bool czekaj);
