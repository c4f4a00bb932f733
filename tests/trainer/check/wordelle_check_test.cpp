/*
 * Runs the trainer's installation check over small installations written to a temporary directory
 * and compares its findings with exact message texts. czystyTrener() supplies a set of files that
 * gives no findings; a test alters that map, and sprawdz() writes it out, runs SprawdzTrenera() on
 * it and returns the findings as text lines. A wrong finding can therefore be traced to the one
 * change the test made. The last part of the coverage starts the check as a separate program, to
 * test its exit status, and runs it on the demo installations.
 */
#include "trainer/check/sprawdz_trenera.h"

#include "common/platform/codepage.h"

#include "tests/support/temp_install.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>

namespace {

// An English trainer installation that checks clean: two named groups, a word with a numbered
// recording, a word with a named one and a sentence.
std::map<QString, QByteArray> czystyTrener()
{
    return {
        {"voc.ini", "[voc]\r\n1\r\n"},
        {"prof_vc.txt", "profile\r\n1\r\n0\r\nx\r\n\r\n0\r\n"},
        {"gt_s.txt", "1=0=Animals=x=y=\r\n2=0=Food=x=y=\r\n"},
        {"b_sb_orl_umb.txt", "01 0 00010 11 cat =kot====7====1=\r\n"
                             "02 1 00011 11 bread =chleb====bread.wav====2=\r\n"},
        {"sb_orl_umb.txt", "01 0 60001 11 I <have> a cat. =Mam kota.====8====1=\r\n"},
        {"ss.t", "dont=don't\r\n"},
        {"ustaw.txt", QByteArray("0\r\n").repeated(34) + "1\r\n" + QByteArray("0\r\n").repeated(13)},
        {"ini.ini", "1\r\n0\r\n"},
        {"On_Cd_v/bsslow3/D_00/dd_000/00007.wav", "x"},
        {"On_Cd_v/bsslow3/D_00/dd_000/00008.wav", "x"},
        {"Nagrania/bread.wav", "x"},
    };
}

// Returns the findings in the order the report holds them. The error count goes to bledy when the
// caller passes a pointer; null means it is not wanted.
QStringList sprawdz(const std::map<QString, QByteArray> &pliki, int *bledy = nullptr)
{
    // The installation has to outlive the report's work, because the check reads the files from
    // this directory; the returned strings are separate from it.
    TempInstall trener;
    for (const auto &[nazwa, bajty] : pliki)
        trener.writeBytes(nazwa, bajty);
    sprawdzanie::Raport raport(trener.path());
    SprawdzTrenera(raport);
    QStringList uwagi;
    // The formatted line begins with the installation's directory, which differs from run to run.
    // Cutting off its length plus one for the separator leaves "gt_s.txt:2: ...", so the expected
    // texts can be constants.
    for (const sprawdzanie::Uwaga &u : raport.uwagi())
        uwagi.append(raport.wiersz(u).mid(raport.katalog().size() + 1));
    if (bledy)
        *bledy = raport.bledy();
    return uwagi;
}

}  // namespace

// This is the baseline for the tests below: a finding in the untouched files would show up in
// their results as well.
TEST(WordelleCheck, ACleanInstallationHasNoFindings)
{
    EXPECT_EQ(sprawdz(czystyTrener()), QStringList());
}

