/*
 * Fills a copy of a demo installation until the content tables are at capacity, and supplies the
 * plain-read and median helpers the benchmarks share. Filling works on raw bytes: the non-blank
 * lines of a file are read, repeated in turn up to the capacity that the program's own table type
 * reports, and written back over the same file. The folder must therefore already hold a copy,
 * normally made with copyFolder, because its files are both the source and the target. A fill
 * function returns false at its first failure with the reason in `error`, which must not be null,
 * and files rewritten before that stay rewritten.
 */
#include "bench/capacity.h"

#include "course/core/tresc.h"
#include "trainer/core/baza_slow.h"  // MaksHasel only

#include "common/platform/paths.h"
#include "common/platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

#include <functional>

namespace bench {

namespace {

using Lines = QList<QByteArray>;

// The lines of a demo file, empty ones left out (an empty line of an item file would make a
// record no exercise names).
std::optional<Lines> readLines(const QString &folder, const QString &name, QString *error)
{
    const std::optional<QList<QByteArray>> lines =
        platform::readByteLines(platform::resolvePath(folder, name));
    if (!lines) {
        *error = QStringLiteral("cannot read ") + name;
        return std::nullopt;
    }
    Lines kept;
    for (const QByteArray &line : *lines)
        if (!line.trimmed().isEmpty())
            kept.append(line);
    // Later code takes indexes modulo the number of lines, so an empty list has to end here; cycle
    // would otherwise divide by zero.
    if (kept.isEmpty()) {
        *error = name + QStringLiteral(" holds no lines");
        return std::nullopt;
    }
    return kept;
}

bool writeLines(const QString &folder, const QString &name, const Lines &lines, QString *error)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    QFile file(platform::resolvePath(folder, name));
    // Truncating matters when the new content is shorter than the old, or the old tail would
    // remain.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        *error = QStringLiteral("cannot write ") + file.fileName();
        return false;
    }
    return true;
}

// `count` lines taken from `source` in turn, from its start again when it runs out.
Lines cycle(const Lines &source, int count,
            const std::function<QByteArray(QByteArray, int)> &remake)
{
    Lines out;
    out.reserve(count);
    // With 3 source lines and a count of 7 the order is 1, 2, 3, 1, 2, 3, 1, while `remake` gets
    // the output positions 1 to 7. A source longer than `count` is cut to it.
    for (int i = 0; i < count; ++i)
        out.append(remake(source[i % source.size()], i + 1));
    return out;
}

QByteArray asIs(QByteArray line, int)
{
    return line;
}

// The argument only lets the compiler deduce the table type, so the capacity follows the program's
// declaration and no number is repeated here.
template <typename Table> constexpr int capacityOf(const Table &)
{
    return Table::capacity();
}

// The catalogue: records of an id line, three parameter lines and a separator.
bool fillCatalogue(const QString &folder, QString *error)
{
    const std::optional<Lines> lines = readLines(folder, QStringLiteral("cw\\kurs.kor"), error);
    if (!lines)
        return false;
    QList<Lines> records;
    // Blank separators are already gone, so a record is four consecutive non-blank lines: the
    // inner step of 3 and the loop's own make 4. With a comment at index 0, records start at 1, 5,
    // 9. A short last record is padded.
    for (qsizetype i = 0; i < lines->size(); ++i) {
        if ((*lines)[i].startsWith('*'))
            continue;
        Lines record = lines->mid(i, 4);
        while (record.size() < 4)
            record.append(QByteArray());
        record.append(QByteArray());  // the separator
        records.append(record);
        i += 3;
    }
    Lines out{"* Katalog"};
    const int capacity = capacityOf(Tresc().Cwiczenia);
    // Records repeat whole with their ids unchanged, so ids occur more than once when the demo has
    // fewer records than the table holds.
    for (int i = 0; i < capacity; ++i)
        out += records[i % records.size()];
    return writeLines(folder, QStringLiteral("cw\\kurs.kor"), out, error);
}

// The sections: every section full, its entries the demo's entries in turn.
bool fillSections(const QString &folder, QString *error)
{
    const std::optional<Lines> lines = readLines(folder, QStringLiteral("cw\\kurs.uni"), error);
    if (!lines)
        return false;
    Lines titles;
    Lines entries;
    // The line after a marker is a title, and what follows goes into one pool for all sections:
    // ***, A, x, y, ***, B, z gives titles A, B and entries x, y, z.
    for (qsizetype i = 0; i < lines->size(); ++i) {
        if ((*lines)[i].trimmed() == "***") {
            if (++i < lines->size())
                titles.append((*lines)[i]);
        } else {
            entries.append((*lines)[i]);
        }
    }
    if (titles.isEmpty() || entries.isEmpty()) {
        *error = QStringLiteral("kurs.uni holds no sections");
        return false;
    }
    const int sections = capacityOf(Tresc().Units);
    const int perSection = capacityOf(_1Unit().Pozycje);
    Lines out;
    // Runs on across sections: with 3 entries and 2 per section, the first section gets entries 1
    // and 2, the second 3 and 1.
    int entry = 0;
    for (int s = 0; s < sections; ++s) {
        out << "***" << titles[s % titles.size()];
        for (int e = 0; e < perSection; ++e)
            out << entries[entry++ % entries.size()];
    }
    return writeLines(folder, QStringLiteral("cw\\kurs.uni"), out, error);
}

}  // namespace

