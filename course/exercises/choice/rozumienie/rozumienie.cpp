/*
 * Turns an exercise's ids into the items its screen shows. ZadaniaRozumienia copies the records
 * with the right picture first, and PotasujObrazki then swaps two pictures in each item and moves
 * the right one's number along.
 */
#include "course/exercises/choice/rozumienie/rozumienie.h"

#include "course/core/tresc.h"

#include "common/platform/random.h"

QList<ZadanieRozumienia> ZadaniaRozumienia(const QStringList &ids,
                                           const QList<_Rozumienia> &tabela)
{
    QList<ZadanieRozumienia> zadania;
    for (const QString &id : ids) {
        // An id without a record still yields an item, with empty names and texts, so the list
        // matches the ids in number and order.
        ZadanieRozumienia z;
        for (const _Rozumienia &r : tabela) {
            // The search goes on after a match, so a later record of the same id overwrites an
            // earlier one.
            if (r.Pole1 != id)
                continue;
            z.dzwiek = r.Pole2 + QStringLiteral(".wav");
            z.polskie = r.Pole3.trimmed();
            z.angielskie = r.Pole4.trimmed();
            for (int n = 0; n < 3; ++n)
                z.obrazki[size_t(n)] = r.Odpowiedzi[n];
        }
        zadania.append(z);
    }
    return zadania;
}

void PotasujObrazki(ZadanieRozumienia &z)
{
    const int a = platform::randomInt(1, 3);
    int b = a;
    while (b == a)
        b = platform::randomInt(1, 3);
    std::swap(z.obrazki[size_t(a - 1)], z.obrazki[size_t(b - 1)]);
    // With a = 1 and b = 3 a right picture at 1 becomes 3, one at 3 becomes 1, and one at 2 stays.
    // Without the else the second test would undo the first.
    if (z.prawidlowy == a)
        z.prawidlowy = b;
    else if (z.prawidlowy == b)
        z.prawidlowy = a;
}

QList<ZadanieRozumienia> ZbudujRozumienie(const QStringList &ids,
                                          const QList<_Rozumienia> &tabela)
{
    QList<ZadanieRozumienia> zadania = ZadaniaRozumienia(ids, tabela);
    for (ZadanieRozumienia &z : zadania)
        PotasujObrazki(z);
    return zadania;
}
