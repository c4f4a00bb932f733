// The reviews of the day over a schedule of 15 000 entries, the word base's capacity: the count
// the main screen shows and the list its fifth entry opens (the most forgotten 20 due entries),
// as the main screen builds them after every drill (within 5 ms). The schedule is made by the
// memory model itself from answers spread over the past year, so that most of it is due;
// the second benchmark has every entry due.

#include "trainer/review/harmonogram.h"

#include <QHash>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int ileHasel = 15000;
constexpr int ileZdan = 2000;  // of them sentences (numbers from 60000)

int numer(int i)
{
    return i <= ileHasel - ileZdan ? i : ZdaniaOd + i;
}

struct Harmonogram {
    StanyPowtorek stany;
    QHash<int, int> indeks;  // the main screen's index of the base
    QDate dzis{2027, 1, 4};

    explicit Harmonogram(bool wszystkieNalezne)
    {
        const QDateTime rok(QDate(2026, 1, 4), QTime(10, 0));
        for (int i = 1; i <= ileHasel; ++i) {
            const int id = numer(i);
            indeks.insert(id, i);
            _Powtorka &p = stany[id];
            // One to four answers on days spread over the year, some of them lapses.
            QDateTime czas = rok.addDays(i % 300);
            for (int k = 0; k <= i % 4; ++k, czas = czas.addDays(1 + (i + k) % 20))
                Zastosuj(p, {czas, id, (i + k) % 7 == 0 ? fsrs::Ocena::Again : fsrs::Ocena::Good});
            if (wszystkieNalezne)
                p.Termin = dzis;
        }
    }
};

void dueList(benchmark::State &state, bool wszystkieNalezne)
{
    const Harmonogram h(wszystkieNalezne);
    const auto wBazie = [&h](int id) { return h.indeks.contains(id); };
    double najdluzej = 0, razem = 0;
    int nalezne = 0;
    for (auto _ : state) {
        const auto od = std::chrono::steady_clock::now();
        nalezne = LiczbaDoPowtorki(h.stany, h.dzis, wBazie);
        std::vector<int> lista = DoPowtorki(h.stany, h.dzis, wBazie, 20);
        benchmark::DoNotOptimize(lista.data());
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - od)
                .count();
        razem += ms;
        najdluzej = std::max(najdluzej, ms);
        if (lista.empty())
            state.SkipWithError("nothing is due");
    }
    state.counters["due"] = nalezne;
    // The slowest build is shown, not judged: on a machine shared with other work a single one
    // may wait for the processor.
    state.counters["slowest_ms"] = najdluzej;
    if (state.iterations() > 0 && razem / double(state.iterations()) > 5)
        state.SkipWithError("the due list takes longer than 5 ms");
}

void BM_DueListOf15000(benchmark::State &state)
{
    dueList(state, false);
}
BENCHMARK(BM_DueListOf15000)->Unit(benchmark::kMillisecond);

void BM_DueListOf15000AllDue(benchmark::State &state)
{
    dueList(state, true);
}
BENCHMARK(BM_DueListOf15000AllDue)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
