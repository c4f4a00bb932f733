/*
 * These tests launch exercises by their position in a six-record catalogue and check which screen
 * comes up and what state the launcher keeps. Each test starts from a fresh temporary installation
 * whose ids end in a two-digit type code. The launcher asks engines() for the screen of that code
 * and gets a recording fake, or null where there is none. The fakes, the table of types and the
 * launcher's state are shared by the whole process, so init() sets them up and cleanup() takes
 * them down around every test.
 */
#include "course/launcher/uruchamianie.h"

#include "common/users/uzytkownicy.h"
#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/markup/tekstboczny.h"
#include "course/widgets/navipanel.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QDir>
#include <QtTest>

#include <memory>

namespace {

// An exercise screen that records what the launcher asks of it.
class FakeScreen : public EkranCwiczenia {
public:
    FakeScreen()
    {
        panel = new TnaviPanel(&widget);
        // Twelve tabs with eight on view make the strip scrollable: tab 10 cannot show until it
        // moves.
        panel->setIle_zakl_wysw(8);
        for (int i = 1; i <= 12; ++i)
            panel->DodajZakladke(true);
    }
    QWidget &ekran() override { return widget; }
    TnaviPanel &naviPanel1() override { return *panel; }
    void Wczytaj(int index) override { loaded.append(index); }
    void PoUruchomieniu() override { ++afterLaunch; }

    QWidget widget;
    TnaviPanel *panel;
    QList<int> loaded;
    int afterLaunch = 0;
};

// These stand outside the test class because engines() is a plain function and has no object to
// reach them through.
std::unique_ptr<FakeScreen> multipleChoice, trueFalse, dialogue;

// The pointers stay owned by the variables above. Codes 20 and 21 share one screen, and null tells
// the launcher that a code has none.
EkranCwiczenia *engines(int code)
{
    switch (code) {
    case 15:
        return multipleChoice.get();
    case 16:
        return trueFalse.get();
    case 20:
    case 21:
        return dialogue.get();
    default:
        return nullptr;
    }
}

}  // namespace

class LauncherTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempInstall> install;
    std::unique_ptr<ScriptedMessages> messages;

