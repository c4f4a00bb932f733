// The reviews of the day on the main screen: the count the answers of real drills make due,
// the fifth entry that drills the due words, and the results of the lists left as they were.

#include "trainer/app/ekrany.h"
#include "trainer/app/logowanie.h"
#include "trainer/core/baza_slow.h"
#include "trainer/core/ekrany.h"
#include "trainer/core/mainform.h"
#include "trainer/core/uklad_glowny.h"
#include "trainer/core/wyniki.h"
#include "trainer/drills/form4.h"
#include "trainer/drills/form50.h"
#include "trainer/drills/przebieg.h"
#include "trainer/review/harmonogram.h"

#include "common/platform/controls.h"
#include "common/users/uzytkownicy.h"
#include "common/widgets/mlabel.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/trainer_install.h"
#include "tests/support/window_input.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// 09:00 on a Monday; the tests move the clock on.
QDateTime teraz(QDate(2027, 1, 4), QTime(9, 0));

}  // namespace

class TrainerReviewsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempInstall> install;
    std::unique_ptr<ScriptedMessages> messages;
    QTimer lista, cwiczenie;
    int typCwiczenia = WpisywanieTlumaczenia;
    QSet<int> blednie;  // entries answered wrong once in the typing drill
    bool przecwiczono = false;

    TMain_Form &main() { return *EkranyTrenera().Main_Form; }

    // The main screen shown again (the learner back at it on another day).
    void pokazGlowny()
    {
        main().hide();
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    // A double click on a point of the main screen, through its window: the first click
    // selects, the second opens.
    void dwaKliki(QPoint p)
    {
        QWindow *okno = okno::uchwyt(&main());
        QTest::mouseClick(okno, Qt::LeftButton, {}, p);
        QTest::mouseDClick(okno, Qt::LeftButton, {}, p);
    }

    static QPoint wiersz(int s, int w)
    {
        const QRect &k = uklad_glowny::kolumny[s - 1];
        return k.topLeft() + QPoint(20, uklad_glowny::wiersz * (w - 1) + 5);
    }

    // The list screen starts the drill once and closes when it is over; the drill answers
    // every question (typing: wrong once for the entries in `blednie`; choice: right).
    void odpowiadaj()
    {
        przecwiczono = false;
        connect(&lista, &QTimer::timeout, this, [this] {
            TForm50 *w = EkranyTrenera().Form50;
            if (!w || !w->isVisible() || EkranyTrenera().Form4->isVisible())
                return;
            if (przecwiczono) {
                okno::klikNa(w->B_Zamknij);
                return;
            }
            okno::klikNa(typCwiczenia == WpisywanieTlumaczenia ? w->L_slowka2 : w->L_slowka);
        });
        connect(&cwiczenie, &QTimer::timeout, this, [this] {
            TForm4 *w = EkranyTrenera().Form4;
            if (!w || !w->isVisible() || Przebieg().PozycjaBiezaca == 0)
                return;
            przecwiczono = true;
            const PrzebiegCwiczenia &p = Przebieg();
            if (p.Odpowiedziano) {
                okno::klawisz(w, Qt::Key_Return);
                return;
            }
            if (typCwiczenia == WpisywanieTlumaczenia) {
                const _Haslo &h = Baza().BazaSlow[p.Haslo];
                okno::pisz(w, blednie.contains(h.Id) && !p.BylBlad[size_t(p.PozycjaBiezaca)]
                                  ? QStringLiteral("xyz")
                                  : h.Obcy);
                okno::klawisz(w, Qt::Key_Return);
            } else {
                for (int wiersz = 1; wiersz <= 4; ++wiersz)
                    if (w->OpcjaWiersza(wiersz) == p.NumerPoprawnej) {
                        okno::klikNa(w->L_Odp[size_t(wiersz - 1)]);
                        break;
                    }
            }
        });
        lista.start(20);
        cwiczenie.start(20);
    }

private Q_SLOTS:
    void init()
    {
        install = std::make_unique<TempInstall>();
        writeTrainerSystem(*install);
        install->writeLines("ini.ini", {"0", "0"});
        install->writeLines("usr.t", {"1=Ola"});
        install->writeLines("1/usr_ini.ini", {"1"});
        install->writeLines("1/stat.txt", {"=102=4=2026-12-01=75=="});
        install->writeLines("gt_s.txt", {"1=0=Kolory=x=y=", "2=0=Liczby=x=y="});
        install->writeLines(
            "b_sb_orl_umb.txt",
            {"01 000001 12 red =czerwony=======n=1=", "01 000002 12 blue =niebieski=======n=1=",
             "01 000003 12 green =zielony=======n=1=", "01 000004 12 black =czarny=======n=1=",
             "02 000010 12 one =jeden=======n=1=", "02 000011 12 two =dwa=======n=1="});
        messages = std::make_unique<ScriptedMessages>();
        UstawZegarPowtorek([] { return teraz; });
        QVERIFY(UtworzEkranyTrenera(install->path()));
        QVERIFY(ZalogujUcznia({1, QStringLiteral("Ola")}));
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }
    void cleanup()
    {
        lista.stop();
        cwiczenie.stop();
        lista.disconnect();
        cwiczenie.disconnect();
        ZwolnijEkranyTrenera();
        Powtorki().Wyczysc();
        UstawZegarPowtorek({});
        Uzytkownicy() = {};
        messages.reset();
        install.reset();
        teraz = QDateTime(QDate(2027, 1, 4), QTime(9, 0));
        blednie.clear();
        typCwiczenia = WpisywanieTlumaczenia;
    }

    void answersOfTheDrillsMakeWordsDueAndTheFifthEntryDrillsThem()
    {
        // Words never drilled are not due.
        QCOMPARE(main().LiczbaPowtorek, 0);
        QVERIFY(main().pb_powtorki->isVisible());
        QCOMPARE(main().pb_powtorki->geometry(), uklad_glowny::powtorki);

        // The colours typed, "blue" and "black" wrong at first: Good, Good for red and green,
        // Again then Hard for blue and black.
        blednie = {2, 4};
        odpowiadaj();
        dwaKliki(wiersz(1, 1));
        QTRY_VERIFY(!EkranyTrenera().Form50->isVisible() && przecwiczono);
        const StanyPowtorek &stany = Powtorki().Stany();
        QCOMPARE(stany.size(), 4);
        QCOMPARE(stany[1].Termin, QDate(2027, 1, 6));  // Good: 2 days
        QCOMPARE(stany[2].Odpowiedzi, 2);
        QCOMPARE(stany[2].Pomylki, 1);
        QCOMPARE(stany[2].Termin, QDate(2027, 1, 5));  // Again, Hard: tomorrow
        // Nothing is due the day it was drilled.
        QCOMPARE(main().LiczbaPowtorek, 0);
        // The list's result is recorded as before.
        QCOMPARE(Wyniki().Znajdz("101")->Ile, 1);

        // Tomorrow: the two missed words.
        teraz = teraz.addDays(1);
        pokazGlowny();
        QCOMPARE(main().LiczbaPowtorek, 2);
        okno::klik(&main(), uklad_glowny::powtorki.center());
        QCOMPARE(main().L_stat->text(), QStringLiteral("Do powtórki dziś: słowa 2, zdania 0"));
        // The day after: all four, the missed ones (the least remembered) first.
        teraz = teraz.addDays(1);
        pokazGlowny();
        QCOMPARE(main().LiczbaPowtorek, 4);
        QCOMPARE(main().ListaPowtorek(), (std::vector<int>{2, 4, 1, 3}));

        // The fifth entry opens them as a list with its own header and drills them.
        lista.disconnect();
        cwiczenie.disconnect();
        typCwiczenia = RozumienieTekstu;
        blednie.clear();
        odpowiadaj();
        const QByteArray wynikiPrzed = install->readBytes("1/stat.txt");
        dwaKliki(uklad_glowny::powtorki.center());
        QTRY_VERIFY(!EkranyTrenera().Form50->isVisible() && przecwiczono);
        QCOMPARE(Wybrana().KodDzialu, QString::fromUtf16(KodPowtorek));
        QCOMPARE(Baza().ZestawCwiczenia.count(), 4);
        QCOMPARE(Baza().ZestawCwiczenia[1].Id, 2);
        QCOMPARE(main().LiczbaPowtorek, 0);
        QCOMPARE(main().L_stat->text(), QStringLiteral("Na dziś nie ma powtórek."));
        for (int id : {1, 2, 3, 4}) {
            QVERIFY(Powtorki().Stany()[id].Termin > teraz.date());
            QCOMPARE(Powtorki().Stany()[id].Odpowiedzi, id % 2 ? 2 : 3);
        }
        // The reviews are no list of the main screen: the results stay as they were.
        QCOMPARE(Wyniki().LiczbaWynikow(), 2);
        QCOMPARE(Wyniki().Znajdz("101")->Ile, 1);
        QCOMPARE(Wyniki().Znajdz("102")->Ile, 4);
        QCOMPARE(install->readBytes("1/stat.txt"), wynikiPrzed);

        // Another learner has schedules of his own.
        install->writeLines("2/usr_ini.ini", {"1"});
        QVERIFY(ZalogujUcznia({2, QStringLiteral("Ewa")}));
        pokazGlowny();
        QCOMPARE(main().LiczbaPowtorek, 0);
        QVERIFY(messages->texts().isEmpty());
    }

    // A damaged schedule found at the login is reported and rebuilt; the count is as before.
    void aDamagedScheduleIsRebuiltAtTheLoginAndTheCountKept()
    {
        const QDateTime wtedy = teraz.addDays(-10);
        for (int id : {1, 2, 10})
            Powtorki().Odpowiedz(id, fsrs::Ocena::Good, wtedy);
        install->writeBytes("1/powtorki_en.txt", "1=2.3=\r\nzepsute\r\n");
        QVERIFY(ZalogujUcznia({1, QStringLiteral("Ola")}));
        pokazGlowny();
        QCOMPARE(messages->texts().size(), 1);
        QVERIFY(messages->texts().first().contains(u"Odtworzono go z historii odpowiedzi"));
        QCOMPARE(main().LiczbaPowtorek, 3);
    }
};

QTEST_MAIN(TrainerReviewsTest)
#include "powtorki_test.moc"
