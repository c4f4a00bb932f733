/*
 * Checks the loaders that turn the course's text files into the tables behind Tresc(), and the
 * small functions that pick fields and blocks out of such text. A Content test writes files into a
 * temporary installation, calls the loaders and then compares table entries, which are numbered
 * from 1, and the messages shown. Fields are closed by "=", and much of what is checked is what
 * happens when one is empty, not a number or never closed. The tables are shared and keep their
 * content between loads, so a test may rely only on those it has loaded itself.
 */
#include "course/core/tresc.h"

#include "course/core/konfiguracja.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <gtest/gtest.h>

namespace {

// An installation folder whose content files the test writes; configuration read from it.
class Content : public ::testing::Test {
protected:
    // The configuration has to be read before any loader runs, because it sets the program folder
    // to this test's installation.
    void SetUp() override
    {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
        WczytajKonfiguracje();
    }
    void write(const QString &name, const QStringList &lines) { install.writeLines(name, lines); }
    QString path(const QString &name) const { return install.path() + name; }

    // GoogleTest builds a new fixture for each test, so the folder and the message list start
    // empty every time.
    TempInstall install;
    ScriptedMessages messages;
};

// Pads the number to five digits, the length of ids such as MC001: with "%1=" the seventh line is
// "00007=".
QStringList numbered(const QString &pattern, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(pattern.arg(i, 5, 10, QChar(u'0')));
    return lines;
}

}  // namespace

