/*
 * Turns an exercise's item ids into the lines of the word list and finds the line under a point.
 * Ids are first joined with the table's rows, then cut to the list's capacity, then each text gets
 * a box measured in the given font. Hit testing reads those boxes, so it finds nothing until the
 * layout has run.
 */
#include "course/exercises/vocabulary/slowka/lista_slow.h"

#include "course/core/tresc.h"

#include <QFontMetrics>

QList<SlowoListy> SlowaListy(const QStringList &ids, const QList<_Slowka> &wiersze)
{
    QList<SlowoListy> slowa;
    for (const QString &id : ids) {
        SlowoListy s;
        s.id = id;
        for (const _Slowka &r : wiersze) {
            if (r.Pole1 != id)
                continue;
            s.pierwszy = r.Pole2;
            s.drugi = r.Pole3;
            s.nagranie = r.Pole7;
        }
        slowa.append(s);
    }
    return slowa;
}

void UlozListe(QList<SlowoListy> &slowa, const QFontMetrics &metryka)
{
    for (int i = 0; i < slowa.size(); ++i) {
        const QString t = slowa[i].tekst();
        slowa[i].pole = QRect(uklad_listy::tekst, GoraWiersza(i), metryka.horizontalAdvance(t),
                              metryka.height());
    }
}

QList<SlowoListy> ZbudujListe(const QStringList &ids, const QList<_Slowka> &wiersze,
                              const QFontMetrics &metryka)
{
    QList<SlowoListy> slowa = SlowaListy(ids, wiersze);
    if (slowa.size() > MaksSlowListy)
        slowa.resize(MaksSlowListy);
    UlozListe(slowa, metryka);
    return slowa;
}

int SlowoPod(const QList<SlowoListy> &slowa, QPoint punkt)
{
    for (int i = 0; i < slowa.size(); ++i) {
        const QRect &p = slowa[i].pole;
        // Both edges miss: a box with left 26 and width 50 is hit from x = 27 to 75, not at 26 or
        // 76.
        if (punkt.x() > p.left() && punkt.x() < p.left() + p.width() && punkt.y() > p.top() &&
            punkt.y() < p.top() + p.height())
            return i;
    }
    return -1;
}
