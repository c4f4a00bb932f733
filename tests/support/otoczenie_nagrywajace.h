#pragma once

// A recording environment of the exercise screens: while it lives, what the screens ask of the
// windows around them (the score, the countdown, the listening and translation windows, the
// media window, a launch, the message that an exercise has no screen) is written down instead of
// done; the hub's icon, player with its playback, icon strip, printing and information window
// and the launcher's knowledge of screens stay the program's own. Header-only: the tests that use
// it link the composition root.

#include "course/app/otoczenie_kursu.h"
#include "course/exercises/frame/otoczenie_ramki.h"

#include <QStringList>

#include <utility>

class OtoczenieNagrywajace final : public OtoczenieRamki {
public:
    QStringList wywolania;

    OtoczenieNagrywajace() { UstawOtoczenieRamki(this); }
    ~OtoczenieNagrywajace() override { UstawOtoczenieRamki(&OtoczenieKursu()); }
    OtoczenieNagrywajace(const OtoczenieNagrywajace &) = delete;
    OtoczenieNagrywajace &operator=(const OtoczenieNagrywajace &) = delete;

    void PokazWynik(int procent, const QString &zdanie) override
    {
        wywolania << QStringLiteral("score %1 %2").arg(procent).arg(zdanie);
    }
    void ZakonczTest() override { wywolania << QStringLiteral("end of test"); }
    void ZamknijZegar() override { wywolania << QStringLiteral("countdown closed"); }
    void PodniesZegar() override { wywolania << QStringLiteral("countdown raised"); }
    void PokazListening(const QString &obraz, bool druk) override
    {
        wywolania << QStringLiteral("listening %1%2").arg(obraz, druk ? " print" : "");
    }
    void PokazTlumaczenie(const QString &tekst, int x, int y, int gora, int lewa) override
    {
        wywolania << QStringLiteral("translation %1 at %2,%3 of %4,%5")
                         .arg(tekst)
                         .arg(x)
                         .arg(y)
                         .arg(lewa)
                         .arg(gora);
    }
    void UkryjTlumaczenie() override { wywolania << QStringLiteral("translation hidden"); }
    void PokazTlumaczenieFilmu(const QString &tekst) override
    {
        wywolania << QStringLiteral("film translation %1").arg(tekst);
    }
    void ZamknijTlumaczenieFilmu() override
    {
        wywolania << QStringLiteral("film translation closed");
    }
    void PokazMultimedia(int rodzaj, const QString &plik) override
    {
        wywolania << QStringLiteral("media %1 %2").arg(rodzaj).arg(plik.section(u'/', -1));
    }
    void ZamknijOknoMediow() override { wywolania << QStringLiteral("media closed"); }
    const QPixmap &Glosnik() override { return OtoczenieKursu().Glosnik(); }
    platform::MediaPlayer &Odtwarzacz() override { return OtoczenieKursu().Odtwarzacz(); }
    TMyImageList *Ikony() override { return OtoczenieKursu().Ikony(); }
    bool GrajPlik(const QString &sciezka) override { return OtoczenieKursu().GrajPlik(sciezka); }
    bool GrajPlikCzekaj(const QString &sciezka, bool czekaj) override
    {
        return OtoczenieKursu().GrajPlikCzekaj(sciezka, czekaj);
    }
    void GrajDialog(const QString &nazwa) override { OtoczenieKursu().GrajDialog(nazwa); }
    void ZatrzymajOdtwarzanie() override { OtoczenieKursu().ZatrzymajOdtwarzanie(); }
    QString &TrybOdtwarzania() override { return OtoczenieKursu().TrybOdtwarzania(); }
    void ZarejestrujKontynuacje(const QString &tryb, std::function<void()> kontynuacja) override
    {
        OtoczenieKursu().ZarejestrujKontynuacje(tryb, std::move(kontynuacja));
    }
    void DrukujStrone(const QString &naglowek, const QString &tresc, bool zTekstemBocznym) override
    {
        OtoczenieKursu().DrukujStrone(naglowek, tresc, zTekstemBocznym);
    }
    void DrukujDokument(QTextDocument &dokument) override
    {
        OtoczenieKursu().DrukujDokument(dokument);
    }
    void PokazInformacje(const QString &tekst) override { OtoczenieKursu().PokazInformacje(tekst); }
    bool MaEkran(int index) override { return OtoczenieKursu().MaEkran(index); }
    void ZglosBrakEkranu() override { wywolania << QStringLiteral("no screen"); }
    void UruchomCwiczenie(int index) override
    {
        wywolania << QStringLiteral("launch %1").arg(index);
    }
};
