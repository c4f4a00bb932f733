/*
 * Describes the definitions exercise to the rest of the program through one static record: its
 * frame values, content file, reader and trial run. The trial needs no screen: it builds the
 * exercise, lays out pool and definitions, drops the labels at computed points and runs the check,
 * whose result is not used. There is no content check of its own, so that entry is null.
 */
#include "course/exercises/choice/def/opis.h"

#include "course/exercises/choice/def/definicje.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TC_DefForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::btn_sprawdz,
        .rozszerzenieObrazka = QStringLiteral(".jpg"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dial_tlo.bmp"),
        .pojemnosc = MaksDefinicji,
        .panelBoczny = false,
        .przyciskListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Brak,
        .komentarz = false,
        .altF4 = WartosciRamki::AltF4::Polyka,
        .udzialWTescie = false,
    };
    return wartosci;
}

void proba(const ProbaCwiczenia &c)
{
    const CwiczenieDef cw = ZbudujDef(c.ids, Tresc().DefRozum);
    const std::vector<PozycjaDef> &pozycje = cw.pozycje;
    const std::vector<int> &prawy = cw.prawySlot;
    QList<QSize> rozmiary;
    QStringList slowa;
    for (const PozycjaDef &p : pozycje) {
        rozmiary.append({szerokosc(p.Slowo) + 6, 17});
        slowa.append(p.Slowo);
    }
    UlozPuleDef(rozmiary);
    const UkladDef uklad =
        UlozDefinicje(pozycje, czcionka(), SzerokoscKolumnyDef(pozycje, czcionka()));
    QList<QRect> sloty;
    for (int g : uklad.gory)
        sloty.append(QRect(0, g, 100, 17));
    std::vector<int> wSlocie(pozycje.size(), 0);
    // The point lies 5 right of and 3 below the corner of the box with the label's own number, so
    // label 1 lands in slot 1, label 2 in slot 2, whatever the shuffle gave.
    for (size_t e = 0; e < prawy.size() && e < wSlocie.size(); ++e)
        if (const int s = SlotUpuszczenia(QPoint(5, uklad.gory.value(int(e)) + 3), sloty, wSlocie,
                                          int(e) + 1);
            s > 0 && size_t(s) <= wSlocie.size())
            wSlocie[size_t(s - 1)] = int(e) + 1;
    OcenDef(wSlocie, prawy, slowa);
}

}  // namespace

const OpisSilnika &OpisSilnika_def()
{
    static const OpisSilnika opis{
        .nazwa = "def",
        .kody = {18},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.rdf",
        .wczytaj = WczytajKursRdf,
        .ramka = ramka,
        .sprawdz = nullptr,
        .proba = proba,
    };
    return opis;
}
