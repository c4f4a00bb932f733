/*
 * Checks the course checker SprawdzKurs() against small courses made up in memory and against the
 * demo course on disk. A fixture maps relative file names to texts; a test spoils an entry or adds
 * one, and a helper writes the map into a temporary installation, runs the checker on it and
 * returns the findings as text. Expected findings name file and line, so they depend on the exact
 * line layout of the fixture. One test starts the checker as a separate process for its exit
 * status and output. Another loads the demo through the program's own readers, which needs the
 * current directory changed for a while.
 */
#include "course/check/sprawdz_kurs.h"

#include "course/app/typy_cwiczen.h"
#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"

#include "common/platform/codepage.h"
#include "common/platform/textfile.h"

#include "tests/support/temp_install.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace {

// A small course that checks clean: a section of six exercises (true/false, multiple choice
// with a recorded question, a gap text, a dialogue, matching and a grammar page), their items,
// pictures and recordings.
std::map<QString, QString> czystyKurs()
{
    std::map<QString, QString> kurs{
        {"orl.ini", "[program]\nCD=on_cd\nSound=0\nUmbinfo=0\n"},
        {"cw/kurs.uni", "***\nReading\nOR0116=\nOR0215=\nOR0306=\nOR0420=\nOR0527=\nOR0628=\nOR0719=\n"},
        {"cw/kurs.kor",
         "* the catalogue\n"
         "OR0116\n1=\n======Sky and snow=\nTF001=TF002=\n*\n"
         "OR0215\n1=\n======A letter=\nMC001=\n*\n"
         "OR0306\n1=\n======Gaps=\n1=\n*\n"
         "OR0420\n1=\n======At the cafe=\nDI001=DI002=\n*\n"
         "OR0527\n1=\ncat#*dog#======Animals=\nUS001=US002=\n*\n"
         "OR0628\n1=\npast======Past tense=\n\n*\n"
         "OR0719\n1=2=3=\n======Sort=\nDD001=DD002=DD003=DD004=\n*\n"},
        {"cw/kurs.pol", "1=0=Choose.=Wybierz.=\n"},
        {"cw/kurs.rtf", "TF001 T_The sky is blue.=\nTF002 F_Snow is black.=\n"},
        {"cw/kurs.rmc", "MC001 [HS_WAV_mc001] She lives=T_in Gdańsk.=in Oslo.=#\n"},
        {"cw/kurs.wyb", "***1\nI $am\\'m happy.\n"},
        {"cw/kurs.dia", "DI001=di001=1=Waiter=Good morning.=Dzień dobry.=0=\n"
                        "DI002=di002=2=Anna=Tea, please.=Herbatę, proszę.=0=\n"},
        {"cw/kurs.ust", "US001 kot=1=\nUS002 pies=2=\n"},
        {"cw/kurs.pre", ""}, {"cw/kurs.roz", ""}, {"cw/kurs.zd1", ""}, {"cw/kurs.zd2", ""},
        {"cw/kurs.rdd", "DD001 Animals=0=\nDD002 Food=0=\nDD003 cat=1=\nDD004 bread=2=\n"},
        {"cw/kurs.rdf", ""}, {"cw/kurs.wpt", ""}, {"cw/kurs.add", ""},
        {"cw/kurs.bad", ""}, {"cw/kurs.pod", ""}, {"cw/kurs.zdn", ""},
        {"on_cd/gfx/cwiczenia/OR01.jpg", "x"}, {"on_cd/gfx/cwiczenia/OR02.jpg", "x"},
        {"on_cd/gfx/cwiczenia/OR03.jpg", "x"}, {"on_cd/gfx/cwiczenia/OR04.bmp", "x"},
        {"on_cd/gfx/cwiczenia/OR05.bmp", "x"}, {"on_cd/gfx/cwiczenia/OR07.jpg", "x"},
        {"on_cd/Sample/mc001.wav", "x"},
        {"on_cd/Dialogi_wav/di001.wav", "x"}, {"on_cd/Dialogi_wav/di002.wav", "x"},
        {"Gram_podr/past.html", "<html></html>"},
    };
    // What the menus and the exercise screens show whatever the course holds.
    for (const char *nazwa : {
             "Gfx/ikonki/strzalka_dol.bmp", "Gfx/ikonki/strzalka_gora.bmp", "Gfx/menu/cwicz.bmp",
             "Gfx/menu/cwicz_done.bmp", "Gfx/menu/dzwiek_om.bmp", "Gfx/menu/dzwiek_wl.bmp",
             "Gfx/menu/dzwiek_wyl.bmp", "Gfx/tla/about.bmp", "Gfx/tla/dial_tlo.bmp",
             "Gfx/tla/dialodp_tlo.bmp", "Gfx/tla/dymki_tlo.bmp", "Gfx/tla/film.bmp",
             "Gfx/tla/film_tlum.bmp", "Gfx/tla/info.bmp", "Gfx/tla/krzyzowka_tlo.bmp",
             "Gfx/tla/main_glowny.bmp", "Gfx/tla/main_orl.bmp", "Gfx/tla/main_umb.bmp",
             "Gfx/tla/mc_tlo.bmp", "Gfx/tla/memo_tlo.bmp", "Gfx/tla/nagranie.bmp",
             "Gfx/tla/okno_list.bmp", "Gfx/tla/Podr_tlo.bmp", "Gfx/tla/Prez_tlo.bmp",
             "Gfx/tla/roz_tf.bmp", "Gfx/tla/Rozum_tlo.bmp", "Gfx/tla/Slowka_tlo.bmp",
             "Gfx/tla/timer.bmp", "Gfx/tla/tlumacz1.bmp", "Gfx/tla/tlumacz2.bmp",
             "Gfx/tla/tlumacz3.bmp", "Gfx/tla/umb_info.bmp", "Gfx/tla/wisielec_tlo.bmp",
             "Gfx/znaczki/pusty.bmp", "Gfx/znaczki/wykrzyknik.bmp", "Gfx/znaczki/zaznaczony.bmp",
             "htm/about.html", "htm/orl.css", "video/1.mpg", "video/2.mpg", "video/3.mpg"})
        kurs[QString::fromLatin1(nazwa)] = QStringLiteral("x");
    // Two levels by five papers give ten pairs and twenty files, for example
    // Gfx/tla/about_orl_reading.bmp and htm/orlreading.html.
    for (const char *poziom : {"orl", "umb"})
        for (const char *czesc : {"reading", "writing", "speaking", "use", "listening"}) {
            kurs[QStringLiteral("Gfx/tla/about_%1_%2.bmp").arg(poziom, czesc)] = "x";
            kurs[QStringLiteral("htm/%1%2.html").arg(poziom, czesc)] = "x";
        }
    return kurs;
}

