/*
 * The rules of the error-spotting exercise, free of widgets. LinieBadow turns table records into
 * lines, and the other functions work on that list: one finds the next row to answer, another
 * compares the lines with the learner's answers by position. Row numbers passed in and out start
 * at 1, while the lists are indexed from 0.
 */
#include "course/exercises/choice/bady/bady.h"

#include "course/core/tresc.h"
#include "course/markup/luki.h"
#include "course/markup/narzedzia.h"

int uklad_badow::SzerokoscPanelu(int liczba9)
{
    return liczba9 == 1 ? szerokiPanel : waskiPanel;
}

QList<LiniaBadu> LinieBadow(const QStringList &ids, const QList<_Bady> &tabela, int *pominiete)
{
    QList<LiniaBadu> linie;
    int nadmiar = 0;
    for (const QString &id : ids) {
        for (const _Bady &rekord : tabela) {
            if (rekord.Id != id)
                continue;
            // The loop goes on once the screen is full, so that nadmiar counts every dropped line.
            if (linie.size() == MaksLiniiBadow) {
                ++nadmiar;
                continue;
            }
            linie.append({rekord.Pole1, rekord.Pole2, rekord.Liczba == 1});
        }
    }
    if (pominiete)
        *pominiete = nadmiar;
    return linie;
}

QList<SlowoNaglowka> SlowaNaglowka(const QString &naglowek)
{
    QList<SlowoNaglowka> slowa;
    bool pogrubione = false, pochylone = false;
    const QStringList tokeny = OddzielZnaczniki(naglowek).split(u' ', Qt::SkipEmptyParts);
    for (const QString &token : tokeny) {
        if (JestZnacznikiem(token, u"<B>"))
            pogrubione = true;
        else if (JestZnacznikiem(token, u"</B>"))
            pogrubione = false;
        else if (JestZnacznikiem(token, u"<I>"))
            pochylone = true;
        else if (JestZnacznikiem(token, u"</I>"))
            pochylone = false;
        else
            slowa.append({token, pogrubione, pochylone});
    }
    return slowa;
}

std::optional<int> NastepnaLiniaBadu(const QList<LiniaBadu> &linie, int k)
{
    const int ile = int(linie.size());
    for (int krok = 1; krok <= ile; ++krok) {
        // With 5 lines and k = 4, krok 1 gives 4 % 5 + 1 = 5 and krok 2 gives 5 % 5 + 1 = 1. The
        // last step comes back to k itself, so a lone answerable row is its own successor.
        const int n = (k - 1 + krok) % ile + 1;
        if (!linie[n - 1].przyklad)
            return n;
    }
    return std::nullopt;
}

OcenaBadow OcenBady(const QList<LiniaBadu> &linie, const QList<OdpowiedzBadu> &odpowiedzi)
{
    OcenaBadow ocena;
    for (qsizetype i = 0; i < linie.size(); ++i) {
        const LiniaBadu &linia = linie[i];
        // A line with no answer supplied counts as unticked with an empty box, which is wrong for
        // either kind of line.
        const OdpowiedzBadu odpowiedz = i < odpowiedzi.size() ? odpowiedzi[i] : OdpowiedzBadu{};
        const bool poprawnaLinia = linia.zlyWyraz.isEmpty();
        WynikBadu w;
        if (linia.przyklad) {
            w = {true, false, {}, linia.zlyWyraz, poprawnaLinia};
            ocena.linie.append(w);
            continue;
        }
        ++ocena.wszystkie;
        // The test of !poprawnaLinia below matters: without it an empty box would equal the empty
        // zlyWyraz of a correct line and score without a tick.
        if (odpowiedz.zaznaczona) {
            if (poprawnaLinia)
                w = {true, false, {}, QString(), true};
            else
                w = {false, true, QStringLiteral("OK"), linia.zlyWyraz, false};
        } else if (!poprawnaLinia && odpowiedz.wpis == linia.zlyWyraz) {
            w = {true, false, {}, odpowiedz.wpis, false};
        } else {
            w = {false, true, odpowiedz.wpis, linia.zlyWyraz, poprawnaLinia};
        }
        if (w.dobra)
            ++ocena.poprawne;
        ocena.linie.append(w);
    }
    return ocena;
}

std::optional<int> PunktyTestuBadow(int dzial, int zakladka, int zdobyte)
{
    if (dzial == 8 && zakladka == 4)
        return zdobyte;
    return std::nullopt;
}
