// The learner's review schedule: its files, their damage, many instances of one learner at
// once, and the entries due on a day.

#include "trainer/review/harmonogram.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using fsrs::Ocena;

namespace {

const QDateTime poczatek(QDate(2027, 1, 4), QTime(9, 0));

bool wszystkie(int)
{
    return true;
}

_Powtorka stan(int id, double s, const QDate &ostatnia, const QDate &termin)
{
    return {id, {s, 5}, QDateTime(ostatnia, QTime(10, 0)), termin, 1, 0};
}

}  // namespace

TEST(Harmonogram, LinesGiveBackWhatWasWrittenAndDamagedOnesNothing)
{
    _Powtorka p;
    Zastosuj(p, {poczatek, 10, Ocena::Again});
    Zastosuj(p, {poczatek.addSecs(60), 10, Ocena::Hard});
    const QString wiersz = WierszHarmonogramu(p);
    const std::optional<_Powtorka> odczytany = CzytajWierszHarmonogramu(wiersz);
    ASSERT_TRUE(odczytany);
    EXPECT_EQ(odczytany->Id, 10);
    EXPECT_EQ(odczytany->Pamiec.Stabilnosc, p.Pamiec.Stabilnosc);
    EXPECT_EQ(odczytany->Pamiec.Trudnosc, p.Pamiec.Trudnosc);
    EXPECT_EQ(odczytany->Ostatnia, poczatek.addSecs(60));
    EXPECT_EQ(odczytany->Termin, QDate(2027, 1, 5));
    EXPECT_EQ(odczytany->Odpowiedzi, 2);
    EXPECT_EQ(odczytany->Pomylki, 1);

    const _Odpowiedz o{poczatek, 60012, Ocena::Hard};
    EXPECT_EQ(WierszOdpowiedzi(o), u"2027-01-04T09:00:00=60012=2=");
    const std::optional<_Odpowiedz> odczytana = CzytajWierszOdpowiedzi(WierszOdpowiedzi(o));
    ASSERT_TRUE(odczytana);
    EXPECT_EQ(odczytana->Czas, o.Czas);
    EXPECT_EQ(odczytana->Id, o.Id);
    EXPECT_EQ(odczytana->Ocena, o.Ocena);

    for (const char *zly : {
             "10=2.3=5=2027-01-04T09:00:00=2027-01-06=1=0",     // the last "=" is missing
             "10=2.3=5=2027-01-04T09:00:00=2027-01-06=1=",      // a field is missing
             "10=2.3=5=2027-01-04T09:00:00=2027-01-06=1=0=9=",  // one too many
             "x=2.3=5=2027-01-04T09:00:00=2027-01-06=1=0=",     // no entry number
             "0=2.3=5=2027-01-04T09:00:00=2027-01-06=1=0=",     // entry 0
             "10=abc=5=2027-01-04T09:00:00=2027-01-06=1=0=",    // no stability
             "10=-1=5=2027-01-04T09:00:00=2027-01-06=1=0=",     // below the least
             "10=nan=5=2027-01-04T09:00:00=2027-01-06=1=0=",    // not a number
             "10=2.3=11=2027-01-04T09:00:00=2027-01-06=1=0=",   // difficulty past 10
             "10=2.3=5=2027-13-04T09:00:00=2027-01-06=1=0=",    // no such month
             "10=2.3=5=2027-01-04T09:00:00=2027-01-04=1=0=",    // due on the answer's day
             "10=2.3=5=2027-01-04T09:00:00=2027-01-06=0=0=",    // no answers
             "10=2.3=5=2027-01-04T09:00:00=2027-01-06=1=2=",    // more lapses than answers
             "10=2.3=5=2027-01-04T09:00",                       // cut short
         })
        EXPECT_FALSE(CzytajWierszHarmonogramu(QString::fromLatin1(zly))) << zly;
    for (const char *zly :
         {"2027-01-04T09:00:00=10=3", "2027-01-04T09:00:00=10=5=", "2027-01-04T09:00:00=10=0=",
          "2027-01-04=10=3=", "2027-01-04T09:00:00=-4=3=", "2027-01-04T09:00:00=10=3=x="})
        EXPECT_FALSE(CzytajWierszOdpowiedzi(QString::fromLatin1(zly))) << zly;
}

