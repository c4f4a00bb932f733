/*
 * Describes the memory engine to the rest of the program: exercise code 38, a list as its source,
 * and the values its frame starts from. The check and the trial work from the list of ids, without
 * a screen, and are handed over through the descriptor.
 */
#include "course/exercises/vocabulary/memory/opis.h"

#include "course/exercises/vocabulary/memory/memory.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TMemoryForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QStringLiteral(".bmp"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\memo_tlo.bmp"),
        .pojemnosc = MaksParMemory * PolaPary,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Dymek,
        .jeszczeRaz = true,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &ids)
{
    // An empty list passes, since 0 leaves no remainder; only an incomplete pair is reported.
    if (ids.size() % PolaPary != 0)
        s.blad(
            c,
            QStringLiteral("a pair is %1 fields; the list has %2").arg(PolaPary).arg(ids.size()));
}

void proba(const ProbaCwiczenia &c)
{
    // Cards count from 1 and their texts from 0, hence the shift in the index.
    const ParyMemory pary = ZbudujMemory(c.ids).pary;
    for (int karta = 1; karta <= KartyMemory; ++karta)
        MiejsceTekstu(karta, pary.teksty[size_t(karta - 1)]);
}

}  // namespace

const OpisSilnika &OpisSilnika_memory()
{
    static const OpisSilnika opis{
        .nazwa = "memory",
        .kody = {38},
        .zrodlo = OpisSilnika::Zrodlo::Lista,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
