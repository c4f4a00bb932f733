#include "course/core/postepy.h"

#include "common/users/uzytkownicy.h"
#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"

#include "common/platform/filelock.h"
#include "common/platform/text.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QDateTime>
#include <QDir>
#include <QtEndian>

#include <limits>

#include <gtest/gtest.h>

namespace {

// A learner's folder with a catalogue of a few exercises.
class Progress : public ::testing::Test {
protected:
    void SetUp() override
    {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
        install.writeLines("cw/kurs.kor", {"AB0115", "1=", "=", "MC001=", "", "AB0221", "1=", "=",
                                           "=", "", "LONGID4012", "1=", "=", "=", ""});
        WczytajKonfiguracje();
        WczytajKursKor();
        QDir().mkpath(install.path() + "3");
        Uzytkownicy().KatalogUzytkownika = install.path() + "3/";
        WczytajPostepy();
    }
    QByteArray statT() const { return install.readBytes("3/stat.t"); }

    TempInstall install;
    ScriptedMessages messages;
    const QString today = platform::formatDate(QDate::currentDate());
};

// A record written byte by byte as the file format lays it out.
QByteArray record(const QByteArray &id, double date, quint8 result, qint32 count)
{
    QByteArray r(164, '\0');
    r[0] = char(id.size());
    r.replace(1, id.size(), id);
    qToLittleEndian(date, r.data() + 144);
    r[152] = char(result);
    qToLittleEndian(count, r.data() + 156);
    return r;
}

}  // namespace

TEST_F(Progress, TwoRecordsMakeA328ByteFileWithTheFieldsAtTheirOffsets)
{
    const double before = platform::toDayNumber(QDateTime::currentDateTime());
    ZapiszWynik(1, 75);
    ZapiszWynik(3, 100);
    const QByteArray file = statT();
    ASSERT_EQ(file.size(), 328);
    EXPECT_EQ(file.mid(0, 7), QByteArray("\x06"
                                         "AB0115"));
    EXPECT_EQ(file.mid(164, 9), QByteArray("\x08"
                                           "LONGID40"));  // cut to 8 characters
    EXPECT_EQ(quint8(file[152]), 75);
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 156), 1);
    EXPECT_EQ(quint8(file[164 + 152]), 100);
    const double date = qFromLittleEndian<double>(file.constData() + 144);
    EXPECT_GE(date, before);
    EXPECT_LT(date - before, 1.0 / 24 / 60);  // within a minute
    // The reserved fields are written empty.
    EXPECT_EQ(file.mid(7, 144 - 7), QByteArray(144 - 7, '\0'));
    EXPECT_EQ(file.mid(153, 3) + file.mid(160, 4), QByteArray(7, '\0'));
}

TEST_F(Progress, AFileBuiltByteByByteReadsBackAsProgressLines)
{
    const double date = platform::toDayNumber(QDateTime(QDate(2026, 3, 7), QTime(14, 30)));
    install.writeBytes("3/stat.t", record("AB0115", date, 62, 4) + record("AB0221", date, 100, 3));
    WczytajPostepy();
    EXPECT_EQ(OpisPostepu(1), "Result: 62, done: 4, last: 2026-03-07");
    EXPECT_EQ(OpisPostepu(2), "Done: 3, last: 2026-03-07");  // type 21 is recorded at launch
    EXPECT_EQ(OpisPostepu(3), "");
    EXPECT_TRUE(CzyWykonane(1));
    EXPECT_FALSE(CzyWykonane(3));
}

TEST_F(Progress, TheSameDaysSecondResultCountsTwice)
{
    ZapiszWynik(1, 75);
    EXPECT_EQ(OpisPostepu(1), "Result: 75, done: 1, last: " + today);
    ZapiszWynik(1, 40);
    EXPECT_EQ(OpisPostepu(1), "Result: 40, done: 2, last: " + today);
    WczytajPostepy();  // and so it stays in the file
    EXPECT_EQ(OpisPostepu(1), "Result: 40, done: 2, last: " + today);
    EXPECT_EQ(statT().size(), 164);
}

