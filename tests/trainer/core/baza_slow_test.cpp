/*
 * Tests how the trainer reads its word base: a single line into an entry, the two base files into
 * the shared Baza(), the group names, the path of a recording and the tidying of text. The
 * single-line tests pass bytes straight to WczytajHaslo. The tests of the whole base write a
 * program folder and call KonfiguracjaStartowa, which reads the profile first and then the files
 * it names. Entries are indexed from 1, and position 0 stands for "not found".
 */
#include "trainer/core/baza_slow.h"
#include "trainer/core/ustawienia.h"

#include "common/platform/codepage.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QDir>

#include <gtest/gtest.h>

using platform::CodePage;

namespace {

// Reads a line that must give an entry. ASSERT_TRUE cannot be used in a function that returns a
// value, so a refused line is recorded as a failure and the test goes on with a default entry.
_Haslo entry(const QByteArray &line)
{
    std::optional<_Haslo> h = WczytajHaslo(line, CodePage::Windows1252);
    EXPECT_TRUE(h.has_value()) << line.toStdString();
    return h.value_or(_Haslo{});
}

// A program folder with voc.ini and the English profile.
void writeSystemFiles(TempInstall &install)
{
    install.writeLines("voc.ini", {"[voc]", "1"});
    install.writeLines("prof_vc.txt", {"profil", "", "0", "x", "", "0"});
}

}  // namespace

TEST(WczytajHaslo, ReadsTheSampleLineFieldByField)
{
    // The fixed columns come first: group 01, recording kind 1, number 00010 and, in column 12,
    // the class. From the word on, "=" closes each field. The line is encoded in Windows-1250 but
    // read with Windows-1252 as the foreign page, which makes no difference to "der Tisch" because
    // it is plain ASCII.
    const _Haslo h = entry(platform::encode(
        u"01 1 00010 11 der Tisch =stół=Tische=Tisch=comment=7=x=y=n=1=", CodePage::Windows1250));
    EXPECT_EQ(h.Grupa, 1);
    EXPECT_EQ(h.RodzajNagrania, 1);
    EXPECT_EQ(h.Id, 10);
    EXPECT_EQ(h.Klasa, 1);
    EXPECT_EQ(h.Obcy, QStringLiteral("der Tisch"));
    EXPECT_EQ(h.Polski, QStringLiteral("stół"));
    EXPECT_EQ(h.Pole3, QStringLiteral("Tische"));
    EXPECT_EQ(h.Alternatywy, QStringLiteral("Tisch"));
    EXPECT_EQ(h.Komentarz, QStringLiteral("comment"));
    EXPECT_EQ(h.Nagranie, QStringLiteral("7"));
    // Fields 3 and 8 hold text, but field 9 is "n", and neither is copied without the right letter
    // there.
    EXPECT_EQ(h.Dystraktory, QString());
    EXPECT_EQ(h.TlumaczenieZdania, QString());
    EXPECT_EQ(h.Poziom, 1);
}

TEST(WczytajHaslo, DecodesPolishFieldsAsCentralEuropeanAndForeignOnesByTheProfile)
{
    // "żółw" in Windows-1250, "Straße" in Windows-1252, "стол" in Windows-1251.
    const QByteArray polish = platform::encode(u"żółw", CodePage::Windows1250);
    // The line is put together from bytes because no single code page fits both of its languages.
    const QByteArray german = platform::encode(u"Straße", CodePage::Windows1252);
    const QByteArray russian = platform::encode(u"стол", CodePage::Windows1251);
    // The page passed in must apply to the foreign field alone. Read as Windows-1252, the Polish
    // bytes of "żółw" would come out as "¿ó³w".
    std::optional<_Haslo> h = WczytajHaslo(
        QByteArray("01 000001 03 " + german + " =" + polish + "="), CodePage::Windows1252);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Obcy, QStringLiteral("Straße"));
    EXPECT_EQ(h->Polski, QStringLiteral("żółw"));
    // The same Polish bytes now stand beside a Cyrillic word: changing the foreign page must leave
    // the Polish field as it was.
    h = WczytajHaslo(QByteArray("01 000001 03 " + russian + " =" + polish + "="),
                     CodePage::Windows1251);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Obcy, QStringLiteral("стол"));
    EXPECT_EQ(h->Polski, QStringLiteral("żółw"));
}

