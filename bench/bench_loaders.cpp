// Loading the whole course at start-up, with every content table at its capacity made from the
// demo course's own items (real questions, texts and word lists), next to a plain loop that only
// reads the same files line by line and decodes them. The loaders should take at most twice as
// long as the plain read, and the whole load less than 30 ms.

#include "bench/capacity.h"
#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"

#include "common/platform/messages.h"
#include "common/platform/paths.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The files start-up reads, in its order.
const char *const contentFiles[] = {
    "cw\\kurs.uni", "cw\\kurs.kor", "slowka.txt",   "cw\\kurs.pre", "cw\\kurs.roz",
    "cw\\kurs.dia", "cw\\kurs.zd1", "cw\\kurs.zd2", "cw\\kurs.krz", "cw\\kurs.rmc",
    "cw\\kurs.rtf", "cw\\kurs.rdf", "cw\\kurs.rdd", "cw\\kurs.wpt", "cw\\kurs.ust",
    "cw\\kurs.add", "cw\\kurs.bad", "cw\\kurs.pod", "cw\\kurs.zdn", "cw\\kurs.pol",
};

struct FilledCourse {
    QTemporaryDir dir;
    QStringList files;

    FilledCourse()
    {
        QString error;
        if (!bench::copyFolder(bench::demoFolder(QStringLiteral("lernika")), dir.path()) ||
            !bench::fillCourseToCapacity(dir.path(), &error))
            qFatal("cannot make the filled course (build the project first): %s",
                   qPrintable(error));
        for (const char *name : contentFiles)
            files.append(platform::resolvePath(dir.path(), QString::fromLatin1(name)));
        QDir::setCurrent(dir.path());
        platform::setMessageHandler([](const platform::Message &m) {
            qFatal("unexpected message: %s", qPrintable(m.text));
            return platform::Answer::Ok;
        });
        WczytajKonfiguracje();
    }
};

FilledCourse &course()
{
    static FilledCourse filled;
    return filled;
}

void BM_LoadAllContent(benchmark::State &state)
{
    course();
    for (auto _ : state) {
        WczytajTresciKursu();
        benchmark::DoNotOptimize(Tresc().Slowka.count());
    }
    const TresciKursu &t = Tresc();
    if (t.Slowka.count() != t.Slowka.capacity() || t.Zdania.count() != t.Zdania.capacity() ||
        t.Cwiczenia.count() != t.Cwiczenia.capacity() || t.Units.count() != t.Units.capacity() ||
        t.Units[t.Units.count()].Liczba != t.Units[1].Pozycje.capacity())
        state.SkipWithError("the tables were not filled to capacity");
}
BENCHMARK(BM_LoadAllContent)->Unit(benchmark::kMillisecond);

void BM_PlainReadLineByLine(benchmark::State &state)
{
    const QStringList &files = course().files;
    for (auto _ : state) {
        const qsizetype characters = bench::plainReadLines(files);
        if (characters < 0)
            state.SkipWithError("cannot open a file");
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_PlainReadLineByLine)->Unit(benchmark::kMillisecond);

}  // namespace