// What one run of the checker gave, copied out of the report so that it outlives the temporary
// installation and the report itself.
struct Wynik {
    QStringList uwagi;  // the findings without the folder in front
    int bledy = 0;
};

// Writes a course to a fresh temporary installation, checks it and returns the findings. Texts in
// pliki pass through platform::encode(), as the program reads Windows-1250; surowe holds bytes to
// be written just as they are, for tests of wrong code pages and byte order marks. Each call has
// its own folder, so no file of an earlier call can affect it.
Wynik sprawdz(const std::map<QString, QString> &pliki,
              const std::map<QString, QByteArray> &surowe = {})
{
    TempInstall kurs;
    for (const auto &[nazwa, tresc] : pliki)
        kurs.writeBytes(nazwa, platform::encode(tresc));
    // The raw files come second on purpose: a name given in both maps must end up with the raw
    // bytes, and one test relies on this for cw/kurs.rtf.
    for (const auto &[nazwa, bajty] : surowe)
        kurs.writeBytes(nazwa, bajty);
    sprawdzanie::Raport raport(kurs.path());
    SprawdzKurs(raport);
    Wynik w;
    // Each finding is formatted with the folder in front, which differs from run to run. Cutting
    // the folder's length plus one for the separator turns "/tmp/x/cw/kurs.kor:5: error: ..." into
    // "cw/kurs.kor:5: error: ...".
    for (const sprawdzanie::Uwaga &u : raport.uwagi())
        w.uwagi.append(raport.wiersz(u).mid(raport.katalog().size() + 1));
    w.bledy = raport.bledy();
    return w;
}

// One row of the fault table: plik is a key of czystyKurs(), z must occur in that file's text, and
// oczekiwane is the complete finding with file, line and severity.
struct Usterka {
    const char *plik;
    QString z, na;  // the text replaced, and what replaces it
    QString oczekiwane;
};

}  // namespace

// The baseline for the other tests: since the untouched fixture gives neither errors nor warnings,
// a finding elsewhere comes from what that test changed. Comparing the whole list, not a count,
// also prints the unexpected findings on failure.
TEST(LernikaCheck, ACleanCourseHasNoFindings)
{
    const Wynik w = sprawdz(czystyKurs());
    EXPECT_EQ(w.uwagi, QStringList());
}

