/*
 * Turns rows of the presentation table into the words of one exercise and holds what needs no
 * window: shuffles, panel places, searches and the check of an answer. The functions take and
 * return word numbers from 1, so 0 is free to mean none, while the list itself is indexed from 0.
 */
#include "course/exercises/vocabulary/prezentacje/prezentacja.h"

#include "course/core/tresc.h"

#include "common/platform/random.h"
#include "common/platform/text.h"

#include <algorithm>

namespace {

// A spot's numbers far beyond any picture (a damaged line) are held where the corners of its
// rectangle can still be worked out; every real spot keeps its own.
constexpr int zasiegSpotu = 1 << 24;

int wZasiegu(int liczba)
{
    return std::clamp(liczba, -zasiegSpotu, zasiegSpotu);
}

}  // namespace

QList<SlowoPrezentacji> SlowaPrezentacji(const QStringList &ids,
                                         const QList<_Prezentacje> &tabela)
{
    QList<SlowoPrezentacji> slowa;
    for (const QString &id : ids) {
        SlowoPrezentacji s;
        s.id = id;
        for (const _Prezentacje &r : tabela) {
            if (r.Pole1 != id)
                continue;
            s.dzwiek = r.Pole3;
            s.slowo = r.Pole4;
            s.tlumaczenie = r.Pole5;
            s.etykieta = QPoint(r.Liczba6, r.Liczba7);
            s.spot = QRect(wZasiegu(r.Liczba8), wZasiegu(r.Liczba9), wZasiegu(r.Liczba10),
                           wZasiegu(r.Liczba11));
        }
        slowa.append(s);
    }
    return slowa;
}

void PotasujSlowa(QList<SlowoPrezentacji> &slowa)
{
    const int n = int(slowa.size());
    // With a single word b could not differ from a, and the inner loop would not end.
    if (n < 2)
        return;
    for (int krok = 0; krok < 5; ++krok) {
        const int a = platform::randomInt(0, n - 1);
        int b = a;
        while (b == a)
            b = platform::randomInt(0, n - 1);
        slowa.swapItemsAt(a, b);
    }
}

QPoint MiejsceWPanelu(int k, bool szeroki)
{
    using namespace uklad_prezentacji;
    return {szeroki ? slowaLewaSzeroki : slowaLewa, panelGora + panelWiersz * (k - 1)};
}

int NastepneNierozwiazane(const QList<SlowoPrezentacji> &slowa, int po)
{
    const int n = int(slowa.size());
    for (int krok = 1; krok <= n; ++krok) {
        // With n = 5 and po = 4 the steps give 5, 1, 2, 3 and last 4 itself, so a lone unsolved
        // word is found again; po = 0 starts at word 1.
        const int k = (po - 1 + krok) % n + 1;
        if (!slowa[k - 1].rozwiazane)
            return k;
    }
    return 0;
}

int SlowoWSpocie(const QList<SlowoPrezentacji> &slowa, QPoint punkt)
{
    for (int k = 1; k <= slowa.size(); ++k)
        if (slowa[k - 1].spot.contains(punkt))
            return k;
    return 0;
}

bool PoprawneSlowo(const SlowoPrezentacji &slowo, const QString &wpis)
{
    return platform::trimmed(wpis) == slowo.slowo;
}

QList<int> KolejnoscSluchania(int liczba)
{
    QList<int> kolejnosc;
    for (int k = 1; k <= liczba; ++k)
        kolejnosc.append(k);
    // From the end down, a place is exchanged with one drawn from those up to itself; drawing its
    // own leaves it unchanged.
    for (int i = liczba - 1; i > 0; --i)
        kolejnosc.swapItemsAt(i, platform::randomInt(0, i));
    return kolejnosc;
}
