/*
 * Describes the matching exercise to the rest of the program: its code and content file, the
 * values of its frame, a check of its content and a trial run. OpisSilnika_ustawianie gathers
 * these in one record that refers to the functions above it. sprawdz reports content that does not
 * fit, while proba plays an exercise through the layout and connection classes with computed mouse
 * points.
 */
#include "course/exercises/choice/ustawianie/opis.h"

#include "course/exercises/choice/ustawianie/ustawianie.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const WartosciRamki wartosci{
        .klasa = "TUstawianieForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::btn_sprawdz,
        .rozszerzenieObrazka = QStringLiteral(".bmp"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dial_tlo.bmp"),
        .pojemnosc = MaksWyrazowUstawiania,
        .komunikatPojemnosci = QStringLiteral("Za dluzo wyrazow!!!"),
        .panelBoczny = false,
        .przyciskListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Dymek,
        .komentarz = false,
        .altF4 = WartosciRamki::AltF4::Przepuszcza,
        .udzialWTescie = false,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &ids)
{
    const QList<WyrazUstawiania> prawe = PraweWyrazy(PoleTekst(1, c.teksty));
    if (prawe.size() > MaksWyrazowUstawiania)
        s.blad(s.plik(u"cw\\kurs.kor").miejsce, c.wiersz + 2,
               QStringLiteral("exercise %1: the right column holds %2 words; the screen shows "
                              "%3")
                   .arg(c.id)
                   .arg(prawe.size())
                   .arg(MaksWyrazowUstawiania));
    PlikTresci &p = s.plik(u"cw\\kurs.ust");
    // Ids are looked up one by one so that an error can name its own item. The number is compared
    // with the uncut right column and counts from 1, so 0 is reported too.
    for (const QString &id : ids)
        for (const WyrazUstawiania &w : LeweWyrazy({id}, Tresc().Ustawiania.lista()))
            if (w.cel < 1 || w.cel > prawe.size())
                s.blad(p.miejsce, p.wierszKlucza.value(id),
                       QStringLiteral("item %1: it matches word %2 of the right column of exercise "
                                      "%3, which has %4")
                           .arg(id)
                           .arg(w.cel)
                           .arg(c.id)
                           .arg(policz(prawe.size(), "word", "words")));
}

void proba(const ProbaCwiczenia &c)
{
    QList<WyrazUstawiania> prawe = PraweWyrazy(PoleTekst(1, c.teksty));
    // Cuts the column to what the screen holds before it is laid out, since ZbudujUstawianie
    // limits the left words but not these.
    if (prawe.size() > MaksWyrazowUstawiania)
        prawe.resize(MaksWyrazowUstawiania);
    const CwiczenieUstawiania cw = ZbudujUstawianie(c.ids, Tresc().Ustawiania.lista(), prawe);
    const QList<WyrazUstawiania> &lewe = cw.lewe;
    const UkladUstawiania &uklad = cw.uklad;
    LaczenieWyrazow laczenie(uklad, int(lewe.size()));
    // Connects in opposite order: with 4 right words, left word 1 goes to 4 and word 2 to 3. With
    // more left words than right ones the number falls to 0 or below; that press lands above the
    // column, connects nothing and leaves the word selected.
    for (int i = 1; i <= int(lewe.size()); ++i) {
        laczenie.Nacisnij(uklad.Lewy(i).center());
        laczenie.Przesun(uklad.KropkaPrawa(i) + QPoint(5, 5));
        laczenie.Nacisnij(uklad.Prawy(int(prawe.size()) + 1 - i).center());
    }
    // Drops the line of a word that the loop left selected.
    laczenie.Opusc();
    laczenie.Sprawdz(lewe, int(prawe.size()));
}

}  // namespace

const OpisSilnika &OpisSilnika_ustawianie()
{
    static const OpisSilnika opis{
        .nazwa = "ustawianie",
        .kody = {27},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.ust",
        .wczytaj = WczytajKursUst,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