TEST(Harmonogram, AnswersAreSavedAtOnceAndReadBackByAnotherInstance)
{
    TempInstall install;
    ScriptedMessages komunikaty;
    HarmonogramPowtorek ten;
    ten.Ustaw(install.path(), 2);
    EXPECT_TRUE(ten.Stany().isEmpty());
    EXPECT_TRUE(ten.Odpowiedz(5, Ocena::Good, poczatek));
    EXPECT_TRUE(ten.Odpowiedz(6, Ocena::Again, poczatek.addSecs(5)));
    EXPECT_TRUE(ten.Odpowiedz(6, Ocena::Hard, poczatek.addSecs(9)));
    // Per profile: German here.
    EXPECT_TRUE(QFile::exists(install.path() + "powtorki_de.txt"));
    EXPECT_EQ(install.readBytes("odpowiedzi_de.txt"),
              "2027-01-04T09:00:00=5=3=\r\n2027-01-04T09:00:05=6=1=\r\n"
              "2027-01-04T09:00:09=6=2=\r\n");

    HarmonogramPowtorek drugi;
    drugi.Ustaw(install.path(), 2);
    ASSERT_EQ(drugi.Stany().size(), 2);
    EXPECT_EQ(drugi.Stany()[5].Termin, QDate(2027, 1, 6));
    EXPECT_EQ(drugi.Stany()[6].Odpowiedzi, 2);
    EXPECT_EQ(drugi.Stany()[6].Termin, QDate(2027, 1, 5));
    // The other instance's answer reaches this one's schedule with its next save.
    EXPECT_TRUE(drugi.Odpowiedz(7, Ocena::Good, poczatek.addSecs(20)));
    EXPECT_TRUE(ten.Odpowiedz(5, Ocena::Good, poczatek.addDays(2)));
    EXPECT_EQ(ten.Stany().size(), 3);
    EXPECT_EQ(ten.Stany()[5].Odpowiedzi, 2);
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join('\n').toStdString();

    HarmonogramPowtorek angielski;
    angielski.Ustaw(install.path(), 1);
    EXPECT_TRUE(angielski.Stany().isEmpty());
}

// A damaged schedule is reported and rebuilt from the answers; nothing the files knew is lost.
TEST(Harmonogram, DamagedScheduleIsReportedAndRebuiltFromTheAnswers)
{
    TempInstall install;
    ScriptedMessages komunikaty;
    HarmonogramPowtorek ten;
    ten.Ustaw(install.path(), 1);
    for (int id = 1; id <= 5; ++id) {
        ten.Odpowiedz(id, Ocena::Good, poczatek);
        ten.Odpowiedz(id, id % 2 ? Ocena::Again : Ocena::Good, poczatek.addDays(id));
    }
    const StanyPowtorek przed = ten.Stany();
    const QByteArray harmonogram = install.readBytes("powtorki_en.txt");
    QList<QByteArray> wiersze = harmonogram.split('\n');
    ASSERT_EQ(wiersze.size(), 6);  // five lines and the end
    wiersze[1] = "2=2.3=";         // cut short
    wiersze[3] = "4=1e400=5=x=";   // garbled
    install.writeBytes("powtorki_en.txt", wiersze.join('\n'));

    HarmonogramPowtorek po;
    po.Ustaw(install.path(), 1);
    ASSERT_EQ(komunikaty.texts().size(), 1);
    const QString raport = komunikaty.texts().first();
    EXPECT_TRUE(raport.contains(u"powtorki_en.txt")) << raport.toStdString();
    EXPECT_TRUE(raport.contains(u"wiersze: 2, 4")) << raport.toStdString();
    EXPECT_TRUE(raport.contains(u"Odtworzono go z historii odpowiedzi")) << raport.toStdString();
    ASSERT_EQ(po.Stany().size(), 5);
    for (const _Powtorka &p : przed) {
        const _Powtorka &q = po.Stany()[p.Id];
        EXPECT_EQ(q.Pamiec.Stabilnosc, p.Pamiec.Stabilnosc) << p.Id;
        EXPECT_EQ(q.Pamiec.Trudnosc, p.Pamiec.Trudnosc) << p.Id;
        EXPECT_EQ(q.Termin, p.Termin) << p.Id;
        EXPECT_EQ(q.Odpowiedzi, 2) << p.Id;
    }
    // Written back whole: the next instance reads it without a word.
    EXPECT_EQ(install.readBytes("powtorki_en.txt"), harmonogram);
    komunikaty.clear();
    HarmonogramPowtorek nastepny;
    nastepny.Ustaw(install.path(), 1);
    EXPECT_TRUE(komunikaty.texts().isEmpty());

    // A schedule lost altogether comes back from the answers too.
    QFile::remove(install.path() + "powtorki_en.txt");
    HarmonogramPowtorek bezPliku;
    bezPliku.Ustaw(install.path(), 1);
    EXPECT_EQ(bezPliku.Stany().size(), 5);
    EXPECT_EQ(install.readBytes("powtorki_en.txt"), harmonogram);
}