TEST(WczytajHaslo, RecordingsKindsAndClasses)
{
    // The recording is taken from field 6, the distractors from field 8 and the sentence
    // translation from field 3; field 9 decides whether the last two are copied. It must be
    // exactly "z" or "q", so "qs" copies nothing. The recording "00042" keeps its zeros, while "0"
    // becomes empty.
    const struct {
        const char *line;
        QString nagranie, dystraktory, tlumaczenie;
        // The class is the character in column 12: "13" gives 3, while "1 " and "10" give 4, so
        // blank and 0 both count as no class.
        int klasa;
    } cases[] = {
        // Kind 0 with record 0: no recording; an empty class is stored as 4.
        {"01 000010 1  go =iść=x=y=c=0=", "", "", "", 4},
        {"01 200010 1  go =iść=x=y=c=abc=", "", "", "", 4},
        {"01 000010 13 go =iść=x=y=c=00042=", "00042", "", "", 3},
        // Sentence kinds: "z" copies the distractors and the translation, "q" the translation.
        {"01 060001 10 I <go> =a=Idę.=b=c=5=d=went/goes=z=2=", "5", "went/goes", "Idę.", 4},
        {"01 060001 10 I <go> =a=Idę.=b=c=5=d=went/goes=q=2=", "5", "", "Idę.", 4},
        {"01 060001 10 I <go> =a=Idę.=b=c=5=d=went/goes=qs=2=", "5", "", "", 4},
    };
    for (const auto &c : cases) {
        const _Haslo h = entry(platform::encode(QString::fromUtf8(c.line), CodePage::Windows1250));
        EXPECT_EQ(h.Nagranie, c.nagranie) << c.line;
        EXPECT_EQ(h.Dystraktory, c.dystraktory) << c.line;
        EXPECT_EQ(h.TlumaczenieZdania, c.tlumaczenie) << c.line;
        EXPECT_EQ(h.Klasa, c.klasa) << c.line;
    }
}

TEST(WczytajHaslo, LinesWithoutAnEntryAreLeftOut)
{
    // In turn: an empty line, two that are too short (one only after trimming), entry number 0, a
    // group that is no number and an entry number with a letter in it.
    for (const char *line : {"", "01 0 00", "   01 00   ", "01 000000 1  zero =zero=",
                             "xx 000010 1  go =iść=", "01 00a010 1  go =iść="})
        EXPECT_FALSE(WczytajHaslo(line, CodePage::Windows1252)) << line;
    // No "=" at all: an entry with empty fields.
    const _Haslo bare = entry("01 000010 1  go");
    // The word "go" is lost too, since a field counts only when "=" closes it.
    EXPECT_EQ(bare.Obcy, QString());
    EXPECT_EQ(bare.Polski, QString());
    // Blanks around the line do not shift the columns.
    EXPECT_EQ(entry("   01 0 00010 1  go =isc=  ").Polski, QStringLiteral("isc"));
}

TEST(WczytajBazeSlow, LoadsBothFilesOfTheProfileAndDiscardsEntryZero)
{
    TempInstall install;
    writeSystemFiles(install);
    // Of the five lines two become entries. Number 0 and "short" are dropped without a word, while
    // the group "0x" is counted in the report, which therefore says (1).
    install.writeLines("b_sb_orl_umb.txt",
                       {"01 000001 1  one =jeden=", "01 000000 1  zero =zero=", "short",
                        "01 000002 1  two =dwa=", "0x 000003 1  bad =zły="},
                       CodePage::Windows1252);
    install.writeLines("sb_orl_umb.txt", {"02 060001 1  I <go>. =Idę.="}, CodePage::Windows1252);
    ScriptedMessages messages;
    ASSERT_TRUE(KonfiguracjaStartowa(install.path()));
    const BazaTrenera &b = Baza();
    EXPECT_EQ(b.LiczbaHasel(), 3);
    // Marks where the words end: positions 1 and 2 come from the first file, position 3 from the
    // sentences.
    EXPECT_EQ(b.LiczbaHaselPierwszegoPliku, 2);
    EXPECT_EQ(b.BazaSlow[2].Obcy, QStringLiteral("two"));  // took the place of entry 0
    EXPECT_EQ(b.BazaSlow[3].Id, 60001);
    EXPECT_EQ(PozycjaWBazie(60001), 3);
    EXPECT_EQ(PozycjaWBazie(5), 0);
    // The start reads the base while the login is made: the report of the line with a bad group
    // number waits until the program shows it, once.
    EXPECT_TRUE(messages.texts().isEmpty());
    PokazKomunikatyBazy();
    // The first call uses up the report; if it did not, the list below would hold the text twice.
    PokazKomunikatyBazy();
    const QStringList report{"Plik " + install.path() +
                             "b_sb_orl_umb.txt: pominięto wiersze bez poprawnego numeru grupy lub "
                             "hasła (1)."};
    EXPECT_EQ(messages.texts(), report);
    // Read again at once, the same base says so straight away.
    messages.clear();
    WczytajBazeSlow();
    // Still 3 and not 6: reading again replaces the base instead of adding to it.
    EXPECT_EQ(Baza().LiczbaHasel(), 3);
    EXPECT_EQ(messages.texts(), report);
}