// One fault at a time, each at its file, line and column.
TEST(WordelleCheck, EachFaultIsReportedAtItsLine)
{
    // The bytes z in the file plik are replaced by na, and oczekiwane is the whole finding,
    // without the directory, that must result.
    struct Usterka {
        const char *plik;
        QByteArray z, na;
        const char *oczekiwane;
    };
    // The patterns carry enough context to hit one place. In the case with 8 of 10 fields, "cat
    // =kot====7====1=" becomes "cat =kot====7===": one "=" after the word, four after "kot" and
    // three after the 7 close eight fields, so fields 9 and 10 are left open.
    const Usterka usterki[] = {
        {"b_sb_orl_umb.txt", "02 1 00011", "x2 1 00011",
         "b_sb_orl_umb.txt:2: error: columns 1-2 are the group number; \"x2\" is none, the line "
         "is left out"},
        {"b_sb_orl_umb.txt", "02 1 00011", "02 1 0O011",
         "b_sb_orl_umb.txt:2: error: columns 5-9 are the entry number; \"0O011\" is none, the "
         "line is left out"},
        {"b_sb_orl_umb.txt", "02 1 00011", "02 x 00011",
         "b_sb_orl_umb.txt:2: error: column 4 is the recording kind, a digit or a blank; \"x\" "
         "is neither"},
        {"b_sb_orl_umb.txt", "00010 11 cat", "00010 a1 cat",
         "b_sb_orl_umb.txt:1: error: column 12 is the word class, a digit or a blank; \"a\" is "
         "neither"},
        {"b_sb_orl_umb.txt", "cat =kot====7====1=", "cat kot",
         "b_sb_orl_umb.txt:1: error: entry 10: no \"=\"; the word (from column 14) ends with a "
         "blank and \"=\""},
        {"b_sb_orl_umb.txt", "cat =kot====7====1=", "cat =kot",
         "b_sb_orl_umb.txt:1: error: entry 10: the Polish translation (field 2) is not closed by "
         "\"=\""},
        {"b_sb_orl_umb.txt", "====1=\r\n02", "===\r\n02",
         "b_sb_orl_umb.txt:1: warning: entry 10: 8 of the 10 fields are closed by \"=\"; the "
         "others are empty (the level, field 10, counts as UMB)"},
        {"b_sb_orl_umb.txt", "kot====7=", "kot====9=",
         "b_sb_orl_umb.txt:1: warning: entry 10: no recording "
         "\"On_Cd_v/bsslow3/D_00/dd_000/00009.wav\"; the entry is shown without sound"},
        {"b_sb_orl_umb.txt", "bread.wav", "bred.wav",
         "b_sb_orl_umb.txt:2: warning: entry 11: no recording \"Nagrania/bred.wav\"; the entry "
         "is shown without sound"},
        {"b_sb_orl_umb.txt", "bread.wav", "Bread.wav",
         "b_sb_orl_umb.txt:2: warning: \"Bread.wav\" is \"bread.wav\" on the disk: only the "
         "letter case differs"},
        {"gt_s.txt", "2=0=Food=x=y=\r\n", "",
         "b_sb_orl_umb.txt:2: warning: group 2 has no name in gt_s.txt; its lists have an empty "
         "label"},
        {"gt_s.txt", "2=0=Food=x=y=", "2=0=Food",
         "gt_s.txt:2: error: a group line is \"number=...=name=\"; the name (field 3) is not "
         "closed by \"=\""},
        {"gt_s.txt", "2=0=Food=", "two=0=Food=",
         "gt_s.txt:2: error: field 1 (\"two\") is not a group number"},
        {"prof_vc.txt", "\r\n1\r\n", "\r\n9\r\n",
         "prof_vc.txt:2: error: line 2 is the language number, 1 to 6; \"9\" ends the program"},
        {"ss.t", "dont=don't", "dont",
         "ss.t:1: warning: a pair is \"typed=meant\"; the line has no \"=\" and is skipped"},
        {"ini.ini", "1\r\n0", "1\r\nno",
         "ini.ini:2: warning: line 2 is 1 (on) or 0 (off); \"no\" counts as on"},
        {"sb_orl_umb.txt", "Mam kota.", "Mam kota \xc4\x85.",
         "sb_orl_umb.txt:1: error: the line is UTF-8 text, but the program reads Windows-1252 "
         "(Windows-1250 in the Polish fields), so its letters come out wrong (1 line of the "
         "file); save the file in Windows-1252 (Windows-1250 in the Polish fields)"},
    };
    for (const Usterka &u : usterki) {
        // A new copy for each case keeps the faults from adding up.
        std::map<QString, QByteArray> pliki = czystyTrener();
        QByteArray &bajty = pliki[QString::fromLatin1(u.plik)];
        // Without this a pattern that no longer occurs in czystyTrener() would leave the file
        // unchanged, and the failure would look like one of the check. A misspelt file name stops
        // here too, since the map then supplies an empty array.
        ASSERT_TRUE(bajty.contains(u.z)) << u.plik << ": " << u.z.toStdString();
        bajty.replace(u.z, u.na);
        const QStringList uwagi = sprawdz(pliki);
        // Other findings beside the expected one are allowed, as one change may have several
        // consequences.
        EXPECT_TRUE(uwagi.contains(QString::fromUtf8(u.oczekiwane)))
            << u.oczekiwane << "\n  found:\n" << uwagi.join(u'\n').toStdString();
    }
    // A missing file cannot be written as a replacement of bytes, so it has its own case.
    std::map<QString, QByteArray> bezMarkera = czystyTrener();
    bezMarkera.erase("voc.ini");
    EXPECT_TRUE(sprawdz(bezMarkera).contains(
        QStringLiteral("voc.ini: error: the file is missing; the program says \"Brak plików "
                       "systemowych, proszę powtórzyć instalację programu!\" and ends")));
}

