#include "course/raport/raport_kursu.h"

#include "common/platform/filelock.h"

#include "tests/support/progress_fixture.h"
#include "tests/support/temp_install.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

namespace {

// Every file below the folder with its size and time: what a report that only reads leaves as
// it was.
QStringList snapshot(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files << info.filePath() + " " + QString::number(info.size()) + " " +
                     info.lastModified().toString(Qt::ISODateWithMs);
    }
    files.sort();
    return files;
}

class CourseReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        postepy_fixture::writeCourseFiles(install);
        postepy_fixture::writeLearners(install);
    }
    TempInstall install;
};

const char *const header =
    "Numer;Uczeń;ORL – Reading: zrobione (z 3);ORL – Reading: średnia;"
    "ORL – Writing: zrobione (z 0);ORL – Writing: średnia;"
    "ORL – Speaking: zrobione (z 0);ORL – Speaking: średnia;"
    "ORL – Use of English: zrobione (z 1);ORL – Use of English: średnia;"
    "ORL – Listening: zrobione (z 0);ORL – Listening: średnia;"
    "UMB – Reading: zrobione (z 0);UMB – Reading: średnia;"
    "UMB – Writing: zrobione (z 0);UMB – Writing: średnia;"
    "UMB – Speaking: zrobione (z 0);UMB – Speaking: średnia;"
    "UMB – Use of English: zrobione (z 0);UMB – Use of English: średnia;"
    "UMB – Listening: zrobione (z 1);UMB – Listening: średnia;Wyniki w historii;Ostatnio\r\n";

}  // namespace

// The same learners as the progress screen's test: the same figures, a row each.
TEST_F(CourseReport, TheCsvHoldsARowPerLearnerWithDoneAndAveragePerPaper)
{
    QString error;
    const std::optional<raport::Raport> r = CzytajRaportKursu(install.path(), &error);
    ASSERT_TRUE(r) << error.toStdString();
    const QByteArray csv = raport::Csv(*r);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(csv.mid(3)),
              QString::fromUtf8(header) +
                  "1;Anna Nowak;3;65;0;;0;;0;;0;;0;;0;;0;;0;;1;35;4;2027-01-03\r\n"
                  "2;Bartek Zając;0;;0;;0;;1;90;0;;0;;0;;0;;0;;0;;1;2027-01-01\r\n");
    // Anna's damaged history line is named, and nothing else is remarked.
    ASSERT_EQ(r->Uwagi.size(), 1);
    EXPECT_TRUE(r->Uwagi[0].endsWith("historia.txt: pominięto uszkodzone wiersze 3"));
    EXPECT_EQ(raport::SrednieKlasy(*r),
              (QList<std::optional<int>>{65, {}, {}, 90, {}, {}, {}, {}, {}, 35}));

    // The page: the failed exercises by their title (L00117 once of once, R00115 once of twice;
    // 50 % is no failure), a chart per learner and the class's two.
    const QString html = QString::fromUtf8(raport::Html(*r));
    EXPECT_TRUE(html.contains("<td>L00117</td><td class=\"n\">Dyktando</td><td>1</td><td>1</td><td>1</td>"));
    EXPECT_TRUE(html.contains(
        "<td>R00115</td><td class=\"n\">Wycieczka do Gdańska</td><td>1</td><td>2</td><td>1</td>"));
    EXPECT_FALSE(html.contains("<td>R00316</td>"));
    EXPECT_EQ(html.count("<svg "), 2 + 2 * 2);
    EXPECT_FALSE(html.contains("src=") || html.contains("href=\"http"));  // self-contained
}

// The report reads each file under its lock and writes nothing into the folder; a file whose
// lock another program holds past the wait is read all the same (it is only ever replaced
// whole) and remarked.
TEST_F(CourseReport, ItOnlyReadsAndAFileBusyPastTheWaitIsReadAndRemarked)
{
    const QStringList before = snapshot(install.path());
    platform::SharedFileLock other(install.path() + "1/stat.t");
    ASSERT_TRUE(other.lock());
    const std::optional<raport::Raport> r = CzytajRaportKursu(install.path(), nullptr, 200);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Uczniowie[0].Grupy[0].Wykonane, 3);
    ASSERT_EQ(r->Uwagi.size(), 2);
    EXPECT_TRUE(r->Uwagi[0].contains("1/stat.t: odczytany bez blokady"));
    other.unlock();
    EXPECT_EQ(snapshot(install.path()), before);
}

TEST_F(CourseReport, TheCommandLineWritesBothFilesAndRefusesWhatIsNoCourse)
{
    TempInstall out;
    const auto czytaj = [](const QString &k, QString *b) { return CzytajRaportKursu(k, b); };
    EXPECT_EQ(raport::Uruchom({"lernika-report"}, "x", czytaj), 2);
    EXPECT_EQ(raport::Uruchom({"lernika-report", install.path(), out.path() + "klasa"}, "x", czytaj), 0);
    EXPECT_TRUE(QFileInfo(out.path() + "klasa.html").size() > 1000);
    EXPECT_TRUE(out.readBytes("klasa.csv").contains("Bartek Zając"));
    EXPECT_EQ(raport::Uruchom({"lernika-report", out.path(), out.path() + "nic"}, "x", czytaj), 1);
    EXPECT_FALSE(QFileInfo::exists(out.path() + "nic.csv"));
}
