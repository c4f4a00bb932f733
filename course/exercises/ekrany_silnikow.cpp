/*
 * Keeps a table with one on-demand screen per registry row, sized from the factory list on first
 * use. Preparing hands the rows their factories, reaching a row makes its screen, and releasing
 * takes the factories away before it deletes what was made.
 */
#include "course/exercises/ekrany_silnikow.h"

#include "common/platform/ondemand.h"

#include <memory>

namespace {

struct EkranySilnikow {
    std::unique_ptr<platform::OnDemand<EkranCwiczenia>[]> ekrany;
    size_t ile = 0;
};

EkranySilnikow &ekranySilnikow()
{
    static EkranySilnikow e;
    if (!e.ekrany) {
        e.ile = FabrykiEkranowSilnikow().size();
        Q_ASSERT(e.ile == Silniki().size());
        e.ekrany = std::make_unique<platform::OnDemand<EkranCwiczenia>[]>(e.ile);
    }
    return e;
}

}  // namespace

void PrzygotujEkranySilnikow()
{
    EkranySilnikow &e = ekranySilnikow();
    for (size_t i = 0; i < e.ile; ++i)
        e.ekrany[i].prepare(FabrykiEkranowSilnikow()[i]);
}

EkranCwiczenia *EkranSilnika(size_t wiersz)
{
    EkranySilnikow &e = ekranySilnikow();
    // A row past the table gives null instead of reading beyond the array.
    return wiersz < e.ile ? e.ekrany[wiersz].get() : nullptr;
}

EkranCwiczenia *ZrobionyEkranSilnika(size_t wiersz)
{
    EkranySilnikow &e = ekranySilnikow();
    return wiersz < e.ile ? e.ekrany[wiersz].made() : nullptr;
}

void ZwolnijEkranySilnikow()
{
    EkranySilnikow &e = ekranySilnikow();
    // Every row forgets its factory first: a screen that is being destroyed reaches no screen
    // that would be made anew.
    for (size_t i = 0; i < e.ile; ++i)
        e.ekrany[i].prepare(nullptr);
    // The test comes before the decrement: three rows give 2, 1, 0, and an empty table gives none.
    for (size_t i = e.ile; i-- > 0;)
        delete e.ekrany[i].release();
}
