// Several instances of the programs on one installation folder, as in a school lab that starts
// them from a network share: real processes meeting on the same files.

#include "common/platform/filelock.h"
#include "common/platform/textfile.h"
#include "common/users/uzytkownicy.h"
#include "course/core/postepy.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int ileInstancji = 10;

// Instances started together, each told to act at the same moment a little ahead, by when all
// of them are up.
class Instancje {
public:
    void uruchom(const QList<QStringList> &argumentyKazdej)
    {
        const QString chwila = QString::number(QDateTime::currentMSecsSinceEpoch() + 2000);
        for (QStringList argumenty : argumentyKazdej) {
            argumenty.append(chwila);
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral(INSTANCJA), argumenty);
            ASSERT_TRUE(p->waitForStarted()) << argumenty.join(' ').toStdString();
            m_procesy.push_back(std::move(p));
        }
    }
    // Every instance ended well; what they reported is in the failure otherwise.
    void czekajNaWszystkie()
    {
        for (auto &p : m_procesy) {
            ASSERT_TRUE(p->waitForFinished(60000));
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_procesy;
};

// One instance that holds a file's lock (and with `zapis`, a half-done safe write of it) until
// it is killed, as a program that dies in the middle of a save.
class InstancjaWTrakcie {
public:
    InstancjaWTrakcie(const QString &polecenie, const QString &plik)
    {
        m_proces.start(QStringLiteral(INSTANCJA), {polecenie, plik});
        m_gotowa = m_proces.waitForReadyRead(30000) && m_proces.readLine().trimmed() == "gotowe";
    }
    ~InstancjaWTrakcie() { zabij(); }
    bool gotowa() const { return m_gotowa; }
    void zabij()
    {
        m_proces.kill();
        m_proces.waitForFinished();
    }

private:
    QProcess m_proces;
    bool m_gotowa = false;
};

QStringList plikiW(const QString &katalog)
{
    return QDir(katalog).entryList(QDir::Files, QDir::Name);
}

}  // namespace

TEST(SharedFolder, TenInstancesAddingLearnersAtOnceGiveTenLearnersInTenFolders)
{
    TempInstall install;
    install.writeLines("usr.t", {"1=Ala"});
    Instancje instancje;
    QList<QStringList> argumenty;
    for (int i = 1; i <= ileInstancji; ++i)
        argumenty.append({"uczen", install.path(), QStringLiteral("Uczeń %1").arg(i)});
    instancje.uruchom(argumenty);
    instancje.czekajNaWszystkie();

    ASSERT_TRUE(WczytajUzytkownikow(install.path()));
    const StanUzytkownikow &s = Uzytkownicy();
    ASSERT_EQ(s.Lista.count(), ileInstancji + 1);
    QSet<int> numery;
    QSet<QString> nazwy;
    for (const _Uzytkownik &u : s.Lista) {
        numery.insert(u.Numer);
        nazwy.insert(u.Nazwa);
        // Each logged into a folder of his own.
        EXPECT_TRUE(QFileInfo(install.path() + QString::number(u.Numer)).isDir() || u.Numer == 1)
            << u.Numer;
    }
    EXPECT_EQ(numery.size(), ileInstancji + 1);
    EXPECT_EQ(nazwy.size(), ileInstancji + 1);
    EXPECT_EQ(QDir(install.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
              ileInstancji);
}

TEST(SharedFolder, TenInstancesOfOneLearnerSavingResultsAtOnceLoseNone)
{
    TempInstall install;
    Instancje instancje;
    QList<QStringList> argumenty;
    for (int i = 1; i <= ileInstancji; ++i)
        argumenty.append({"postep", install.path(), "4", QStringLiteral("AB%1").arg(i, 2, 10,
                                                                                   QChar(u'0'))});
    instancje.uruchom(argumenty);
    instancje.czekajNaWszystkie();

    const QByteArray dane = install.readBytes("4/stat.t");
    ASSERT_EQ(dane.size(), (ileInstancji + 1) * RozmiarRekorduPostepu);
    QMap<QString, _Postep> rekordy;
    for (qsizetype od = 0; od < dane.size(); od += RozmiarRekorduPostepu) {
        const _Postep p = OdkodujPostep(QByteArrayView(dane).sliced(od, RozmiarRekorduPostepu));
        EXPECT_FALSE(rekordy.contains(p.Cwiczenie)) << p.Cwiczenie.toStdString();
        rekordy.insert(p.Cwiczenie, p);
    }
    for (int i = 1; i <= ileInstancji; ++i) {
        const QString id = QStringLiteral("AB%1").arg(i, 2, 10, QChar(u'0'));
        EXPECT_EQ(rekordy.value(id).Liczba, 1) << id.toStdString();
        EXPECT_EQ(rekordy.value(id).Wynik, 50) << id.toStdString();
    }
    EXPECT_EQ(rekordy.value("WSPOLNE").Liczba, ileInstancji);
    EXPECT_EQ(rekordy.value("WSPOLNE").Wynik, 70);
}

TEST(SharedFolder, TenTrainerInstancesOfOneLearnerLeavingAtOnceLoseNoRun)
{
    TempInstall install;
    Instancje instancje;
    QList<QStringList> argumenty;
    for (int i = 1; i <= ileInstancji; ++i)
        argumenty.append({"wyniki", install.path(), "2", QString::number(100 + i)});
    instancje.uruchom(argumenty);
    instancje.czekajNaWszystkie();

    const auto wiersze = platform::readTextLines(install.path() + "2/stat.txt");
    ASSERT_TRUE(wiersze);
    ASSERT_EQ(wiersze->size(), ileInstancji + 1);
    const QString dzis = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    for (int i = 1; i <= ileInstancji; ++i)
        EXPECT_TRUE(wiersze->contains(QStringLiteral("=%1=1=%2=40==").arg(100 + i).arg(dzis)))
            << i;
    EXPECT_TRUE(wiersze->contains(QStringLiteral("=999=%1=%2=80==").arg(ileInstancji).arg(dzis)));
}

TEST(SharedFolder, ALockLeftByAKilledInstanceDoesNotBlock)
{
    TempInstall install;
    const QString plik = install.path() + "usr.t";
    InstancjaWTrakcie inna("blokada", plik);
    ASSERT_TRUE(inna.gotowa());
    platform::SharedFileLock blokada(plik);
    EXPECT_FALSE(blokada.lock(200));
    EXPECT_TRUE(blokada.failureText().contains("jest zajęty przez inny program"));

    inna.zabij();
    EXPECT_TRUE(QFile::exists(plik + ".lock"));
    EXPECT_TRUE(blokada.lock(1000));
}

// A program killed between making its lock file and writing its owner into it leaves the lock
// empty: it is taken over at once when it is older than the grace, within the grace otherwise,
// and kept while its maker writes itself in.
TEST(SharedFolder, AnEmptyLockLeftByAKilledInstanceDoesNotHoldASaveUp)
{
    TempInstall install;
    const QString plik = install.path() + "usr.t";
    const QString zamek = plik + ".lock";
    {
        install.writeBytes("usr.t.lock", "");
        QFile f(zamek);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3),
                                  QFileDevice::FileModificationTime));
    }
    QElapsedTimer czas;
    czas.start();
    platform::SharedFileLock stara(plik);
    EXPECT_TRUE(stara.lock());
    EXPECT_LT(czas.elapsed(), 500);
    stara.unlock();

    // Just made, with a clock ahead of ours: it is watched for the grace, then taken over.
    {
        install.writeBytes("usr.t.lock", "");
        QFile f(zamek);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                  QFileDevice::FileModificationTime));
    }
    czas.restart();
    platform::SharedFileLock swieza(plik);
    EXPECT_TRUE(swieza.lock());
    EXPECT_GE(czas.elapsed(), platform::emptyLockGraceMs - 50);
    EXPECT_LT(czas.elapsed(), platform::emptyLockGraceMs + 1000);
    swieza.unlock();

    // Its maker (another computer's program) writes itself in within the grace: the lock is
    // its, and stays.
    install.writeBytes("usr.t.lock", "");
    std::thread tworca([&zamek] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QFile f(zamek);
        if (f.open(QIODevice::WriteOnly))
            f.write("4242\nlernika\ninny-komputer\n");
    });
    platform::SharedFileLock trzymana(plik);
    EXPECT_FALSE(trzymana.lock(2000));
    tworca.join();
    EXPECT_TRUE(trzymana.failureText().contains("jest zajęty przez inny program"));
    EXPECT_EQ(install.readBytes("usr.t.lock"), QByteArray("4242\nlernika\ninny-komputer\n"));
}

