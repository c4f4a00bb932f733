/*
 * Checks how the four lines of orl.ini turn into the course settings and back into a file. The
 * tests work in a TempInstall folder, call WczytajKonfiguracje and look at the result through
 * Ustawienia(), the one shared settings object that they also change before a save. Since that
 * object outlives a test, a value left by one test stays until the next load replaces it.
 * ScriptedMessages collects the texts shown to the user, so that silence can be checked as well as
 * wording.
 */
#include "course/core/konfiguracja.h"

#include "common/platform/textfile.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <gtest/gtest.h>

namespace {

// The values go in as given, with no trimming or checking, so blanks and words reach the reader
// unchanged.
QStringList orlIni(const QString &cd, const QString &sound, const QString &umbinfo)
{
    return {"[program]", "CD=" + cd, "Sound=" + sound, "Umbinfo=" + umbinfo};
}

}  // namespace

TEST(Configuration, ReadsTheFourLinesByPosition)
{
    struct Case {
        QStringList lines;
        bool sound;
        int umbinfo;
    };
    // Sound is on only when the trimmed value is exactly "1": "11", "2" and "yes" leave it off.
    // Umbinfo is read as an integer and not reduced to a switch, so " 7 " gives 7.
    const Case cases[] = {
        {orlIni("C:\\ORL\\on_cd\\", "1", "1"), true, 1},
        {orlIni("x", " 1 ", "0"), true, 0},  // blanks around the digit still switch it on
        {orlIni("x", "0", " 7 "), false, 7},
        {orlIni("x", "11", "1"), false, 1},
        {orlIni("x", "2", "1"), false, 1},
        {orlIni("x", "yes", "1"), false, 1},
        {orlIni("x", "", "abc"), false, 0},  // a line 4 without an integer: not shown
        {{"[program]", "CD=x", "Sound=1"}, true, 0},
        {{"[program]"}, false, 0},
        // The keys are not read, only the positions.
        {{"[inny]", "XX=x", "Dzwie=1", "Pokazuj=1"}, true, 1},
    };
    for (const Case &c : cases) {
        // A new folder and message list for each case keep one case's file and messages out of the
        // next.
        TempInstall install;
        install.writeLines("orl.ini", c.lines);
        ScriptedMessages messages;
        WczytajKonfiguracje();
        const UstawieniaKursu &u = Ustawienia();
        EXPECT_EQ(u.DzwiekWlaczony, c.sound) << c.lines.join('|').toStdString();
        EXPECT_EQ(u.PokazUmbInfo, c.umbinfo) << c.lines.join('|').toStdString();
        EXPECT_FALSE(u.ZakonczProgram);
        EXPECT_TRUE(messages.texts().isEmpty());
    }
}

TEST(Configuration, FoldersComeFromTheCurrentDirectoryWhateverLine2Says)
{
    TempInstall install;
    install.writeLines("orl.ini", orlIni("D:\\Inny\\katalog\\", "1", "1"));
    // Only the name matters here, so the file is empty. It is lower case on disk, while the path
    // asked for below has "ABCD" and backslashes.
    install.writeBytes("ON_CD/gfx/cwiczenia/abcd.jpg", "");
    WczytajKonfiguracje();
    const UstawieniaKursu &u = Ustawienia();
    EXPECT_EQ(u.KatalogProgramu, install.path());
    EXPECT_EQ(u.KatalogCD, install.path() + "ON_CD/");
    EXPECT_EQ(SciezkaCD(u"gfx\\cwiczenia\\ABCD.jpg"),
              install.path() + "ON_CD/gfx/cwiczenia/abcd.jpg");

    // The next write names the folder that is really used, in exactly four lines.
    Ustawienia().DzwiekWlaczony = false;
    Ustawienia().PokazUmbInfo = 0;
    // Without a successful write the comparison below would be made against the old file.
    ASSERT_TRUE(ZapiszKonfiguracje());
    EXPECT_EQ(
        install.readBytes("orl.ini"),
        ("[program]\r\nCD=" + install.path() + "ON_CD/\r\nSound=0\r\nUmbinfo=0\r\n").toUtf8());
    WczytajKonfiguracje();
    EXPECT_FALSE(Ustawienia().DzwiekWlaczony);
    EXPECT_EQ(Ustawienia().PokazUmbInfo, 0);
}

TEST(Configuration, SetsTheTagListAndTheOptions)
{
    TempInstall install;
    install.writeLines("orl.ini", orlIni("x", "1", "1"));
    // Set beforehand, so that the false expected below can only come from the load.
    Ustawienia().OpcjaDymkow = true;
    WczytajKonfiguracje();
    const UstawieniaKursu &u = Ustawienia();
    QStringList tags;
    for (const QString &tag : u.Znaczniki)
        tags.append(tag);
    EXPECT_EQ(tags, (QStringList{"<i>", "</i>", "<b>", "</b>", "<br>", "<EXA>", "</EXA>"}));
    EXPECT_FALSE(u.OpcjaDymkow);
    EXPECT_EQ(u.JezykKursu, 1);
}

// The load returns even without orl.ini: it shows one message, raises ZakonczProgram and still
// fills in KatalogProgramu.
TEST(Configuration, AMissingFileEndsTheProgramAfterStartUp)
{
    TempInstall install;
    ScriptedMessages messages;
    WczytajKonfiguracje();
    EXPECT_EQ(messages.texts(), QStringList{"Brak plikow programu!"});
    EXPECT_TRUE(Ustawienia().ZakonczProgram);
    EXPECT_EQ(Ustawienia().KatalogProgramu, install.path());
}

TEST(Configuration, AFailedWriteIsReported)
{
    TempInstall install;
    install.writeLines("orl.ini", orlIni("x", "1", "1"));
    WczytajKonfiguracje();
    // A folder in the way of orl.ini: the write cannot succeed.
    QFile::remove(install.path() + "orl.ini");
    // Creates a folder named orl.ini to hold the blocker, which is why the file of that name had
    // to be removed first.
    install.writeBytes("orl.ini/blocker", "");
    ScriptedMessages messages;
    EXPECT_FALSE(ZapiszKonfiguracje());
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith("Nie udało się zapisać pliku " + install.path() +
                                               "orl.ini"));
}