// One fault at a time, each found at its file and line.
TEST(LernikaCheck, EachFaultIsReportedAtItsLine)
{
    // Fifteen items, one more than the 14 the screen holds. Repeating an id that kurs.rtf defines
    // keeps the fault to the number of items alone.
    const QString czternascie = QString("TF001=").repeated(15);
    const Usterka usterki[] = {
        {"cw/kurs.kor", "TF001=TF002=", "TF001=TF099=",
         "cw/kurs.kor:5: error: exercise OR0116: item \"TF099\" is not in cw/kurs.rtf"},
        {"cw/kurs.kor", "TF001=TF002=", czternascie,
         "cw/kurs.kor:5: error: exercise OR0116: 15 items; the screen holds 14 and says \"Za duzo "
         "przykładów w cwiczeniu!!!\""},
        {"cw/kurs.kor", "OR0215\n1=", "OR0215\n7=",
         "cw/kurs.kor:8: error: exercise OR0215: instruction 7 is not in cw/kurs.pol; the screen "
         "shows \"Nie znalazlem polecenia\""},
        {"cw/kurs.kor", "=Sky and snow=", "=Sky and snow",
         "cw/kurs.kor:4: warning: exercise OR0116 has no title (text field 7); the lists show an "
         "empty row"},
        {"cw/kurs.kor", "OR0306\n1=\n======Gaps=\n1=", "OR0306\n1=\n======Gaps=\n2=",
         "cw/kurs.kor:15: error: exercise OR0306: no block 2 in cw/kurs.wyb"},
        {"cw/kurs.kor", "OR0628\n1=\npast=", "OR0628\n1=\nfuture=",
         "cw/kurs.kor:29: error: no handbook page \"Gram_podr/future.html\""},
        {"cw/kurs.kor", "OR0628\n1=\npast======Past tense=\n\n*\n", "OR0199\n1=\n\n\n",
         "cw/kurs.kor:27: error: exercise OR0199: type code 99 has no exercise screen; the "
         "program opens nothing"},
        {"cw/kurs.kor", "OR0628\n1=\npast======Past tense=\n\n*\n", "OR0116\n1=\n\n\n",
         "cw/kurs.kor:27: warning: exercise OR0116 is catalogued again; the program opens the "
         "first record"},
        {"cw/kurs.kor", "OR0719\n1=2=3=\n======Sort=\nDD001=DD002=DD003=DD004=\n*\n",
         "OR0719\n1=\n",
         "cw/kurs.kor:32: error: exercise OR0719: the file ends before the record's number, text "
         "and item lines"},
        {"cw/kurs.kor", "cat#*dog#=", "cat#=",
         "cw/kurs.ust:2: error: item US002: it matches word 2 of the right column of exercise "
         "OR0527, which has 1 word"},
        {"cw/kurs.uni", "OR0628=", "OR0699=",
         "cw/kurs.uni:8: error: section \"Reading\": exercise \"OR0699\" has no record in "
         "cw/kurs.kor"},
        {"cw/kurs.uni", "OR0628=", "OR0628",
         "cw/kurs.uni:8: warning: the line has no \"=\" after an exercise id; it adds an empty "
         "row to section \"Reading\""},
        {"cw/kurs.uni", "***\nReading", "OR0116=\n***\nReading",
         "cw/kurs.uni:1: error: the line stands before the first \"***\" and belongs to no "
         "section; the program says so at every start"},
        {"cw/kurs.rtf", "F_Snow is black.=", "F_Snow is black.",
         "cw/kurs.rtf:2: error: item TF002: 0 of the 1 fields a line needs (each field ends "
         "with \"=\")"},
        {"cw/kurs.rtf", "TF002 F_", "TF002F_",
         "cw/kurs.rtf:2: warning: item TF002: character 6 (\"F\") is skipped as the separator "
         "after the id"},
        {"cw/kurs.rtf", "TF002 F_Snow is black.=", "TF0",
         "cw/kurs.rtf:2: error: an item line is a 5-character id, one separator and the item's "
         "text"},
        {"cw/kurs.ust", "US002 pies=2=", "US002 pies=two=",
         "cw/kurs.ust:2: error: item US002: field 2 (\"two\") is not a whole number"},
        {"cw/kurs.dia", "=2=Anna=", "=B=Anna=",
         "cw/kurs.dia:2: error: field 3 (\"B\") is not a whole number"},
        {"cw/kurs.dia", "=0=\nDI002", "=\nDI002",
         "cw/kurs.dia:1: error: 6 of the 7 fields a line needs (each field ends with \"=\")"},
        {"cw/kurs.dia", "di002=2", "di003=2",
         "cw/kurs.dia:2: error: no recording \"on_cd/Dialogi_wav/di003.wav\""},
        {"cw/kurs.rmc", "[HS_WAV_mc001]", "[HS_WAV_MC001]",
         "cw/kurs.rmc:1: warning: \"MC001.wav\" is \"mc001.wav\" on the disk: only the letter "
         "case differs"},
        {"cw/kurs.rmc", "[HS_WAV_mc001]", "[HS_WAV_mc002]",
         "cw/kurs.rmc:1: error: no recording \"on_cd/Sample/mc002.wav\""},
        {"cw/kurs.pol", "1=0=Choose.=Wybierz.=\n", "1=0=Choose.=Wybierz.=\n1=0=Again.=Znowu.=\n",
         "cw/kurs.pol:2: warning: instruction 1 is defined again; the program shows the one at "
         "line 1"},
        {"cw/kurs.pol", "1=0=", "x=0=",
         "cw/kurs.pol:1: error: field 1 (\"x\") is not a whole number"},
        {"cw/kurs.wyb", "$am\\'m", "$a\\b\\c\\d\\e\\f\\g\\h\\i\\j\\k\\l",
         "cw/kurs.wyb:1: error: block 1 (exercise OR0306) does not fit the screen; left out: 2 "
         "answers over 10 in one gap"},
        {"cw/kurs.rmc", "=T_in Gdańsk.=", "=in Gdańsk.=",
         "cw/kurs.rmc:1: error: item MC001: question 1 has no right option (marked \"T_\"); no "
         "answer to it counts"},
        {"cw/kurs.rmc", "=in Oslo.=#", "=in Oslo.=in Rome.=in Paris.=in Bonn.=#",
         "cw/kurs.rmc:1: error: item MC001: question 1 has 5 options; the screen shows 4"},
        {"cw/kurs.rdd", "bread=2=", "bread=3=",
         "cw/kurs.rdd:4: error: item DD004: its column 3 is not one of the 2 columns of exercise "
         "OR0719"},
        {"cw/kurs.kor", "OR0719\n1=2=3=", "OR0719\n1=9=3=",
         "cw/kurs.kor:33: error: exercise OR0719: number fields 2 and 3 are the table's columns "
         "(1 to 8) and rows with the headings (2 to 20); they are 9 and 3"},
        {"cw/kurs.wyb", "***1", "*** 1",
         "cw/kurs.wyb:1: error: a block header is \"***\" directly followed by the block's "
         "number, as in \"***12\""},
    };
    for (const Usterka &u : usterki) {
        // A new copy for each row, so that the faults do not add up.
        std::map<QString, QString> pliki = czystyKurs();
        // A reference into the map, so the replacement below changes the course that is passed on.
        // A plik that is no key would add an empty text here, which the assertion then catches.
        QString &tresc = pliki[QString::fromLatin1(u.plik)];
        // Without this guard a change to the fixture could leave z unmatched; the replacement
        // would then do nothing and the failure would look like a fault the checker missed.
        ASSERT_TRUE(tresc.contains(u.z)) << u.plik << ": " << u.z.toStdString();
        tresc.replace(u.z, u.na);
        const Wynik w = sprawdz(pliki);
        // The finding has to be among the others, not alone, because one edit can have several
        // effects: replacing the OR0628 record with OR0199 also leaves the OR0628 row of kurs.uni
        // without a record.
        EXPECT_TRUE(w.uwagi.contains(u.oczekiwane))
            << u.oczekiwane.toStdString() << "\n  found:\n"
            << w.uwagi.join(u'\n').toStdString();
    }
}

