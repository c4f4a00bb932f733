/*
 * Reads the course's content files into one Course held in memory, checks them and gives the rest
 * of the generator read access to the result. loadCourse walks the contentFiles table and passes
 * the lines of each file to the reader for its layout: sections, catalogue, instructions, blocks
 * or plain items. Readers report bad lines through DemoFolder::fail and return false.
 * checkCourseIsWhole and the accessors at the end work on what the last loadCourse left, so that
 * call has to come first.
 */
#include "demo/lernika_content.h"

#include "demo/content.h"
#include "demo/demofolder.h"

#include <QRegularExpression>

#include <algorithm>

namespace demo::lernika {

// Nothing means an unknown type code, such as 5. That differs from Source::None, which known types
// such as 28 have.
std::optional<Source> sourceOfType(int typeCode)
{
    // The launcher's type codes and where each engine takes its items from.
    static const QMap<int, Source> table{
        {1, Source::Pre},     {2, Source::Pre},     {3, Source::Pre},     {4, Source::Pre},
        {6, Source::Wyb},     {50, Source::Wyb},    {10, Source::Slowka}, {11, Source::Roz},
        {12, Source::Zd1},    {13, Source::Zd1},    {14, Source::Krz},    {15, Source::Rmc},
        {16, Source::Rtf},    {17, Source::Rwp},    {18, Source::Rdf},    {19, Source::Rdd},
        {20, Source::Dia},    {21, Source::Dia},    {22, Source::Dia},    {23, Source::Dia},
        {24, Source::Dia},    {27, Source::Ust},    {28, Source::None},   {29, Source::None},
        {30, Source::Slowka}, {31, Source::Slowka}, {35, Source::Zd2},    {36, Source::Zd2},
        {38, Source::Inline}, {40, Source::Dia},    {41, Source::Dia},    {42, Source::Dia},
        {47, Source::Wpt},    {48, Source::Fre},    {49, Source::Add},    {51, Source::Bad},
        {52, Source::Pod},    {53, Source::Zdn},
    };
    const auto it = table.find(typeCode);
    if (it == table.end())
        return std::nullopt;
    return *it;
}

namespace {

// The course as its content files give it, read once by loadCourse.
struct Course {
    QList<Section> sections;
    QList<Exercise> exercises;
    QList<Instruction> instructions;
    // Whole lines as read, without their line numbers; a check that has to name a line must read
    // the file again.
    QMap<Source, QStringList> items;
    QMap<Source, QList<Block>> blocks;
};

// Built on the first call and shared by the readers, the check and the accessors, which hand out
// references into it.
Course &course()
{
    static Course c;
    return c;
}

// `file` is relative to lernika/, the same form as the names in contentFiles.
QString lineError(const QString &file, const ContentLine &line, const QString &what)
{
    return contentPlace(QStringLiteral("lernika/") + file, line.number) + QStringLiteral(": ") +
           what;
}

// kurs.uni: "***", the section's title, then one "id=" line per exercise.
bool readSections(DemoFolder &out, const QList<ContentLine> &lines)
{
    const QString file = QStringLiteral("cw/kurs.uni");
    bool good = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ContentLine &line = lines[i];
        if (line.text == u"***") {
            if (i + 1 >= lines.size()) {
                out.fail(lineError(file, line, QStringLiteral("a section needs its title")));
                return false;
            }
            // The line after "***" is taken as the title whatever it holds, so the index moves on
            // here as well as in the loop.
            ++i;
            course().sections.append({lines[i].text, {}});
        } else if (course().sections.isEmpty() || !line.text.endsWith(u'=') ||
                   line.text.size() != 7) {
            // Reached by a line before the first section, or one that is not seven characters
            // ending in "=". Reading goes on, so one run reports all such lines.
            out.fail(lineError(file, line,
                               QStringLiteral("expected \"***\", a title or \"id=\" with a "
                                              "6-character id")));
            good = false;
        } else {
            // "ABCD40=" is stored as "ABCD40". The line number goes into a parallel list: lines[k]
            // belongs to exercises[k].
            course().sections.last().exercises.append(line.text.chopped(1));
            course().sections.last().lines.append(line.number);
        }
    }
    return good;
}

// kurs.kor: five lines an exercise (id, Liczby, Teksty, Elementy, "-----"); "*" lines are the
// catalogue's own comments.
bool readCatalogue(DemoFolder &out, const QList<ContentLine> &all)
{
    const QString file = QStringLiteral("cw/kurs.kor");
    // Comments are taken out first, because the records are found by counting five lines at a
    // time. Each line keeps its own number, so messages still point at the right place.
    QList<ContentLine> lines;
    for (const ContentLine &line : all)
        if (!line.text.startsWith(u'*'))
            lines.append(line);
    // A missing or extra line shifts the "-----" away from the fifth place. Reading stops there,
    // since the records after it would be cut at the wrong lines. With 12 lines, the records at 0
    // and 5 are read and the one at 10 fails.
    for (qsizetype i = 0; i < lines.size(); i += 5) {
        if (i + 4 >= lines.size() || lines[i + 4].text != u"-----") {
            out.fail(lineError(file, lines[i],
                               QStringLiteral("a record is the id, Liczby, Teksty, Elementy and "
                                              "\"-----\"")));
            return false;
        }
        Exercise e;
        e.id = lines[i].text;
        e.place = contentPlace(QStringLiteral("lernika/") + file, lines[i].number);
        // Fields are keyed from 1, and empty or zero ones are not stored: "12==3=" gives numbers
        // {1: 12, 3: 3}, and asking for field 2 later yields 0.
        const QStringList liczby = closedFields(lines[i + 1].text);
        for (qsizetype n = 0; n < liczby.size(); ++n) {
            bool number = false;
            const int value = liczby[n].toInt(&number);
            // toInt also fails on an empty text, so an empty field has to be let through
            // explicitly.
            if (!number && !liczby[n].isEmpty()) {
                out.fail(lineError(file, lines[i + 1],
                                   QStringLiteral("Liczby %1 is not a number").arg(n + 1)));
                return false;
            }
            if (value != 0)
                e.numbers[int(n) + 1] = value;
        }
        // Liczby 1 is the number that checkCourseIsWhole looks up among the instructions; it is 0
        // when the field is empty.
        e.instruction = e.numbers.value(1);
        const QStringList teksty = closedFields(lines[i + 2].text);
        for (qsizetype n = 0; n < teksty.size(); ++n)
            if (!teksty[n].isEmpty())
                e.texts[int(n) + 1] = teksty[n];
        e.comment = e.texts.value(6);
        e.title = e.texts.value(7);
        e.elements = closedFields(lines[i + 3].text);
        course().exercises.append(e);
    }
    return true;
}

// kurs.pol: number = code = instruction = its Polish translation =.
bool readInstructions(DemoFolder &out, const QList<ContentLine> &lines)
{
    bool good = true;
    for (const ContentLine &line : lines) {
        const QStringList f = closedFields(line.text);
        bool number = false;
        const int n = f.value(0).toInt(&number);
        // The count is tested before f[1] to f[3] are read, which would be out of range on a
        // shorter line.
        if (!number || f.size() != 4) {
            out.fail(lineError(QStringLiteral("cw/kurs.pol"), line,
                               QStringLiteral("expected \"number=code=text=translation=\"")));
            good = false;
            continue;
        }
        course().instructions.append({n, f[1], f[2], f[3]});
    }
    return good;
}

// Checks each line against the layout of its source and stores it uncut. In an id file "AB123 x"
// passes and "AB123 " does not, as nothing follows the blank. The length is tested first, so that
// text[5] exists.
bool readItems(DemoFolder &out, const QString &file, Source source, const QList<ContentLine> &lines)
{
    bool good = true;
    QStringList &items = course().items[source];
    for (const ContentLine &line : lines) {
        const bool wellFormed = isIdFile(source) ? line.text.size() > 6 && line.text[5] == u' '
                                                 : line.text.endsWith(u'=');
        if (!wellFormed) {
            out.fail(lineError(
                file, line,
                isIdFile(source) ? QStringLiteral("expected a 5-character id, a blank and the item")
                                 : QStringLiteral("expected fields closed by \"=\"")));
            good = false;
        }
        // A malformed line is stored too; the false result is what tells the caller not to use the
        // course.
        items.append(line.text);
    }
    return good;
}

// Block files: "***" + number heads each block; a dictation block ends with "<TLUMACZENIE:>"
// and its translation.
bool readBlocks(DemoFolder &out, const QString &file, Source source,
                const QList<ContentLine> &lines)
{
    QList<Block> &blocks = course().blocks[source];
    bool translation = false;
    for (const ContentLine &line : lines) {
        // Any line starting with "***" is a heading: "***12" opens block 12. Text of a block
        // therefore cannot start that way.
        if (line.text.startsWith(QStringLiteral("***"))) {
            bool number = false;
            const int n = line.text.mid(3).toInt(&number);
            if (!number) {
                out.fail(lineError(file, line,
                                   QStringLiteral("a block is headed \"***\" and its number")));
                return false;
            }
            blocks.append(Block{n, {}});
            // Without this reset the lines of the next block would go into its translation.
            translation = false;
        } else if (blocks.isEmpty()) {
            out.fail(lineError(file, line, QStringLiteral("a line before the first block")));
            return false;
        } else if (source == Source::Rwp && line.text == u"<TLUMACZENIE:>") {
            // The marker switches the target list and is not stored itself. In the other block
            // files the same text is an ordinary line.
            translation = true;
        } else {
            (translation ? blocks.last().translation : blocks.last().lines).append(line.text);
        }
    }
    return true;
}

}  // namespace

