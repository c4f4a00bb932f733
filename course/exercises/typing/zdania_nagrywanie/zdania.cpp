/*
 * Joins exercise ids to their table records and then lays the sentences out word by word. The
 * result keeps the order and number of the ids, repeated and unknown ones included, so index i is
 * always row i.
 */
#include "course/exercises/typing/zdania_nagrywanie/zdania.h"

#include "course/core/tresc.h"

#include <QFontMetrics>

QList<ZdanieDoNagrania> ZdaniaDoNagrania(const QStringList &ids,
                                         const QList<_ZdaniaNagrywanie> &tabela)
{
    QList<ZdanieDoNagrania> zdania;
    for (const QString &id : ids) {
        ZdanieDoNagrania z;
        z.id = id;
        for (const _ZdaniaNagrywanie &r : tabela) {
            if (r.Id == id) {
                z.wzor = r.Pole1;
                z.tekst = r.Pole2;
            }
        }
        zdania.append(z);
    }
    return zdania;
}

QList<SlowoZdania> UlozZdania(const QList<ZdanieDoNagrania> &zdania, const QFontMetrics &metryka)
{
    QList<SlowoZdania> slowa;
    for (int i = 0; i < zdania.size(); ++i) {
        const int y = WierszZdania * i + 2;
        int x = 0;
        // split keeps empty parts, so a doubled blank still moves x on by one extra blank. Row 2
        // has y = 20 * 2 + 2 = 42.
        for (const QString &slowo : zdania[i].tekst.split(u' ')) {
            const QString zSpacja = slowo + u' ';
            slowa.append({QPoint(x, y), zSpacja});
            x += metryka.horizontalAdvance(zSpacja);
        }
    }
    return slowa;
}
