/*
 * Describes the picture discovery engine to the rest of the program in one record: its code, the
 * word file and its loader, the frame's values, a check of the content and a trial run. The record
 * and the frame's values are each built at the first call and shared from then on.
 */
#include "course/exercises/choice/odkrywanie/opis.h"

#include "course/exercises/choice/odkrywanie/odkrywanie.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    // The capacity of 20 is above the number of tiles, so the limit of 16 is kept separately: the
    // check reports words past it, and the trial run and the screen cut them.
    static const WartosciRamki wartosci{
        .klasa = "TOdkrywanieForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QStringLiteral(".jpg"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\mc_tlo.bmp"),
        .pojemnosc = 20,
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
    // With 18 ids this reports 2 words left out. The check goes on, and the recordings are looked
    // up for all 18.
    if (ids.size() > KafleOdkrywania)
        s.blad(c, QStringLiteral("%1 words for %2 tiles; %3 are left out")
                      .arg(ids.size())
                      .arg(KafleOdkrywania)
                      .arg(ids.size() - KafleOdkrywania));
    // The recording is what the learner is asked to type: without it the word cannot be found.
    NagraniaSlow(s, u"slowka.txt", Tresc().Slowka, &_Slowka::Pole7, ids);
}

void proba(const ProbaCwiczenia &c)
{
    QStringList ids = c.ids;
    // Laying out more words than tiles would never end.
    if (ids.size() > KafleOdkrywania)
        ids.resize(KafleOdkrywania);
    QList<SlowoOdkrywania> slowa = UlozOdkrywanie(ids, Tresc().Slowka.lista());
    for (int i = 0; i < slowa.size(); ++i) {
        // Each word is missed once and then found, which leaves it 4 points of 6. The search gets
        // 0 after the last word, so its empty outcome is run as well. The results are not kept.
        ZlaOdpowiedz(slowa[i]);
        slowa[i].odgadniete = true;
        NastepneNieodgadniete(slowa, i + 1);
    }
    ProcentOdkrywania(slowa);
}

}  // namespace

const OpisSilnika &OpisSilnika_odkrywanie()
{
    static const OpisSilnika opis{
        .nazwa = "odkrywanie",
        .kody = {10},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"slowka.txt",
        .wczytaj = WczytajSlowka,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
