/*
 * Describes the question and answer engine to the rest of the program: its code, its text file
 * with the loader, the frame's values and a trial run.
 */
#include "course/exercises/choice/pyt_odp/opis.h"

#include "course/exercises/choice/pyt_odp/pyt_odp.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    // Built at the first call; later calls return the same object, so the reference stays valid.
    static const WartosciRamki wartosci{
        .klasa = "TPytOdpForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QStringLiteral(".bmp"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dial_tlo.bmp"),
        .pojemnosc = MaksPytanOdpowiedzi,
        .pojemnoscSprawdzana = false,
        .panelBoczny = false,
        .przyciskListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Brak,
        .komentarz = false,
        .altF4 = WartosciRamki::AltF4::Przepuszcza,
        .udzialWTescie = false,
    };
    return wartosci;
}

void proba(const ProbaCwiczenia &c)
{
    // Goes through the same record matching as the screen and drops the list; with no ids the list
    // is empty.
    PytaniaOdpowiedzi(c.ids, Tresc().PytOdp.lista());
}

}  // namespace

const OpisSilnika &OpisSilnika_pyt_odp()
{
    // This engine has no content check of its own, so that pointer must be tested before it is
    // called.
    static const OpisSilnika opis{
        .nazwa = "pyt_odp",
        .kody = {52},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.pod",
        .wczytaj = WczytajKursPod,
        .ramka = ramka,
        .sprawdz = nullptr,
        .proba = proba,
    };
    return opis;
}
