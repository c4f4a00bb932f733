/*
 * Describes the sentence-building engine in one record: exercise codes 12 and 13, their content
 * file and its loader, the frame's settings, and two routines that work without the screen. One
 * requires a recording for the sentences of an exercise, the other runs them through shuffling,
 * layout, tile moves and answer checking.
 */
#include "course/exercises/typing/zdania/opis.h"

#include "course/exercises/typing/zdania/zdania.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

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
    // The list is taken unshuffled and uncut, so recordings of sentences beyond MaksZdan are
    // required too.
    for (const _ZdaniaWp &z : ZdaniaCwiczenia(ids, Tresc().Zdania.lista())) {
        const int nr = p.wierszKlucza.value(z.id);
        s.wymagaj(QStringLiteral("Zdania_wav"), z.nagranie + u".wav", p.miejsce, nr, "recording");
    }
}

void proba(const ProbaCwiczenia &c)
{
    const QList<_ZdaniaWp> zdania = ZbudujZdania(c.ids, Tresc().Zdania.lista());
    for (const _ZdaniaWp &z : zdania) {
        QStringList wiersz = PotasowaneWyrazy(z.zdanie);
        QStringList kosz;
        UlozKafelki(wiersz, metryka(), uklad_zdan_budowanych::wiersz.width());
        // The filler counts as a tile, so this asks for two words. For A, B and the filler the
        // moves give B A, then A with B in the bin, then B A again.
        if (wiersz.size() > 2) {
            PrzeniesWyraz(wiersz, 1, int(wiersz.size()));
            DoKosza(wiersz, kosz, 1);
            ZKosza(wiersz, kosz, 1, 1);
        }
        PoprawneZdanie(OdpowiedzZWiersza(wiersz), z.zdanie);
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
        .proba = proba,
    };
    return opis;
}
