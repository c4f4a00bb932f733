/*
 * Describes the word list engine to the rest of the program: its code, its table and loader, its
 * frame settings, and the functions that check and try out an exercise. Both of those work from
 * the word table without making the screen.
 */
#include "course/exercises/vocabulary/slowka/opis.h"

#include "course/exercises/vocabulary/slowka/lista_slow.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    // Built on the first call and kept, so the returned reference stays valid for the life of the
    // program.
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
    NagraniaSlow(s, u"slowka.txt", Tresc().Slowka, &_Slowka::Pole7, ids, BezNagrania::Wolno);
}

void proba(const ProbaCwiczenia &c)
{
    // Goes through the same list building as the screen, then hit-tests the centre of each word's
    // box. The answers are dropped: the point is to run the code on the exercise's data.
    const QList<SlowoListy> slowa = ZbudujListe(c.ids, Tresc().Slowka.lista(), metryka());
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