TEST_F(Content, IdFilesKeepTheirFieldsAsTheGrammarSays)
{
    // The id is the first five characters and the payload starts after the blank. All four lines
    // become records, even the empty one and the one that is too short.
    write("cw/kurs.rmc", {"MC001 Where is=#the=park=", "", "MC002", "MC"});
    write("cw/kurs.rtf", {"TF001 Where is=#the=park="});
    write("cw/kurs.rdf", {"DF001 word=definicja=rest="});
    // The number is the second field of the payload: "apple=2=" gives 2. A word and an unclosed
    // field both give 0, so the table does not tell them apart.
    write("cw/kurs.rdd", {"DD001 apple=2=", "DD002 pear=x=", "DD003 plum="});
    // Here the number is the third field, and blanks around it do no harm: " 3 " gives 3. The
    // second line closes only two fields and gets 0.
    write("cw/kurs.bad", {"BA001 one=two= 3 =", "BA002 one=two="});
    write("cw/kurs.pod", {"PO001 q=a= c ="});
    WczytajKursRmc();
    WczytajKursRtf();
    WczytajKursRdf();
    WczytajKursRdd();
    WczytajKursBad();
    WczytajKursPod();
    const TresciKursu &t = Tresc();

    ASSERT_EQ(t.MCRozum.count(), 4);
    EXPECT_EQ(t.MCRozum[1].Id, "MC001");
    EXPECT_EQ(t.MCRozum[1].Tresc, "Where is=#the=park=");  // the whole payload, signs included
    EXPECT_EQ(t.MCRozum[2].Id, "");                        // an empty line is a record too
    EXPECT_EQ(t.MCRozum[3].Id, "MC002");
    EXPECT_EQ(t.MCRozum[3].Tresc, "");
    EXPECT_EQ(t.MCRozum[4].Id, "MC");           // a line shorter than an id
    EXPECT_EQ(t.TFRozum[1].Tresc, "Where is");  // only the first field
    EXPECT_EQ(t.DefRozum[1].Pole1, "word");
    EXPECT_EQ(t.DefRozum[1].Pole2, "definicja");
    EXPECT_EQ(t.DDRozum[1].Liczba, 2);
    EXPECT_EQ(t.DDRozum[2].Liczba, 0);  // not a number
    EXPECT_EQ(t.DDRozum[3].Liczba, 0);  // never closed
    EXPECT_EQ(t.Bady[1].Liczba, 3);
    EXPECT_EQ(t.Bady[2].Liczba, 0);
    EXPECT_EQ(t.PytOdp[1].Pole3, " c ");  // item fields are not trimmed
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(Content, LineFilesAreTrimmedAndStoredByFieldNumber)
{
    // A member's number is the place of its field in the line, counted from 1. In the first line
    // of slowka.txt "apple.wav" is the seventh field and lands in Pole7; fields 8 to 10 are not
    // checked.
    write("slowka.txt",
          {" s0001 = apple = jabłko =4=5=6= apple.wav =8=9=10=", "s0002=pear=gruszka=",
           // tabs are trimmed as blanks are, no-break spaces are kept
           "\ts0003\t=\u00a0śliwka\u00a0=",
           // a recording named after its word
           "s0004= pear =gruszka=4=5=6=pear="});
    write("cw/kurs.zd1", {"z1= r1.wav = A sentence. = Zdanie. ="});
    write("cw/kurs.zd2", {"z2=f2=f3=f4=f5=f6=f7="});
    write("cw/kurs.krz", {" k = 12 = hasło = opis ="});
    write("cw/kurs.dia", {"a=b= 3 =d=e=f= 7 ="});
    write("cw/kurs.roz", {"1=2=3=4= odp1 = odp2 = odp3 ="});
    // Five text fields are followed by six numbers, so the members change from Pole5 to Liczba6
    // while the numbering runs on.
    write("cw/kurs.pre", {"a=b=c=d=e=6=7=8=9=10=11="});
    write("cw/kurs.add", {" akapit = opis ="});
    WczytajSlowka();
    WczytajKursZd1();
    WczytajKursZd2();
    WczytajKursKrz();
    WczytajKursDia();
    WczytajKursRoz();
    WczytajKursPre();
    WczytajKursAdd();
    const TresciKursu &t = Tresc();

    ASSERT_EQ(t.Slowka.count(), 4);
    EXPECT_EQ(t.Slowka[1].Pole1, "s0001");
    EXPECT_EQ(t.Slowka[1].Pole2, "apple");
    EXPECT_EQ(t.Slowka[1].Pole3, "jabłko");
    EXPECT_EQ(t.Slowka[1].Pole7, "apple.wav");
    EXPECT_EQ(t.Slowka[2].Pole7, "");  // fewer than seven fields
    EXPECT_EQ(t.Slowka[3].Pole1, "s0003");
    EXPECT_EQ(t.Slowka[3].Pole2, u"\u00a0śliwka\u00a0");
    EXPECT_EQ(t.Slowka[4].Pole2, "pear");
    EXPECT_EQ(t.Slowka[4].Pole7, "pear");
    EXPECT_EQ(t.Zdania[1].Pole2, "r1.wav");
    EXPECT_EQ(t.Zdania[1].Pole3, "A sentence.");
    EXPECT_EQ(t.Zdania[1].Pole4, "Zdanie.");
    // Comparing all seven fields as one list also shows any two that were swapped.
    const _ZdaniaNowe &z = t.ZdaniaNowe[1];
    EXPECT_EQ(QStringList({z.Pole1, z.Pole2, z.Pole3, z.Pole4, z.Pole5, z.Pole6, z.Pole7}),
              QStringList({"z2", "f2", "f3", "f4", "f5", "f6", "f7"}));
    EXPECT_EQ(t.Krzyzowki[1].Pole1, "k");
    EXPECT_EQ(t.Krzyzowki[1].Liczba, 12);
    EXPECT_EQ(t.Krzyzowki[1].Pole3, "hasło");
    EXPECT_EQ(t.Dialogi[1].Liczba3, 3);
    EXPECT_EQ(t.Dialogi[1].Liczba7, 7);
    // The answers start at the fifth field. Odpowiedzi counts from 0, unlike the tables, so field
    // 5 is Odpowiedzi[0] and field 7 is Odpowiedzi[2]; the unused place after them stays empty.
    EXPECT_EQ(t.Rozumienia[1].Odpowiedzi[0], "odp1");
    EXPECT_EQ(t.Rozumienia[1].Odpowiedzi[2], "odp3");
    EXPECT_EQ(t.Rozumienia[1].Odpowiedzi[3], "");
    EXPECT_EQ(t.Prezentacje[1].Pole5, "e");
    EXPECT_EQ(t.Prezentacje[1].Liczba6, 6);
    EXPECT_EQ(t.Prezentacje[1].Liczba11, 11);
    EXPECT_EQ(t.Akapity[1].Pole1, "akapit");
    EXPECT_EQ(t.Akapity[1].Pole2, "opis");
}

TEST_F(Content, UnitsOpenAtStarsAndListTheIdsBeforeTheirFirstSign)
{
    // A star line opens a unit, the line after it is the title, and the rest are entries until the
    // next star line. "A00115 = x=" is cut at its first sign and trimmed to "A00115".
    write("cw/kurs.uni", {"*** ", " Reading ORL ", "A00115 = x=", "B00115=", "bez znaku", "***",
                          "Writing ORL", "C00121="});
    WczytajKursUni();
    const auto &units = Tresc().Units;
    ASSERT_EQ(units.count(), 2);
    EXPECT_EQ(units[1].Tytul, "Reading ORL");
    ASSERT_EQ(units[1].Liczba, 3);
    EXPECT_EQ(units[1].Pozycje[1], "A00115");
    EXPECT_EQ(units[1].Pozycje[2], "B00115");
    EXPECT_EQ(units[1].Pozycje[3], "");  // a line without "=" is an empty entry
    EXPECT_EQ(units[2].Liczba, 1);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(Content, LinesBeforeTheFirstUnitAreReportedAndSkipped)
{
    // Two lines stand before the first star line, yet one message covers both, and the unit after
    // them loads as usual.
    write("cw/kurs.uni", {"", "A00115=", "***", "Reading", "B00115="});
    WczytajKursUni();
    ASSERT_EQ(Tresc().Units.count(), 1);
    EXPECT_EQ(Tresc().Units[1].Liczba, 1);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(path("cw/kurs.uni")));
}

TEST_F(Content, CatalogueSkipsCommentsAndAlwaysDropsTheSeparator)
{
    // A record is four lines: id, Liczby, Teksty and Elementy. Blank lines and star lines are
    // skipped while an id is awaited, but the line after Elementy is dropped whatever it holds. So
    // the first "B00115" is lost, the second opens record 2, "-----" is dropped in turn and
    // "C00121" opens record 3.
    write("cw/kurs.kor",
          {"* Reading", "", "  A00115 ", " 3=0=", " =====Comment=Title= ", "MC001=MC002=", "B00115",
           "   ", "*", "B00115", "4=", "==", "MC003=", "-----", "C00121", "5="});
    WczytajKursKor();
    const auto &c = Tresc().Cwiczenia;
    ASSERT_EQ(c.count(), 3);
    EXPECT_EQ(c[1].Id, "A00115");
    EXPECT_EQ(c[1].Liczby, "3=0=");
    EXPECT_EQ(c[1].Teksty, "=====Comment=Title=");
    EXPECT_EQ(c[1].Elementy, "MC001=MC002=");
    // Five leading signs close five empty fields, so "Comment" is field 6 and "Title" is field 7.
    EXPECT_EQ(PoleTekst(7, c[1].Teksty), "Title");
    EXPECT_EQ(c[2].Id, "B00115");  // the "B00115" right after Elementy was the separator
    EXPECT_EQ(c[2].Elementy, "MC003=");
    EXPECT_EQ(c[3].Id, "C00121");  // cut short by the end of the file
    EXPECT_EQ(c[3].Liczby, "5=");
    EXPECT_EQ(c[3].Elementy, "");
}

TEST_F(Content, InstructionsAreUntrimmedAndTheFirstNumberWins)
{
    // The fields are number, code, text and second text. All four lines are stored, including the
    // duplicate and the bare "3"; the lookup by number returns the first match, and an empty code
    // becomes "0".
    write("cw/kurs.pol", {"1=A1= Choose the answer. =Wybierz odpowiedź.=", "2==Second=Drugie=",
                          "1=B=Duplicate=Duplikat=", "3"});
    WczytajKursPol();
    const auto &p = Tresc().Polecenia;
    ASSERT_EQ(p.count(), 4);
    EXPECT_EQ(p[1].Kod, "A1");
    EXPECT_EQ(p[2].Kod, "0");
    EXPECT_EQ(Polecenie(1), " Choose the answer. ");
    EXPECT_EQ(Polecenie2(1), "Wybierz odpowiedź.");
    EXPECT_EQ(Polecenie(2), "Second");
    EXPECT_EQ(Polecenie(9), "Nie znalazlem polecenia");
    EXPECT_EQ(Polecenie2(9), "Nie znalazlem polecenia");
}

TEST_F(Content, MissingFilesGiveTheirMessagesAndEmptyTables)
{
    // Tables filled by an earlier load must not survive a load from a missing file.
    write("cw/kurs.rmc", {"MC001 x="});
    WczytajKursRmc();
    ASSERT_EQ(Tresc().MCRozum.count(), 1);
    QFile::remove(path("cw/kurs.rmc"));
    // Leaves only the messages of the full load below to be compared.
    messages.clear();

    WczytajTresciKursu();
    QStringList expected{"Brak pliku kurs.uni !!!"};
    // The lists are compared in order, so the names stand in the order in which the files are
    // loaded. A new required file needs its name at the matching place.
    for (const char *name : {"kurs.kor", "kurs.pre", "kurs.roz", "kurs.dia", "kurs.zd1", "kurs.zd2",
                             "kurs.rmc", "kurs.rtf", "kurs.rdf", "kurs.rdd", "kurs.wpt", "kurs.ust",
                             "kurs.add", "kurs.bad", "kurs.pod", "kurs.zdn", "kurs.pol"})
        expected.append("Nie znaleziono pliku " + path("cw/") + name);
    EXPECT_EQ(messages.texts(), expected);  // kurs.krz and slowka.txt are optional
    EXPECT_EQ(Tresc().MCRozum.count(), 0);
    EXPECT_EQ(Tresc().Units.count(), 0);
}

TEST_F(Content, FileNamesMatchWithoutRegardToCase)
{
    // Both the folder and the file name differ in case from the "cw/kurs.rmc" used elsewhere,
    // which a plain open would miss on a case-sensitive file system.
    install.writeLines("CW/Kurs.RMC", {"MC001 x="});
    WczytajKursRmc();
    EXPECT_EQ(Tresc().MCRozum.count(), 1);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(Content, LoadingStopsAtCapacityAndSaysSoOnce)
{
    // Each of the three files goes past its table's limit: 450 lines for 400 places, 15005 for
    // 15000 and 42 units for 40. Several lines are left over each time, but one message per file
    // is expected.
    write("cw/kurs.rmc", numbered("%1 question=", 450));
    write("slowka.txt", numbered("%1=a=b=c=d=e=f=", 15005));
    QStringList uni;
    for (int u = 1; u <= 42; ++u)
        uni << "***" << QString("Unit %1").arg(u);
    write("cw/kurs.uni", uni);
    WczytajKursRmc();
    WczytajSlowka();
    WczytajKursUni();
    EXPECT_EQ(Tresc().MCRozum.count(), 400);
    EXPECT_EQ(Tresc().MCRozum[400].Id, "00400");
    EXPECT_EQ(Tresc().Slowka.count(), 15000);
    EXPECT_EQ(Tresc().Units.count(), 40);
    const QStringList texts = messages.texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[0].contains(path("cw/kurs.rmc")) && texts[0].contains("400"));
    EXPECT_TRUE(texts[1].contains(path("slowka.txt")) && texts[1].contains("15000"));
    EXPECT_TRUE(texts[2].contains(path("cw/kurs.uni")));
}

TEST_F(Content, AUnitKeepsAtMostSixtyEntries)
{
    // The star line and the title do not count towards the sixty; of the 65 entries "00061" to
    // "00065" are left out.
    write("cw/kurs.uni", QStringList{"***", "Long"} + numbered("%1=", 65));
    WczytajKursUni();
    ASSERT_EQ(Tresc().Units.count(), 1);
    EXPECT_EQ(Tresc().Units[1].Liczba, 60);
    EXPECT_EQ(Tresc().Units[1].Pozycje[60], "00060");
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains("(60)")) << messages.texts()[0].toStdString();
}

