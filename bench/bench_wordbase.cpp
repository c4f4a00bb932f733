// Loading the trainer's word base filled to its capacity (15 000 entries) with the headwords of
// the English–Polish FreeDict dictionary and their first senses, next to a plain loop that only
// reads the same file line by line and decodes it. The loader should take at most twice as long
// as the plain read.

#include "demo/freedict.h"
#include "demo/wordelle_base.h"
#include "trainer/core/baza_slow.h"
#include "trainer/core/ustawienia.h"

#include "common/platform/codepage.h"
#include "common/platform/messages.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int groupSize = 152;  // 15 000 entries in groups 1..99

struct FilledBase {
    QTemporaryDir dir;
    QString file;

    void write(const QString &name, const QByteArray &bytes)
    {
        QFile out(dir.filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
    }

    // Every headword with a first sense, in the order of the index; when they run out before
    // the capacity they come round again with a number after them.
    FilledBase()
    {
        demo::FreeDict dictionary;
        QString error;
        if (!dictionary.open(QString::fromLatin1(demo::freeDictIndex),
                             QString::fromLatin1(demo::freeDictText), &error))
            qFatal("the dictionary cannot be read: %s", qPrintable(error));
        QList<demo::BaseEntry> pool;
        for (const QString &headword : dictionary.headwords()) {
            const std::optional<demo::FirstSense> sense = dictionary.sense(headword);
            if (!sense)
                continue;
            demo::BaseEntry entry;
            entry.foreign = headword;
            entry.polish = sense->polish;
            entry.wordClass = sense->wordClass;
            entry.comment = QStringLiteral("An example with ") + headword + u'.';
            entry.group = 1;
            entry.id = 1;
            if (demo::baseLineProblem(entry).isEmpty())
                pool.append(entry);
        }
        if (pool.isEmpty())
            qFatal("the dictionary gave no entries");
        QByteArray bytes;
        for (int id = 1; id <= MaksHasel; ++id) {
            const qsizetype round = (id - 1) / pool.size();
            demo::BaseEntry entry = pool[(id - 1) % pool.size()];
            if (round > 0)
                entry.foreign += u' ' + QString::number(round + 1);
            entry.id = id;
            entry.group = 1 + (id - 1) / groupSize;
            entry.level = 1 + id % 2;
            bytes += demo::baseLine(entry) + "\r\n";
        }
        write("voc.ini", "[voc]\r\n1\r\n");
        write("prof_vc.txt", "[profil]\r\n1\r\n0\r\nEnglish\r\n0\r\n0\r\n");
        write("b_sb_orl_umb.txt", bytes);
        file = dir.filePath("b_sb_orl_umb.txt");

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
    if (Baza().LiczbaHasel() != MaksHasel || Baza().BazaSlow[MaksHasel].Id != MaksHasel)
        state.SkipWithError("the base was not filled to capacity");
}
BENCHMARK(BM_LoadWordBase)->Unit(benchmark::kMillisecond);

void BM_PlainReadLineByLine(benchmark::State &state)
{
    const QString &name = base().file;
    for (auto _ : state) {
        qsizetype characters = 0;
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open the word base");
        QStringDecoder decoder("windows-1250");
        while (!file.atEnd()) {
            const QString line = decoder.decode(file.readLine());
            characters += line.size();
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_PlainReadLineByLine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
