/*
 * Tests the learner's result file from reading to writing back. WczytajWyniki fills the shared
 * Wyniki(), ZapiszWynik records a finished drill in memory, and ZapiszWynikiDoPliku joins the runs
 * of this visit with what the file holds by then. A line has the list number in field 2, then the
 * count of runs, the date and the percentage. Several tests compare the written file byte for
 * byte.
 */
#include "trainer/core/animka.h"
#include "trainer/core/wyniki.h"

#include "common/platform/filelock.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(Wyniki, LoadRecordAndWriteBack)
{
    TempInstall install;
    // The comment line is not kept. The words in the date field of list 205 are no date, so the
    // date becomes empty and the missing result 0, and it is written back that way.
    install.writeLines(
        "1/stat.txt", {"/ comment line", "x=101=3=2026-12-01=80=y=", "=205=1=nie rozwiązywano==="});
    WczytajWyniki(install.path() + "1/stat.txt");
    ASSERT_EQ(Wyniki().LiczbaWynikow(), 2);
    EXPECT_EQ(OpisWyniku("101"), QStringLiteral("Last time 2026-12-01, result: 80 %"));
    EXPECT_EQ(OpisWyniku("205"), QStringLiteral("Last time , result: 0 %"));
    EXPECT_EQ(OpisWyniku("999"), QString());

    const QDate today(2026, 12, 15);
    // The newest result replaces the old one even when it is lower, 55 for 80, and the count goes
    // from 3 to 4.
    ZapiszWynik("101", 55, today);
    ZapiszWynik("302", 90, today);
    ZapiszWynik("302", 95, today);  // twice on one day: one record counted twice
    ASSERT_EQ(Wyniki().LiczbaWynikow(), 3);
    EXPECT_EQ(Wyniki().Wyniki[3].Ile, 2);
    ASSERT_TRUE(ZapiszWynikiDoPliku(install.path() + "1/stat.txt"));
    // The outer fields "x" and "y" come back unchanged, and the new list 302 is added at the end.
    EXPECT_EQ(install.readBytes("1/stat.txt"),
              QByteArray("x=101=4=2026-12-15=55=y=\r\n=205=1==0==\r\n=302=2=2026-12-15=95==\r\n"));
}

TEST(Wyniki, ALearnerWithoutAFileGetsOneLineAfterOneDrill)
{
    TempInstall install;
    // A missing file is simply an empty list; the file first appears when it is written.
    WczytajWyniki(install.path() + "stat.txt");
    EXPECT_EQ(Wyniki().LiczbaWynikow(), 0);
    ZapiszWynik("103", 67, QDate(2026, 12, 15));
    ASSERT_TRUE(ZapiszWynikiDoPliku(install.path() + "stat.txt"));
    EXPECT_EQ(install.readBytes("stat.txt"), QByteArray("=103=1=2026-12-15=67==\r\n"));
}

TEST(Wyniki, ACountAtTheLargestNumberStaysThere)
{
    TempInstall install;
    // This is the largest int, so one more run would overflow. The count stays while date and
    // result still change.
    install.writeLines("stat.txt", {"=101=2147483647=2026-12-01=80=="});
    WczytajWyniki(install.path() + "stat.txt");
    ZapiszWynik("101", 90, QDate(2026, 12, 15));
    ASSERT_TRUE(ZapiszWynikiDoPliku(install.path() + "stat.txt"));
    EXPECT_EQ(install.readBytes("stat.txt"), QByteArray("=101=2147483647=2026-12-15=90==\r\n"));
}

TEST(Wyniki, ACountThatIsNoNumberKeepsTheListAndIsReported)
{
    TempInstall install;
    install.writeLines("stat.txt", {"=101=abc=2026-12-01=80==", "=102=3=2026-12-02=60=="});
    ScriptedMessages messages;
    WczytajWyniki(install.path() + "stat.txt");
    EXPECT_EQ(messages.texts().size(), 1);
    // Only the count falls back to 0; the date and result of the line remain, and the next run
    // makes it 1.
    EXPECT_EQ(Wyniki().Wyniki[1].Ile, 0);
    EXPECT_EQ(OpisWyniku("101"), QStringLiteral("Last time 2026-12-01, result: 80 %"));
    ZapiszWynik("101", 90);
    EXPECT_EQ(Wyniki().Wyniki[1].Ile, 1);
}

