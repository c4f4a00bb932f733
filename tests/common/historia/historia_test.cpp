#include "common/historia/historia.h"

#include "common/platform/filelock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QDateTime rano(QDate(2027, 1, 4), QTime(8, 5, 9));

QByteArray czytaj(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

void zapisz(const QString &sciezka, const QByteArray &dane)
{
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(dane);
}

}  // namespace

TEST(History, ALineReadsBackAsWrittenAndDamagedOnesReadAsNothing)
{
    const historia::Wpis wpis{rano, QStringLiteral("OR0115"), 75, 15};
    ASSERT_EQ(historia::ZakodujWpis(wpis), QStringLiteral("2027-01-04 08:05:09=OR0115=75=15="));
    EXPECT_EQ(historia::OdkodujWpis(u"2027-01-04 08:05:09=OR0115=75=15="), wpis);
    for (const char16_t *uszkodzony :
         {u"2027-01-04 08:05:09=OR0115=75=15",       // cut short
          u"2027-01-04 08:05:09=OR0115=75=",         // a field missing
          u"2027-01-04 08:05:09=OR0115=75=15=x=",    // a field too many
          u"2027-13-04 08:05:09=OR0115=75=15=",      // no such date
          u"2027-01-04=OR0115=75=15=",               // no time
          u"2027-01-04 08:05:09==75=15=",            // no exercise
          u"2027-01-04 08:05:09=O\x14""0115=75=15=",   // a control character in the id
          u"2027-01-04 08:05:09=OR0115=101=15=",     // above 100 %
          u"2027-01-04 08:05:09=OR0115=-1=15=",      // below 0 %
          u"2027-01-04 08:05:09=OR0115=7x=15=",      // not a number
          u"2027-01-04 08:05:09=OR0115=75=-2="})     // no kind
        EXPECT_FALSE(historia::OdkodujWpis(uszkodzony)) << QString::fromUtf16(uszkodzony).toStdString();
    // What could not be read back is never written.
    EXPECT_FALSE(historia::ZakodujWpis({rano, QStringLiteral("A=B"), 10, 1}));
    EXPECT_FALSE(historia::ZakodujWpis({rano, QStringLiteral("AB\nC"), 10, 1}));
    EXPECT_FALSE(historia::ZakodujWpis({rano, QString(), 10, 1}));
    EXPECT_FALSE(historia::ZakodujWpis({rano, QStringLiteral("AB"), 120, 1}));
    EXPECT_FALSE(historia::ZakodujWpis({QDateTime(), QStringLiteral("AB"), 20, 1}));
}

// A history damaged by hand: its good lines are read, the damaged ones are named by number and
// skipped, and an append keeps every byte of it, damaged lines included.
TEST(History, DamagedLinesAreReportedSkippedAndKeptByTheNextAppend)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("historia.txt");
    const QByteArray dawne = "2027-01-02 10:00:00=OR0115=40=15=\r\n"
                             "to nie jest wiersz historii\r\n"
                             "\r\n"
                             "2027-01-03 11:00:00=101=80=2=\r\n"
                             "2027-01-03 11:0";  // cut off, no line end
    zapisz(sciezka, dawne);
    historia::Historia h = historia::CzytajHistorie(sciezka);
    EXPECT_TRUE(h.Czytelna);
    ASSERT_EQ(h.Wpisy.size(), 2);
    EXPECT_EQ(h.Wpisy[0].Co, "OR0115");
    EXPECT_EQ(h.Wpisy[1].Procent, 80);
    EXPECT_EQ(h.UszkodzoneWiersze, (QList<int>{2, 5}));
    EXPECT_EQ(historia::ListaWierszy(h.UszkodzoneWiersze), "2, 5");

    ASSERT_TRUE(historia::DopiszWpisy(sciezka, {{rano, QStringLiteral("OR0216"), 100, 16}}, 1000));
    EXPECT_EQ(czytaj(sciezka), dawne + "\r\n2027-01-04 08:05:09=OR0216=100=16=\r\n");
    h = historia::CzytajHistorie(sciezka);
    EXPECT_EQ(h.Wpisy.size(), 3);
    EXPECT_EQ(h.UszkodzoneWiersze, (QList<int>{2, 5}));
    // No temporary file or lock is left behind.
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList{"historia.txt"});
}

TEST(History, ABusyOrUnreadableFileTakesNothing)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("historia.txt");
    const historia::Wpis wpis{rano, QStringLiteral("OR0115"), 50, 15};
    {
        platform::SharedFileLock inny(sciezka);
        ASSERT_TRUE(inny.lock());
        QString blad;
        EXPECT_FALSE(historia::DopiszWpisy(sciezka, {wpis}, 100, &blad));
        EXPECT_FALSE(blad.isEmpty());
        EXPECT_FALSE(QFile::exists(sciezka));
    }
    ASSERT_TRUE(QDir(katalog.path()).mkdir("historia.txt"));  // a folder in its place
    EXPECT_FALSE(historia::DopiszWpisy(sciezka, {wpis}, 100));
    EXPECT_FALSE(historia::CzytajHistorie(sciezka).Czytelna);
    EXPECT_TRUE(historia::CzytajHistorie(katalog.filePath("brak.txt")).Czytelna);
    // An entry that cannot be a line fails the whole append before anything is touched.
    QTemporaryDir drugi;
    EXPECT_FALSE(historia::DopiszWpisy(drugi.filePath("historia.txt"),
                                       {wpis, {rano, QStringLiteral("A=B"), 1, 1}}, 100));
    EXPECT_FALSE(QFile::exists(drugi.filePath("historia.txt")));
}