// Damage in both files: a damaged answer line is reported and skipped, and an intact schedule
// line that knows more answers than the answer file is kept.
TEST(Harmonogram, RebuildKeepsIntactLinesThatKnowMoreThanADamagedAnswerFile)
{
    TempInstall install;
    ScriptedMessages komunikaty;
    install.writeLines("odpowiedzi_en.txt",
                       {"2027-01-04T09:00:00=1=3=", "2027-01-04T09:0",
                        "2027-01-04T09:00:00=2=3=", "2027-01-06T09:00:00=2=3="});
    // Entry 1 knows two answers (one lost from the answer file), entry 2's line is damaged.
    _Powtorka jeden;
    Zastosuj(jeden, {poczatek, 1, Ocena::Good});
    Zastosuj(jeden, {poczatek.addDays(2), 1, Ocena::Good});
    install.writeLines("powtorki_en.txt", {WierszHarmonogramu(jeden), "2=5=5="});

    HarmonogramPowtorek h;
    h.Ustaw(install.path(), 1);
    const QStringList teksty = komunikaty.texts();
    ASSERT_EQ(teksty.size(), 2) << teksty.join('\n').toStdString();
    EXPECT_TRUE(teksty[0].contains(u"pominięto uszkodzone wiersze: 2")) << teksty[0].toStdString();
    EXPECT_TRUE(teksty[1].contains(u"wiersze: 2)")) << teksty[1].toStdString();
    ASSERT_EQ(h.Stany().size(), 2);
    EXPECT_EQ(h.Stany()[1].Odpowiedzi, 2);
    EXPECT_EQ(h.Stany()[1].Termin, jeden.Termin);
    EXPECT_EQ(h.Stany()[2].Odpowiedzi, 2);
}

// A file busy past the wait: the answer is reported once and waits in memory for the next save.
TEST(Harmonogram, AnswerToABusyScheduleWaitsInMemory)
{
    TempInstall install;
    ScriptedMessages komunikaty;
    HarmonogramPowtorek h;
    h.Ustaw(install.path(), 1);
    {
        // Another instance holds the lock (its lock file names a live process: this one).
        QLockFile inny(h.PlikHarmonogramu() + ".lock");
        ASSERT_TRUE(inny.tryLock());
        EXPECT_FALSE(h.Odpowiedz(3, Ocena::Good, poczatek));
        EXPECT_FALSE(h.Odpowiedz(4, Ocena::Again, poczatek));
        EXPECT_EQ(komunikaty.texts().size(), 1);
        EXPECT_EQ(h.Niezapisane().size(), 2);
        EXPECT_EQ(h.Stany().size(), 2);  // the main screen counts them already
    }
    EXPECT_TRUE(h.Zapisz());
    EXPECT_TRUE(h.Niezapisane().isEmpty());
    HarmonogramPowtorek drugi;
    drugi.Ustaw(install.path(), 1);
    EXPECT_EQ(drugi.Stany().size(), 2);
    EXPECT_EQ(komunikaty.texts().size(), 1);
}