// Files in the wrong code page, missing files and files past the program's tables.
TEST(LernikaCheck, CodePagesMissingFilesAndCapacities)
{
    {
        // The exact comparison shows that the wrong code page brings no further findings:
        // instruction 1 is still read from the line, so the exercises that use it are not reported
        // as well.
        std::map<QString, QString> pliki = czystyKurs();
        pliki.erase("cw/kurs.pol");
        const Wynik w = sprawdz(
            pliki, {{"cw/kurs.pol", QStringLiteral("1=0=Choose.=Wybierz ą.=\n").toUtf8()}});
        EXPECT_EQ(w.uwagi,
                  QStringList{"cw/kurs.pol:1: error: the line is UTF-8 text, but the program "
                              "reads Windows-1250, so its letters come out wrong (1 line of the "
                              "file); save the file in Windows-1250"});
    }
    {
        // The fixture's own kurs.rtf stays in the map and is replaced by these bytes. The escape
        // \x98 ends at the dot because a dot is no hexadecimal digit; a letter from a to f or a
        // digit there would be taken into the escape.
        const Wynik w = sprawdz(czystyKurs(), {{"cw/kurs.rtf", "TF001 T_The sky\x98.=\r\n"
                                                               "TF002 F_Snow is black.=\r\n"}});
        EXPECT_TRUE(w.uwagi.contains(
            "cw/kurs.rtf:1: error: byte 0x98 is no character in Windows-1250"))
            << w.uwagi.join(u'\n').toStdString();
    }
    {
        // Several unrelated faults in one course: two missing files, a missing picture, a picture
        // whose name differs in case, and a table that overflows.
        std::map<QString, QString> pliki = czystyKurs();
        pliki.erase("cw/kurs.zdn");
        pliki.erase("video/2.mpg");
        pliki.erase("on_cd/gfx/cwiczenia/OR01.jpg");
        // The picture is stored under the new name before the old entry goes, so the disk holds
        // just the lower-case file while OR0215 asks for OR02.
        pliki["on_cd/gfx/cwiczenia/or02.jpg"] = pliki["on_cd/gfx/cwiczenia/OR02.jpg"];
        pliki.erase("on_cd/gfx/cwiczenia/OR02.jpg");
        QString rtf = pliki["cw/kurs.rtf"];
        for (int i = 3; i <= 501; ++i)
            rtf += QStringLiteral("TF%1 T_More.=\n").arg(i, 3, 10, QChar(u'0'));
        pliki["cw/kurs.rtf"] = rtf;
        const Wynik w = sprawdz(pliki);
        for (const char *oczekiwane : {
                 "cw/kurs.zdn: error: the file is missing; the program says so at every start",
                 "video/2.mpg: error: the file is missing; the film menu plays it",
                 "cw/kurs.kor:2: warning: exercise OR0116: no picture "
                 "\"on_cd/gfx/cwiczenia/OR01.jpg\"; the screen shows its plain background",
                 "cw/kurs.kor:7: warning: \"OR02.jpg\" is \"or02.jpg\" on the disk: only the "
                 "letter case differs",
                 "cw/kurs.rtf:501: error: the program's table holds 500 lines of this file; this "
                 "line and the rest (1 line) are left out",
             })
            EXPECT_TRUE(w.uwagi.contains(QString::fromUtf8(oczekiwane)))
                << oczekiwane << "\n  found:\n" << w.uwagi.join(u'\n').toStdString();
    }
}

