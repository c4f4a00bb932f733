/*
 * Describes the line-ordering engine through one record that holds its exercise code, its data
 * file and loader, its frame values and a trial run. The form reads its frame values back through
 * this record, so both use the same ones.
 */
#include "course/exercises/choice/dialogi_dd/opis.h"

#include "course/exercises/choice/dialogi_dd/dialogi_dd.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const WartosciRamki wartosci{
        .klasa = "TDialogiDD_Form",
        .sprawdzanie = WartosciRamki::Sprawdzanie::btn_ok,
        .rozszerzenieObrazka = QStringLiteral(".jpg"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dial_tlo.bmp"),
        .pojemnosc = MaksKwestiiDD,
        .komunikatPojemnosci = QStringLiteral("Za dlugi dialog!!!"),
        .panelBoczny = false,
        .przyciskListening = true,
        .drukListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Brak,
        .komentarz = true,
        .altF4 = WartosciRamki::AltF4::Przepuszcza,
        .udzialWTescie = false,
    };
    return wartosci;
}

// Walks an exercise through the layout and check functions without a screen, dropping each line on
// its own slot.
void proba(const ProbaCwiczenia &c)
{
    const QList<KwestiaDD> kwestie = ZbudujDialogDD(c.ids, Tresc().Akapity).kwestie;
    std::vector<int> wysokosci;
    // A text wider than a slot gets 4 * 15 + 2 = 62, any other 17.
    for (const KwestiaDD &k : kwestie)
        wysokosci.push_back(WysokoscKwestii(szerokosc(k.tekst), 17, 15));
    UlozKolumne(wysokosci, uklad_dialogu_dd::odstepKwestii);
    PodstawkiDD podstawki(int(kwestie.size()), 20);
    // The rectangle is asked for anew each time, because the drops before it changed the heights
    // above.
    for (int k = 1; k <= int(kwestie.size()); ++k)
        podstawki.Upusc(k, wysokosci[size_t(k - 1)], podstawki.Prostokat(k).center());
    OcenKwestie(podstawki, kwestie);
    OcenKwestie(PodstawkiRozwiazania(wysokosci), kwestie);
}

}  // namespace

const OpisSilnika &OpisSilnika_dialogi_dd()
{
    static const OpisSilnika opis{
        .nazwa = "dialogi_dd",
        .kody = {49},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.add",
        .wczytaj = WczytajKursAdd,
        .ramka = ramka,
        .sprawdz = nullptr,
        .proba = proba,
    };
    return opis;
}
