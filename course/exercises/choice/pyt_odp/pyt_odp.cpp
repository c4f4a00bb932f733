/*
 * Joins an exercise's ids with the question table; an id without a record adds nothing, one with
 * two adds two.
 */
#include "course/exercises/choice/pyt_odp/pyt_odp.h"

#include "course/core/tresc.h"

QList<PytanieOdpowiedz> PytaniaOdpowiedzi(const QStringList &ids, const QList<_PytOdp> &tabela)
{
    QList<PytanieOdpowiedz> pytania;
    for (const QString &id : ids)
        for (const _PytOdp &r : tabela)
            if (r.Id == id)
                pytania.append({r.Pole2, r.Pole3});
    return pytania;
}