// A dictation is read as its screen reads it: a long text is no finding, only one past the
// screen's token table.
TEST(LernikaCheck, ADictationIsHeldToWhatItsScreenReads)
{
    // Adds a dictation exercise with a text of exactly wiersze lines and returns the findings. It
    // also supplies the row in kurs.uni and the picture, so that a text that fits gives an empty
    // list.
    const auto dyktando = [](int wiersze) {
        std::map<QString, QString> pliki = czystyKurs();
        pliki["cw/kurs.kor"] += QStringLiteral("OR0817\n1=\n======Dictation=\n1=\n*\n");
        pliki["cw/kurs.uni"] += QStringLiteral("OR0817=\n");
        pliki["on_cd/gfx/cwiczenia/OR08.jpg"] = "x";
        QString blok = QStringLiteral("***1\n");
        // Starting at 1 leaves room for the last line added below, the one with a gap: 150 gives
        // 149 plain lines and that one.
        for (int i = 1; i < wiersze; ++i)
            blok += QStringLiteral("Line.\n");
        blok += QStringLiteral("The $end\n");
        pliki["cw/kurs.rwp"] = blok;
        return sprawdz(pliki).uwagi;
    };
    EXPECT_EQ(dyktando(150), QStringList{}) << dyktando(150).join(u'\n').toStdString();
    // 1500 lines against a limit of 1400 leave out 100. Only the start of the finding is compared,
    // so whatever follows it in the message is left open.
    const QStringList za_dlugi = dyktando(1500);
    EXPECT_TRUE(std::any_of(za_dlugi.begin(), za_dlugi.end(), [](const QString &u) {
        return u.startsWith(u"cw/kurs.rwp:1: error: block 1 (exercise OR0817) does not fit the "
                            u"screen; left out: 100 lines over 1400");
    })) << za_dlugi.join(u'\n').toStdString();
}

// A bubble dialogue needs the bubbles and its section's speakers; a course without one does not.
TEST(LernikaCheck, BubbleDialoguesNeedTheirPictures)
{
    // The fixture holds none of the bubble pictures, so adding a single exercise of type 40 is
    // enough to make them missing.
    std::map<QString, QString> pliki = czystyKurs();
    pliki["cw/kurs.kor"] += QStringLiteral("OR0840\n1=\n======Bubbles=\nDI001=DI002=\n*\n");
    pliki["cw/kurs.uni"] += QStringLiteral("OR0840=\n");
    pliki["on_cd/gfx/cwiczenia/OR08.bmp"] = "x";
    const Wynik w = sprawdz(pliki);
    EXPECT_TRUE(w.uwagi.contains(
        "Gfx/tla/chmurka_1_big.bmp: error: the file is missing; the bubble dialogues show it"))
        << w.uwagi.join(u'\n').toStdString();
    // Only the folder and the ending are checked, which leaves open which speaker's picture is
    // named.
    EXPECT_TRUE(std::any_of(w.uwagi.begin(), w.uwagi.end(), [](const QString &u) {
        return u.startsWith(u"gfx/usta/") &&
               u.endsWith(u": error: the file is missing; the bubble dialogues of a section "
                          u"show it");
    })) << w.uwagi.join(u'\n').toStdString();
}

