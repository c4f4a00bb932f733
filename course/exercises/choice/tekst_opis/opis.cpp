/*
 * Describes the text-with-description engine: its frame settings, a check that the description
 * fits the word limit, and a trial layout. The words come from a block of the course file that the
 * exercise's Elementy names, so the check and the trial both read it through SlowaCwiczenia and
 * leave the list of ids unused. The form gets its frame settings from the same record.
 */
#include "course/exercises/choice/tekst_opis/opis.h"

#include "course/exercises/choice/tekst_opis/tekst_opis.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TTekstOpisForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QStringLiteral(".jpg"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dial_tlo.bmp"),
        // The description is one block, named by the exercise's single id.
        .pojemnosc = 1,
        .pojemnoscSprawdzana = false,
        .panelBoczny = true,
        .przyciskListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Brak,
        .komentarz = false,
        .altF4 = WartosciRamki::AltF4::Przepuszcza,
        .udzialWTescie = false,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &)
{
    const SlowaOpisu slowa = SlowaCwiczenia(c.elementy);
    // The words over the limit are already cut from the list, so this count is the only trace of
    // them.
    if (slowa.pominiete > 0)
        s.blad(c, QStringLiteral("the description has more than %1 words; %2 are left out")
                      .arg(MaksSlowOpisu)
                      .arg(slowa.pominiete));
}

void proba(const ProbaCwiczenia &c)
{
    const SlowaOpisu slowa = SlowaCwiczenia(c.elementy);
    const QRect &opis = uklad_tekstu_opisu::opis;
    // Laid out unscrolled, and the same 0 goes to MaksPrzewinieciaOpisu, which needs the scroll
    // the layout was made at.
    const UkladOpisu uklad = UlozOpis(slowa.slowa, opis.width(), 0);
    const int maks = MaksPrzewinieciaOpisu(uklad, 0, opis.height());
    // A second layout at the furthest scroll, at most 1000 lines, covers positions above the
    // panel's top.
    UlozOpis(slowa.slowa, opis.width(), std::min(maks, 1000));
}

}  // namespace

const OpisSilnika &OpisSilnika_tekst_opis()
{
    static const OpisSilnika opis{
        .nazwa = "tekst_opis",
        .kody = {48},
        .zrodlo = OpisSilnika::Zrodlo::Blok,
        .plik = u"cw\\kurs.fre",
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
