/*
 * Picks the sentence items of an exercise and draws the option rows for each question. Item and
 * row numbers count from 1, with 0 free to mean none, so a caller subtracts 1 before indexing.
 */
#include "course/exercises/choice/zdania_pyt/zdania_pyt.h"

#include "course/core/tresc.h"
#include "course/core/wynik.h"

#include "common/platform/random.h"

#include <algorithm>

TrybZdanPyt TrybTypu(int kod)
{
    return kod == 36 ? TrybZdanPyt::Repliki : TrybZdanPyt::Odpowiedzi;
}

QList<ZdaniePyt> ZdaniaPytania(const QStringList &ids, const QList<_ZdaniaNowe> &tabela)
{
    QList<ZdaniePyt> zdania;
    for (const QString &id : ids) {
        // Searching from the back makes a later record override an earlier one with the same id.
        const auto ostatni = std::find_if(tabela.crbegin(), tabela.crend(),
                                          [&id](const _ZdaniaNowe &r) { return r.Pole1 == id; });
        if (ostatni == tabela.crend())
            continue;
        zdania.append({ostatni->Pole1, ostatni->Pole2, ostatni->Pole3, ostatni->Pole4,
                       ostatni->Pole5, ostatni->Pole6, ostatni->Pole7});
    }
    return zdania;
}

QString TekstOpcji(const ZdaniePyt &zdanie, TrybZdanPyt tryb)
{
    return tryb == TrybZdanPyt::Odpowiedzi ? zdanie.odpowiedz : zdanie.replika;
}

QString TlumaczenieOpcji(const ZdaniePyt &zdanie, TrybZdanPyt tryb)
{
    return tryb == TrybZdanPyt::Repliki ? zdanie.tlumaczenieRepliki : QString();
}

int LiczbaOpcji(TrybZdanPyt tryb, int ileZdan)
{
    if (ileZdan < 1)
        return 0;
    // The other items fill all rows but the right one: an exercise with too few items gets fewer
    // rows instead of a draw that could never find a new item.
    if (tryb == TrybZdanPyt::Repliki)
        return std::min(3, ileZdan);
    // Five items give 4 rows and twelve give 10; a single item still gives 1, the right answer
    // alone.
    return std::clamp(ileZdan - 1, 1, MaksOpcjiZdanPyt);
}

OpcjePytania LosujOpcje(int biezace, int ileZdan, int ileOpcji)
{
    OpcjePytania opcje;
    ileOpcji = std::min(ileOpcji, ileZdan);
    if (ileOpcji < 1 || biezace < 1 || biezace > ileZdan)
        return opcje;
    opcje.prawidlowy = platform::randomInt(1, ileOpcji);
    opcje.wiersze.assign(size_t(ileOpcji), 0);
    // The right item is placed before the draws, so the search below also rejects it as a
    // duplicate. Rows still holding 0 cannot match a draw, which starts at 1.
    opcje.wiersze[size_t(opcje.prawidlowy - 1)] = biezace;
    for (int w = 1; w <= ileOpcji; ++w) {
        if (w == opcje.prawidlowy)
            continue;
        int z;
        // The loop can end because ileOpcji was cut to ileZdan: while a row is empty, at least one
        // item is still unused.
        do
            z = platform::randomInt(1, ileZdan);
        while (std::find(opcje.wiersze.begin(), opcje.wiersze.end(), z) != opcje.wiersze.end());
        opcje.wiersze[size_t(w - 1)] = z;
    }
    return opcje;
}

int ProcentZdanPyt(int dobre, int zle)
{
    return ProcentWyniku(dobre, dobre + zle);
}