// A sentence question offers the other items as wrong options: too few items leave too few.
TEST(LernikaCheck, SentenceQuestionsWithTooFewItems)
{
    std::map<QString, QString> pliki = czystyKurs();
    pliki["cw/kurs.kor"] += QStringLiteral("OR0935\n1=\n======Questions=\nZP001=ZP002=\n*\n");
    pliki["cw/kurs.uni"] += QStringLiteral("OR0935=\n");
    pliki["cw/kurs.zd2"] = QStringLiteral("ZP001=zp001=Where are you?=At home.====\n"
                                          "ZP002=zp002=Who is it?=It's me.====\n");
    pliki["on_cd/gfx/cwiczenia/OR09.bmp"] = "x";
    pliki["on_cd/ZdaniaNew_wav/zp001.wav"] = "x";
    pliki["on_cd/ZdaniaNew_wav/zp002.wav"] = "x";
    const Wynik w = sprawdz(pliki);
    EXPECT_EQ(w.uwagi, QStringList{"cw/kurs.kor:40: warning: exercise OR0935: with 2 items each "
                                   "question offers 1 option"});
}

// The checker knows an engine for exactly the type codes the launcher opens.
TEST(LernikaCheck, KnowsEveryTypeCodeTheLauncherOpens)
{
    // Goes through every two-digit code, padded with a zero (7 gives OR0707). The comparison works
    // both ways: it fails for a code the launcher opens but the checker does not know, and for the
    // reverse. The record is incomplete for many types and OR0719 is in the catalogue already, so
    // other findings are ignored and only the one about a missing screen is looked up.
    for (int kod = 0; kod <= 99; ++kod) {
        std::map<QString, QString> pliki = czystyKurs();
        const QString id = QStringLiteral("OR07%1").arg(kod, 2, 10, QChar(u'0'));
        pliki["cw/kurs.kor"] += id + QStringLiteral("\n1=\n======T=\n\n*\n");
        const Wynik w = sprawdz(pliki);
        const bool bezEkranu = w.uwagi.contains(
            QStringLiteral("cw/kurs.kor:37: error: exercise %1: type code %2 has no exercise "
                           "screen; the program opens nothing")
                .arg(id)
                .arg(kod, 2, 10, QChar(u'0')));
        EXPECT_EQ(bezEkranu, !KodyTypow().contains(kod)) << kod;
    }
}