// Chooses the layout that readItems demands. A new file of ids must be added here, or its lines
// will be expected to end in "=". The block sources also give false, but loadCourse sends them to
// readBlocks.
bool isIdFile(Source source)
{
    switch (source) {
    case Source::Rmc:
    case Source::Rtf:
    case Source::Rdf:
    case Source::Rdd:
    case Source::Ust:
    case Source::Wpt:
    case Source::Zdn:
    case Source::Pod:
    case Source::Bad:
        return true;
    default:
        return false;
    }
}

const ContentFile *contentFileOf(Source source)
{
    // None has to be turned away before the search: three files in the table carry it, and the
    // search would return the first, cw/kurs.uni.
    if (source == Source::None || source == Source::Inline)
        return nullptr;
    for (const ContentFile &file : contentFiles())
        if (file.source == source)
            return &file;
    return nullptr;
}

// The order here is the order of reading and of installation. The three files with Source::None
// are recognised by name in loadCourse, so renaming one means changing both places. Pointers into
// this static list stay valid.
const QList<ContentFile> &contentFiles()
{
    static const QList<ContentFile> files{
        {"cw/kurs.uni", Source::None}, {"cw/kurs.kor", Source::None},
        {"cw/kurs.pol", Source::None}, {"cw/kurs.rmc", Source::Rmc},
        {"cw/kurs.rtf", Source::Rtf},  {"cw/kurs.rdf", Source::Rdf},
        {"cw/kurs.rdd", Source::Rdd},  {"cw/kurs.ust", Source::Ust},
        {"cw/kurs.wpt", Source::Wpt},  {"cw/kurs.zdn", Source::Zdn},
        {"cw/kurs.pod", Source::Pod},  {"cw/kurs.bad", Source::Bad},
        {"cw/kurs.krz", Source::Krz},  {"cw/kurs.zd1", Source::Zd1},
        {"cw/kurs.zd2", Source::Zd2},  {"cw/kurs.add", Source::Add},
        {"cw/kurs.dia", Source::Dia},  {"cw/kurs.roz", Source::Roz},
        {"cw/kurs.pre", Source::Pre},  {"slowka.txt", Source::Slowka},
        {"cw/kurs.wyb", Source::Wyb},  {"cw/kurs.rwp", Source::Rwp},
        {"cw/kurs.fre", Source::Fre},
    };
    return files;
}