TEST(Wyniki, RecordsPastTheTableAreKeptRecordedAndWrittenBack)
{
    TempInstall install;
    QStringList lines;
    // The numbers start at 1001, so each list is different and 777 below is a new one.
    for (int i = 1; i <= MaksWynikow + 5; ++i)
        lines << QString("=%1=1=2026-12-01=50==").arg(1000 + i);
    install.writeLines("stat.txt", lines);
    ScriptedMessages messages;
    WczytajWyniki(install.path() + "stat.txt");
    EXPECT_TRUE(messages.texts().isEmpty());
    // The count stops at the size of the table, yet the record behind it is still found by its
    // number.
    EXPECT_EQ(Wyniki().LiczbaWynikow(), MaksWynikow);
    const QString ostatni = QString::number(1000 + MaksWynikow + 5);
    EXPECT_EQ(OpisWyniku(ostatni), QStringLiteral("Last time 2026-12-01, result: 50 %"));

    // A list past the table and a new one are both recorded.
    ZapiszWynik(ostatni, 70, QDate(2026, 12, 15));
    ZapiszWynik("777", 10, QDate(2026, 12, 15));
    EXPECT_EQ(OpisWyniku("777"), QStringLiteral("Last time 2026-12-15, result: 10 %"));
    ASSERT_TRUE(ZapiszWynikiDoPliku(install.path() + "stat.txt"));
    // The list past the table is updated at its place in the file, with its count going from 1 to
    // 2, and the new list follows after it.
    lines.last() = QString("=%1=2=2026-12-15=70==").arg(ostatni);
    lines << "=777=1=2026-12-15=10==";
    EXPECT_EQ(install.readBytes("stat.txt"), (lines.join("\r\n") + "\r\n").toLatin1());
}

TEST(Wyniki, RunsAnotherWindowWroteMeanwhileAreMergedAndCountsNeverWrap)
{
    TempInstall install;
    const QString plik = install.path() + "stat.txt";
    install.writeLines("stat.txt", {"=101=2=2026-12-01=80==", "=102=2147483647=2026-12-01=60=="});
    WczytajWyniki(plik);
    const QDate dzien(2026, 12, 10);
    ZapiszWynik("101", 55, dzien);
    ZapiszWynik("102", 70, dzien);
    ZapiszWynik("103", 90, dzien);
    EXPECT_EQ(Wyniki().Znajdz("102")->Ile, 2147483647);
    // Another window of the learner left in the meantime, with runs of its own.
    install.writeLines("stat.txt", {"=101=5=2026-12-12=30==", "=102=2147483647=2026-12-01=60==",
                                    "=104=1=2026-12-11=20=="});
    ASSERT_TRUE(ZapiszWynikiDoPliku(plik));
    // The file's count is the base and this visit's runs are added: 5 + 1 = 6 for list 101. The
    // later date wins, so 101 keeps the other window's 30 of the 12th, while 102 takes 70 from the
    // 10th. List 104 comes from the file, and 103, known only here, goes last.
    const QByteArray polaczone("=101=6=2026-12-12=30==\r\n=102=2147483647=2026-12-10=70==\r\n"
                               "=104=1=2026-12-11=20==\r\n=103=1=2026-12-10=90==\r\n");
    EXPECT_EQ(install.readBytes("stat.txt"), polaczone);
    // Writing also brings the other window's records into memory.
    EXPECT_EQ(OpisWyniku("104"), QStringLiteral("Last time 2026-12-11, result: 20 %"));
    // Once written, this visit's runs are not added a second time.
    ASSERT_TRUE(ZapiszWynikiDoPliku(plik));
    EXPECT_EQ(install.readBytes("stat.txt"), polaczone);
}

TEST(Wyniki, ABusyFileKeepsTheRunsAndTheProgramOpen)
{
    TempInstall install;
    const QString plik = install.path() + "stat.txt";
    WczytajWyniki(plik);
    ZapiszWynik("101", 55, QDate(2026, 12, 10));
    // Stands in for the other program: while this lock is held, the write has to be refused.
    platform::SharedFileLock innyProgram(plik);
    ASSERT_TRUE(innyProgram.lock());
    {
        ScriptedMessages messages;
        EXPECT_FALSE(ZapiszWynikiDoPliku(plik));
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts()[0].contains("jest zajęty przez inny program"));
        EXPECT_TRUE(messages.texts()[0].contains("Program nie zostanie zamknięty"));
    }
    // The refused write must not leave even an empty file behind.
    EXPECT_FALSE(QFile::exists(plik));
    innyProgram.unlock();
    // The run is still in memory after the failure, so a second attempt saves it.
    ASSERT_TRUE(ZapiszWynikiDoPliku(plik));
    EXPECT_EQ(install.readBytes("stat.txt"), QByteArray("=101=1=2026-12-10=55==\r\n"));
}

TEST(PasmoWyniku, BandsOfTheShareOfCorrectAnswers)
{
    // The values lie on both sides of each limit: up to 40 is "Bad_", 41 to 70 is "Pok_", from 71
    // on it is "Ok_".
    const std::pair<int, const char *> cases[] = {{0, "Bad_"},  {40, "Bad_"}, {41, "Pok_"},
                                                  {70, "Pok_"}, {71, "Ok_"},  {100, "Ok_"}};
    for (auto [procent, pasmo] : cases)
        EXPECT_EQ(PasmoWyniku(procent), QString(pasmo)) << procent;
}
