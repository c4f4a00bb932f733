#include "course/exercises/choice/def/opis.h"

#include "course/exercises/choice/def/definicje.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TC_DefForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::btn_sprawdz,
        .rozszerzenieObrazka = QStringLiteral(".jpg"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dial_tlo.bmp"),
        .pojemnosc = MaksDefinicji,
        .panelBoczny = false,
        .przyciskListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Brak,
        .komentarz = false,
        .altF4 = WartosciRamki::AltF4::Polyka,
        .udzialWTescie = false,
    };
    return wartosci;
}

}  // namespace

const OpisSilnika &OpisSilnika_def()
{
    static const OpisSilnika opis{
        .nazwa = "def",
        .kody = {18},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.rdf",
        .wczytaj = WczytajKursRdf,
        .ramka = ramka,
        .sprawdz = nullptr,
    };
    return opis;
}
