#include "course/exercises/typing/zdania/opis.h"

#include "course/exercises/typing/zdania/zdania.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TZdaniaForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QStringLiteral(".bmp"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dial_tlo.bmp"),
        .pojemnosc = MaksZdan,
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
    PlikTresci &p = s.plik(u"cw\\kurs.zd1");
    for (const _ZdaniaWp &z : ZdaniaCwiczenia(ids, Tresc().Zdania.lista())) {
        const int nr = p.wierszKlucza.value(z.id);
        s.wymagaj(QStringLiteral("Zdania_wav"), z.nagranie + u".wav", p.miejsce, nr, "recording");
    }
}

}  // namespace

const OpisSilnika &OpisSilnika_zdania()
{
    static const OpisSilnika opis{
        .nazwa = "zdania",
        .kody = {12, 13},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.zd1",
        .wczytaj = WczytajKursZd1,
        .ramka = ramka,
        .sprawdz = sprawdz,
    };
    return opis;
}