// Ten instances of one learner answer at once, each one entry they share and ten of its own:
// no answer is lost from either file.
TEST(Harmonogram, TenInstancesOfOneLearnerAnsweringAtOnceLoseNoUpdate)
{
    TempInstall install;
    constexpr int ile = 10;
    const QString chwila = QString::number(QDateTime::currentMSecsSinceEpoch() + 2000);
    std::vector<std::unique_ptr<QProcess>> procesy;
    for (int i = 1; i <= ile; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(INSTANCJA), {install.path(), QString::number(i), chwila});
        ASSERT_TRUE(p->waitForStarted());
        procesy.push_back(std::move(p));
    }
    for (auto &p : procesy) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }

    ScriptedMessages komunikaty;
    HarmonogramPowtorek h;
    h.Ustaw(install.path(), 1);
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join('\n').toStdString();
    ASSERT_EQ(h.Stany().size(), 1 + ile * 10);
    EXPECT_EQ(h.Stany()[1].Odpowiedzi, ile * 10);
    for (int i = 1; i <= ile; ++i)
        for (int k = 1; k <= 10; ++k) {
            const _Powtorka &p = h.Stany()[1000 * i + k];
            EXPECT_EQ(p.Odpowiedzi, 2) << p.Id;
            EXPECT_EQ(p.Pomylki, 1) << p.Id;
        }
    const QList<QByteArray> odpowiedzi = install.readBytes("odpowiedzi_en.txt").split('\n');
    EXPECT_EQ(odpowiedzi.size(), ile * 30 + 1);
    // And the answers rebuild the very same schedule.
    QList<_Odpowiedz> lista;
    for (const QByteArray &w : odpowiedzi)
        if (const auto o = CzytajWierszOdpowiedzi(QString::fromLatin1(w.trimmed())))
            lista.append(*o);
    const StanyPowtorek odbudowane = Odbuduj(lista);
    ASSERT_EQ(odbudowane.size(), h.Stany().size());
    for (const _Powtorka &p : odbudowane) {
        EXPECT_EQ(p.Pamiec.Stabilnosc, h.Stany()[p.Id].Pamiec.Stabilnosc) << p.Id;
        EXPECT_EQ(p.Termin, h.Stany()[p.Id].Termin) << p.Id;
    }
}

TEST(Harmonogram, DueListHoldsDueEntriesOfTheBaseMostForgottenFirstWordsBeforeSentences)
{
    const QDate dzis(2027, 1, 10);
    StanyPowtorek stany;
    for (const _Powtorka &p : {
             stan(1, 2.0, QDate(2027, 1, 5), QDate(2027, 1, 7)),   // 5 days on S 2
             stan(2, 20.0, QDate(2026, 12, 1), dzis),              // 40 days on S 20
             stan(3, 2.0, QDate(2027, 1, 8), QDate(2027, 1, 10)),  // 2 days on S 2
             stan(4, 2.0, QDate(2027, 1, 9), QDate(2027, 1, 11)),  // due tomorrow
             stan(5, 1.0, QDate(2027, 1, 1), QDate(2027, 1, 2)),   // not in the base
             stan(60001, 1.0, QDate(2027, 1, 1), QDate(2027, 1, 2)),
             stan(60002, 1.0, QDate(2027, 1, 6), QDate(2027, 1, 7)),
         })
        stany.insert(p.Id, p);
    const auto wBazie = [](int id) { return id != 5; };
    EXPECT_EQ(DoPowtorki(stany, dzis, wBazie, 20), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(DoPowtorki(stany, dzis, wBazie, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(LiczbaDoPowtorki(stany, dzis, wBazie), 5);
    EXPECT_EQ(LiczbaDoPowtorki(stany, dzis, wszystkie), 6);
    // With the words done the sentences come.
    for (int id : {1, 2, 3})
        stany[id].Termin = dzis.addDays(3);
    EXPECT_EQ(DoPowtorki(stany, dzis, wBazie, 20), (std::vector<int>{60001, 60002}));
    EXPECT_TRUE(DoPowtorki(stany, dzis.addDays(-10), wBazie, 20).empty());
    EXPECT_TRUE(DoPowtorki({}, dzis, wBazie, 20).empty());
}
