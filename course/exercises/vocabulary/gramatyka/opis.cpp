/*
 * Describes the handbook engine for codes 28 and 29: a frame without checking, a check that an
 * exercise's page exists and a trial of the page history. It names no content file to load, as the
 * page name comes from the exercise's own text fields.
 */
#include "course/exercises/vocabulary/gramatyka/opis.h"

#include "course/exercises/vocabulary/gramatyka/gramatyka.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TGramatyka_Form",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QString(),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\Podr_tlo.bmp"),
        .pojemnosc = 0,
        .pojemnoscSprawdzana = false,
        .panelBoczny = false,
        .przyciskListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Podpowiedz,
        .komentarz = true,
        .altF4 = WartosciRamki::AltF4::Przepuszcza,
        .udzialWTescie = false,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &)
{
    // The page's name is the content's; its folder and ending are the program's.
    const QString strona = StronaPodrecznika(PoleTekst(1, c.teksty));
    // Split at the first backslash, Gram_podr\czasy.html is asked for as czasy.html in the folder
    // Gram_podr.
    const qsizetype ukosnik = strona.indexOf(u'\\');
    s.wymagaj(strona.left(ukosnik), strona.mid(ukosnik + 1), s.plik(u"cw\\kurs.kor").miejsce,
              c.wiersz + 2, "handbook page");
}

void proba(const ProbaCwiczenia &c)
{
    HistoriaStron historia;
    for (const QString &id : c.ids) {
        historia.Otworz(StronaPodrecznika(id));
        LinkSieLiczy(id);
    }
    // Each step takes one page off the list, so the loop ends when Wstecz returns nothing.
    while (historia.Wstecz()) {
    }
}

}  // namespace

const OpisSilnika &OpisSilnika_gramatyka()
{
    static const OpisSilnika opis{
        .nazwa = "gramatyka",
        .kody = {28, 29},
        .zrodlo = OpisSilnika::Zrodlo::Brak,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
