/*
 * Answers what the exercise screens ask of the program around them by passing each request to a
 * window held by Ekrany() or to a free function of the course. The object keeps nothing itself:
 * each method that needs a window looks it up in the holder at the moment of the call. Windows are
 * filled in first and shown afterwards, because the same window serves one call after another.
 * UtworzEkrany hands the object to the screens, and ZwolnijEkrany withdraws it once the screens
 * are gone.
 */
#include "course/app/otoczenie_kursu.h"

#include "course/core/konfiguracja.h"
#include "course/hub/hub.h"
#include "course/launcher/uruchamianie.h"
#include "course/menus/ekrany.h"
#include "course/menus/filmtlumaczenieform.h"
#include "course/menus/listeningform.h"
#include "course/menus/mediaform.h"
#include "course/menus/scoreform.h"
#include "course/menus/testwynikform.h"
#include "course/menus/timerform.h"
#include "course/menus/tlumaczenieform.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/widgets/transparentbutton.h"

#include <QTimer>

#include <utility>

namespace {

// Several methods bear the name of the free function they pass on to. The leading :: in their
// bodies is essential: without it the method would call itself without end.
class OtoczenieEkranow final : public OtoczenieRamki {
public:
    void PokazWynik(int procent, const QString &zdanie) override
    {
        TScoreForm *wynik = Ekrany().ScoreForm;
        wynik->lbl_wynik->setText(QString::number(procent));
        wynik->lbl_score->setText(zdanie);
        wynik->exec();
    }

    void ZakonczTest() override
    {
        // Only the ticking stops here, before the result window opens; the clock window itself
        // stays until ZamknijZegar.
        if (TTimerForm *zegar = Ekrany().TimerForm)
            zegar->Timer1->stop();
        TTestWynikForm *wynikTestu = Ekrany().TestWynikForm;
        // The window is used again for later tests, so a Tag left from an earlier showing is
        // cleared before each exec().
        wynikTestu->Tag = 0;
        wynikTestu->exec();
    }

    void ZamknijZegar() override
    {
        if (TTimerForm *zegar = Ekrany().TimerForm; zegar && zegar->isVisible())
            zegar->close();
    }

    void PodniesZegar() override
    {
        // The queued call raises the clock only when control is back in the event loop, after the
        // current handler has finished with its own windows. Qt drops the call if the clock is
        // destroyed before then.
        if (TTimerForm *zegar = Ekrany().TimerForm; zegar && zegar->isVisible())
            QMetaObject::invokeMethod(zegar, &QWidget::raise, Qt::QueuedConnection);
    }

    void PokazListening(const QString &obraz, bool druk) override
    {
        TListeningForm *okno = Ekrany().ListeningForm;
        okno->Image1->setPicture(platform::loadBitmap(SciezkaProgramu(obraz)));
        okno->btn_print->setVisible(druk);
        okno->exec();
    }

    void PokazTlumaczenie(const QString &tekst, int x, int y, int gora, int lewa) override
    {
        TTlumaczenieForm *dymek = Ekrany().TlumaczenieForm;
        // The text goes in before the placing, and the placing comes before show(), so the bubble
        // does not appear first with its former text or at its former place.
        dymek->Label1->setText(tekst);
        UmiescTlumaczenie(x, y, gora, lewa);
        dymek->show();
    }

    void UkryjTlumaczenie() override
    {
        if (TTlumaczenieForm *dymek = Ekrany().TlumaczenieForm)
            dymek->hide();
    }

    void PokazTlumaczenieFilmu(const QString &tekst) override
    {
        TFilm_tlumaczenieForm *okno = Ekrany().Film_tlumaczenieForm;
        okno->Tekst = tekst;
        okno->show();
        // show() does nothing for a window that is already visible, so raise() is what brings an
        // open one to the front.
        okno->raise();
    }

    void ZamknijTlumaczenieFilmu() override { Ekrany().Film_tlumaczenieForm->close(); }

    void PokazMultimedia(int rodzaj, const QString &plik) override
    {
        ::PokazMultimedia(rodzaj, plik);
    }

    void ZamknijOknoMediow() override
    {
        if (TMultimediaForm *media = Ekrany().MultimediaForm)
            media->close();
    }

    // This and the player below are references into the hub window, valid only while it lives; the
    // exercise screens are therefore freed before it.
    const QPixmap &Glosnik() override { return Ekrany().Form5->img_glosnik; }
    platform::MediaPlayer &Odtwarzacz() override { return Ekrany().Form5->MediaPlayer1; }
    TMyImageList *Ikony() override
    {
        // Unlike the two methods above, this one answers null when there is no hub, and callers
        // have to check.
        TForm5 *hub = Ekrany().Form5;
        return hub ? &hub->MyImageList1 : nullptr;
    }

    bool GrajPlik(const QString &sciezka) override { return ::GrajPlik(sciezka); }
    bool GrajPlikCzekaj(const QString &sciezka, bool czekaj) override
    {
        return ::GrajPlikCzekaj(sciezka, czekaj);
    }
    void GrajDialog(const QString &nazwa) override { ::GrajDialog(nazwa); }
    void ZatrzymajOdtwarzanie() override { ::ZatrzymajOdtwarzanie(); }
    // The reference lets a caller assign the mode as well as read it.
    QString &TrybOdtwarzania() override { return ::TrybOdtwarzania(); }
    void ZarejestrujKontynuacje(const QString &tryb, std::function<void()> kontynuacja) override
    {
        ::ZarejestrujKontynuacje(tryb, std::move(kontynuacja));
    }

    void DrukujStrone(const QString &naglowek, const QString &tresc, bool zTekstemBocznym) override
    {
        ::DrukujStrone(naglowek, tresc, zTekstemBocznym);
    }
    void DrukujDokument(QTextDocument &dokument) override { ::DrukujDokument(dokument); }
    void PokazInformacje(const QString &tekst) override { ::PokazInformacje(tekst); }

    bool MaEkran(int index) override { return ::MaEkran(index); }
    void ZglosBrakEkranu() override { ::ZglosBrakEkranu(); }
    void UruchomCwiczenie(int index) override { ::UruchomCwiczenie(index); }
};

}  // namespace

OtoczenieRamki &OtoczenieKursu()
{
    // Built at the first call and kept until the program exits, so the address given to
    // UstawOtoczenieRamki stays valid throughout.
    static OtoczenieEkranow otoczenie;
    return otoczenie;
}
