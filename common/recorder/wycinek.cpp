/*
 * Works out, from a list of timed deliveries, which delivered frames make up a recording. The lead
 * is estimated anew from the whole list at each call, and the check for enough sound and the final
 * cut both place the end with it. The last entry's running total is taken as all that has come, so
 * the list must be in order of arrival.
 */
#include "common/recorder/wycinek.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double NsNaSekunde = 1e9;

// The frame that holds the sound of the moment ns after the start.
qint64 ramkaChwili(qint64 ns, qint64 wyprzedzenie, int czestotliwosc)
{
    return std::llround(double(ns + wyprzedzenie) * czestotliwosc / NsNaSekunde);
}

}  // namespace

qint64 WyprzedzenieNs(const QList<Dostawa> &dostawy, int czestotliwosc)
{
    if (dostawy.isEmpty() || czestotliwosc <= 0)
        return 0;
    // Starts at the lowest value, not 0, so that a negative lead survives.
    qint64 najwieksze = std::numeric_limits<qint64>::min();
    for (const Dostawa &d : dostawy) {
        // At 1000 frames a second, 500 frames after 300 ms give 500 - 300 = 200 ms of lead.
        const auto dzwiek = qint64(std::llround(double(d.ramki) * NsNaSekunde / czestotliwosc));
        najwieksze = std::max(najwieksze, dzwiek - d.czasNs);
    }
    return najwieksze;
}

bool DostarczonoDo(const QList<Dostawa> &dostawy, int czestotliwosc, qint64 koniecNs)
{
    if (dostawy.isEmpty())
        return false;
    const qint64 koniec =
        ramkaChwili(koniecNs, WyprzedzenieNs(dostawy, czestotliwosc), czestotliwosc);
    return dostawy.last().ramki >= koniec;
}

WycinekNagrania WytnijNagranie(const QList<Dostawa> &dostawy, int czestotliwosc, qint64 koniecNs)
{
    WycinekNagrania w;
    if (dostawy.isEmpty() || czestotliwosc <= 0 || koniecNs <= 0)
        return w;
    const qint64 wyprzedzenie = WyprzedzenieNs(dostawy, czestotliwosc);
    const qint64 poczatek = ramkaChwili(0, wyprzedzenie, czestotliwosc);
    const qint64 koniec = ramkaChwili(koniecNs, wyprzedzenie, czestotliwosc);
    const qint64 doszlo = dostawy.last().ramki;
    // A start at frame -200 gives 200 frames of silence, or fewer when the recording ended sooner.
    if (poczatek < 0)
        w.cisza = std::min(-poczatek, koniec - poczatek);
    w.od = std::max<qint64>(poczatek, 0);
    w.ile = std::max<qint64>(std::min(koniec, doszlo) - w.od, 0);
    return w;
}
