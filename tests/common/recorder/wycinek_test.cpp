#include "common/recorder/wycinek.h"

#include <gtest/gtest.h>

namespace {

constexpr int Czestotliwosc = 20000;  // 20 frames a millisecond
constexpr qint64 Ms = 1000000;        // nanoseconds

// A device that delivers `pierwsze` frames at `pierwszaMs`, then 50 ms of sound every 50 ms until
// `ostatniaMs`; every third piece of the rest comes `spoznienieMs` late.
QList<Dostawa> urzadzenie(qint64 pierwszaMs, qint64 pierwsze, qint64 ostatniaMs,
                          qint64 spoznienieMs = 0)
{
    QList<Dostawa> dostawy{{pierwszaMs * Ms, pierwsze}};
    int n = 0;
    for (qint64 t = pierwszaMs + 50; t <= ostatniaMs; t += 50, ++n)
        dostawy.append({(t + (n % 3 == 2 ? spoznienieMs : 0)) * Ms, dostawy.last().ramki + 1000});
    return dostawy;
}

struct Przypadek {
    const char *opis;
    QList<Dostawa> dostawy;
    qint64 koniecMs;
    bool doszlo;
    WycinekNagrania oczekiwany;
};

}  // namespace

TEST(Wycinek, TheFileHoldsTheTimeFromTheStartToTheEndHoweverTheDeviceDelivers)
{
    const Przypadek przypadki[] = {
        // 1.7 s of sound before the start come at 48 ms: the lead is 1652 ms.
        {"a device that had buffered", urzadzenie(48, 34000, 1048), 1000, true, {0, 33040, 20000}},
        {"late pieces lower no bound",
         urzadzenie(48, 34000, 1048, 30),
         1000,
         true,
         {0, 33040, 20000}},
        // Its first 50 ms of sound come at 100 ms: the first 50 ms had no sound.
        {"a device that began late", urzadzenie(100, 1000, 1000), 1000, true, {1000, 0, 19000}},
        {"a tap", urzadzenie(48, 34000, 148), 100, true, {0, 33040, 2000}},
        // At the release its last 52 ms are still on their way: what came is kept.
        {"sound still on its way", urzadzenie(48, 34000, 948), 1000, false, {0, 33040, 18960}},
        {"nothing came", {}, 1000, false, {0, 0, 0}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(DostarczonoDo(p.dostawy, Czestotliwosc, p.koniecMs * Ms), p.doszlo);
        const WycinekNagrania w = WytnijNagranie(p.dostawy, Czestotliwosc, p.koniecMs * Ms);
        EXPECT_EQ(w.cisza, p.oczekiwany.cisza);
        EXPECT_EQ(w.od, p.oczekiwany.od);
        EXPECT_EQ(w.ile, p.oczekiwany.ile);
        if (p.doszlo) {
            EXPECT_EQ(w.cisza + w.ile, p.koniecMs * Czestotliwosc / 1000);
        }
    }
}
