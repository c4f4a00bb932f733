/*
 * Finds the engine for an exercise through an installed function pointer, keyed by the type code
 * in the exercise's id, and swaps its screen in. Both installed pointers start null, and until
 * they are set no exercise has a screen and the list of screens is empty. The launch state records
 * the current engine and its strip, which the next launch needs to carry the strip over and close
 * the old screen.
 */
#include "course/launcher/uruchamianie.h"

#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/markup/tekstboczny.h"
#include "course/widgets/navipanel.h"

#include "common/platform/messages.h"

namespace {

TablicaTypow &tablicaTypow()
{
    static TablicaTypow tablica = nullptr;
    return tablica;
}

ListaEkranow &listaEkranow()
{
    static ListaEkranow lista = nullptr;
    return lista;
}

}  // namespace

void UstawEkranyCwiczen(ListaEkranow lista)
{
    listaEkranow() = lista;
}

QList<EkranCwiczenia *> EkranyCwiczen()
{
    return listaEkranow() ? listaEkranow()() : QList<EkranCwiczenia *>{};
}

void UstawTabliceTypow(TablicaTypow tablica)
{
    tablicaTypow() = tablica;
}

namespace {

EkranCwiczenia *silnikCwiczenia(int index)
{
    // Indexes count from 1, so the last valid one equals count(); the range is tested before the
    // list is read.
    if (index < 1 || index > Tresc().Cwiczenia.count() || !tablicaTypow())
        return nullptr;
    return tablicaTypow()(KodTypu(Tresc().Cwiczenia[index].Id));
}

}  // namespace

bool MaEkran(int index)
{
    return silnikCwiczenia(index) != nullptr;
}

void ZglosBrakEkranu()
{
    platform::Komunikat(QStringLiteral("Ta część kursu nie jest jeszcze dostępna w tej wersji."));
}

bool UruchomCwiczenie(int index)
{
    if (index < 1 || index > Tresc().Cwiczenia.count())
        return false;
    EkranCwiczenia *silnik = silnikCwiczenia(index);
    if (!silnik) {
        ZglosBrakEkranu();
        return false;
    }
    StanUruchamiania &stan = Uruchamianie();
    stan.AktualneCwiczenie = index;
    // Must come before Wczytaj: clearing afterwards would wipe any side text the loading had put
    // there.
    WyczyscTekstBoczny();
    silnik->Wczytaj(index);
    // Relaunching on the same engine skips the swap, which would otherwise show the screen and
    // then close it.
    if (silnik != stan.AktualnyEkran) {
        KopiujNawigacje(stan.AktualnyPanel, silnik->naviPanel1());
        silnik->ekran().show();
        if (stan.AktualnyEkran)
            stan.AktualnyEkran->ekran().close();
        stan.AktualnyEkran = silnik;
        stan.AktualnyPanel = &silnik->naviPanel1();
    }
    // These exercises count as done once their screen is shown.
    if (const int kod = KodTypu(Tresc().Cwiczenia[index].Id); kod == 21 || kod == 40)
        ZapiszWynik(index, 100);
    silnik->PoUruchomieniu();
    return true;
}

void KopiujNawigacje(const TnaviPanel *zrodlo, TnaviPanel &cel)
{
    if (!zrodlo) {
        cel.UstawAktualna(1);
        return;
    }
    cel.UstawAktualna(zrodlo->Aktualna());
    cel.setPrzesuniecie(zrodlo->Przesuniecie());
}