TEST_F(Content, BrokenFilesLoadWhatTheyHoldWithoutCrashing)
{
    QByteArray binary;
    // As 37 is odd, the steps run through all 256 byte values before repeating, so zero bytes,
    // line ends and bytes that are not valid text all occur.
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 37) % 256));
    install.writeBytes("cw/kurs.rmc", binary);
    install.writeBytes("cw/kurs.kor", "A00115\r\n1=");                     // truncated record
    install.writeBytes("cw/kurs.pol", "1=0=" + QByteArray(1 << 20, 'x'));  // a 1 MB line, unclosed
    // An empty file gives no units and, unlike a missing one, no message.
    install.writeBytes("cw/kurs.uni", "");
    // Two lines, the second one empty: both count as records, and the final line end does not add
    // a third.
    install.writeBytes("cw/kurs.rtf", "no equals sign at all\n\n");
    WczytajKursRmc();
    WczytajKursKor();
    WczytajKursPol();
    WczytajKursUni();
    WczytajKursRtf();
    const TresciKursu &t = Tresc();
    // How many lines the bytes break into is left open; the count only has to stay within the
    // table.
    EXPECT_GT(t.MCRozum.count(), 0);
    EXPECT_LE(t.MCRozum.count(), 400);
    EXPECT_EQ(t.Cwiczenia.count(), 1);
    EXPECT_EQ(t.Cwiczenia[1].Liczby, "1=");
    EXPECT_EQ(t.Polecenia[1].Tekst, "");  // the third field was never closed
    EXPECT_EQ(t.Units.count(), 0);
    ASSERT_EQ(t.TFRozum.count(), 2);
    EXPECT_EQ(t.TFRozum[1].Tresc, "");
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST(Accessors, SzukajFindsFromAOneBasedStart)
{
    struct Case {
        int start;
        const char16_t *text, *pattern;
        int expected;
    };
    // The result is a position in the whole text, not a distance from the start: from 3 in
    // "abcabc" the "b" is at 5. A start of 0, a start past the end, an empty text and an empty
    // pattern all give -1, while the last character is still a valid start.
    const Case cases[] = {
        {1, u"abcabc", u"b", 2},  {3, u"abcabc", u"b", 5}, {5, u"abcabc", u"b", 5},
        {6, u"abcabc", u"b", -1}, {1, u"abc", u"x", -1},   {0, u"abc", u"a", -1},
        {4, u"abc", u"a", -1},    {1, u"", u"a", -1},      {1, u"abc", u"", -1},
        {3, u"abc", u"c", 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Szukaj(c.start, c.text, c.pattern), c.expected)
            << c.start << " " << QString::fromUtf16(c.text).toStdString();
}

TEST(Accessors, FieldsCountOnlyClosedOnes)
{
    const QString line = " 12 =abc=  padded  ==x";
    EXPECT_EQ(PoleLiczba(1, line), 12);
    EXPECT_EQ(PoleLiczba(2, line), 0);   // not a number
    EXPECT_EQ(PoleLiczba(4, line), 0);   // empty
    // For numbers -1 means that there is no such closed field, while 0 can also mean an empty
    // field or one that is not a number.
    EXPECT_EQ(PoleLiczba(5, line), -1);  // "x" is never closed
    EXPECT_EQ(PoleLiczba(3, u"1=2="), -1);
    EXPECT_EQ(PoleLiczba(0, u"1=2="), -1);
    EXPECT_EQ(PoleTekst(3, line), "padded");
    EXPECT_EQ(PoleTekst(4, line), "");
    // For texts there is no such difference: the empty field 4 and the unclosed field 5 both give
    // "".
    EXPECT_EQ(PoleTekst(5, line), "");
    EXPECT_EQ(PoleTekst(1, u""), "");
}

TEST_F(Content, BlocksAreFoundByTheirExactHeader)
{
    // "***12" begins like "***1" but must not be taken for block 1. The line "*** 12" ends the
    // block before it, so it does not show up among the lines of block 12.
    write("cw/kurs.wyb", {"***1", "one a", "one b", "***12", "twelve", "*** 12", "***2", "two"});
    EXPECT_EQ(CzytajBlok("cw\\kurs.wyb", u"1="), (QStringList{"one a", "one b"}));
    EXPECT_EQ(CzytajBlok("cw\\kurs.wyb", u"12="), (QStringList{"twelve"}));
    // The number is compared by value, so a leading zero makes no difference.
    EXPECT_EQ(CzytajBlok("cw\\kurs.wyb", u"012="), (QStringList{"twelve"}));
    EXPECT_EQ(CzytajBlok("cw\\kurs.wyb", u"2="), (QStringList{"two"}));
    // An unknown number, a word and an empty text all give an empty list without a message; only a
    // missing file is reported, as the last check shows.
    EXPECT_EQ(CzytajBlok("cw\\kurs.wyb", u"7="), QStringList());
    EXPECT_EQ(CzytajBlok("cw\\kurs.wyb", u"x="), QStringList());
    EXPECT_EQ(CzytajBlok("cw\\kurs.wyb", u""), QStringList());
    EXPECT_TRUE(messages.texts().isEmpty());

    EXPECT_EQ(CzytajBlok("cw\\kurs.fre", u"1="), QStringList());
    EXPECT_EQ(messages.texts(), QStringList{"Nie znaleziono pliku " + path("cw/kurs.fre")});
}

TEST_F(Content, DictationBlocksEndAtTheirTranslation)
{
    // Block 1 stops at the translation mark, so "Jestem tutaj." is not returned. Block 2 has no
    // mark and runs to the next header.
    write("cw/kurs.rwp", {"***1", "I {am} here.", "<TLUMACZENIE:>", "Jestem tutaj.", "***2",
                          "No translation", "***3", "three"});
    EXPECT_EQ(CzytajBlok("cw\\kurs.rwp", u"1="), QStringList{"I {am} here."});
    EXPECT_EQ(CzytajBlok("cw\\kurs.rwp", u"2="), QStringList{"No translation"});
}
