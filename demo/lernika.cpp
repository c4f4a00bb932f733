#include "demo/lernika.h"

#include "demo/demofolder.h"
#include "demo/lernika_content.h"
#include "demo/lernika_media.h"

#include <QSet>

namespace demo {

namespace {

using namespace demo::lernika;

// Where each item and word file goes and which table fills it.
struct ItemFileName {
    Source source;
    const char *name;
    bool idFile;  // 5-character id + separator + payload; otherwise the id is field 1
};

const ItemFileName itemFileNames[] = {
    {Source::Rmc, "cw/kurs.rmc", true},    {Source::Rtf, "cw/kurs.rtf", true},
    {Source::Rdf, "cw/kurs.rdf", true},    {Source::Rdd, "cw/kurs.rdd", true},
    {Source::Ust, "cw/kurs.ust", true},    {Source::Wpt, "cw/kurs.wpt", true},
    {Source::Zdn, "cw/kurs.zdn", true},    {Source::Pod, "cw/kurs.pod", true},
    {Source::Bad, "cw/kurs.bad", true},    {Source::Krz, "cw/kurs.krz", false},
    {Source::Zd1, "cw/kurs.zd1", false},   {Source::Zd2, "cw/kurs.zd2", false},
    {Source::Add, "cw/kurs.add", false},   {Source::Dia, "cw/kurs.dia", false},
    {Source::Roz, "cw/kurs.roz", false},   {Source::Pre, "cw/kurs.pre", false},
    {Source::Slowka, "slowka.txt", false},
};

struct BlockFileName {
    Source source;
    const char *name;
};

const BlockFileName blockFileNames[] = {
    {Source::Wyb, "cw/kurs.wyb"},
    {Source::Rwp, "cw/kurs.rwp"},
    {Source::Fre, "cw/kurs.fre"},
};

constexpr int sectionCount = 20;
constexpr int sampleModeField = 6;
constexpr int noSample = 4;
constexpr int commentField = 6;
constexpr int titleField = 7;
constexpr int lastCommonText = 8;  // the listening text name
constexpr int maxMemoryPairs = 15;
constexpr int maxChoiceQuestions = 11;
const QString crosswordGap = QStringLiteral("999999");

const ItemFileName *itemFileOf(Source source)
{
    for (const ItemFileName &file : itemFileNames) {
        if (file.source == source)
            return &file;
    }
    return nullptr;
}

int typeCodeOf(const QString &exerciseId)
{
    bool ok = false;
    const int code = exerciseId.mid(4, 2).toInt(&ok);
    return ok && exerciseId.size() >= 6 ? code : -1;
}

// Fields closed by "=", the last one included.
QString closedFields(const QStringList &fields)
{
    QString line;
    for (const QString &field : fields)
        line += field + u'=';
    return line;
}

// The item ids a file offers.
QSet<QString> idsOf(const ItemFileName &file)
{
    QSet<QString> ids;
    for (const QString &line : itemLines(file.source))
        ids.insert(file.idFile ? line.left(5) : line.section(u'=', 0, 0));
    return ids;
}

// Checks that every reference between the tables leads somewhere, so the demo never shows
// "Nie znalazlem polecenia" or an empty exercise because of a typing slip here.
void checkContent(DemoFolder &out)
{
    if (sections().size() != sectionCount)
        out.fail(QStringLiteral("kurs.uni needs %1 sections, the table has %2")
                     .arg(sectionCount)
                     .arg(sections().size()));

    QSet<int> instructionNumbers;
    for (const Instruction &instruction : instructions())
        instructionNumbers.insert(instruction.number);

    QSet<QString> catalogue;
    for (const Exercise &exercise : exercises()) {
        const QString &id = exercise.id;
        if (catalogue.contains(id))
            out.fail(QStringLiteral("exercise %1 is catalogued twice").arg(id));
        catalogue.insert(id);
        if (!instructionNumbers.contains(exercise.instruction))
            out.fail(
                QStringLiteral("exercise %1: no instruction %2").arg(id).arg(exercise.instruction));

        const std::optional<Source> source = sourceOfType(typeCodeOf(id));
        if (!source) {
            out.fail(
                QStringLiteral("exercise %1: no engine has type code %2").arg(id, id.mid(4, 2)));
            continue;
        }
        if (*source == Source::Rmc && exercise.elements.size() > maxChoiceQuestions)
            out.fail(QStringLiteral("exercise %1: the multiple-choice screen holds %2 items, "
                                    "more end the program")
                         .arg(id)
                         .arg(maxChoiceQuestions));
        switch (*source) {
        case Source::None:
            break;
        case Source::Inline:
            if (exercise.elements.size() % 4 != 0 || exercise.elements.size() > 4 * maxMemoryPairs)
                out.fail(QStringLiteral("exercise %1: pairs come in groups of four fields, "
                                        "at most %2 of them")
                             .arg(id)
                             .arg(maxMemoryPairs));
            break;
        case Source::Wyb:
        case Source::Rwp:
        case Source::Fre: {
            bool found = false;
            for (const Block &block : blocks(*source))
                found = found || (exercise.elements.size() == 1 &&
                                  exercise.elements.first() == QString::number(block.number));
            if (!found)
                out.fail(QStringLiteral("exercise %1: no block %2")
                             .arg(id, exercise.elements.join(u',')));
            break;
        }
        default: {
            const ItemFileName *file = itemFileOf(*source);
            const QSet<QString> ids = idsOf(*file);
            for (const QString &item : exercise.elements) {
                if (*source == Source::Krz && item == crosswordGap)
                    continue;
                if (!ids.contains(item) || (file->idFile && item.size() != 5))
                    out.fail(QStringLiteral("exercise %1: item %2 is not in %3")
                                 .arg(id, item, QLatin1String(file->name)));
            }
        }
        }
    }

    for (const Section &section : sections()) {
        for (const QString &id : section.exercises) {
            if (!catalogue.contains(id))
                out.fail(QStringLiteral("section \"%1\": exercise %2 is not catalogued")
                             .arg(section.title, id));
        }
    }

    for (const ItemFileName &file : itemFileNames) {
        for (const QString &line : itemLines(file.source)) {
            const bool wellFormed =
                file.idFile ? line.size() > 6 && line[5] == u' ' : line.endsWith(u'=');
            if (!wellFormed)
                out.fail(
                    QStringLiteral("%1: malformed line: %2").arg(QLatin1String(file.name), line));
        }
    }
}

// orl.ini: read by position; line 2 names the media root of this installation.
void writeOrlIni(DemoFolder &out)
{
    out.writeLines(QStringLiteral("orl.ini"), {
                                                  QStringLiteral("[program]"),
                                                  QStringLiteral("CD=") + out.path("on_cd/"),
                                                  QStringLiteral("Sound=1"),
                                                  QStringLiteral("Umbinfo=1"),
                                              });
}

// The media root. Pictures, recordings and films below it come with the issues that show them.
void writeMediaRoot(DemoFolder &out)
{
    out.makeFolder(QStringLiteral("on_cd"));
}

// cw/kurs.uni: "***", the section title, then one "id=" line per exercise.
void writeKursUni(DemoFolder &out)
{
    QStringList lines;
    for (const Section &section : sections()) {
        lines << QStringLiteral("***") << section.title;
        for (const QString &id : section.exercises)
            lines << id + u'=';
    }
    out.writeLines(QStringLiteral("cw/kurs.uni"), lines);
}

QStringList catalogueRecord(const Exercise &exercise)
{
    QMap<int, int> numbers = exercise.numbers;
    numbers[1] = exercise.instruction;
    if (!numbers.contains(sampleModeField))
        numbers[sampleModeField] = noSample;
    QStringList liczby(numbers.lastKey(), QStringLiteral("0"));
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
        liczby[it.key() - 1] = QString::number(it.value());

    QMap<int, QString> texts = exercise.texts;
    texts[commentField] = exercise.comment;
    texts[titleField] = exercise.title;
    QStringList teksty(std::max(lastCommonText, texts.lastKey()));
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        teksty[it.key() - 1] = it.value();

    return {exercise.id, closedFields(liczby), closedFields(teksty),
            closedFields(exercise.elements), QStringLiteral("-----")};
}

// cw/kurs.kor: one record per exercise, grouped under a comment naming the first section that
// lists it; exercises listed nowhere come last.
void writeKursKor(DemoFolder &out)
{
    QStringList lines{QStringLiteral("* Lernika demo course: exercise catalogue"), QString()};
    QSet<QString> written;
    auto writeRecords = [&](const QString &heading, const QStringList &ids) {
        QStringList records;
        for (const Exercise &exercise : exercises()) {
            if (ids.contains(exercise.id) && !written.contains(exercise.id)) {
                records << catalogueRecord(exercise);
                written.insert(exercise.id);
            }
        }
        if (!records.isEmpty())
            lines << QStringLiteral("* ") + heading << records << QString();
    };
    for (const Section &section : sections())
        writeRecords(section.title, section.exercises);
    QStringList rest;
    for (const Exercise &exercise : exercises())
        rest << exercise.id;
    writeRecords(QStringLiteral("Exercises outside the sections"), rest);
    out.writeLines(QStringLiteral("cw/kurs.kor"), lines);
}

// cw/kurs.pol: number = code = instruction = its Polish translation.
void writeKursPol(DemoFolder &out)
{
    QStringList lines;
    for (const Instruction &instruction : instructions())
        lines << closedFields({QString::number(instruction.number), instruction.code,
                               instruction.text, instruction.translation});
    out.writeLines(QStringLiteral("cw/kurs.pol"), lines);
}

// The item files and slowka.txt, line by line as the tables hold them.
void writeItemFile(DemoFolder &out, const ItemFileName &file)
{
    out.writeLines(QLatin1String(file.name), itemLines(file.source));
}

// Block files: "***" + number heads each block; a dictation block ends with "<TLUMACZENIE:>"
// and its translation.
void writeBlockFile(DemoFolder &out, const BlockFileName &file)
{
    QStringList lines;
    for (const Block &block : blocks(file.source)) {
        lines << QStringLiteral("***") + QString::number(block.number) << block.lines;
        if (file.source == Source::Rwp)
            lines << QStringLiteral("<TLUMACZENIE:>") << block.translation;
    }
    out.writeLines(QLatin1String(file.name), lines);
}

}  // namespace

bool generateLernika(const QString &folder, QStringList *errors)
{
    DemoFolder out(folder);
    checkContent(out);
    if (out.errors().isEmpty()) {
        out.makeFolder(QString());
        writeOrlIni(out);
        writeMediaRoot(out);
        writeKursUni(out);
        writeKursKor(out);
        writeKursPol(out);
        for (const ItemFileName &file : itemFileNames)
            writeItemFile(out, file);
        for (const BlockFileName &file : blockFileNames)
            writeBlockFile(out, file);
        writeLernikaMedia(out);
    }
    if (errors)
        *errors = out.errors();
    return out.errors().isEmpty();
}

}  // namespace demo
