#include "trainer/raport/raport_trenera.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"
#include "tests/support/trainer_install.h"

#include <gtest/gtest.h>

// A trainer whose first file holds twelve ORL groups of two words (section 1 gets twelve lists)
// and whose second file one UMB sentence group (section 4, list 401); learner 1 practised lists
// 101, 103 and 401, learner 2 nothing yet.
TEST(TrainerReport, TheCsvHoldsARowPerLearnerWithDoneAndAveragePerSection)
{
    TempInstall install;
    ScriptedMessages messages;
    writeTrainerSystem(install);
    QStringList words, groups;
    int id = 1;
    for (int g = 1; g <= 12; ++g) {
        groups << QString("%1=0=Grupa %1=x=y=").arg(g);
        for (int i = 0; i < 2; ++i, ++id)
            words << QString("%1 0%2 1  word%2 =słowo=======n=1=")
                         .arg(g, 2, 10, QChar('0'))
                         .arg(id, 5, 10, QChar('0'));
    }
    groups << "60=0=Zdania=x=y=";
    install.writeLines("gt_s.txt", groups);
    install.writeLines("b_sb_orl_umb.txt", words);
    install.writeLines("sb_orl_umb.txt", {"60 060001 1  I <go>. =Idę.=Idę.=====went/goes/gone=z=2="});
    install.writeLines("usr.t", {"1=Ola", "2=Jan"});
    install.writeLines("1/stat.txt", {"=101=1=2027-01-02=40==", "=103=2=2026-12-01=75==",
                                      "=401=3=2027-01-03=90=="});
    install.writeLines("1/historia.txt", {"2027-01-02 10:00:00=101=40=6=",
                                          "2027-01-03 10:00:00=401=90=10="});

    QString error;
    const std::optional<raport::Raport> r = CzytajRaportTrenera(install.path(), &error);
    ASSERT_TRUE(r) << error.toStdString();
    EXPECT_EQ(QString::fromUtf8(raport::Csv(*r).mid(3)),
              "Numer;Uczeń;ORL – słówka: zrobione (z 12);ORL – słówka: średnia;"
              "ORL – zdania: zrobione (z 0);ORL – zdania: średnia;"
              "UMB – słówka: zrobione (z 0);UMB – słówka: średnia;"
              "UMB – zdania: zrobione (z 1);UMB – zdania: średnia;Wyniki w historii;Ostatnio\r\n"
              "1;Ola;2;58;0;;0;;1;90;2;2027-01-03\r\n"
              "2;Jan;0;;0;;0;;0;;0;\r\n");
    EXPECT_TRUE(r->Uwagi.isEmpty());
    // The list failed is named by its section and label.
    EXPECT_TRUE(QString::fromUtf8(raport::Html(*r))
                    .contains("<td>101</td><td class=\"n\">ORL – słówka: Grupa 1 - 2</td><td>1</td>"));
    // Nothing was written: no settings file made, no folder for the learner without one.
    EXPECT_FALSE(QFileInfo::exists(install.path() + "ini.ini"));
    EXPECT_FALSE(QFileInfo::exists(install.path() + "2"));
    EXPECT_TRUE(messages.texts().isEmpty());

    EXPECT_FALSE(CzytajRaportTrenera(install.path() + "1", &error));
    EXPECT_EQ(error, "nie ma tu instalacji trenera (brak voc.ini)");
}