TEST(SharedFolder, LeftoversOfKilledSavesAreRemovedButNotAWriteInProgress)
{
    TempInstall install;
    ScriptedMessages messages;
    const QString katalog = install.path() + "3/";
    install.writeBytes("3/stat.t", "zapisane");
    // Leftovers of saves killed earlier, and files that only look alike.
    const QStringList pozostalosci = {"usr_ini.ini.Qw3rt9", "rola2.Wav.a1B2c3", "STAT.TXT.zzzzzz"};
    const QStringList obce = {"kurs.abcdef", "notatki.txt.Ab12Cd", "stat.t.Ab12C", "stat.txt"};
    for (const QString &nazwa : pozostalosci + obce)
        install.writeBytes("3/" + nazwa, "x");

    InstancjaWTrakcie zapisujaca("zapis", katalog + "stat.t");
    ASSERT_TRUE(zapisujaca.gotowa());
    QStringList tymczasowe;
    for (const QString &nazwa : plikiW(katalog))
        if (platform::isSafeWriteTemporaryOf(nazwa, "stat.t"))
            tymczasowe.append(nazwa);
    ASSERT_EQ(tymczasowe.size(), 1) << plikiW(katalog).join(' ').toStdString();

    // The learner logs in while another instance is in the middle of writing his stat.t.
    ASSERT_TRUE(UstawKatalogUzytkownika(install.path(), 3));
    QStringList zostaly = obce;
    zostaly << "stat.t" << "stat.t.lock" << tymczasowe;
    zostaly.sort();
    EXPECT_EQ(plikiW(katalog), zostaly);

    // That instance dies before it finishes: at the next login its leftover goes too.
    zapisujaca.zabij();
    EXPECT_EQ(UsunPozostalosciZapisow(katalog), 1);
    zostaly = obce;
    zostaly << "stat.t";
    zostaly.sort();
    EXPECT_EQ(plikiW(katalog), zostaly);
    EXPECT_EQ(install.readBytes("3/stat.t"), "zapisane");
    EXPECT_TRUE(messages.texts().isEmpty());
}
