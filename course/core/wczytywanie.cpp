#include "course/core/wczytywanie.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"

#include "common/platform/messages.h"

#include <QThread>

#include <future>
#include <memory>

namespace {

struct WczytanyKurs {
    UstawieniaKursu ustawienia;
    std::unique_ptr<TresciKursu> tresci = std::make_unique<TresciKursu>();
    QList<platform::Message> komunikaty;
};

WczytanyKurs wczytajKurs()
{
    WczytanyKurs kurs;
    platform::DeferredMessages komunikaty;
    {
        const UstawieniaWatku ustawienia(kurs.ustawienia);
        const TresciWatku tresci(*kurs.tresci);
        WczytajUstawienia();
        WczytajTresciKursu();
    }
    kurs.komunikaty = komunikaty.take();
    return kurs;
}

std::future<WczytanyKurs> &wczytywanieWTle()
{
    static std::future<WczytanyKurs> wTle;
    return wTle;
}

}  // namespace

void ZacznijWczytywanieKursu()
{
    // Qt takes the first thread that uses it for the program's main thread: this one makes
    // itself known before the read-ahead's files are opened.
    QThread::currentThread();
    wczytywanieWTle() = std::async(std::launch::async, wczytajKurs);
}

void WczytajKurs()
{
    std::future<WczytanyKurs> &wTle = wczytywanieWTle();
    if (!wTle.valid()) {
        WczytajKonfiguracje();
        WczytajTresciKursu();
        return;
    }
    WczytanyKurs kurs = wTle.get();
    UstawFormatyDanych();
    Ustawienia() = std::move(kurs.ustawienia);
    PrzejmijTresci(std::move(kurs.tresci));
    for (const platform::Message &komunikat : kurs.komunikaty)
        platform::Komunikat(komunikat);
}

void PorzucWczytywanieKursu()
{
    std::future<WczytanyKurs> &wTle = wczytywanieWTle();
    if (wTle.valid())
        wTle.get();
}
