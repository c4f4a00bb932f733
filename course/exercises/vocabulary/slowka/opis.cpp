#include "course/exercises/vocabulary/slowka/opis.h"

#include "course/exercises/vocabulary/slowka/lista_slow.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TSlowkaForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QString(),
        .domyslneTlo = QStringLiteral("gfx\\tla\\Slowka_tlo.bmp"),
        .pojemnosc = MaksSlowListy,
        .komunikatPojemnosci = QStringLiteral("Za duzo slowek w cwiczeniu!!!"),
        .panelBoczny = false,
        .przyciskListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Podpowiedz,
        .komentarz = true,
        .altF4 = WartosciRamki::AltF4::Przepuszcza,
        .udzialWTescie = false,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &, const QStringList &ids)
{
    // The list shows a word without its recording without its loudspeaker.
    PlikTresci &p = s.plik(u"slowka.txt");
    for (const QString &id : ids)
        if (const _Slowka *w = rekord(Tresc().Slowka, id, &_Slowka::Pole1);
            w && !w->Pole7.isEmpty())
            s.wymagaj(QStringLiteral("Bsslow"), SciezkaNagraniaSlowa(w->Pole7), p.miejsce,
                      p.wierszKlucza.value(id), "recording", true);
}

void proba(const ProbaCwiczenia &c)
{
    QList<SlowoListy> slowa = SlowaListy(c.ids, Tresc().Slowka.lista());
    if (slowa.size() > MaksSlowListy)
        slowa.resize(MaksSlowListy);
    UlozListe(slowa, metryka());
    for (const SlowoListy &s : slowa)
        SlowoPod(slowa, s.pole.center());
}

}  // namespace

const OpisSilnika &OpisSilnika_slowka()
{
    static const OpisSilnika opis{
        .nazwa = "slowka",
        .kody = {30},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"slowka.txt",
        .wczytaj = WczytajSlowka,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
