/*
 * Describes the picture comprehension engine to the rest of the program: the frame's settings, the
 * reader of its records, a check of its media files and a trial build. OpisSilnika_rozumienie()
 * hands these out as one record, and the form takes its own frame settings through it too. The
 * check and the trial both read the table Tresc().Rozumienia, so it has to be filled before they
 * run.
 */
#include "course/exercises/choice/rozumienie/opis.h"

#include "course/exercises/choice/rozumienie/rozumienie.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const WartosciRamki wartosci{
        .klasa = "TRozumienieForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QString(),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\Rozum_tlo.bmp"),
        .pojemnosc = MaksRozumien,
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
    PlikTresci &p = s.plik(u"cw\\kurs.roz");
    for (const QString &id : ids) {
        const _Rozumienia *z = rekord(Tresc().Rozumienia, id, &_Rozumienia::Pole1);
        // An id without a record gives no file names to ask for.
        if (!z)
            continue;
        const int nr = p.wierszKlucza.value(id);
        s.wymagaj(QStringLiteral("rozumienia_wav"), z->Pole2 + u".wav", p.miejsce, nr, "recording");
        for (int n = 0; n < 3; ++n)
            s.wymagaj(QStringLiteral("Rozumienia_gfx"), z->Odpowiedzi[n] + u".bmp", p.miejsce, nr,
                      "picture");
    }
}

void proba(const ProbaCwiczenia &c)
{
    // The result is dropped: running the lookup and the shuffle on the exercise's ids is the whole
    // trial.
    ZbudujRozumienie(c.ids, Tresc().Rozumienia.lista());
}

}  // namespace

const OpisSilnika &OpisSilnika_rozumienie()
{
    static const OpisSilnika opis{
        .nazwa = "rozumienie",
        .kody = {11},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.roz",
        .wczytaj = WczytajKursRoz,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
