/*
 * Holds the rules of picture discovery without its screen. An exercise's ids are shuffled, turned
 * into words and put under tiles; after that the caller marks words as guessed in the list, and
 * the search for the next word and the percentage read those marks.
 */
#include "course/exercises/choice/odkrywanie/odkrywanie.h"

#include "course/core/tresc.h"
#include "course/core/wynik.h"

#include "common/platform/random.h"

void PotasujIdentyfikatory(QStringList &ids)
{
    const int n = int(ids.size());
    for (int i = 0; i < n; ++i) {
        const int a = platform::randomInt(0, n - 1);
        const int b = platform::randomInt(0, n - 1);
        if (a != b)
            ids.swapItemsAt(a, b);
    }
}

QList<SlowoOdkrywania> SlowaOdkrywania(const QStringList &ids, const QList<_Slowka> &tabela)
{
    QList<SlowoOdkrywania> slowa;
    for (const QString &id : ids) {
        SlowoOdkrywania s;
        // The loop runs on after a match, so the last record wins. An id without a record still
        // adds a word, with empty texts.
        for (const _Slowka &w : tabela) {
            if (w.Pole1 != id)
                continue;
            s.odpowiedz = w.Pole2;
            s.nagranie = w.Pole7;
        }
        slowa.append(s);
    }
    return slowa;
}

void RozlozNaKafle(QList<SlowoOdkrywania> &slowa)
{
    // Indexed by tile number, so entry 0 stays unused. With more than 16 words the draw below
    // would never find a free tile and never end; callers cut the ids first.
    bool zajety[KafleOdkrywania + 1] = {};
    for (SlowoOdkrywania &s : slowa) {
        int k = 0;
        do
            k = platform::randomInt(1, KafleOdkrywania);
        while (zajety[k]);
        zajety[k] = true;
        s.kafel = k;
    }
}

QList<SlowoOdkrywania> UlozOdkrywanie(QStringList ids, const QList<_Slowka> &tabela)
{
    PotasujIdentyfikatory(ids);
    QList<SlowoOdkrywania> slowa = SlowaOdkrywania(ids, tabela);
    RozlozNaKafle(slowa);
    return slowa;
}

int NastepneNieodgadniete(const QList<SlowoOdkrywania> &slowa, int biezace)
{
    const int n = int(slowa.size());
    for (int krok = 1; krok <= n; ++krok) {
        // Wraps in numbers from 1: with 5 words and the fifth current, step 1 gives (5 - 1 + 1) %
        // 5 + 1 = 1. The last step comes back to the current word.
        const int k = (biezace - 1 + krok) % n + 1;
        if (!slowa[k - 1].odgadniete)
            return k;
    }
    return 0;
}

void ZlaOdpowiedz(SlowoOdkrywania &slowo)
{
    slowo.punkty = std::max(0, slowo.punkty - 2);
}

int ProcentOdkrywania(const QList<SlowoOdkrywania> &slowa)
{
    int punkty = 0;
    for (const SlowoOdkrywania &s : slowa)
        if (s.odgadniete)
            punkty += s.punkty;
    return ProcentWyniku(punkty, PunktyOdkrywania * int(slowa.size()));
}
