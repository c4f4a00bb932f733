/*
 * Describes the table-filling engine (code 47) to the registry: its data file and loader, its
 * frame settings, a check and a trial. Both functions build the table with TabelaCwiczenia; the
 * check only reports what had to be left out, while the trial also sizes the columns, walks
 * through the cells with answers typed in and has the table marked.
 */
#include "course/exercises/typing/wpis_tab/opis.h"

#include "course/exercises/typing/wpis_tab/tabela.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TCW_WpisTabForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::btn_ok,
        .rozszerzenieObrazka = QStringLiteral(".bmp"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dial_tlo.bmp"),
        .pojemnosc = MaksKolumnTabeli * MaksWierszyTabeli,
        .panelBoczny = false,
        .przyciskListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Brak,
        .komentarz = false,
        .altF4 = WartosciRamki::AltF4::Przepuszcza,
        .udzialWTescie = false,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &ids)
{
    BrakiTabeli braki;
    // The table itself is not needed here: the call is made for the counts of left-out parts it
    // puts in braki.
    TabelaCwiczenia(ids, c.liczby, Tresc().WpisTab, &braki);
    QStringList co;
    if (braki.kolumny)
        co << QStringLiteral("%1 columns over %2").arg(braki.kolumny).arg(MaksKolumnTabeli);
    if (braki.wiersze)
        co << QStringLiteral("%1 rows over %2").arg(braki.wiersze).arg(MaksWierszyTabeli);
    if (braki.rekordy)
        co << QStringLiteral("%1 items over the header and the rows").arg(braki.rekordy);
    if (braki.odpowiedzi)
        co << QStringLiteral("%1 answers over %2 in a cell")
                  .arg(braki.odpowiedzi)
                  .arg(MaksOdpowiedziKomorki);
    // All the shortages go into a single message, and a table that fits gives none.
    if (!co.isEmpty())
        s.blad(c, QStringLiteral("the table does not fit the screen; left out: ") +
                      co.join(QStringLiteral(", ")));
}

void proba(const ProbaCwiczenia &c)
{
    TabelaWpisu t = TabelaCwiczenia(c.ids, c.liczby, Tresc().WpisTab);
    QFont gruba = czcionka();
    gruba.setBold(true);
    SzerokoscKolumny(t, metryka(), QFontMetrics(gruba));
    std::optional<QPoint> komorka = PierwszaKomorka(t);
    // Stops when there is no next cell, and at the latest after as many steps as the largest table
    // has cells.
    for (int i = 0; komorka && i < MaksKolumnTabeli * MaksWierszyTabeli; ++i) {
        _Komorka &k = t.komorka(komorka->x(), komorka->y());
        // Alternates between the first and the second answer: steps 0, 2, 4 type the first, steps
        // 1, 3, 5 the second. Where a cell has no second answer, value() gives an empty text, so
        // blank cells get tried as well.
        k.wpisane = k.odpowiedzi.value(i % 2);
        komorka = NastepnaKomorka(t, komorka->x(), komorka->y());
    }
    SprawdzTabele(t);
}

}  // namespace

const OpisSilnika &OpisSilnika_wpis_tab()
{
    static const OpisSilnika opis{
        .nazwa = "wpis_tab",
        .kody = {47},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.wpt",
        .wczytaj = WczytajKursWpt,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