TEST_F(Progress, TheLastMatchingRecordCountsAndReservedBytesOfOthersSurvive)
{
    QByteArray kept = record("AB0221", 1.0, 10, 1);
    kept[9] = 3;  // a reserved text some other program wrote
    kept.replace(10, 3, "abc");
    install.writeBytes("3/stat.t",
                       record("AB0115", 1.0, 10, 1) + kept + record("AB0115", 2.0, 90, 5));
    WczytajPostepy();
    EXPECT_TRUE(OpisPostepu(1).startsWith("Result: 90, done: 5"));
    ZapiszWynik(1, 50);
    const QByteArray file = statT();
    ASSERT_EQ(file.size(), 3 * 164);
    EXPECT_EQ(file.mid(164, 164), kept);  // untouched record, byte for byte
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 2 * 164 + 156), 6);
    EXPECT_EQ(quint8(file[152]), 10);  // the earlier duplicate stays as it was
}

TEST_F(Progress, ACountAtTheLargestNumberStaysThere)
{
    install.writeBytes("3/stat.t", record("AB0115", 1.0, 10, 2147483647));
    WczytajPostepy();
    ZapiszWynik(1, 50);
    EXPECT_EQ(OpisPostepu(1), "Result: 50, done: 2147483647, last: " + today);
    EXPECT_EQ(qFromLittleEndian<qint32>(statT().constData() + 156), 2147483647);
}

TEST_F(Progress, DamagedFilesLoadTheirWholeRecordsAndLoseNothing)
{
    // Empty, cut off in the middle of a record, and longer than the table.
    install.writeBytes("3/stat.t", "");
    WczytajPostepy();
    EXPECT_EQ(Postepy().Postepy.count(), 0);

    const QByteArray cut = record("AB0115", 1.0, 55, 2) + record("AB0221", 1.0, 100, 1).left(50);
    install.writeBytes("3/stat.t", cut);
    WczytajPostepy();
    EXPECT_EQ(Postepy().Postepy.count(), 1);
    EXPECT_EQ(statT(), cut);  // reading never changes the file

    QByteArray many;
    for (int i = 1; i <= 305; ++i)
        many += record(QByteArray("X") + QByteArray::number(i), 1.0, quint8(i % 100), 1);
    install.writeBytes("3/stat.t", many);
    WczytajPostepy();
    EXPECT_EQ(Postepy().Postepy.count(), 300);
    ASSERT_TRUE(ZapiszPostepy());
    EXPECT_EQ(statT(), many);  // the five records past the table are written back as they were
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(Progress, AResultPastTheTablesCapacityIsRefusedOnce)
{
    QByteArray full;
    for (int i = 1; i <= 300; ++i)
        full += record(QByteArray("X") + QByteArray::number(i), 1.0, 1, 1);
    install.writeBytes("3/stat.t", full);
    WczytajPostepy();
    ZapiszWynik(1, 80);
    ZapiszWynik(2, 80);
    EXPECT_EQ(messages.texts(),
              QStringList{"Nie można zapamiętać wyniku: zapisano już wyniki 300 ćwiczeń."});
    EXPECT_EQ(statT(), full);
    EXPECT_FALSE(CzyWykonane(1));
}

TEST_F(Progress, AFailedWriteIsReported)
{
    // A folder standing where stat.t goes: the file cannot be written.
    QDir().mkpath(install.path() + "3/stat.t/x");
    ZapiszWynik(1, 75);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith("Nie udało się zapisać wyników w pliku " +
                                               install.path() + "3/stat.t"));
    EXPECT_TRUE(QFileInfo(install.path() + "3/stat.t/x").isDir());
}

