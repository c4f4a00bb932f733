/*
 * Tests the start of the trainer and the readers of its settings files. Some tests write a folder
 * and run the whole KonfiguracjaStartowa; others set the folder in the shared Trener() and call a
 * single reader. Either way the result is read from Trener(), which outlives a test, so what a
 * reader depends on must be set before the call. ScriptedMessages collects the messages the
 * program would show.
 */
#include "trainer/core/baza_slow.h"
#include "trainer/core/ustawienia.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

void writeSystemFiles(TempInstall &install, QStringList profile = {"p", "", "0", "x", "", "0"})
{
    install.writeLines("voc.ini", {"[voc]", "1"});
    install.writeLines("prof_vc.txt", profile);
}

}  // namespace

TEST(KonfiguracjaStartowa, MissingSystemFilesEndTheProgram)
{
    {
        TempInstall install;
        ScriptedMessages messages;
        // Without voc.ini the start gives up and returns false. With an empty voc.ini, as below,
        // it returns true and sets ZakonczProgram instead, so a caller has to look at both.
        EXPECT_FALSE(KonfiguracjaStartowa(install.path()));
        EXPECT_EQ(messages.texts(),
                  QStringList{"Brak plików systemowych, proszę powtórzyć instalację programu!"});
    }
    {
        TempInstall install;
        install.writeLines("voc.ini", {});
        ScriptedMessages messages;
        EXPECT_TRUE(KonfiguracjaStartowa(install.path()));  // the screens are still made
        EXPECT_EQ(messages.texts(), QStringList{"Brak plików systemowych programu!"});
        EXPECT_TRUE(Trener().ZakonczProgram);
        EXPECT_EQ(Baza().LiczbaHasel(), 0);
    }
}

TEST(KonfiguracjaStartowa, SetsTheFoldersAndTheDefaultsOfTheOptionalFiles)
{
    TempInstall install;
    writeSystemFiles(install);
    // Moves away from the program folder first, so that the check of the current folder shows that
    // the start changed it.
    QDir::setCurrent(QDir::tempPath());
    ScriptedMessages messages;
    ASSERT_TRUE(KonfiguracjaStartowa(install.path()));
    const UstawieniaTrenera &t = Trener();
    EXPECT_EQ(t.KatalogProgramu, install.path());
    // QDir gives the folder without a closing slash, while the trainer's folders end with one.
    EXPECT_EQ(QDir::currentPath() + "/", install.path());
    EXPECT_EQ(t.KatalogCD, install.path() + "On_Cd_v/");
    EXPECT_EQ(t.Jezyk, 1);      // an empty line 2
    EXPECT_TRUE(t.PokazWynik);  // no ustaw.txt
    EXPECT_EQ(t.Pary.count(), 0);
    // A missing ini.ini is created: spoken comments on, the character off.
    EXPECT_TRUE(t.GlosWlaczony);
    EXPECT_FALSE(t.PostacWlaczona);
    EXPECT_EQ(install.readBytes("ini.ini"), QByteArray("1\r\n0\r\n"));
    // The missing ustaw.txt, ss.t and ini.ini are normal and bring no message.
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST(WczytajProfil, ChoosesFontCharacterSetAndFilesByTheLanguage)
{
    // Language 0 counts as 1, unlike 7, which the next test expects to end the program. Language 6
    // differs from the others in font and character set too.
    const struct {
        QStringList lines;
        int jezyk;
        const char *font;
        int charset;
        const char *firstFile;
    } cases[] = {
        {{"p", "2"}, 2, "Verdana", 0, "zdn_bru30.txt"},
        {{"p", "6", "0"}, 6, "Arial", 204, "zdr_bru30.txt"},
        {{"p", "0"}, 1, "Verdana", 0, "b_sb_orl_umb.txt"},
    };
    for (const auto &c : cases) {
        TempInstall install;
        writeSystemFiles(install, c.lines);
        ScriptedMessages messages;
        // The base files are not written here, yet the start succeeds.
        ASSERT_TRUE(KonfiguracjaStartowa(install.path()));
        EXPECT_EQ(Trener().Jezyk, c.jezyk);
        EXPECT_EQ(Trener().CzcionkaJezyka, QString(c.font));
        EXPECT_EQ(Trener().ZestawZnakowJezyka, c.charset);
        EXPECT_EQ(Profil(c.jezyk)->PlikiBazy.first(), QString(c.firstFile));
    }
}

TEST(WczytajProfil, ALanguageNumberThatIsNoProfileIsReportedAndEndsTheProgram)
{
    // A file of one line takes line 2 from it.
    for (const char *line : {"7", "angielski"}) {
        TempInstall install;
        writeSystemFiles(install, {line});
        ScriptedMessages messages;
        // The start still returns true; the wrong language shows in the message and in
        // ZakonczProgram.
        ASSERT_TRUE(KonfiguracjaStartowa(install.path()));
        // Must stop the test on failure, because the next line reads the first message.
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts()[0].contains(QString("\"%1\"").arg(line)));
        EXPECT_TRUE(Trener().ZakonczProgram);
    }
}