// The command line: the exit status tells errors, --quiet leaves out warnings and the summary.
TEST(LernikaCheck, ExitStatusAndQuietOutput)
{
    // Runs the checker program and returns its exit status and standard output. Both are complete
    // only once the process has ended, hence the wait of up to 60 seconds; error output is kept
    // apart and not returned.
    auto uruchom = [](const QStringList &argumenty) {
        QProcess p;
        p.start(QStringLiteral(ORL_LERNIKA_CHECK), argumenty);
        p.waitForFinished(60000);
        return std::pair{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
    };
    std::map<QString, QString> pliki = czystyKurs();
    // Taking away one picture gives a course with exactly one warning and no error.
    pliki.erase("on_cd/gfx/cwiczenia/OR01.jpg");
    TempInstall kurs;
    for (const auto &[nazwa, tresc] : pliki)
        kurs.writeBytes(nazwa, platform::encode(tresc));
    // The same string serves as argument and as expected prefix of the output, so the paths can be
    // compared in full.
    const QString katalog = QDir(kurs.path()).absolutePath();

    auto [status, wyjscie] = uruchom({katalog});
    // Warnings alone leave the status at 0. The 19 files in the summary equal the number of
    // cw/kurs.* entries in the fixture.
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(wyjscie.endsWith(QStringLiteral("lernika-check: 0 errors, 1 warning in 19 files "
                                                 "of %1\n")
                                     .arg(katalog)))
        << wyjscie.toStdString();
    EXPECT_TRUE(wyjscie.startsWith(katalog + QStringLiteral("/cw/kurs.kor:2: warning: ")))
        << wyjscie.toStdString();
    std::tie(status, wyjscie) = uruchom({QStringLiteral("--quiet"), katalog});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(wyjscie, QString());

    // Now the course has an error too, a row without a record. The picture is still missing, so
    // the exact comparison below also shows that --quiet keeps the error and drops the warning.
    kurs.writeBytes(QStringLiteral("cw/kurs.uni"), "***\nReading\nOR0199=\n");
    std::tie(status, wyjscie) = uruchom({QStringLiteral("--quiet"), katalog});
    EXPECT_EQ(status, 1);
    EXPECT_EQ(wyjscie, katalog + QStringLiteral("/cw/kurs.uni:3: error: section \"Reading\": "
                                                "exercise \"OR0199\" has no record in "
                                                "cw/kurs.kor\n"));
    // Status 2 stands apart from 1: no folder was given, or the folder does not exist, as opposed
    // to a course with errors.
    EXPECT_EQ(uruchom({}).first, 2);
    EXPECT_EQ(uruchom({katalog + QStringLiteral("/nothing")}).first, 2);
}

// Every demo installation checks without an error; its only warnings are exercises that show
// their screen's own background.
TEST(LernikaCheck, TheDemoCourseChecksClean)
{
    sprawdzanie::Raport raport(QStringLiteral(ORL_DEMO_DIR "/lernika"));
    SprawdzKurs(raport);
    // Counted separately because the loop below looks at the text alone and not at the severity.
    EXPECT_EQ(raport.bledy(), 0);
    for (const sprawdzanie::Uwaga &u : raport.uwagi())
        EXPECT_TRUE(u.tekst.contains(QStringLiteral("the screen shows its plain background")))
            << raport.wiersz(u).toStdString();
}

// A word of slowka.txt is reported once at its line, with one verdict: its missing recording is
// a warning in the word list (the word is shown without its loudspeaker) and an error when a
// picture discovery asks for the word by its recording; a word in both gets the error alone.
TEST(LernikaCheck, AWordsRecordingHasOneVerdict)
{
    // One course to try: a word list exercise is part of each, odkrywanie adds a picture discovery
    // for the same word, and a null nagranie leaves the recording off the disk.
    struct Przypadek {
        const char *nazwa;
        bool odkrywanie;
        const char *nagranie;  // the recording on the disk, or none
        QStringList oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"word list only", false, nullptr,
         {"slowka.txt:1: warning: no recording \"Bsslow/D_br/dd_bre/bread.wav\""}},
        {"word list and discovery", true, nullptr,
         {"slowka.txt:1: error: no recording \"Bsslow/D_br/dd_bre/bread.wav\""}},
        {"recording present", true, "Bsslow/D_br/dd_bre/bread.wav", {}},
    };
    for (const Przypadek &p : przypadki) {
        std::map<QString, QString> kurs = czystyKurs();
        kurs["slowka.txt"] = "SL001=bread=chleb=n=I buy bread.=Kupuję chleb.=bread=\n";
        kurs["cw/kurs.uni"] += "OR0830=\n";
        kurs["cw/kurs.kor"] += "OR0830\n1=\n======Words=\nSL001=\n*\n";
        if (p.odkrywanie) {
            kurs["cw/kurs.uni"] += "OR0910=\n";
            kurs["cw/kurs.kor"] += "OR0910\n1=\n======Discover=\nSL001=\n*\n";
        }
        if (p.nagranie)
            kurs[p.nagranie] = "x";
        // These courses have no pictures for OR08 and OR09, which can bring findings of their own,
        // so only those about slowka.txt are kept. Comparing the whole filtered list is what
        // proves that the word is reported once.
        QStringList slowka;
        for (const QString &u : sprawdz(kurs).uwagi)
            if (u.startsWith("slowka.txt"))
                slowka.append(u);
        EXPECT_EQ(slowka, p.oczekiwane) << p.nazwa;
    }
}