TEST_F(Progress, ResultsAnotherWindowSavedMeanwhileAreMergedNotOverwritten)
{
    ZapiszWynik(1, 75);
    // Another window of the same learner has saved since: exercise 1 four times in all (with
    // this window's first result), the last one tomorrow by its clock; exercise 2 once.
    const QDateTime jutro = QDateTime::currentDateTime().addDays(1);
    install.writeBytes("3/stat.t", record("AB0115", platform::toDayNumber(jutro), 90, 4) +
                                       record("AB0221", 2.0, 60, 1));
    ZapiszWynik(1, 30);
    ZapiszWynik(3, 100);
    // Counts add up; the later date keeps its result; the other window's exercise stays.
    EXPECT_EQ(OpisPostepu(1), "Result: 90, done: 5, last: " + platform::formatDate(jutro.date()));
    EXPECT_EQ(OpisPostepu(2), "Done: 1, last: 1900-01-01");
    EXPECT_EQ(OpisPostepu(3), "Result: 100, done: 1, last: " + today);
    EXPECT_EQ(statT().size(), 3 * 164);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(Progress, AResultThatFindsTheFileBusyStaysInMemoryAndIsSavedWithTheNext)
{
    platform::SharedFileLock innyProgram(install.path() + "3/stat.t");
    ASSERT_TRUE(innyProgram.lock());
    ZapiszWynik(1, 75);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains("jest zajęty przez inny program"));
    EXPECT_EQ(OpisPostepu(1), "Result: 75, done: 1, last: " + today);
    EXPECT_FALSE(QFile::exists(install.path() + "3/stat.t"));

    innyProgram.unlock();
    ZapiszWynik(1, 85);
    WczytajPostepy();
    EXPECT_EQ(OpisPostepu(1), "Result: 85, done: 2, last: " + today);
    EXPECT_TRUE(ZapiszPostepyNaKoniec());
}

// The history has a lock of its own: busy, it is reported and waits for the next save, while
// stat.t is written as ever; every result then reaches it in order.
TEST_F(Progress, AResultTheBusyHistoryCannotTakeIsAppendedWithTheNext)
{
    platform::SharedFileLock innyProgram(install.path() + "3/historia.txt");
    ASSERT_TRUE(innyProgram.lock());
    ZapiszWynik(1, 75);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains("historii"));
    EXPECT_EQ(statT().size(), 164);
    EXPECT_FALSE(QFile::exists(install.path() + "3/historia.txt"));

    innyProgram.unlock();
    ZapiszWynik(2, 100);
    const historia::Historia h = historia::CzytajHistorie(PlikHistorii());
    ASSERT_EQ(h.Wpisy.size(), 2);
    EXPECT_EQ(h.Wpisy[0].Co, "AB0115");
    EXPECT_EQ(h.Wpisy[0].Procent, 75);
    EXPECT_EQ(h.Wpisy[0].Rodzaj, 15);
    EXPECT_EQ(h.Wpisy[1].Co, "AB0221");
    EXPECT_EQ(h.Wpisy[1].Rodzaj, 21);
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(ZapiszPostepyNaKoniec());
}

TEST_F(Progress, DamagedDatesReadAsNoDateAndCountsStopAtTheLargestNumber)
{
    const QByteArray uszkodzony = record("AB0221", std::numeric_limits<double>::infinity(), 50, 3);
    install.writeBytes("3/stat.t",
                       record("AB0115", std::numeric_limits<double>::quiet_NaN(), 75,
                              std::numeric_limits<qint32>::max()) +
                           uszkodzony);
    WczytajPostepy();
    EXPECT_EQ(OpisPostepu(1), "Result: 75, done: 2147483647, last: ");
    EXPECT_EQ(OpisPostepu(2), "Done: 3, last: ");
    ZapiszWynik(1, 40);
    EXPECT_EQ(OpisPostepu(1), "Result: 40, done: 2147483647, last: " + today);
    // The record with the damaged date is kept as it was.
    EXPECT_EQ(statT().mid(164), uszkodzony);
}