TEST(WczytajPary, TakesThirtyPairsSplitAtTheFirstEqualsSign)
{
    TempInstall install;
    // Three of these four lines are pairs, so k1 becomes pair 4 and pair 30 is k27.
    QStringList lines{"don't=do not", "a=b=c", "no pair here", " x = y "};
    for (int i = 1; i <= 30; ++i)
        lines << QString("k%1=v%1").arg(i);
    install.writeLines("ss.t", lines);
    Trener().KatalogProgramu = install.path();
    WczytajPary();
    const auto &pary = Trener().Pary;
    ASSERT_EQ(pary.count(), 30);
    EXPECT_EQ(pary[1].Klucz, QStringLiteral("don't"));
    EXPECT_EQ(pary[1].Wartosc, QStringLiteral("do not"));
    EXPECT_EQ(pary[2].Klucz, QStringLiteral("a"));
    // Only the first "=" splits, so the later one stays in the value.
    EXPECT_EQ(pary[2].Wartosc, QStringLiteral("b=c"));
    EXPECT_EQ(pary[3].Klucz, QStringLiteral(" x "));   // not trimmed
    EXPECT_EQ(pary[30].Klucz, QStringLiteral("k27"));  // k28 on would be pairs 31 and more
}

TEST(WczytajPary, AreReadInTheProfilesCodePage)
{
    using platform::CodePage;
    // The same byte is a different letter in each page: the one for "ñ" in Windows-1252 is the
    // Cyrillic "с" in Windows-1251.
    const struct {
        CodePage strona;
        QString klucz, wartosc;
    } cases[] = {
        {CodePage::Windows1252, QStringLiteral("à la"), QStringLiteral("a la")},
        {CodePage::Windows1252, QStringLiteral("niño"), QStringLiteral("nino")},
        {CodePage::Windows1251, QStringLiteral("ещё"), QStringLiteral("еще")},
    };
    for (const auto &c : cases) {
        TempInstall install;
        install.writeLines("ss.t", {c.klucz + u'=' + c.wartosc}, c.strona);
        Trener().KatalogProgramu = install.path();
        // Has to be set before WczytajPary, which decodes the file with it.
        Trener().StronaKodowa = c.strona;
        WczytajPary();
        ASSERT_EQ(Trener().Pary.count(), 1);
        EXPECT_EQ(Trener().Pary[1].Klucz, c.klucz);
        EXPECT_EQ(Trener().Pary[1].Wartosc, c.wartosc);
    }
    // The settings are shared, and the last case left the Cyrillic page in them for the tests that
    // follow.
    Trener().StronaKodowa = CodePage::Windows1252;
}

TEST(WczytajUstaw, Line35OrTheLastLineRead)
{
    // Each call writes a new folder, so nothing of the previous ustaw.txt remains.
    const auto settings = [](QStringList lines) {
        TempInstall install;
        install.writeLines("ustaw.txt", lines);
        Trener().KatalogProgramu = install.path();
        WczytajUstaw();
        return Trener().PokazWynik;
    };
    QStringList full(48, "0");
    full[34] = " 1 ";
    EXPECT_TRUE(settings(full));
    full[34] = "";
    EXPECT_FALSE(settings(full));
    QStringList thirty(30, "0");
    // The 29 lines before it are "0", so a true result can come from the last line alone.
    thirty[29] = "1";  // a file of 30 lines: line 35 is line 30's content
    EXPECT_TRUE(settings(thirty));
    thirty[29] = "0";
    EXPECT_FALSE(settings(thirty));

    ScriptedMessages messages;
    full[34] = "tak";
    // Text that is no number counts as off and is reported once.
    EXPECT_FALSE(settings(full));
    EXPECT_EQ(messages.texts().size(), 1);
}

TEST(WczytajIni, EachSwitchIsOffOnlyForZero)
{
    // Anything but 0 is on, even "x". In the file with the single line "1" the second switch takes
    // its value from that line too.
    const struct {
        QStringList lines;
        bool glos, postac;
    } cases[] = {{{"0", "1"}, false, true},
                 {{" 0 ", "0"}, false, false},
                 {{"1"}, true, true},
                 {{"x", "y"}, true, true}};
    for (const auto &c : cases) {
        TempInstall install;
        install.writeLines("ini.ini", c.lines);
        Trener().KatalogProgramu = install.path();
        WczytajIni();
        EXPECT_EQ(Trener().GlosWlaczony, c.glos) << c.lines.join('|').toStdString();
        EXPECT_EQ(Trener().PostacWlaczona, c.postac) << c.lines.join('|').toStdString();
        // An existing ini.ini is only read: even a short or odd one keeps its bytes.
        EXPECT_EQ(install.readBytes("ini.ini"),
                  QByteArray(c.lines.join("\r\n").toLatin1() + "\r\n"));
    }
}
