// Loading the whole course at start-up, with every content file filled to its table's capacity,
// next to a plain loop that only reads the same files line by line and decodes them. The loaders
// should take at most twice as long as the plain read.

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"

#include "common/platform/codepage.h"
#include "common/platform/messages.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct FilledCourse {
    QTemporaryDir dir;
    QStringList files;

    void write(const QString &name, const QStringList &lines)
    {
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += platform::encode(line) + "\r\n";
        QDir().mkpath(dir.path() + "/cw");
        QFile out(dir.path() + '/' + name);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
        files.append(out.fileName());
    }

    // Lines of item files: a 5-character id, a separator and a payload of "="-closed fields.
    static QStringList items(int count, const QString &payload)
    {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines.append(QString("%1 ").arg(i, 5, 10, QChar('0')) + payload);
        return lines;
    }
    static QStringList records(int count, const QString &fields)
    {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines.append(QString::number(i) + '=' + fields);
        return lines;
    }

    FilledCourse()
    {
        const QString sentence = "Where did you go last summer, żółw? I went to the seaside.=";
        write("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=1"});
        QStringList uni;
        for (int u = 1; u <= 40; ++u) {
            uni << "***" << QString("Dział %1").arg(u);
            for (int e = 1; e <= 60; ++e)
                uni << QString("e%1%2=").arg(u, 2, 10, QChar('0')).arg(e, 3, 10, QChar('0'));
        }
        write("cw/kurs.uni", uni);
        QStringList kor{"* Katalog ćwiczeń"};
        for (int c = 1; c <= 300; ++c)
            kor << QString("a%1 15").arg(c, 4, 10, QChar('0')) << "1=0=0=0=0=2=0=0=0="
                << "sample.wav==Title==Side==Comment=Ćwiczenie numer " + QString::number(c) + "="
                << "00001=00002=00003=00004=00005=00006=00007=00008="
                << "";
        write("cw/kurs.kor", kor);
        write("slowka.txt", records(15000, "apple=jabłko=f4=f5=f6=apple.wav=f8=f9=f10="));
        write("cw/kurs.pre", records(40, "pic.bmp=b=c=d=e=1=2=3=4=5=6="));
        write("cw/kurs.roz", records(50, sentence + "b=c=d=odp1=odp2=odp3="));
        write("cw/kurs.dia", records(50, sentence + "3=d=e=f=7="));
        write("cw/kurs.zd1", records(1200, "rec.wav=" + sentence + "Gdzie pojechałeś?="));
        write("cw/kurs.zd2", records(1200, "rec.wav=" + sentence + "Tłumaczenie=r=t=r.wav="));
        write("cw/kurs.krz", records(50, "12=hasło=opis="));
        write("cw/kurs.rmc", items(400, "Question " + sentence + "#right=wrong=other="));
        write("cw/kurs.rtf", items(500, sentence + "T_="));
        write("cw/kurs.rdf", items(300, "word=" + sentence));
        write("cw/kurs.rdd", items(300, "word=2="));
        write("cw/kurs.wpt", items(300, sentence + "cell=cell=cell="));
        write("cw/kurs.ust", items(200, sentence + "3="));
        write("cw/kurs.add", records(100, sentence));
        write("cw/kurs.bad", items(400, sentence + "extra= 3 ="));
        write("cw/kurs.pod", items(300, sentence + "answer=model="));
        write("cw/kurs.zdn", items(300, sentence + "rec.wav="));
        write("cw/kurs.pol",
              records(200, "0=Choose the right answer.=Wybierz właściwą odpowiedź.="));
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
    if (Tresc().Slowka.count() != 15000 || Tresc().Zdania.count() != 1200 ||
        Tresc().Cwiczenia.count() != 300 || Tresc().Units[40].Liczba != 60)
        state.SkipWithError("the tables were not filled to capacity");
}
BENCHMARK(BM_LoadAllContent)->Unit(benchmark::kMillisecond);

void BM_PlainReadLineByLine(benchmark::State &state)
{
    const QStringList &files = course().files;
    for (auto _ : state) {
        qsizetype characters = 0;
        for (const QString &name : files) {
            QFile file(name);
            if (!file.open(QIODevice::ReadOnly))
                state.SkipWithError("cannot open a content file");
            QStringDecoder decoder("windows-1250");
            while (!file.atEnd()) {
                const QString line = decoder.decode(file.readLine());
                characters += line.size();
            }
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_PlainReadLineByLine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
