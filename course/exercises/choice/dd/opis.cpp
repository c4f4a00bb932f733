/*
 * Supplies the rest of the program with what it needs to know about the sorting exercise: its
 * frame values, a check of its content and a trial run without a screen. The last function puts
 * these into one record that also names the content file and its reader. The check works on the
 * loaded records and reports unusable ones with their place in the source files; the trial goes
 * through building, pool layout and scoring, and drops the results.
 */
#include "course/exercises/choice/dd/opis.h"

#include "course/exercises/choice/dd/kolumny.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TC_DDForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::btn_ok,
        .rozszerzenieObrazka = QStringLiteral(".jpg"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\mc_tlo.bmp"),
        .pojemnosc = MaksPozycjiDD,
        .panelBoczny = false,
        .przyciskListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Dymek,
        .komentarz = false,
        .altF4 = WartosciRamki::AltF4::Polyka,
        .udzialWTescie = false,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &ids)
{
    const QString kor = s.plik(u"cw\\kurs.kor").miejsce;
    const int kolumny = PoleLiczba(2, c.liczby);
    const int wiersze = PoleLiczba(3, c.liczby);
    if (kolumny < 1 || kolumny > MaksKolumnDD || wiersze < 2 || wiersze > MaksWierszyDD) {
        s.blad(kor, c.wiersz + 1,
               QStringLiteral("exercise %1: number fields 2 and 3 are the table's columns (1 "
                              "to %2) and rows with the headings (2 to %3); they are %4 and %5")
                   .arg(c.id)
                   .arg(MaksKolumnDD)
                   .arg(MaksWierszyDD)
                   .arg(kolumny)
                   .arg(wiersze));
        // Nothing further can be checked without a usable column count, since it sizes the
        // counters below.
        return;
    }
    // The first ids are the headings; every other word names its column.
    PlikTresci &p = s.plik(u"cw\\kurs.rdd");
    // One element more than there are columns, so a 1-based column number indexes it directly;
    // element 0 stays unused.
    QList<int> wKolumnie(kolumny + 1, 0);
    for (qsizetype i = kolumny; i < ids.size(); ++i) {
        const _TDDRozum *r = rekord(Tresc().DDRozum, ids[i], &_TDDRozum::Id);
        if (!r)
            continue;
        if (r->Liczba < 1 || r->Liczba > kolumny) {
            s.blad(p.miejsce, p.wierszKlucza.value(ids[i]),
                   QStringLiteral("item %1: its column %2 is not one of the %3 columns of "
                                  "exercise %4")
                       .arg(ids[i])
                       .arg(r->Liczba)
                       .arg(kolumny)
                       .arg(c.id));
            continue;
        }
        // Comparing for equality gives one message per overfull column. With 5 rows there are 4
        // word cells: the fifth word brings the count to 5 and is reported, a sixth passes
        // silently.
        if (++wKolumnie[r->Liczba] == wiersze)
            s.blad(c, QStringLiteral("column %1 holds more words than the table's %2 rows under "
                                     "the heading")
                          .arg(r->Liczba)
                          .arg(wiersze - 1));
    }
}

void proba(const ProbaCwiczenia &c)
{
    CwiczenieDD cw = ZbudujDD(c.liczby, c.ids, Tresc().DDRozum);
    QList<QSize> rozmiary;
    for (const QString &s : cw.zadanie.Slowa)
        rozmiary.append({szerokosc(s) + 6, 17});
    UlozPuleDD(rozmiary);
    // Without columns the remainder below would divide by zero. With 3 columns, words 1, 2 and 3
    // go to columns 2, 3 and 1; a word whose column is full stays out of the table.
    if (cw.kolumny > 0) {
        for (int e = 1; e <= int(cw.zadanie.Slowa.size()); ++e) {
            const int k = (e % cw.kolumny) + 1;
            if (const int w = cw.komorki.PierwszaWolna(k); w > 0)
                cw.komorki.komorki[size_t(k - 1)][size_t(w - 1)] = e;
        }
    }
    SprawdzDD(cw.zadanie, cw.komorki);
}

}  // namespace

const OpisSilnika &OpisSilnika_dd()
{
    static const OpisSilnika opis{
        .nazwa = "dd",
        .kody = {19},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.rdd",
        .wczytaj = WczytajKursRdd,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
