#pragma once

#include "common/platform/htmlview.h"
#include "common/platform/mediaplayer.h"
#include "common/platform/ondemand.h"
#include "common/widgets/myimagelist.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <functional>

class QTextDocument;

// The invisible holder of what every screen shares: the button icons (numbered as the image
// buttons name them), the loudspeaker picture of recording spots, the one media player and the
// hidden HTML viewer that prints pages. The program makes one; the functions below reach the one
// made last while it lives.
class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);
    ~TForm5() override;

    platform::MediaPlayer MediaPlayer1;
    // Made the first time a page is printed.
    platform::OnDemand<platform::HtmlView> HTML;
    QPixmap img_glosnik;
    TMyImageList MyImageList1;

private:
    void MediaPlayer1Notify(platform::MediaPlayer::PlaybackEnd how);
};

// The icon files below the program folder, in the order of their numbers.
const QStringList &PlikiIkon();
// The loudspeaker picture below the program folder.
// What picture `ikona` of the list says (a button showing it is named so for a screen reader).
QString OpisIkony(int ikona);
QString PlikGlosnika();
// Starts reading the icons and the loudspeaker picture below the program folder on a thread of
// their own, while the first screens are made; the hub takes them when it is made (and reads
// them itself when this was not called, or for another folder). Messages about a file that
// cannot be read still come from the hub, in its order.
// It needs no application object, so it may start before one is made.
void ZacznijWczytywanieIkon(const QString &katalog);

// Plays a file (a real path) when it exists, closing whatever played before; otherwise
// "Nie znaleziono pliku: " + the path. False when no play began (the file missing or one the
// player cannot play, each with its message): no end of playback follows then, so a sequence
// waiting for one stops there.
bool GrajPlik(const QString &sciezka);
// The same, first setting whether plays wait for their end (the setting stays for later plays).
bool GrajPlikCzekaj(const QString &sciezka, bool czekaj);
// An interface sound: Wav\ + name + ".wav".
void GrajDzwiek(const QString &nazwa);
// A dialogue line: "save_..." names a learner's own recording in the program folder, any other
// name a recording in Dialogi_wav\ of the media root. A missing or unplayable file plays nothing,
// silently, and the sequence of the playback mode goes on at once.
void GrajDialog(const QString &nazwa);
void PauzujOdtwarzanie();
// Stops and rewinds a play, or closes a file that is not playing; forgets the playback mode.
void ZatrzymajOdtwarzanie();

// The sequence the current playback belongs to ("dialogi_A", "Wyrazy", ...); empty for none.
QString &TrybOdtwarzania();
// When a play ends successfully, the continuation registered for the playback mode name runs;
// a name nobody registered ends the chain.
void ZarejestrujKontynuacje(const QString &tryb, std::function<void()> kontynuacja);

// Prints a page (header and body) with the course's style sheet; an exercise with a side text
// gets a second page with it (unless zTekstemBocznym is off). Then tells the learner where the
// page went.
void DrukujStrone(const QString &naglowek, const QString &tresc, bool zTekstemBocznym = true);
// Prints pages 1 to 999 of a document shown on a screen and tells the learner where they went.
void DrukujDokument(QTextDocument &dokument);

// The information window the short messages of the course go through ("Text has been sent to a
// printer.", "Time is over."). Until one is installed they come as message boxes; an empty
// function uninstalls it.
void UstawOknoInformacji(std::function<void(const QString &tekst)> okno);
void PokazInformacje(const QString &tekst);