// Goes on to the next file after a failure, so that one run gathers the errors of all files. After
// a false result the course may be filled in part.
bool loadCourse(DemoFolder &out)
{
    // The readers append, so a second load without this would double every list.
    course() = {};
    bool good = true;
    for (const ContentFile &file : contentFiles()) {
        const QString name = QLatin1String(file.name);
        const std::optional<QList<ContentLine>> lines =
            readContent(out, QStringLiteral("lernika/") + name);
        if (!lines) {
            good = false;
            continue;
        }
        bool read = true;
        // The names are tested before the sources, because these three share Source::None and
        // would otherwise all end up in readItems.
        if (name == u"cw/kurs.uni")
            read = readSections(out, *lines);
        else if (name == u"cw/kurs.kor")
            read = readCatalogue(out, *lines);
        else if (name == u"cw/kurs.pol")
            read = readInstructions(out, *lines);
        else if (file.source == Source::Wyb || file.source == Source::Rwp ||
                 file.source == Source::Fre)
            read = readBlocks(out, name, file.source, *lines);
        else
            read = readItems(out, name, file.source, *lines);
        good = good && read;
    }
    return good;
}

// Looks for gaps between files that the readers, which see one file at a time, do not notice, and
// for words without a recording. It reports every case before returning.
bool checkCourseIsWhole(DemoFolder &out)
{
    bool good = true;
    // "the text", "the article", ...: a text the learner is to read, beside the questions or
    // behind the listening button. The gap texts are that text themselves.
    static const QRegularExpression speaksOfText(
        QStringLiteral("\\bthe (text|article|advertisement|letter|passage|review|transcript)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    for (const Exercise &e : course().exercises) {
        // An id without a number in this place gives 0, which has no source; such an exercise is
        // still checked, as an empty optional equals neither value below.
        const std::optional<Source> source = sourceOfType(e.id.mid(4, 2).toInt());
        if (source == Source::Wyb || source == Source::Rwp)
            continue;
        const auto instruction =
            std::find_if(course().instructions.begin(), course().instructions.end(),
                         [&](const Instruction &i) { return i.number == e.instruction; });
        if (instruction == course().instructions.end())
            continue;  // lernika-check reports it
        const QRegularExpressionMatch text = speaksOfText.match(instruction->text);
        // Either text is enough. "Read the article" with Teksty 4 and 8 both empty is reported
        // with "the article" as the matched words, while "the textbook" does not match because of
        // the word boundary.
        if (text.hasMatch() && e.texts.value(4).isEmpty() && e.texts.value(8).isEmpty()) {
            out.fail(e.place + QStringLiteral(": exercise %1: its instruction speaks of %2 "
                                              "(\"%3\"), but it names no side text (Teksty 4) "
                                              "and no listening text (Teksty 8)")
                                   .arg(e.id, text.captured(0), instruction->text));
            good = false;
        }
    }
    // slowka.txt: id = word = translation = class = example = its translation = recording =.
    const QString words = QStringLiteral("lernika/slowka.txt");
    // loadCourse has already read this file, but the message needs the line numbers, which the
    // stored items no longer have.
    const std::optional<QList<ContentLine>> lines = readContent(out, words);
    for (const ContentLine &line : lines.value_or(QList<ContentLine>())) {
        const QStringList f = closedFields(line.text);
        // Index 6 is the seventh field. value() gives an empty text for a line with fewer fields,
        // so a short line is reported as well as a blank field.
        if (f.value(6).trimmed().isEmpty()) {
            out.fail(contentPlace(words, line.number) +
                     QStringLiteral(": the word \"%1\" names no recording (field 7)")
                         .arg(f.value(1)));
            good = false;
        }
    }
    return good;
}

// The reference points into the shared course, so the next loadCourse changes what it shows; the
// same holds for the accessors below.
const QList<Section> &sections()
{
    return course().sections;
}

const QList<Exercise> &exercises()
{
    return course().exercises;
}

const QList<Instruction> &instructions()
{
    return course().instructions;
}

// A source without items gets an empty list inserted by operator[], so there is always a stored
// list to refer to. Wyb, Rwp and Fre are kept as blocks and give an empty list here.
const QStringList &itemLines(Source source)
{
    return course().items[source];
}

// Filled for Wyb, Rwp and Fre, in file order; a repeated block number is kept as a second block.
const QList<Block> &blocks(Source source)
{
    return course().blocks[source];
}

}  // namespace demo::lernika
