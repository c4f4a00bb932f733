// The class report of a lab's shared course folder: 100 learners with 400 results each in their
// history (and a stat.t record for every exercise they did), over the demo course. The whole
// report (every file read under its lock, the figures, the HTML page with its SVG charts and the
// CSV, both written) should take at most a second.

#include "bench/capacity.h"
#include "course/raport/raport_kursu.h"
#include "course/zestawienie/grupy_kursu.h"

#include "common/historia/historia.h"
#include "common/platform/safefile.h"
#include "common/platform/text.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The report read back must list exactly this many learners, or the benchmark is marked as failed.
constexpr int uczniow = 100;
constexpr int wynikowNaUcznia = 400;

// The class is written to disk once, in the constructor, and the temporary folder lives as long as
// this object, so it must outlast every read of the report.
struct KlasaWPracowni {
    QTemporaryDir dir;
    qint64 bajtyHtml = 0;

    KlasaWPracowni()
    {
        if (!bench::copyFolder(bench::demoFolder(QStringLiteral("lernika")), dir.path()))
            qFatal("cannot copy the demo course (build the project first)");
        const std::optional<KursDoZestawienia> kurs = CzytajKursDoZestawienia(dir.path());
        if (!kurs || kurs->Cwiczenia.isEmpty())
            qFatal("the demo course has no exercises");
        // A fixed seed gives the same sequence of exercises, times and scores on each run, so
        // timings can be compared.
        QRandomGenerator los(53);
        QByteArray lista;
        const QDateTime poczatek(QDate(2026, 9, 1), QTime(8, 0));
        for (int u = 1; u <= uczniow; ++u) {
            // The number before the equals sign is also the name of the learner's folder, made on
            // the next line.
            lista += QByteArray::number(u) + "=Uczeń " + QByteArray::number(u) + "\r\n";
            QDir(dir.path()).mkdir(QString::number(u));
            QByteArray historia;
            QHash<QString, _Postep> ostatnie;
            for (int i = 0; i < wynikowNaUcznia; ++i) {
                const CwiczenieKursu &c = kurs->Cwiczenia[los.bounded(int(kurs->Cwiczenia.size()))];
                // Results start four hours apart plus less than an hour at random, so their times
                // strictly rise: result 0 falls within the first hour, result 399 some 1596 hours
                // (66.5 days) later. Scores run from 0 to 100, as the bound is exclusive.
                const historia::Wpis wpis{poczatek.addSecs(qint64(i) * 4 * 3600 + los.bounded(3600)),
                                          c.Id, int(los.bounded(101)), c.Id.mid(4, 2).toInt()};
                historia += historia::ZakodujWpis(wpis)->toLatin1() + "\r\n";
                // Exercises whose Id shares this prefix fall into one record. Each later result
                // overwrites the date and score, so the record ends with the newest, while Liczba
                // counts them all.
                _Postep &p = ostatnie[c.Id.left(DlugoscIdPostepu)];
                p.Cwiczenie = c.Id.left(DlugoscIdPostepu);
                p.Data = platform::toDayNumber(wpis.Kiedy);
                p.Wynik = wpis.Procent;
                ++p.Liczba;
            }
            QByteArray stat;
            for (const _Postep &p : std::as_const(ostatnie))
                stat += ZakodujPostep(p);
            const QString jego = dir.path() + u'/' + QString::number(u) + u'/';
            if (!platform::writeFileAtomically(jego + "stat.t", stat) ||
                !platform::writeFileAtomically(jego + "historia.txt", historia))
                qFatal("cannot write the learners");
        }
        if (!platform::writeFileAtomically(dir.path() + "/usr.t", lista))
            qFatal("cannot write usr.t");
    }
};

KlasaWPracowni &klasa()
{
    // Built on the first call, which BM_RaportKlasy makes before its loop, so making the files is
    // not timed.
    static KlasaWPracowni k;
    return k;
}

void BM_RaportKlasy(benchmark::State &state)
{
    KlasaWPracowni &k = klasa();
    QTemporaryDir wyjscie;
    // Every iteration writes over the same two files.
    const QString rdzen = wyjscie.path() + "/raport";
    for (auto _ : state) {
        QString blad;
        const std::optional<raport::Raport> r = CzytajRaportKursu(k.dir.path(), &blad);
        if (!r || r->Uczniowie.size() != uczniow)
            state.SkipWithError("the report did not read the class");
        const QByteArray html = raport::Html(*r);
        if (!platform::writeFileAtomically(rdzen + ".html", html) ||
            !platform::writeFileAtomically(rdzen + ".csv", raport::Csv(*r)))
            state.SkipWithError("the report could not be written");
        k.bajtyHtml = html.size();
    }
    state.counters["uczniowie"] = uczniow;
    // 100 learners with 400 results each give 40000.
    state.counters["wyniki"] = uczniow * wynikowNaUcznia;
    state.counters["html_kB"] = double(k.bajtyHtml) / 1024;
}
BENCHMARK(BM_RaportKlasy)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
