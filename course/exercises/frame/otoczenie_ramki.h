#pragma once

// What the exercise screens reach around them: the windows of the menus (score, mock-test
// countdown and result, listening, translation bubbles, media), the hub's loudspeaker icon,
// player with its playback chains, icon strip, printing and short messages, and the launcher.
// The composition root hands the frame an implementation as it makes the screens, so no engine
// calls up into the layers above it.

#include <QString>

#include <functional>

class QPixmap;
class QTextDocument;
class TMyImageList;
namespace platform {
class MediaPlayer;
}

class OtoczenieRamki {
public:
    virtual ~OtoczenieRamki() = default;

    // The score window, modal: the percent and the sentence under it.
    virtual void PokazWynik(int procent, const QString &zdanie) = 0;

    // A mock test ended by the learner: its countdown stops and its result window shows (modal).
    virtual void ZakonczTest() = 0;
    // The countdown of a mock test, when it shows: closed, or raised above a screen shown later.
    virtual void ZamknijZegar() = 0;
    virtual void PodniesZegar() = 0;

    // The listening window, modal, with its picture (below the program folder) and, where the
    // screen allows, its print button.
    virtual void PokazListening(const QString &obraz, bool druk) = 0;

    // The translation bubble with a text, placed for a click at (x, y) on a control whose top
    // left corner is (lewa, gora); hidden again.
    virtual void PokazTlumaczenie(const QString &tekst, int x, int y, int gora, int lewa) = 0;
    virtual void UkryjTlumaczenie() = 0;
    // The translation window of a dictation, in front; closed.
    virtual void PokazTlumaczenieFilmu(const QString &tekst) = 0;
    virtual void ZamknijTlumaczenieFilmu() = 0;

    // The media window with a sample, film or recording of the given kind; closed.
    virtual void PokazMultimedia(int rodzaj, const QString &plik) = 0;
    virtual void ZamknijOknoMediow() = 0;

    // The hub's loudspeaker icon, its one media player and its icon strip (none before the hub).
    virtual const QPixmap &Glosnik() = 0;
    virtual platform::MediaPlayer &Odtwarzacz() = 0;
    virtual TMyImageList *Ikony() = 0;

    // The hub's playback. A file (a real path) plays when it exists, closing whatever played
    // before; otherwise "Nie znaleziono pliku: " + the path. False when no play began.
    // GrajPlikCzekaj first sets whether plays wait for their end (it stays for later plays).
    virtual bool GrajPlik(const QString &sciezka) = 0;
    virtual bool GrajPlikCzekaj(const QString &sciezka, bool czekaj) = 0;
    // A dialogue line ("save_..." a learner's recording in the program folder, any other name
    // one of Dialogi_wav\ of the media root); a missing one plays nothing and its sequence goes on.
    virtual void GrajDialog(const QString &nazwa) = 0;
    // Stops and rewinds a play (or closes a file that is not playing); forgets the playback mode.
    virtual void ZatrzymajOdtwarzanie() = 0;
    // The sequence the current playback belongs to; empty for none.
    virtual QString &TrybOdtwarzania() = 0;
    // What runs when a play of the playback mode `tryb` ends successfully.
    virtual void ZarejestrujKontynuacje(const QString &tryb, std::function<void()> kontynuacja) = 0;

    // The hub's printing: a page (header and body; with the side text on a second page unless
    // zTekstemBocznym is off), or pages 1 to 999 of a document; the learner is told where it went.
    virtual void DrukujStrone(const QString &naglowek, const QString &tresc,
                              bool zTekstemBocznym = true) = 0;
    virtual void DrukujDokument(QTextDocument &dokument) = 0;
    // A short message of the course through its information window.
    virtual void PokazInformacje(const QString &tekst) = 0;

    // Whether the exercise of a catalogue index has a screen; the learner told that it has none.
    virtual bool MaEkran(int index) = 0;
    virtual void ZglosBrakEkranu() = 0;
    // Launches the exercise of a catalogue index in place of the one on the screen.
    virtual void UruchomCwiczenie(int index) = 0;
};

// The environment the composition root hands the exercise screens (none: nothing handed yet).
void UstawOtoczenieRamki(OtoczenieRamki *otoczenie);
OtoczenieRamki &Otoczenie();