// Every row of the demo's browser (the five papers of both levels) opens a complete exercise:
// its record is in the catalogue with its title and a translated instruction, the checker finds
// no error in the record or the row, and an instruction that speaks of a text has one to show
// (a side text or a listening text; a gap text is that text itself).
TEST(LernikaCheck, EveryBrowserRowOfTheDemoOpensACompleteExercise)
{
    const QString folder = QStringLiteral(ORL_DEMO_DIR "/lernika");
    sprawdzanie::Raport raport(folder);
    SprawdzKurs(raport);
    // The two loaders below take no folder and work from the current directory, which belongs to
    // the whole process. It is put back before the next assertion, since a failed ASSERT returns
    // at once and would leave later tests in the demo folder.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder));
    WczytajKonfiguracje();
    WczytajTresciKursu();
    const std::optional<QStringList> catalogue = platform::readTextLines(folder + "/cw/kurs.kor");
    QDir::setCurrent(previous);
    ASSERT_TRUE(catalogue.has_value());

    // The line of each record's id in kurs.kor (records are five lines; "*" lines are notes and
    // empty lines separate the sections).
    std::map<QString, int> recordLine;
    // inRecord counts the lines that are neither notes nor empty, so the ids are numbers 0, 5, 10
    // and so on of those. i + 1 gives the line as the findings count it, from 1, and emplace keeps
    // the first place of an id that occurs twice.
    for (int i = 0, inRecord = 0; i < catalogue->size(); ++i) {
        const QString &line = catalogue->at(i);
        if (line.startsWith(u'*') || line.trimmed().isEmpty())
            continue;
        if (inRecord++ % 5 == 0)
            recordLine.emplace(line.trimmed(), i + 1);
    }
    // Returns the first error in the given file between the two lines, both included, or an empty
    // string if there is none; warnings are passed over.
    const auto errorAt = [&](const QString &file, int from, int to) {
        for (const sprawdzanie::Uwaga &u : raport.uwagi())
            if (u.waga == sprawdzanie::Waga::Blad && u.plik == file && u.wiersz >= from &&
                u.wiersz <= to)
                return raport.wiersz(u);
        return QString();
    };
    // Whole words after "the", in either case: "Read the text" matches, while "Read a text" and
    // "the texts" do not.
    const QRegularExpression speaksOfText(
        QStringLiteral("\\bthe (text|article|advertisement|letter|passage|review|transcript)\\b"),
        QRegularExpression::CaseInsensitiveOption);

    const TresciKursu &t = Tresc();
    int rows = 0, complete = 0;
    for (int u = 1; u <= t.Units.count(); ++u) {
        // Units are numbered from 1 in groups of ten, of which the first five are browsed: 1 to 5
        // and 11 to 15 are checked, 6 to 10 and 16 to 20 passed over.
        if ((u - 1) % 10 >= 5)
            continue;  // a mock test is started from its menu, not from the browser
        for (int e = 1; e <= t.Units[u].Liczba; ++e) {
            ++rows;
            const QString id = t.Units[u].Pozycje[e];
            const auto record = std::find_if(t.Cwiczenia.begin(), t.Cwiczenia.end(),
                                             [&](const _Cwiczenia &c) { return c.Id == id; });
            QString fault;
            if (record == t.Cwiczenia.end() || !recordLine.count(id)) {
                fault = QStringLiteral("no record");
            } else {
                const int line = recordLine[id];
                const int instruction = PoleLiczba(1, record->Liczby);
                const QString type = id.mid(4, 2);
                fault = errorAt(QStringLiteral("cw/kurs.kor"), line, line + 4);
                // The empty branch keeps the checker's own error as the fault. The chain stops at
                // the first fault, so each row is reported with one reason. The last test exempts
                // types 06, 50 and 17; other types need something in text field 4 or 8 when the
                // instruction speaks of a text.
                if (!fault.isEmpty())
                    ;
                else if (Polecenie(instruction) == u"Nie znalazlem polecenia" ||
                         Polecenie2(instruction).isEmpty())
                    fault = QStringLiteral("no instruction with its translation");
                else if (PoleTekst(7, record->Teksty).isEmpty())
                    fault = QStringLiteral("no title");
                else if (speaksOfText.match(Polecenie(instruction)).hasMatch() &&
                         type != u"06" && type != u"50" && type != u"17" &&
                         PoleTekst(4, record->Teksty).isEmpty() &&
                         PoleTekst(8, record->Teksty).isEmpty())
                    fault = QStringLiteral("asks about a text it does not show");
            }
            // ADD_FAILURE does not end the test, so one run lists all incomplete rows.
            if (fault.isEmpty())
                ++complete;
            else
                ADD_FAILURE() << "section " << u << " row " << e << " " << id.toStdString() << ": "
                              << fault.toStdString();
        }
    }
    std::printf("browser rows opening a complete exercise: %d of %d\n", complete, rows);
    // The fixed number keeps the next comparison from passing with nothing loaded, as 0 of 0 rows
    // would also be equal. It has to be changed along with the number of exercises in the demo's
    // browser.
    EXPECT_EQ(rows, 116);
    EXPECT_EQ(complete, rows);
}

// The program leaves out a byte order mark an editor put before a file's first line: the mark is
// reported, and the lines after it read as the program reads them, with nothing else to report.
TEST(LernikaCheck, AByteOrderMarkIsReportedAndTheLinesReadWithoutIt)
{
    for (const char *plik : {"cw/kurs.uni", "cw/kurs.kor", "cw/kurs.rtf"}) {
        std::map<QString, QString> kurs = czystyKurs();
        // The mark is put before the encoded bytes and handed over raw, as it is not text in
        // Windows-1250. Were it read as part of the first line, the "***" in kurs.uni or the id
        // TF001 in kurs.rtf would not be recognised, and the extra findings would break the exact
        // comparison.
        const QByteArray bajty = "\xEF\xBB\xBF" + platform::encode(kurs[plik]);
        kurs.erase(plik);
        const Wynik w = sprawdz(kurs, {{plik, bajty}});
        EXPECT_EQ(w.uwagi,
                  QStringList{QString(plik) + ":1: error: the file begins with a UTF-8 byte order "
                                              "mark; save it in Windows-1250 without one"})
            << plik;
    }
}
