/*
 * Reads the settings and course tables into private objects on a background thread, then moves
 * them into the program's own when the start-up asks for them. One shared ReadAhead links the two
 * sides: it is started once, and taking its result ends it, whether the result is used or dropped.
 */
#include "course/core/wczytywanie.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"

#include "common/platform/messages.h"
#include "common/platform/readahead.h"

#include <memory>
#include <optional>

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
        // Both scopes redirect Ustawienia() and Tresc() for this thread, so they must be open
        // before the loaders run and closed before kurs is returned.
        const UstawieniaWatku ustawienia(kurs.ustawienia);
        const TresciWatku tresci(*kurs.tresci);
        WczytajUstawienia();
        WczytajTresciKursu();
    }
    kurs.komunikaty = komunikaty.take();
    return kurs;
}

platform::ReadAhead<WczytanyKurs> &wczytywanieWTle()
{
    static platform::ReadAhead<WczytanyKurs> wTle;
    return wTle;
}

}  // namespace

void ZacznijWczytywanieKursu()
{
    wczytywanieWTle().start(wczytajKurs);
}

void WczytajKurs()
{
    std::optional<WczytanyKurs> kurs = wczytywanieWTle().take();
    if (!kurs) {
        WczytajKonfiguracje();
        WczytajTresciKursu();
        return;
    }
    UstawFormatyDanych();
    Ustawienia() = std::move(kurs->ustawienia);
    PrzejmijTresci(std::move(kurs->tresci));
    for (const platform::Message &komunikat : kurs->komunikaty)
        platform::Komunikat(komunikat);
}

void PorzucWczytywanieKursu()
{
    wczytywanieWTle().take();
}