// Resolved from the executable's folder, so the application object must exist before the call.
QString demoFolder(const QString &program)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../demo/") +
                           program);
}

bool copyFolder(const QString &from, const QString &to)
{
    const QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString target = to + u'/' + source.relativeFilePath(info.filePath());
        // QFile::copy creates no folders, so each subfolder, even an empty one, is made here.
        if (info.isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(info.filePath(), target)) {
            return false;
        }
    }
    return true;
}

bool fillCourseToCapacity(const QString &folder, QString *error)
{
    TresciKursu &t = Tresc();
    // These files hold one item per line. With kurs.uni and kurs.kor, built separately above, they
    // make up the list in bench_loaders.cpp; a new content file needs an entry in both places.
    const struct {
        const char *name;
        int capacity;
    } files[] = {
        {"cw\\kurs.pol", capacityOf(t.Polecenia)},
        {"cw\\kurs.rmc", capacityOf(t.MCRozum)},
        {"cw\\kurs.rtf", capacityOf(t.TFRozum)},
        {"cw\\kurs.rdf", capacityOf(t.DefRozum)},
        {"cw\\kurs.rdd", capacityOf(t.DDRozum)},
        {"cw\\kurs.ust", capacityOf(t.Ustawiania)},
        {"cw\\kurs.wpt", capacityOf(t.WpisTab)},
        {"cw\\kurs.zdn", capacityOf(t.ZdaniaNagrywanie)},
        {"cw\\kurs.pod", capacityOf(t.PytOdp)},
        {"cw\\kurs.bad", capacityOf(t.Bady)},
        {"cw\\kurs.krz", capacityOf(t.Krzyzowki)},
        {"slowka.txt", capacityOf(t.Slowka)},
        {"cw\\kurs.zd1", capacityOf(t.Zdania)},
        {"cw\\kurs.zd2", capacityOf(t.ZdaniaNowe)},
        {"cw\\kurs.add", capacityOf(t.Akapity)},
        {"cw\\kurs.dia", capacityOf(t.Dialogi)},
        {"cw\\kurs.roz", capacityOf(t.Rozumienia)},
        {"cw\\kurs.pre", capacityOf(t.Prezentacje)},
    };
    if (!fillSections(folder, error) || !fillCatalogue(folder, error))
        return false;
    for (const auto &file : files) {
        const QString name = QString::fromLatin1(file.name);
        const std::optional<Lines> lines = readLines(folder, name, error);
        if (!lines || !writeLines(folder, name, cycle(*lines, file.capacity, asIs), error))
            return false;
    }
    return true;
}

qsizetype plainReadLines(const QStringList &files)
{
    qsizetype characters = 0;
    for (const QString &name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        QStringDecoder decoder("windows-1250");
        while (!file.atEnd()) {
            // readLine keeps the line ending, so CR LF is counted too: "ab" with its ending adds
            // 4. Returning the total gives the caller a result to keep, so the decoding is not
            // optimised away.
            const QString line = decoder.decode(file.readLine());
            characters += line.size();
        }
    }
    return characters;
}

// Sorts its own copy, leaving the caller's order alone. 3, 1, 2 gives 2; 4, 1, 3, 2 gives (2 + 3)
// / 2 = 2.5; no values give 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool fillWordBaseToCapacity(const QString &folder, QString *error)
{
    const QString wordsFile = QStringLiteral("b_sb_orl_umb.txt");
    const QString sentencesFile = QStringLiteral("sb_orl_umb.txt");
    const std::optional<Lines> words = readLines(folder, wordsFile, error);
    const std::optional<Lines> sentences = readLines(folder, sentencesFile, error);
    // Both files are read before either is written, so an unreadable one leaves the base
    // unchanged.
    if (!words || !sentences)
        return false;
    // Four entries in five are words, as in the demo's lists; sentence numbers start at 60000.
    const int wordCount = MaksHasel / 5 * 4;
    const auto renumber = [](int first) {
        return [first](QByteArray line, int n) {
            // Overwrites bytes 4 to 8 with a zero-padded number, keeping the width so later fields
            // stay in place; shorter lines pass unchanged. With 15 000 entries, words get 00001 to
            // 12000 and sentences 60000 to 62999, so repeated entries still have distinct numbers.
            if (line.size() >= 9)
                line.replace(4, 5, QByteArray::number(first + n - 1).rightJustified(5, '0'));
            return line;
        };
    };
    return writeLines(folder, wordsFile, cycle(*words, wordCount, renumber(1)), error) &&
           writeLines(folder, sentencesFile,
                      cycle(*sentences, MaksHasel - wordCount, renumber(60000)), error);
}

}  // namespace bench
