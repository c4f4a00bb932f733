#include "course/launcher/uruchamianie.h"

#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/launcher/navipanel.h"
#include "course/markup/tekstboczny.h"

#include "common/platform/text.h"

StanUruchamiania &Uruchamianie()
{
    static StanUruchamiania stan;
    return stan;
}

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

int KodTypu(const QString &id)
{
    return platform::toInt(QStringView(id).mid(4, 2)).value_or(0);
}

void UruchomCwiczenie(int index)
{
    StanUruchamiania &stan = Uruchamianie();
    stan.AktualneCwiczenie = index;
    if (index < 1 || index > Tresc().Cwiczenia.count())
        return;
    const int kod = KodTypu(Tresc().Cwiczenia[index].Id);
    WyczyscTekstBoczny();
    // These exercises count as done as soon as they are opened.
    if (kod == 21 || kod == 40)
        ZapiszWynik(index, 100);

    EkranCwiczenia *silnik = tablicaTypow() ? tablicaTypow()(kod) : nullptr;
    if (!silnik)
        return;
    silnik->Wczytaj(index);
    if (silnik != stan.AktualnyEkran) {
        KopiujNawigacje(stan.AktualnyPanel, silnik->naviPanel1());
        silnik->ekran().show();
        if (stan.AktualnyEkran)
            stan.AktualnyEkran->ekran().close();
        stan.AktualnyEkran = silnik;
        stan.AktualnyPanel = &silnik->naviPanel1();
    }
    silnik->PoUruchomieniu();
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
