/*
 * Presents the error-spotting engine to the program as one static record: its name and code, its
 * data file and loader, the frame's values, a catalogue check and a trial run. The check and the
 * trial call the same widget-free functions as the screen, so they meet the same row limit and the
 * same order of lines.
 */
#include "course/exercises/choice/bady/opis.h"

#include "course/exercises/choice/bady/bady.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

// Built on the first call and kept, so references to it stay valid for the rest of the run.
const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TBadyForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::btn_sprawdz,
        .rozszerzenieObrazka = QStringLiteral(".jpg"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dial_tlo.bmp"),
        .pojemnosc = MaksLiniiBadow,
        .pojemnoscSprawdzana = false,
        .panelBoczny = false,
        .przyciskListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Brak,
        .komentarz = false,
        .altF4 = WartosciRamki::AltF4::Przepuszcza,
        .udzialWTescie = true,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &ids)
{
    int pominiete = 0;
    LinieBadow(ids, Tresc().Bady.lista(), &pominiete);
    if (pominiete > 0)
        s.blad(c, QStringLiteral("the screen has %1 rows; %2 more lines are left out")
                      .arg(MaksLiniiBadow)
                      .arg(pominiete));
}

void proba(const ProbaCwiczenia &c)
{
    int pominiete = 0;
    const QList<LiniaBadu> linie = LinieBadow(c.ids, Tresc().Bady.lista(), &pominiete);
    SlowaNaglowka(c.teksty);
    // Goes one row past either end: with three lines it asks for rows 0 to 4.
    for (int k = 0; k <= linie.size() + 1; ++k)
        NastepnaLiniaBadu(linie, k);
    QList<OdpowiedzBadu> odpowiedzi;
    // Every other line is ticked while its box also holds the extra word, so both kinds of answer
    // are tried.
    for (int i = 0; i < linie.size(); ++i)
        odpowiedzi.append({i % 2 == 0, linie[i].zlyWyraz});
    OcenBady(linie, odpowiedzi);
    // Also tries an answer list shorter than the lines.
    OcenBady(linie, {});
}

}  // namespace

const OpisSilnika &OpisSilnika_bady()
{
    static const OpisSilnika opis{
        .nazwa = "bady",
        .kody = {51},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.bad",
        .wczytaj = WczytajKursBad,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