// A base past the program's 15 000 entries: the first line left out is named.
TEST(WordelleCheck, EntriesPastTheCapacity)
{
    std::map<QString, QByteArray> pliki = czystyTrener();
    QByteArray baza;
    // The marker %1 stands three times in the pattern and one arg() call fills them all, padded to
    // five digits: entry 1 gives 00001, w00001 and s00001. The padding keeps the entry number in
    // columns 5-9 up to 15001.
    for (int i = 1; i <= 15001; ++i)
        baza += QStringLiteral("01 1 %1 11 w%1 =s%1============1=\r\n")
                    .arg(i, 5, 10, QChar(u'0'))
                    .toLatin1();
    pliki["b_sb_orl_umb.txt"] = baza;
    pliki.erase("sb_orl_umb.txt");
    int bledy = 0;
    const QStringList uwagi = sprawdz(pliki, &bledy);
    // The overflow counts as one error for the whole rest of the file, and the absent sentence
    // file adds none.
    EXPECT_EQ(bledy, 1);
    EXPECT_TRUE(uwagi.contains(QStringLiteral(
        "b_sb_orl_umb.txt:15001: error: the program holds 15000 entries; this line and the rest "
        "are left out")))
        << uwagi.join(u'\n').toStdString();
}

TEST(WordelleCheck, ExitStatusAndTheDemoInstallations)
{
    // Runs the built checker to its end, for at most 60 seconds, and returns its exit code.
    auto status = [](const QStringList &argumenty) {
        QProcess p;
        p.start(QStringLiteral(ORL_WORDELLE_CHECK), argumenty);
        p.waitForFinished(60000);
        return p.exitCode();
    };
    // The suffix is added to the demo directory's name, so the empty one stands for "wordelle"
    // itself. Each demo is checked twice, in this process for the texts and by the program for the
    // status.
    for (const char *jezyk : {"", "-de", "-fr", "-es", "-it", "-ru"}) {
        const QString katalog = QStringLiteral(ORL_DEMO_DIR "/wordelle") + QLatin1String(jezyk);
        sprawdzanie::Raport raport(katalog);
        SprawdzTrenera(raport);
        QStringList uwagi;
        for (const sprawdzanie::Uwaga &u : raport.uwagi())
            uwagi.append(raport.wiersz(u));
        EXPECT_EQ(uwagi, QStringList()) << jezyk;
        EXPECT_EQ(status({QStringLiteral("--quiet"), katalog}), 0) << jezyk;
    }
    std::map<QString, QByteArray> pliki = czystyTrener();
    // Language number 7 lies outside 1 to 6, which is an error and must give status 1.
    pliki["prof_vc.txt"] = "x\r\n7\r\n";
    TempInstall zepsuty;
    // sprawdz() cannot be used here: the separate process needs a directory that still exists when
    // it starts.
    for (const auto &[nazwa, bajty] : pliki)
        zepsuty.writeBytes(nazwa, bajty);
    EXPECT_EQ(status({QDir(zepsuty.path()).absolutePath()}), 1);
}

// The program leaves out a byte order mark an editor put before a file's first line: the mark is
// reported, and the lines after it read as the program reads them, with nothing else to report.
TEST(WordelleCheck, AByteOrderMarkIsReportedAndTheLinesReadWithoutIt)
{
    for (const char *plik : {"b_sb_orl_umb.txt", "gt_s.txt", "ustaw.txt"}) {
        std::map<QString, QByteArray> pliki = czystyTrener();
        // The mark is three bytes long. Were it counted as text, the group number would no longer
        // stand in columns 1-2 and further findings would follow.
        pliki[plik].prepend("\xEF\xBB\xBF");
        const QStringList uwagi = sprawdz(pliki);
        // Exactly one finding proves that the lines were read correctly; the assertion also guards
        // uwagi[0] below.
        ASSERT_EQ(uwagi.size(), 1) << plik << ":\n" << uwagi.join(u'\n').toStdString();
        // The comparison stops at "Windows-", so the code page named after it is left open.
        EXPECT_TRUE(uwagi[0].startsWith(QString(plik) + ":1: error: the file begins with a UTF-8 "
                                                        "byte order mark; save it in Windows-"))
            << uwagi[0].toStdString();
    }
}