private Q_SLOTS:
    // Order matters: the files must exist before they are read, and the user's directory must be
    // set before the progress is loaded from it.
    void init()
    {
        install = std::make_unique<TempInstall>();
        messages = std::make_unique<ScriptedMessages>();
        install->writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
        QStringList kor;
        for (const char *id : {"MC0115", "MC0215", "TF0116", "DI0121", "XX0105", "BU0140"})
            kor << id << "1="
                << "="
                << "="
                << "";
        install->writeLines("cw/kurs.kor", kor);
        install->writeLines("cw/Dane/side.txt", {"Some side text"});
        WczytajKonfiguracje();
        WczytajKursKor();
        QDir().mkpath(install->path() + "1");
        Uzytkownicy().KatalogUzytkownika = install->path() + "1/";
        WczytajPostepy();
        multipleChoice = std::make_unique<FakeScreen>();
        trueFalse = std::make_unique<FakeScreen>();
        dialogue = std::make_unique<FakeScreen>();
        UstawTabliceTypow(engines);
        Uruchamianie() = StanUruchamiania{};
    }
    void cleanup()
    {
        // The state goes first because it holds bare pointers to a fake screen and its panel,
        // which are destroyed just below.
        Uruchamianie() = StanUruchamiania{};
        UstawTabliceTypow(nullptr);
        multipleChoice.reset();
        trueFalse.reset();
        dialogue.reset();
        messages.reset();
        install.reset();
    }

    void theFirstLaunchShowsTheScreenOnTabOne()
    {
        UruchomCwiczenie(1);
        QCOMPARE(multipleChoice->loaded, QList<int>{1});
        QVERIFY(multipleChoice->widget.isVisible());
        QCOMPARE(Uruchamianie().AktualnyEkran, multipleChoice.get());
        QCOMPARE(Uruchamianie().AktualnyPanel, multipleChoice->panel);
        QCOMPARE(multipleChoice->panel->Aktualna(), 1);
        QCOMPARE(multipleChoice->afterLaunch, 1);
    }

    void theSameTypeReloadsInPlace()
    {
        UruchomCwiczenie(1);
        multipleChoice->panel->UstawAktualna(10);  // the strip scrolls to show tab 10
        const int scroll = multipleChoice->panel->Przesuniecie();
        bool closed = false, shown = false;
        // An event filter that notes closing and showing and returns false, so the widget still
        // handles each event. It is installed after the first launch, whose own show event must
        // not count.
        struct Watch : QObject {
            bool *closed, *shown;
            bool eventFilter(QObject *, QEvent *e) override
            {
                *closed |= e->type() == QEvent::Close;
                *shown |= e->type() == QEvent::Show;
                return false;
            }
        } watch;
        watch.closed = &closed;
        watch.shown = &shown;
        multipleChoice->widget.installEventFilter(&watch);
        UruchomCwiczenie(2);
        QCOMPARE(multipleChoice->loaded, (QList<int>{1, 2}));
        QVERIFY(!closed);
        QVERIFY(!shown);
        QCOMPARE(multipleChoice->panel->Aktualna(), 10);
        QCOMPARE(multipleChoice->panel->Przesuniecie(), scroll);
        QCOMPARE(Uruchamianie().AktualneCwiczenie, 2);
    }

    void switchingTypesCarriesTheStripAndClosesTheOldScreen()
    {
        UruchomCwiczenie(1);
        multipleChoice->panel->UstawAktualna(5);
        // Set after the tab, since choosing a tab can itself move the strip.
        multipleChoice->panel->setPrzesuniecie(3);
        // Record 3 is TF0116, so code 16 brings the other screen.
        UruchomCwiczenie(3);
        QVERIFY(trueFalse->widget.isVisible());
        QVERIFY(!multipleChoice->widget.isVisible());
        QCOMPARE(trueFalse->panel->Aktualna(), 5);
        QCOMPARE(trueFalse->panel->Przesuniecie(), 3);
        QCOMPARE(Uruchamianie().AktualnyPanel, trueFalse->panel);
    }

    // Type 05 has no engine anywhere; type 40 is recorded as done when its screen shows, which
    // this program does not have.
    void aCodeWithoutAScreenChangesNothingAndSaysSoOnce_data()
    {
        QTest::addColumn<int>("index");
        // The rows hold catalogue positions, not codes: XX0105 is the fifth id that init() writes
        // and BU0140 the sixth.
        QTest::newRow("type 05") << 5;
        QTest::newRow("type 40") << 6;
    }
    void aCodeWithoutAScreenChangesNothingAndSaysSoOnce()
    {
        QFETCH(int, index);
        // A working exercise and a loaded side text come first, so there is something the refused
        // launch could wrongly replace.
        QVERIFY(UruchomCwiczenie(1));
        WczytajTekstBoczny("side.txt");
        QVERIFY(!UruchomCwiczenie(index));
        QCOMPARE(messages->texts(),
                 QStringList{"Ta część kursu nie jest jeszcze dostępna w tej wersji."});
        QCOMPARE(Uruchamianie().AktualneCwiczenie, 1);
        QVERIFY(!Teksty().TekstBoczny.isEmpty());
        QCOMPARE(Uruchamianie().AktualnyEkran, multipleChoice.get());
        QVERIFY(multipleChoice->widget.isVisible());
        QCOMPARE(multipleChoice->loaded, QList<int>{1});
        QVERIFY(!CzyWykonane(index));
        QVERIFY(!QFile::exists(install->path() + "1/stat.t"));
    }

    // Record 4 is DI0121. One launch gives a count of 1 and two more give 3, while record 1 stays
    // untouched.
    void type21IsRecordedAsDoneAtEveryLaunch()
    {
        QVERIFY(UruchomCwiczenie(4));
        QCOMPARE(OpisPostepu(4), "Done: 1, last: " + QDate::currentDate().toString("yyyy-MM-dd"));
        UruchomCwiczenie(4);
        UruchomCwiczenie(4);
        QVERIFY(OpisPostepu(4).startsWith("Done: 3, last: "));
        QVERIFY(!CzyWykonane(1));
        QVERIFY(messages->texts().isEmpty());
    }

    // Valid positions run from 1 to 6 here, so zero, a negative number and one past the end are
    // covered.
    void indicesOutsideTheCatalogueLaunchNothing()
    {
        UruchomCwiczenie(0);
        UruchomCwiczenie(-3);
        UruchomCwiczenie(99);
        QVERIFY(multipleChoice->loaded.isEmpty());
        QCOMPARE(Uruchamianie().AktualnyEkran, nullptr);
    }
};

// The macro supplies main() with the application object that widgets need. The .moc include
// follows because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(LauncherTest)
#include "uruchamianie_test.moc"
