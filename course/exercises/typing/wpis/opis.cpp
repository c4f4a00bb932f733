#include "course/exercises/typing/wpis/opis.h"

#include "course/exercises/typing/wpis/tekst_wpisu.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TCW_WpisForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::btn_sprawdz,
        .rozszerzenieObrazka = QStringLiteral(".jpg"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dial_tlo.bmp"),
        // The text is one block, named by the exercise's single id.
        .pojemnosc = 1,
        .pojemnoscSprawdzana = false,
        .panelBoczny = true,
        .przyciskListening = true,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Dymek,
        .komentarz = false,
        .altF4 = WartosciRamki::AltF4::Przepuszcza,
        .udzialWTescie = true,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &)
{
    ZglosBrakiBloku(s, c,
                    CzytajTekstZLukami(s, c, u"cw\\kurs.wyb", ZapisWpisu(), MaksWierszyWpisu));
}

}  // namespace

const OpisSilnika &OpisSilnika_wpis()
{
    static const OpisSilnika opis{
        .nazwa = "wpis",
        .kody = {6, 50},
        .zrodlo = OpisSilnika::Zrodlo::Blok,
        .plik = u"cw\\kurs.wyb",
        .ramka = ramka,
        .sprawdz = sprawdz,
    };
    return opis;
}