TEST(WczytajBazeSlow, StopsAt15000Entries)
{
    TempInstall install;
    writeSystemFiles(install);
    QByteArray words;
    // Five lines more than fit. The numbers run from 1 without a gap, so the entry at position n
    // has number n.
    for (int i = 1; i <= MaksHasel + 5; ++i)
        words += QStringLiteral("01 0 %1 1  w%1 =s=\r\n").arg(i, 5, 10, QChar('0')).toLatin1();
    install.writeBytes("b_sb_orl_umb.txt", words);
    install.writeLines("sb_orl_umb.txt", {"02 060001 1  I <go>. =Idę.="});
    ScriptedMessages messages;
    ASSERT_TRUE(KonfiguracjaStartowa(install.path()));
    EXPECT_EQ(Baza().LiczbaHasel(), MaksHasel);
    // The words alone fill the base, so the sentence written above finds no room.
    EXPECT_EQ(Baza().LiczbaHaselPierwszegoPliku, MaksHasel);
    // The last entry kept is the last one that fits, so the surplus is cut from the end.
    EXPECT_EQ(Baza().BazaSlow[MaksHasel].Id, MaksHasel);
}

TEST(SciezkaNagrania, NumberedAndNamedRecordings)
{
    TempInstall install;
    writeSystemFiles(install);
    install.writeLines("b_sb_orl_umb.txt",
                       {"01 000001 1  a =a=x=y=c=7=", "01 000002 1  b =b=x=y=c=1234=",
                        "01 100003 1  c =c=x=y=c=hello.wav=", "01 100004 1  d =d=x=y=c==",
                        "01 000005 1  e =e=x=y=c=123456="});
    ScriptedMessages messages;
    ASSERT_TRUE(KonfiguracjaStartowa(install.path()));
    const QString cd = install.path() + "On_Cd_v/";
    // A number is padded to five digits, and its first two and first three digits name the
    // folders. 1234 becomes 01234 and lies in D_01/dd_012. Six digits stay whole: 123456 lies in
    // D_12/dd_123.
    EXPECT_EQ(SciezkaNagrania(1), cd + "bsslow3/D_00/dd_000/00007.wav");
    EXPECT_EQ(SciezkaNagrania(2), cd + "bsslow3/D_01/dd_012/01234.wav");
    // Kind 1 takes field 6 as a file name in Nagrania. Entry 4 has the same kind but an empty
    // field, so it has no path.
    EXPECT_EQ(SciezkaNagrania(3), install.path() + "Nagrania/hello.wav");
    EXPECT_EQ(SciezkaNagrania(4), QString());
    EXPECT_EQ(SciezkaNagrania(5), cd + "bsslow3/D_12/dd_123/123456.wav");  // not cut
    // An entry that is not in the base gives an empty path.
    EXPECT_EQ(SciezkaNagrania(6), QString());
}

TEST(NormalizujTekst, TidiesBlanksAroundSeparators)
{
    // Runs of blanks shrink to one, blanks at the ends go, and a separator loses the blank before
    // it and gains one after it. The hyphen is a separator even inside a word, hence "well-
    // known", and the colon splits ":)".
    const std::pair<const char *, const char *> cases[] = {
        {"to  go ,home", "to go, home"},  {"  a ,b ", "a, b"},
        {"well-known", "well- known"},    {"Hi!Fine.Thanks :)", "Hi! Fine. Thanks: )"},
        {"Why ?Because", "Why ?Because"},  // "?" is no separator
        {"a   b    c", "a b c"},          {"", ""},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(NormalizujTekst(in), QString(out)) << in;
    EXPECT_EQ(UsunZnaczniki("I <have> been"), QStringLiteral("I have been"));
    // Removing the marks is not all: the two blanks between the words become one.
    EXPECT_EQ(UsunZnaczniki("I <have>  <been>"), QStringLiteral("I have been"));
}

TEST(WczytajGrupy, NamesGroupsByNumber)
{
    TempInstall install;
    // "short" and the group "zz" are skipped, and of two lines for group 1 the first one wins.
    install.writeLines("gt_s.txt", {"1=0=Rodzina=x=y=", "short", "2=0=Dom i mieszkanie=x=y=",
                                    "zz=0=Zła=x=y=", "1=0=Druga rodzina=x=y="});
    // The reader takes its folder from the shared settings, so setting it replaces the whole
    // start-up here.
    Trener().KatalogProgramu = install.path();
    WczytajGrupy();
    EXPECT_EQ(NazwaGrupy(1), QStringLiteral("Rodzina"));
    EXPECT_EQ(NazwaGrupy(2), QStringLiteral("Dom i mieszkanie"));
    EXPECT_EQ(NazwaGrupy(3), QString());
}
