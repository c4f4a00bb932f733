#include "common/platform/bitmaps.h"
#include "common/platform/codepage.h"
#include "common/platform/display.h"
#include "common/platform/filelock.h"
#include "common/platform/messages.h"
#include "common/platform/ondemand.h"
#include "common/platform/paths.h"
#include "common/platform/safefile.h"
#include "common/platform/scale.h"
#include "common/platform/table.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"
#include "common/platform/wait.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"
#include "tests/support/window_input.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPushButton>
#include <QStringDecoder>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <thread>

using namespace platform;

TEST(Paths, MatchesEveryComponentWithoutRegardToCase)
{
    TempInstall install;
    install.writeBytes("Gfx/Tla/Dial_Tlo.bmp", "x");
    const QString root = install.path();
    struct Case {
        const char16_t *relative;
        QString expected;
    };
    const Case cases[] = {
        {u"gfx\\tla\\dial_tlo.bmp", root + "Gfx/Tla/Dial_Tlo.bmp"},
        {u"GFX\\TLA\\DIAL_TLO.BMP", root + "Gfx/Tla/Dial_Tlo.bmp"},
        {u"Gfx/tla/dial_tlo.bmp", root + "Gfx/Tla/Dial_Tlo.bmp"},
        {u"gfx\\\\tla\\", root + "Gfx/Tla/"},
        // ".." that stays inside is followed on the names as written.
        {u"cw\\..\\Gfx\\.\\tla\\DIAL_tlo.bmp", root + "Gfx/Tla/Dial_Tlo.bmp"},
        {u"Gfx/Tla/../../usr.t", root + "usr.t"},
        // Names not there yet keep their spelling from the first missing component on.
        {u"gfx\\Nowy\\Plik.txt", root + "Gfx/Nowy/Plik.txt"},
        {u"usr.t", root + "usr.t"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(resolvePath(root, QString::fromUtf16(c.relative)), c.expected)
            << QString::fromUtf16(c.relative).toStdString();
    EXPECT_EQ(resolvePath(root.chopped(1), u"GFX"), root + "Gfx");
}

// Names from content that would lead out of the folder: each gives a path inside it that names
// what was asked, so a real file beside the folder is never reached.
TEST(Paths, ANameThatLeavesTheFolderStaysInsideItAndNamesWhatWasAsked)
{
    TempInstall install;
    install.writeBytes("cw/Dane/tekst.txt", "x");
    const QString root = install.path() + "cw/Dane/";
    // A file beside the folder, as a name with ".." would reach it.
    const QString beside = install.path() + "cw/sekret.txt";
    install.writeBytes("cw/sekret.txt", "tajne");
    const QString absolute = QString(beside).replace('/', '\\');
    const QString names[] = {
        "..\\sekret.txt",
        "../sekret.txt",
        "..",
        "tekst.txt\\..\\..\\sekret.txt",
        "..\\/sekret.txt",
        "./../sekret.txt",
        beside,
        absolute,
        "\\\\server\\share\\sekret.txt",
        "C:\\sekret.txt",
        "c:sekret.txt",
        "C:/Windows/win.ini",
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(insideComponents(name), std::nullopt);
        const QString path = resolvePath(root, name);
        EXPECT_TRUE(path.startsWith(root));
        EXPECT_FALSE(path.sliced(root.size()).contains('/'));
        // ".." alone gets a backslash, so that it does not name the folder above.
        EXPECT_TRUE(
            path.endsWith(name == ".." ? QString("..\\") : QString(name).replace('/', '\\')));
        QFile file(path);
        EXPECT_FALSE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(readTextLines(path), std::nullopt);
    }
    // "%2e%2e" is a name of its own outside URLs, and so are dots beyond two.
    EXPECT_EQ(resolvePath(root, u"%2e%2e\\sekret.txt"), root + "%2e%2e/sekret.txt");
    EXPECT_EQ(resolvePath(root, u"...\\sekret.txt"), root + ".../sekret.txt");
}

// The folder links a learner's folder holds to the installed course lead wherever the launcher
// made them: names are judged as written.
TEST(Paths, LinksOfTheFolderToTheInstalledCourseAreFollowed)
{
    TempInstall installed;
    installed.writeBytes("Course/cw/Dane/Tekst.txt", "tekst");
    TempInstall learner;
    ASSERT_TRUE(QFile::link(installed.path() + "Course/cw", learner.path() + "cw"));
    const QString path = resolvePath(learner.path(), u"CW\\dane\\tekst.txt");
    EXPECT_EQ(path, learner.path() + "cw/Dane/Tekst.txt");
    EXPECT_EQ(readTextLines(path), QStringList{"tekst"});
    EXPECT_EQ(resolvePath(learner.path(), u"cw\\Dane\\..\\..\\cw\\dane\\tekst.txt"), path);
}

// An editor's UTF-8 byte order mark is no text of a file, whichever reader reads it.
TEST(TextFiles, EveryReaderLeavesOutAByteOrderMark)
{
    TempInstall install;
    install.writeBytes("z.txt", "\xEF\xBB\xBF"
                                "1=Ala\r\n2=Ola\r\n");
    install.writeBytes("bez.txt", "\xEF\xBB"
                                  "1=Ala\r\n");  // not a whole mark: kept
    install.writeBytes("krotki.txt", "a\n\xEF\xBB\xBF"
                                     "b\n");  // a mark past the start: kept
    const QString z = install.path() + "z.txt";
    const QList<QByteArray> lines = {"1=Ala", "2=Ola"};
    EXPECT_EQ(readTextLines(z), QStringList({"1=Ala", "2=Ola"}));
    EXPECT_EQ(readByteLines(z), lines);
    const std::optional<ByteFile> file = readByteFile(z);
    ASSERT_TRUE(file);
    QList<QByteArray> fileLines;
    for (const QByteArrayView line : file->lines)
        fileLines.append(line.toByteArray());
    EXPECT_EQ(fileLines, lines);
    const auto eachLine = [](const QString &path, qsizetype piece) {
        QList<QByteArray> got;
        forEachByteLine(
            path, [&got](QByteArrayView line) { return got.append(line.toByteArray()), true; },
            piece);
        return got;
    };
    for (const qsizetype piece : {1, 2, 3, 4, 64 * 1024}) {
        SCOPED_TRACE(piece);
        EXPECT_EQ(eachLine(z, piece), lines);
        EXPECT_EQ(eachLine(install.path() + "bez.txt", piece), QList<QByteArray>({"\xEF\xBB"
                                                                                  "1=Ala"}));
        EXPECT_EQ(eachLine(install.path() + "krotki.txt", piece),
                  QList<QByteArray>({"a", "\xEF\xBB\xBF"
                                          "b"}));
    }
    EXPECT_EQ(readByteLines(install.path() + "bez.txt"), QList<QByteArray>({"\xEF\xBB"
                                                                            "1=Ala"}));
}

TEST(CodePages, PolishRussianAndWesternTextSurviveARoundTrip)
{
    const QString polish = QStringLiteral("Zażółć gęślą jaźń ĄĘŚŁŻŹĆŃÓ");
    EXPECT_EQ(encode(polish).size(), polish.size());  // one byte a letter
    EXPECT_EQ(decode(encode(polish)), polish);
    // Fixed bytes pin the actual Windows-1250 values; a round trip alone would also pass if both
    // directions shared the same wrong table.
    EXPECT_EQ(encode(u"ąśł"), QByteArray("\xb9\x9c\xb3"));
    const QString russian = QStringLiteral("Съешь же ещё этих булок");
    EXPECT_EQ(decode(encode(russian, CodePage::Windows1251), CodePage::Windows1251), russian);
    const QString french = QStringLiteral("déjà vu, Straße, niño");
    EXPECT_EQ(decode(encode(french, CodePage::Windows1252), CodePage::Windows1252), french);
    // A character that the code page cannot hold does not pass through silently as another.
    EXPECT_NE(decode(encode(u"ж")), QStringLiteral("ж"));
    // Each character outside the code page becomes one question mark, so two characters give two
    // bytes and the length still matches.
    EXPECT_EQ(encode(u"ж中"), QByteArray("??"));
}

// Every byte of every code page reads as the system's converter reads it, and back.
TEST(CodePages, EveryByteAsTheSystemsConverterGivesIt)
{
    const std::pair<CodePage, const char *> pages[] = {{CodePage::Windows1250, "windows-1250"},
                                                       {CodePage::Windows1251, "windows-1251"},
                                                       {CodePage::Windows1252, "windows-1252"}};
    QByteArray every(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        every[b] = char(b);
    for (auto [page, name] : pages) {
        SCOPED_TRACE(name);
        QStringDecoder system(name);
        const QString text = system.decode(every);
        EXPECT_EQ(decode(every, page), text);
        // Getting all 256 bytes back requires each byte to decode to a character of its own,
        // including the bytes to which the code page assigns no letter.
        EXPECT_EQ(encode(text, page), every);
    }
}

// The no-break space U+00A0 counts as text and stays, unlike in QString::trimmed, which would
// remove it. Text made only of blanks becomes empty.
TEST(Text, TrimRemovesBlanksAndControlCharactersOnly)
{
    EXPECT_EQ(trimmed(u" \t\x01 abc d \r\n"), QStringLiteral("abc d"));
    EXPECT_EQ(trimmed(u"\u00a0abc\u00a0"), QStringLiteral("\u00a0abc\u00a0"));
    EXPECT_EQ(trimmed(u"   "), QString());
    EXPECT_EQ(trimmed(u""), QString());
}

// Blanks around the number are allowed, blanks inside it are not. Both ends of the int range are
// accepted, while 2147483648, one past the upper end, gives no value instead of wrapping round.
// The hexadecimal form "$10" is refused as well.
TEST(Text, ToIntAcceptsDecimalIntegersOnly)
{
    struct Case {
        const char16_t *text;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {u"12", 12},
        {u" 7 ", 7},
        {u"-3", -3},
        {u"+4", 4},
        {u"007", 7},
        {u"2147483647", 2147483647},
        {u"-2147483648", INT_MIN},
        {u"", std::nullopt},
        {u"  ", std::nullopt},
        {u"1a", std::nullopt},
        {u"1.5", std::nullopt},
        {u"$10", std::nullopt},
        {u"2147483648", std::nullopt},
        {u"-", std::nullopt},
        {u"1 2", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toInt(c.text), c.expected) << QString::fromUtf16(c.text).toStdString();
}

// Only exact ties go to the even side: 2.5 gives 2 and 3.5 gives 4, but 2.5001 is no tie and gives
// 3. Hence 62.5 becomes 62 while 87.5 becomes 88. Negative ties mirror the positive ones.
TEST(Text, HalvesRoundToTheEvenNeighbour)
{
    const std::pair<double, int> cases[] = {{0.5, 0},    {1.5, 2},      {2.5, 2},   {3.5, 4},
                                            {2.4999, 2}, {2.5001, 3},   {-0.5, 0},  {-1.5, -2},
                                            {-2.5, -2},  {66.6667, 67}, {87.5, 88}, {62.5, 62}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(roundHalfEven(value), expected) << value;
}

// Before day 0 the whole part counts backwards but the fraction still runs forwards from midnight.
// 06:00 on 1899-12-29 is day -1 with a quarter of a day, written -1.25 and not -0.75. Plain
// addition of days and time would get these dates wrong.
TEST(Text, DatesAreDaysSince18991230WithTheTimeAsFraction)
{
    struct Case {
        QDateTime dateTime;
        double days;
    };
    const Case cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), 2.0},
        {QDateTime(QDate(2000, 1, 1), QTime(12, 0)), 36526.5},
        {QDateTime(QDate(2026, 12, 15), QTime(18, 0)), 46371.75},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(toDayNumber(c.dateTime), c.days) << c.days;
        EXPECT_EQ(fromDayNumber(c.days), c.dateTime) << c.days;
    }
    // 1e-12 of a day is less than a microsecond, so the time rounds up to a full 24 hours and has
    // to carry into the next day as midnight.
    EXPECT_EQ(fromDayNumber(1.0 - 1e-12), QDateTime(QDate(1899, 12, 31), QTime(0, 0)));
    // The first and the last day accepted, years 1 and 9999. The damaged values below include the
    // whole numbers just outside them, -693594 and 2958466, and 9.3e18, which is beyond a 64-bit
    // integer.
    EXPECT_EQ(fromDayNumber(-693593.0), QDateTime(QDate(1, 1, 1), QTime(0, 0)));
    EXPECT_EQ(fromDayNumber(2958465.5), QDateTime(QDate(9999, 12, 31), QTime(12, 0)));
    // A damaged date field is no date, whatever its bits say.
    for (const double damaged : {std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(), 1e300, -1e300,
                                 2958466.0, -693594.0, 9.3e18}) {
        EXPECT_FALSE(fromDayNumber(damaged).isValid()) << damaged;
        // An invalid date is shown as empty text, so a damaged field can be displayed without a
        // check of its own.
        EXPECT_EQ(formatDate(fromDayNumber(damaged).date()), QString()) << damaged;
    }
    EXPECT_EQ(formatDate(QDate(2026, 3, 7)), QStringLiteral("2026-03-07"));
}

// A line end closes a line and does not open another: "a\r\nb\r\n" has two lines, "\r\n" has one
// empty line and an empty text has none. Only CR followed by LF is a pair, so "a\n\rb" holds two
// line ends with an empty line between them.
TEST(TextFiles, LinesEndAtCrLfLfOrCr)
{
    const std::pair<const char16_t *, QStringList> cases[] = {
        {u"", {}},
        {u"a", {"a"}},
        {u"a\r\nb\r\n", {"a", "b"}},
        {u"a\nb", {"a", "b"}},
        {u"a\rb\r\rc", {"a", "b", "", "c"}},
        {u"\r\n", {""}},
        {u"\n\n", {"", ""}},
        {u"a\n\rb", {"a", "", "b"}},
        {u"\ra\r", {"", "a"}},
        {u"a\r\n\r\nb\rc\nd", {"a", "", "b", "c", "d"}},
    };
    for (const auto &[text, lines] : cases) {
        const QString name = QString::fromUtf16(text);
        EXPECT_EQ(splitLines(text), lines) << name.toStdString();
        // The views into the text and into its undecoded bytes end at the same places.
        QStringList views;
        for (const QStringView line : splitLineViews(name))
            views.append(line.toString());
        EXPECT_EQ(views, lines) << name.toStdString();
        // The cases are plain ASCII, so the bytes correspond one to one to the characters and the
        // same expected lines apply.
        const QByteArray bytes = name.toLatin1();
        QStringList byteLines;
        for (const QByteArrayView line : splitByteLines(bytes))
            byteLines.append(QString::fromLatin1(line));
        EXPECT_EQ(byteLines, lines) << name.toStdString();
        // Read a piece at a time, whatever the size of the pieces: a CR LF split between two
        // pieces is one line end, and a line longer than a piece stays whole.
        TempInstall install;
        install.writeBytes("a.txt", bytes);
        // Small pieces put the boundary at awkward places. With pieces of 2, "a\r\nb\r\n" arrives
        // as "a\r", "\nb", "\r\n", so the reader must remember the CR to avoid an extra empty
        // line. The largest size takes each of these files in one piece.
        for (const qsizetype piece : {1, 2, 3, 5, 64 * 1024}) {
            QStringList read;
            EXPECT_TRUE(forEachByteLine(
                install.path() + "a.txt",
                [&](QByteArrayView line) {
                    read.append(QString::fromLatin1(line));
                    return true;
                },
                piece));
            EXPECT_EQ(read, lines) << name.toStdString() << " in pieces of " << piece;
        }
    }
}

// Being stopped by the callback is not a failure: the reader still returns true. False is kept for
// a file that cannot be read, and then the callback is not called at all.
TEST(TextFiles, ALineReaderStopsWhenAskedAndSaysWhenThereIsNoFile)
{
    TempInstall install;
    install.writeBytes("a.txt", "one\r\ntwo\r\nthree");
    QStringList read;
    EXPECT_TRUE(forEachByteLine(install.path() + "a.txt", [&](QByteArrayView line) {
        read.append(QString::fromLatin1(line));
        // False after the second line ends the reading, so "three" is never handed over.
        return read.size() < 2;
    }));
    EXPECT_EQ(read, QStringList({"one", "two"}));
    EXPECT_FALSE(forEachByteLine(install.path() + "missing.txt", [](QByteArrayView) {
        ADD_FAILURE() << "a line of a missing file";
        return true;
    }));
}

TEST(TextFiles, WrittenLinesReadBackInTheCodePage)
{
    TempInstall install;
    const QStringList lines{"[program]", "Zażółć=gęślą=", ""};
    ASSERT_TRUE(writeTextLines(install.path() + "a.txt", lines));
    // Each line gets its own CR LF, the empty last one too. That is why the file ends in two line
    // ends, and why reading it gives back three lines and not two.
    EXPECT_EQ(install.readBytes("a.txt"),
              QByteArray("[program]\r\nZa\xbf\xf3\xb3\xe6=g\xea\x9cl\xb9=\r\n\r\n"));
    EXPECT_EQ(readTextLines(install.path() + "a.txt"), lines);
    // A missing file gives no value, which keeps it apart from an empty file.
    EXPECT_FALSE(readTextLines(install.path() + "missing.txt").has_value());
}

TEST(SafeWrite, ReplacesTheFileAndLeavesNothingElse)
{
    TempInstall install;
    // The old contents are longer than the new, so bytes left over from an overwrite in place
    // would show in the comparison.
    install.writeBytes("orl.ini", "old contents that are longer");
    QString error;
    ASSERT_TRUE(writeFileAtomically(install.path() + "orl.ini", "new", &error))
        << error.toStdString();
    EXPECT_EQ(install.readBytes("orl.ini"), QByteArray("new"));
    // Hidden files are listed too, so that a forgotten temporary shows up whatever its name begins
    // with.
    EXPECT_EQ(QDir(install.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"orl.ini"});
}

// The file's own name is compared without regard to case, while the ending is strict: a dot and
// exactly six ASCII letters or digits. Five or seven characters, another separator, a "-" or a
// letter such as "Ą" make it some other file, as does a different name in front.
TEST(SafeWrite, ATemporaryIsTheFilesNameADotAndSixLettersOrDigits)
{
    const struct {
        const char *temporary;
        bool ofStatT;
    } cases[] = {
        {"stat.t.Ab3xZ9", true},   {"STAT.T.abcdef", true},  {"stat.t.Ab3xZ", false},
        {"stat.t.Ab3xZ90", false}, {"stat.t_Ab3xZ9", false}, {"stat.t.Ab-xZ9", false},
        {"stat.t.Ąb3xZ9", false},  {"stat.t", false},        {".abcdef", false},
        {"usr.t.Ab3xZ9", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isSafeWriteTemporaryOf(QString::fromUtf8(c.temporary), "stat.t"), c.ofStatT)
            << c.temporary;
}

TEST(SafeWrite, AFailedWriteIsReportedAndTheOldFileStays)
{
    TempInstall install;
    install.writeBytes("sub/orl.ini", "old");
    QString error;
    // The missing folder is not created on the way; the write fails and fills in the error text.
    EXPECT_FALSE(writeFileAtomically(install.path() + "missing/orl.ini", "new", &error));
    EXPECT_FALSE(error.isEmpty());
    // A folder standing where the file should be cannot be replaced by the file.
    error.clear();
    EXPECT_FALSE(writeFileAtomically(install.path() + "sub", "new", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(install.readBytes("sub/orl.ini"), QByteArray("old"));
}

// Valid indexes run from 1 to the capacity. A full table turns an append down by returning false
// and keeps its count and records as they were.
TEST(FixedTable, IsOneBasedAndRefusesPastItsCapacity)
{
    FixedTable<QString, 3> table;
    EXPECT_EQ(table.count(), 0);
    EXPECT_TRUE(table.append("a"));
    EXPECT_TRUE(table.append("b"));
    EXPECT_TRUE(table.append("c"));
    EXPECT_FALSE(table.append("d"));
    EXPECT_EQ(table.count(), 3);
    EXPECT_EQ(table[1], "a");
    EXPECT_EQ(table[3], "c");
    QStringList seen;
    for (const QString &s : table)
        seen.append(s);
    EXPECT_EQ(seen, (QStringList{"a", "b", "c"}));
    table.clear();
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table[1], QString());  // no stale record survives emptying
}

TEST(FixedTableDeathTest, IndexOutsideTheTableStopsTheProgram)
{
    // In this style GoogleTest starts the test program anew for the dying statement instead of
    // only forking, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FixedTable<int, 3> table;
    // The assignment runs in the child process, so the table here stays untouched. The pattern is
    // looked for in what the child writes to stderr.
    EXPECT_DEATH(table[0] = 1, "outside 1..3");
    EXPECT_DEATH(table[4] = 1, "outside 1..3");
}

TEST(FixedTable, BuildsARecordWhenFirstReachedAndNeverMovesIt)
{
    FixedTable<QString, 1000> table;
    // Reading through a const reference selects the const access, so record 700 is looked at
    // before any writing access has reached it.
    const FixedTable<QString, 1000> &read = table;
    EXPECT_EQ(read[700], QString());  // never reached: an empty record
    table[3] = "prepared";            // a record past the count, before it is counted
    ASSERT_TRUE(table.append("a"));
    const QString *first = &table[1];
    // With "a" already in, the 999 appends fill the table exactly to its capacity. The third
    // record goes over the one prepared above, which is why read[3] is "3" afterwards.
    for (int i = 2; i <= 1000; ++i)
        ASSERT_TRUE(table.append(QString::number(i)));
    EXPECT_EQ(&table[1], first);  // appending never moved the first record
    EXPECT_EQ(*first, "a");
    EXPECT_EQ(read[3], "3");
    EXPECT_EQ(read[1000], "1000");
    // The copy owns its records: emptying the original leaves all 1000 of them in place.
    FixedTable<QString, 1000> copy = table;
    table.clear();
    EXPECT_EQ(read[1000], QString());
    EXPECT_EQ(copy.count(), 1000);
    EXPECT_EQ(copy[1000], "1000");
    // A swap hands the records over with their room: a reference follows its record.
    FixedTable<QString, 1000> other;
    ASSERT_TRUE(other.append("b"));
    const QString *last = &copy[1000];
    copy.swap(other);
    EXPECT_EQ(copy.count(), 1);
    EXPECT_EQ(copy[1], "b");
    EXPECT_EQ(other.count(), 1000);
    // The address is compared, not just the text: the record itself changed tables and was not
    // copied into a new place.
    EXPECT_EQ(&other[1000], last);
    ASSERT_TRUE(copy.append("c"));
    EXPECT_EQ(copy[2], "c");
}

// prepare() only stores the maker, the first get() runs it, and made() looks without making
// anything. The counter shows that later accesses through get(), the arrow or the pointer
// conversion reuse the same object.
TEST(OnDemand, MakesItsObjectOnceWhenFirstReached)
{
    int made = 0;
    OnDemand<QString> screen;
    EXPECT_EQ(screen.get(), nullptr);  // nothing said yet about how to make it
    screen.prepare([&made] {
        ++made;
        return new QString("screen");
    });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(screen.made(), nullptr);
    EXPECT_EQ(*screen.get(), "screen");
    EXPECT_EQ(screen->size(), 6);
    const QString *pointer = screen;
    EXPECT_EQ(pointer, screen.made());
    EXPECT_EQ(made, 1);
    // release() hands the object over to the caller, who has to delete it.
    delete screen.release();
    EXPECT_EQ(screen.get(), nullptr);  // released: not made again
    EXPECT_EQ(made, 1);

    OnDemand<QString> eager;
    // With true as second argument the object is made at once. This maker leaves the counter
    // alone, so it is made() that shows the object is there.
    eager.prepare([&made] { return new QString("now"); }, true);
    EXPECT_EQ(made, 1);
    ASSERT_NE(eager.made(), nullptr);
    delete eager.release();
}

TEST(OnDemandDeathTest, AScreenReachedWhileItIsMadeStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Static, so that the lambda can name it without a capture; the maker asks for the very object
    // it is making.
    static OnDemand<QString> looping;
    looping.prepare([] { return new QString(*looping.get()); });
    EXPECT_DEATH(looping.get(), "while it is being made");
}

// The script holds a single answer, which the first message uses up. The messages are recorded in
// the order they were given.
TEST(Messages, GoThroughTheReplaceableHandler)
{
    ScriptedMessages script({Answer::No});
    EXPECT_EQ(Komunikat("Czy zakończyć?", Buttons::YesNo, Icon::Question), Answer::No);
    EXPECT_EQ(Komunikat("Gotowe."), Answer::Ok);  // script used up: the first button
    ASSERT_EQ(script.messages().size(), 2);
    EXPECT_EQ(script.messages()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(script.texts(), (QStringList{"Czy zakończyć?", "Gotowe."}));
}

// A DeferredMessages object collects what its own thread says and answers at once, so a worker
// never waits for a box. The collections nest: "wewnątrz" goes to the inner one alone and is
// therefore missing from the two messages kept by the outer one.
TEST(Messages, AThreadKeepsItsMessagesForTheMainThreadInTheirOrder)
{
    ScriptedMessages script;
    QList<Message> kept;
    std::thread([&] {
        DeferredMessages deferred;
        EXPECT_EQ(Komunikat("Brak plikow programu!"), Answer::Ok);
        {
            // An inner collection takes what is given while it lives; the outer one goes on.
            DeferredMessages inner;
            Komunikat("wewnątrz");
            EXPECT_EQ(inner.take().size(), 1);
        }
        Komunikat(Message{"Nie znaleziono pliku x", Buttons::Ok, Icon::Error, {}});
        // Written on the worker and read only after join(), so the list needs no lock.
        kept = deferred.take();
    }).join();
    EXPECT_TRUE(script.messages().isEmpty());
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].text, "Brak plikow programu!");
    EXPECT_EQ(kept[1].icon, Icon::Error);
    // The thread's collection did not take the main thread's messages.
    Komunikat("Gotowe.");
    EXPECT_EQ(script.texts(), QStringList{"Gotowe."});
}

namespace {

// The bytes of a 24-bit Windows bitmap as Qt writes it, rows bottom-up.
QByteArray bmpBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // RGB32 has no alpha channel, so Qt stores it with 24 bits a pixel.
    EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP"));
    return bytes;
}

QImage readByQt(const QString &path)
{
    QImageReader reader(path);
    // The format is taken from the content, so the extension has no say in how a damaged or
    // unusual file is read.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

}  // namespace

// Plain 24-bit bitmaps are read in one pass; every bitmap, plain or not, damaged or whole, reads
// as Qt's own reader reads it.
TEST(Bitmaps, ReadAsQtsReaderReadsThem)
{
    TempInstall install;
    // Seven pixels take 21 bytes, padded to 24 a row, so the reader has to skip padding. The
    // colours vary with x and y, which makes swapped channels or rows visible.
    QImage picture(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(40 * x, 50 * y, (x * 31 + y * 17) % 256));
    // The two resolutions differ, so mixing up the axes would show.
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(2835);

    QByteArray topDown = bmpBytes(picture);
    {
        // The same picture stored from the top down: a negative height and the rows reversed.
        const qsizetype stride = (7 * 3 + 3) & ~3, offset = 54;
        const qint32 height = -5;
        // The height stands at byte 22: 14 bytes of file header, then 4 each for the header size
        // and the width.
        std::memcpy(topDown.data() + 22, &height, 4);
        // A copy of the rows is taken first, because the loop overwrites them: row 0 receives the
        // stored row 4, which starts at 4 * 24 = 96.
        QByteArray rows = topDown.mid(offset);
        for (int r = 0; r < 5; ++r)
            topDown.replace(offset + r * stride, stride, rows.mid((4 - r) * stride, stride));
    }
    QByteArray indexed;
    {
        QBuffer buffer(&indexed);
        buffer.open(QIODevice::WriteOnly);
        picture.convertToFormat(QImage::Format_Indexed8).save(&buffer, "BMP");
    }
    // Going down to a palette may change colours, so the expected picture is made from the
    // converted image and not from the original.
    const QImage few = picture.convertToFormat(QImage::Format_Indexed8);
    const struct {
        const char *name;
        QByteArray bytes;
        QImage expected;  // as RGB32; null: not read
    } cases[] = {
        {"odd width", bmpBytes(picture), picture},
        {"width 1", bmpBytes(picture.copy(0, 0, 1, 5)), picture.copy(0, 0, 1, 5)},
        {"width 4, no padding", bmpBytes(picture.copy(0, 0, 4, 5)), picture.copy(0, 0, 4, 5)},
        {"top down", topDown, picture},
        {"256 colours", indexed, few.convertToFormat(QImage::Format_RGB32)},
        {"header only", bmpBytes(picture).left(54), {}},
        {"not a bitmap", QByteArray("BM nothing here"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        install.writeBytes("p.bmp", c.bytes);
        const QImage ours = loadBitmap(install.path() + "p.bmp");
        const QImage qts = readByQt(install.path() + "p.bmp");
        // Qt's result is the measure here; format and resolution are compared separately, since
        // the comparison of images does not report on the resolution.
        EXPECT_EQ(ours, qts);
        EXPECT_EQ(ours.format(), qts.format());
        EXPECT_EQ(ours.dotsPerMeterX(), qts.dotsPerMeterX());
        EXPECT_EQ(ours.dotsPerMeterY(), qts.dotsPerMeterY());
        EXPECT_EQ(ours.isNull(), c.expected.isNull());
        if (!c.expected.isNull()) {
            EXPECT_EQ(ours.convertToFormat(QImage::Format_RGB32), c.expected);
        }
    }
    // Rows cut short: Qt's reader gives the picture, with whatever its memory held where the
    // rows are missing; so do we, and the rows that are there are read.
    install.writeBytes("p.bmp", bmpBytes(picture).chopped(30));
    const QImage cut = loadBitmap(install.path() + "p.bmp");
    ASSERT_EQ(cut.size(), picture.size());
    // The rows are stored bottom-up, so the 30 missing bytes are the whole top row (24) and 6
    // bytes of the next. Rows 2 to 4 are complete and can be compared.
    EXPECT_EQ(cut.copy(0, 2, 7, 3), picture.copy(0, 2, 7, 3));
    EXPECT_TRUE(loadBitmap(install.path() + "brak.bmp").isNull());
}

TEST(Bitmaps, TheTransparentColourLeavesNoPixelOpaque)
{
    const struct {
        const char *name;
        QImage::Format format;
    } cases[] = {{"opaque", QImage::Format_RGB32}, {"with alpha", QImage::Format_ARGB32}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture(3, 2, c.format);
        // All pixels but the one at (1, 0) get the colour that is to vanish.
        picture.fill(qRgb(255, 0, 255));
        picture.setPixel(1, 0, qRgba(10, 20, 30, 255));
        const QImage shown = withTransparentColor(picture);
        EXPECT_EQ(shown.format(), QImage::Format_ARGB32_Premultiplied);
        // In the premultiplied format a fully transparent pixel has its colour channels at zero
        // too, hence the whole value is 0. The opaque pixel keeps its channels unchanged.
        EXPECT_EQ(shown.pixel(0, 0), 0u);
        EXPECT_EQ(shown.pixel(2, 1), 0u);
        EXPECT_EQ(shown.pixel(1, 0), qRgba(10, 20, 30, 255));
    }
}

// Width and height must each reach their limit, so 1024x500 fails on its height alone, and 799 and
// 599 miss by one pixel. The dpi does not enter into the size check.
TEST(Display, NeedsAtLeast800x600AndPrefers96Dpi)
{
    struct Case {
        QSize size;
        int dpi;
        bool largeEnough;
        bool standardDpi;
    };
    const Case cases[] = {
        {{800, 600}, 96, true, true},     {{1920, 1080}, 96, true, true},
        {{1024, 500}, 96, false, true},   {{799, 600}, 96, false, true},
        {{800, 599}, 96, false, true},    {{1280, 1024}, 120, true, false},
        {{1280, 1024}, 144, true, false},
    };
    for (const Case &c : cases) {
        const DisplayMetrics display{c.size, c.dpi};
        EXPECT_EQ(isLargeEnough(display), c.largeEnough)
            << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(hasStandardDpi(display), c.standardDpi) << c.dpi;
    }
}

// The scale each choice gives on a display, and where the keys lead from it: fit is the largest
// scale at which 800x600 fits, a fixed size the display cannot hold is shown as fit, choices of
// the same scale count once.
TEST(Scale, EachChoiceGivesAScaleTheDisplayHoldsAndTheKeysStepThroughThem)
{
    using S = ScreenScale;
    struct Case {
        QSize display;
        double fit, at150, at200;
        S largerFrom100, smallerFromFit;
    };
    const Case cases[] = {
        {{800, 600}, 1.0, 1.0, 1.0, S::Percent100, S::Fit},
        {{1024, 500}, 1.0, 1.0, 1.0, S::Percent100, S::Fit},  // refused at start, at scale 1
        {{1024, 768}, 1.28, 1.28, 1.28, S::Fit, S::Percent100},
        {{1366, 768}, 1.28, 1.28, 1.28, S::Fit, S::Percent100},
        {{1920, 1080}, 1.8, 1.5, 1.8, S::Percent150, S::Percent150},
        {{2560, 1440}, 2.4, 1.5, 2.0, S::Percent150, S::Percent200},
        {{3840, 2160}, 3.6, 1.5, 2.0, S::Percent150, S::Percent200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1x%2").arg(c.display.width()).arg(c.display.height()).toStdString());
        EXPECT_DOUBLE_EQ(fitScale(c.display), c.fit);
        EXPECT_DOUBLE_EQ(scaleOf(S::Fit, c.display), c.fit);
        EXPECT_DOUBLE_EQ(scaleOf(S::Percent100, c.display), 1.0);
        EXPECT_DOUBLE_EQ(scaleOf(S::Percent150, c.display), c.at150);
        EXPECT_DOUBLE_EQ(scaleOf(S::Percent200, c.display), c.at200);
        EXPECT_EQ(largerScale(S::Percent100, c.display), c.largerFrom100);
        EXPECT_EQ(smallerScale(S::Fit, c.display), c.smallerFromFit);
        // Nothing beyond the fit, nothing below 100 %.
        EXPECT_EQ(largerScale(S::Fit, c.display), S::Fit);
        EXPECT_EQ(smallerScale(S::Percent100, c.display), S::Percent100);
    }
    const QSize wide(2560, 1440);
    EXPECT_EQ(largerScale(S::Percent150, wide), S::Percent200);
    EXPECT_EQ(largerScale(S::Percent200, wide), S::Fit);
    EXPECT_EQ(scaleKey(Qt::Key_F11, {}, S::Fit, wide), S::Percent100);
    EXPECT_EQ(scaleKey(Qt::Key_F11, {}, S::Percent150, wide), S::Fit);
    EXPECT_EQ(scaleKey(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, S::Percent100, wide),
              S::Percent150);
    EXPECT_EQ(scaleKey(Qt::Key_Equal, Qt::ControlModifier, S::Percent150, wide), S::Percent200);
    EXPECT_EQ(scaleKey(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, S::Fit, wide),
              S::Percent200);
    EXPECT_EQ(scaleKey(Qt::Key_Minus, {}, S::Fit, wide), std::nullopt);  // typing a minus
    EXPECT_EQ(scaleKey(Qt::Key_A, Qt::ControlModifier, S::Fit, wide), std::nullopt);
}

// ekran.txt: the choice read back as written, the other settings' lines kept, a damaged line
// reported with its number and skipped, a missing file the default.
TEST(Scale, TheSettingFileKeepsTheChoiceAndWhatElseItHolds)
{
    TempInstall install;
    EXPECT_EQ(readScaleSetting(install.path()).scale, ScreenScale::Fit);
    EXPECT_TRUE(readScaleSetting(install.path()).problems.isEmpty());

    install.writeLines("ekran.txt", {"kolor=ciemny", "skala=150", "", "skala 200", "skala=300"});
    ScaleSetting read = readScaleSetting(install.path());
    EXPECT_EQ(read.scale, ScreenScale::Percent150);
    EXPECT_EQ(read.otherLines, QStringList{"kolor=ciemny"});
    EXPECT_EQ(read.problems,
              (QStringList{"ekran.txt:4: nieznane ustawienie \u201eskala 200\u201d, pominięte",
                           "ekran.txt:5: nieznane ustawienie \u201eskala=300\u201d, pominięte"}));

    QString error;
    ASSERT_TRUE(writeScaleSetting(install.path(), ScreenScale::Percent200, &error))
        << error.toStdString();
    EXPECT_EQ(install.readBytes("ekran.txt"), QByteArray("skala=200\r\nkolor=ciemny\r\n"));
    EXPECT_EQ(readScaleSetting(install.path()).scale, ScreenScale::Percent200);
    ASSERT_TRUE(writeScaleSetting(install.path(), ScreenScale::Fit));
    EXPECT_EQ(install.readBytes("ekran.txt"), QByteArray("skala=fit\r\nkolor=ciemny\r\n"));
    EXPECT_FALSE(QFileInfo::exists(install.path() + "ekran.txt.lock"));
}

// Above scale 1 a picture comes from its double-size copy when there is one of exactly twice its
// size, whatever the letter case of its name: twice the pixels, the same size on the screens.
TEST(Bitmaps, TheDoubleSizeCopyIsReadAboveScale1)
{
    EXPECT_EQ(doubleSizeName("Gfx/tla/Tlo.bmp"), "Gfx/tla/Tlo@2x.bmp");
    EXPECT_EQ(doubleSizeName("a.b/plik"), "a.b/plik@2x");
    EXPECT_EQ(doubleSizeName("x.tar.bmp"), "x.tar@2x.bmp");

    TempInstall install;
    QImage small(4, 3, QImage::Format_RGB32), large(8, 6, QImage::Format_RGB32),
        wrong(9, 6, QImage::Format_RGB32);
    small.fill(Qt::red);
    large.fill(Qt::green);
    wrong.fill(Qt::blue);
    install.writeBytes("a.bmp", bmpBytes(small));
    install.writeBytes("A@2X.BMP", bmpBytes(large));
    install.writeBytes("b.bmp", bmpBytes(small));
    install.writeBytes("b@2x.bmp", bmpBytes(wrong));
    install.writeBytes("c.bmp", bmpBytes(small));

    const StartScale before = startScale();
    struct Case {
        const char *name;
        double scale;
        QColor colour;
        double ratio;
    };
    const Case cases[] = {
        {"a.bmp", 1.0, Qt::red, 1.0},   {"a.bmp", 1.5, Qt::green, 2.0},
        {"a.bmp", 2.0, Qt::green, 2.0}, {"b.bmp", 2.0, Qt::red, 1.0},
        {"c.bmp", 2.0, Qt::red, 1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 at %2").arg(c.name).arg(c.scale).toStdString());
        StartScale at;
        at.scale = c.scale;
        setStartScale(at);
        const QImage picture = loadBitmap(install.path() + c.name);
        EXPECT_EQ(picture.pixelColor(0, 0), c.colour);
        EXPECT_EQ(picture.devicePixelRatio(), c.ratio);
        EXPECT_EQ(logicalSize(picture), QSize(4, 3));
        // A part of the screens' coordinates is the same part of the picture.
        const QImage part = logicalCopy(picture, QRect(1, 1, 2, 2));
        EXPECT_EQ(logicalSize(part), QSize(2, 2));
        EXPECT_EQ(part.size(), QSize(2, 2) * c.ratio);
    }
    setStartScale(before);
}

// A shown window with a button counting its clicks and a close that is counted and refused.
class Window : public QWidget {
public:
    Window()
    {
        resize(200, 100);
        button = new QPushButton(QStringLiteral("OK"), this);
        button->setGeometry(10, 10, 80, 30);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        show();
        activateWindow();
        setFocus();
    }
    QPushButton *button;
    int clicks = 0;
    int keys = 0;
    int closes = 0;

protected:
    // The key is counted and not passed on to QWidget, so Escape has no other effect.
    void keyPressEvent(QKeyEvent *) override { ++keys; }
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        // Refusing keeps the window open for the rest of the test. It also means that visibility
        // alone cannot tell whether a close arrived; the counter does.
        event->ignore();
    }
};

TEST(Waits, DropUserInputWhileTimersRun)
{
    Window window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int ticks = 0;
    // What the learner does while the program waits arrives from a timer.
    QTimer::singleShot(20, [&] {
        ++ticks;
        QTest::mouseClick(window.button, Qt::LeftButton);
        QTest::keyClick(&window, Qt::Key_Escape);
        okno::zamknijJakSystem(&window);  // Alt+F4
    });
    waitMs(100);
    // Shows that the timer really fired during the wait; without it the zeros below would prove
    // nothing.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(window.clicks, 0);
    EXPECT_EQ(window.keys, 0);
    EXPECT_EQ(window.closes, 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(InputBlock::active());

    // After the wait everything reaches the window again.
    QTest::mouseClick(window.button, Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_Escape);
    okno::zamknijJakSystem(&window);
    // One of each and not two: what was done during the wait was dropped, not held back and
    // delivered later.
    EXPECT_EQ(window.clicks, 1);
    EXPECT_EQ(window.keys, 1);
    EXPECT_EQ(window.closes, 1);
}

TEST(Waits, NestAndLetAWindowCloseItself)
{
    Window window;
    {
        // The block lasts as long as this object, so the braces decide when input is let through
        // again.
        const InputBlock outer;
        waitMs(1);
        EXPECT_TRUE(InputBlock::active());  // the inner wait's end does not lift the outer block
        QTest::mouseClick(window.button, Qt::LeftButton);
        EXPECT_EQ(window.clicks, 0);
        QWidget dialog;
        dialog.show();
        EXPECT_TRUE(dialog.close());  // closing in code is no user input
    }
    EXPECT_FALSE(InputBlock::active());
    QTest::mouseClick(window.button, Qt::LeftButton);
    EXPECT_EQ(window.clicks, 1);
}
