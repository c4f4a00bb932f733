/*
 * Describes the crossword engine to the rest of the program: its exercise code, its data file and
 * loader, its frame settings, and functions that check and try out an exercise without a screen.
 * Both functions build the crossword through ZbudujKrzyzowke, as the screen does, so they judge
 * the same kept words and the same omissions.
 */
#include "course/exercises/vocabulary/krzyzowka/opis.h"

#include "course/exercises/vocabulary/krzyzowka/krzyzowka.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

#include <limits>

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TCw3Form",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QString(),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\krzyzowka_tlo.bmp"),
        // The list also holds the empty rows, as many as the author likes: the screen counts
        // the words itself and keeps to its fifteen rows.
        .pojemnosc = std::numeric_limits<int>::max(),
        .pojemnoscSprawdzana = false,
        .panelBoczny = false,
        .przyciskListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Podpowiedz,
        .komentarz = true,
        .altF4 = WartosciRamki::AltF4::KonczyProgram,
        .udzialWTescie = false,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &)
{
    const CwiczenieKrzyzowki cw = ZbudujKrzyzowke(c.elementy, Tresc().Krzyzowki.lista());
    // A list that is too long does not end the check; the words that were left out are still
    // reported below.
    if (cw.zaDuzo)
        s.blad(c, QStringLiteral("the crossword has %1 rows; the program ends at a longer list")
                      .arg(MaksSlowKrzyzowki));
    const Krzyzowka &k = cw.krzyzowka;
    if (!k.pominiete.isEmpty())
        s.blad(c, QStringLiteral("words without a record in cw/kurs.krz, longer than %1 "
                                 "letters or with a key outside the word are left out: %2")
                      .arg(MaksLiterKrzyzowki)
                      .arg(k.pominiete.join(QStringLiteral(", "))));
}

void proba(const ProbaCwiczenia &c)
{
    // Words that cannot be laid out are already gone, so the loop sees the rows a player would
    // get.
    const Krzyzowka k = ZbudujKrzyzowke(c.elementy, Tresc().Krzyzowki.lista()).krzyzowka;
    QList<bool> rozwiazane;
    for (const SlowoKrzyzowki &s : k.slowa) {
        QString wpis;
        for (QChar z : s.odpowiedz)
            if (Dozwolony(z))
                wpis += z;
        rozwiazane.append(PoprawneSlowo(WielkieAZ(wpis), s.odpowiedz));
        // The list holds just the rows tried so far and its last one is passed as current. Nothing
        // lies below it, so the search starts again from the top.
        NastepnyWiersz(rozwiazane, int(rozwiazane.size()));
    }
}

}  // namespace

const OpisSilnika &OpisSilnika_krzyzowka()
{
    // Built on the first call and shared afterwards. The frame settings are given as a function,
    // so they are made when first asked for.
    static const OpisSilnika opis{
        .nazwa = "krzyzowka",
        .kody = {14},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.krz",
        .wczytaj = WczytajKursKrz,
        .pomijaneId = u"999999",  // the crossword's empty row
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
