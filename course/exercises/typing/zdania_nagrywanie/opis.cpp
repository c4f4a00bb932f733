/*
 * Ties exercise code 53 to what the program needs to run it: the loader of cw\kurs.zdn, the
 * frame's settings, a check that the recordings exist and a trial that lays sentences out without
 * the form. The form reads its frame settings back through this description, so both use one
 * static object.
 */
#include "course/exercises/typing/zdania_nagrywanie/opis.h"

#include "course/exercises/typing/zdania_nagrywanie/zdania.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TZdaniaNagrywanieForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QStringLiteral(".jpg"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dial_tlo.bmp"),
        .pojemnosc = MaksZdanNagrywania,
        .panelBoczny = false,
        .przyciskListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Brak,
        .komentarz = false,
        .altF4 = WartosciRamki::AltF4::Przepuszcza,
        .udzialWTescie = false,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &, const QStringList &ids)
{
    PlikTresci &p = s.plik(u"cw\\kurs.zdn");
    for (const QString &id : ids)
        if (const _ZdaniaNagrywanie *z =
                rekord(Tresc().ZdaniaNagrywanie, id, &_ZdaniaNagrywanie::Id)) {
            // Pole1 names the model recording; an id that has no record is passed over without a
            // report here.
            s.wymagaj(QStringLiteral("on_cd\\sample"), z->Pole1 + u".wav", p.miejsce,
                      p.wierszKlucza.value(id), "recording");
        }
}

void proba(const ProbaCwiczenia &c)
{
    // The form has pictures for MaksZdanNagrywania rows, so the trial lays out no more than that:
    // 18 ids leave 15 sentences.
    QList<ZdanieDoNagrania> zdania = ZdaniaDoNagrania(c.ids, Tresc().ZdaniaNagrywanie.lista());
    if (zdania.size() > MaksZdanNagrywania)
        zdania.resize(MaksZdanNagrywania);
    UlozZdania(zdania, metryka());
}

}  // namespace

const OpisSilnika &OpisSilnika_zdania_nagrywanie()
{
    static const OpisSilnika opis{
        .nazwa = "zdania_nagrywanie",
        .kody = {53},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.zdn",
        .wczytaj = WczytajKursZdn,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
