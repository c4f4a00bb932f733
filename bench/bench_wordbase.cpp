// The trainer's word base filled to its capacity (15 000 entries) with the demo base's own
// entries, numbered anew: loading it, next to a plain loop that only reads the same files line by
// line and decodes them (the loader should take at most twice as long), and a drill question of
// each drill type built over it (within 5 ms).

#include "bench/capacity.h"
#include "trainer/core/baza_slow.h"
#include "trainer/core/ustawienia.h"
#include "trainer/drills/przebieg.h"

#include "common/platform/messages.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct FilledBase {
    QTemporaryDir dir;
    QStringList files;

    FilledBase()
    {
        QString error;
        if (!bench::copyFolder(bench::demoFolder(QStringLiteral("wordelle")), dir.path()) ||
            !bench::fillWordBaseToCapacity(dir.path(), &error))
            qFatal("cannot make the filled base (build the project first): %s", qPrintable(error));
        files = {dir.filePath(QStringLiteral("b_sb_orl_umb.txt")),
                 dir.filePath(QStringLiteral("sb_orl_umb.txt"))};
        platform::setMessageHandler([](const platform::Message &m) {
            qFatal("unexpected message: %s", qPrintable(m.text));
            return platform::Answer::Ok;
        });
        if (!KonfiguracjaStartowa(dir.path()) || Baza().LiczbaHasel() != MaksHasel)
            qFatal("the trainer did not load the base");
    }
};

FilledBase &base()
{
    static FilledBase filled;
    return filled;
}

void BM_LoadWordBase(benchmark::State &state)
{
    base();
    for (auto _ : state) {
        WczytajBazeSlow();
        benchmark::DoNotOptimize(Baza().LiczbaHasel());
    }
    if (Baza().LiczbaHasel() != MaksHasel)
        state.SkipWithError("the base was not filled to capacity");
}
BENCHMARK(BM_LoadWordBase)->Unit(benchmark::kMillisecond);

void BM_PlainReadLineByLine(benchmark::State &state)
{
    const QStringList &files = base().files;
    for (auto _ : state) {
        const qsizetype characters = bench::plainReadLines(files);
        if (characters < 0)
            state.SkipWithError("cannot open a file");
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_PlainReadLineByLine)->Unit(benchmark::kMillisecond);

// A list of the last entries of a kind (words below 60000, sentences from it) opened as the main
// screen opens one, then one question after another of a drill type.
void BM_DrillQuestion(benchmark::State &state)
{
    base();
    const int typ = int(state.range(0));
    const bool zdania = typ == ZdaniaWybor;
    BazaTrenera &b = Baza();
    b.ZestawCwiczenia.clear();
    for (int i = b.LiczbaHasel(); i >= 1 && b.ZestawCwiczenia.count() < 16; --i)
        if ((b.BazaSlow[i].Id >= 60000) == zdania)
            b.ZestawCwiczenia.append({b.BazaSlow[i].Id, 0});
    for (_PozycjaZestawu &p : b.ZestawCwiczenia)
        p.Pozycja = PozycjaWBazie(p.Id);
    UstawPrzebieg(typ);
    RozpocznijPrzebieg();
    for (auto _ : state) {
        if (!NastepnePytanie()) {
            state.SkipWithError("the list has no question");
            break;
        }
        benchmark::DoNotOptimize(Przebieg().Opcje);
    }
}
BENCHMARK(BM_DrillQuestion)
    ->Arg(RozumienieTekstu)
    ->Arg(WpisywanieTlumaczenia)
    ->Arg(ZdaniaWybor)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
