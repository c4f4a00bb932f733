/*
 * Builds the screens of the course player once over the demo course and drives them as live
 * windows, first through an accessibility survey and then with key presses and clicks. The screens
 * come from one shared set returned by Ekrany(), so a test puts away the windows it opened before
 * the next one shows the same objects. Showing goes through a helper that waits until the window
 * is active, because key presses and the focus checks depend on that. What the launcher holds
 * after a key press is compared with the row pointed at in the exercise list.
 */
#include "course/app/ekrany.h"
#include "course/app/typy_cwiczen.h"
#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/launcher/uruchamianie.h"
#include "course/menus/aboutform.h"
#include "course/menus/ekrany.h"
#include "course/menus/filmtlumaczenieform.h"
#include "course/menus/infoform.h"
#include "course/menus/listeningform.h"
#include "course/menus/mainform.h"
#include "course/menus/mediaform.h"
#include "course/menus/oegzform.h"
#include "course/menus/scoreform.h"
#include "course/menus/secondform.h"
#include "course/menus/startform.h"
#include "course/menus/testwynikform.h"
#include "course/menus/timerform.h"
#include "course/menus/tlumaczenieform.h"
#include "course/menus/umbinfoform.h"
#include "course/menus/wybfilmform.h"
#include "course/menus/wybtestform.h"

#include "common/users/logowanie.h"
#include "common/platform/controls.h"
#include "common/widgets/transparentbutton.h"

#include "common/platform/fonts.h"

#include "tests/support/przeglad_dostepnosci.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/window_input.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

using dostepnosc::Przeglad;
using dostepnosc::przejrzyj;


// Every screen of the course player with the demo course: each control a learner can press or
// focus has a name a screen reader says, and Tab reaches it.
class DemoAccessibilityTest : public QObject {
    Q_OBJECT
private:
    // Working directory from before the tests, put back in cleanupTestCase because the change made
    // in initTestCase applies to the whole process.
    QString m_previous;
    // Created before the screens and not reset in cleanupTestCase, so it outlives them and goes
    // only with the test object.
    std::unique_ptr<ScriptedMessages> m_messages;

    // A failed QVERIFY in here returns from this helper alone: the failure is recorded, but the
    // calling test carries on with its next statement.
    void pokaz(QWidget *okno)
    {
        okno->show();
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno));
    }

    // The survey's counts are logged before the checks, so they can be read for a failing screen
    // too. Missing names are checked first, and a failure there returns before the Tab check, so
    // controls outside the Tab order are reported only once the names are in order. The caller's
    // loop still goes on to the later screens.
    void sprawdz(const QString &ekran, QWidget *okno)
    {
        const Przeglad p = przejrzyj(okno);
        qInfo("%-28s controls %3d  named %3d  reached by Tab %3d", qPrintable(ekran), p.kontrolki,
              p.nazwane, p.osiagalne);
        QVERIFY2(p.bezNazwy.isEmpty(), qPrintable(ekran + ": " + p.bezNazwy.join("; ")));
        QVERIFY2(p.pozaTab.isEmpty(), qPrintable(ekran + ": " + p.pozaTab.join("; ")));
    }

private Q_SLOTS:
    // The directory is changed first because the two loading calls at the end take no path. The
    // engine table and the exercise screens are registered before the course content is loaded.
    void initTestCase()
    {
        m_previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(ORL_DEMO_DIR "/lernika"));
        m_messages = std::make_unique<ScriptedMessages>();
        platform::registerFontSubstitutions();
        UtworzEkrany();
        UstawTabliceTypow(SilnikTypu);
        UstawEkranyCwiczen(WszystkieEkranyCwiczen);
        WczytajKonfiguracje();
        WczytajTresciKursu();
    }
    // Undoes the set-up: the screens are released while QApplication still exists, which widgets
    // need, and both registrations are cleared.
    void cleanupTestCase()
    {
        ZwolnijEkrany();
        UstawTabliceTypow(nullptr);
        UstawEkranyCwiczen(nullptr);
        QDir::setCurrent(m_previous);
    }

    // The screens around the exercises, each shown as the program made it.
    void everyScreenNamesItsControlsAndTabReachesThem()
    {
        EkranyKursu &e = Ekrany();
        // The bubble as an exercise shows it, with the translation of a word.
        e.TlumaczenieForm->Label1->setText(QStringLiteral("dom"));
        // The pointers are borrowed; the shared set keeps the screens.
        const QList<QPair<const char *, QWidget *>> ekrany{
            {"login", e.Form9.get()},
            {"new learner", e.Form10.get()},
            {"start", e.StartForm.get()},
            {"paper menu", e.MainForm.get()},
            {"browser", e.SecondForm.get()},
            {"about", e.AboutForm.get()},
            {"exam information", e.InfoForm.get()},
            {"UMB information", e.UmbInfoForm.get()},
            {"mock tests", e.WybTestForm.get()},
            {"about the exam", e.OEgzForm.get()},
            {"films", e.WybFilmForm.get()},
            {"score", e.ScoreForm.get()},
            {"test result", e.TestWynikForm.get()},
            {"timer", e.TimerForm.get()},
            {"listening", e.ListeningForm.get()},
            {"translation", e.TlumaczenieForm.get()},
            {"film translation", e.Film_tlumaczenieForm.get()},
            {"media", e.MultimediaForm.get()},
        };
        for (const auto &[ekran, okno] : ekrany) {
            pokaz(okno);
            sprawdz(QString::fromLatin1(ekran), okno);
            // Hidden before the next one is shown, so that two screens of the list never compete
            // for activation.
            okno->hide();
        }
    }

    // Escape leaves a screen through its exit: the exit button is pressed, as by a click, and
    // the screen goes.
    void escapePressesTheExitOfEachScreen()
    {
        EkranyKursu &e = Ekrany();
        e.MainForm->PokazPoziom(false);
        // The exit is held as a plain QObject because the exits are members of different forms and
        // only their signal is needed.
        struct Ekran {
            const char *nazwa;
            QWidget *okno;
            QObject *wyjscie;
        };
        const Ekran ekrany[]{
            {"paper menu", e.MainForm.get(), e.MainForm->btn_zamknij},
            {"browser", e.SecondForm.get(), e.SecondForm->btn_exit},
            {"about", e.AboutForm.get(), e.AboutForm->B_zamknij},
            {"exam information", e.InfoForm.get(), e.InfoForm->B_Zamknij},
            {"UMB information", e.UmbInfoForm.get(), e.UmbInfoForm->B_Zamknij},
            {"mock tests", e.WybTestForm.get(), e.WybTestForm->btn_exit},
            {"about the exam", e.OEgzForm.get(), e.OEgzForm->btn_exit},
            {"films", e.WybFilmForm.get(), e.WybFilmForm->btn_exit},
            {"score", e.ScoreForm.get(), e.ScoreForm->btn_exit},
            {"test result", e.TestWynikForm.get(), e.TestWynikForm->btn_exit},
            {"listening", e.ListeningForm.get(), e.ListeningForm->btn_exit},
            {"film translation", e.Film_tlumaczenieForm.get(), e.Film_tlumaczenieForm->B_Zamknij},
            {"media", e.MultimediaForm.get(), e.MultimediaForm->lbl_exit},
        };
        for (const auto &[ekran, okno, wyjscie] : ekrany) {
            pokaz(okno);
            // The string form of SIGNAL looks the signal up at run time, so one line serves exits
            // of different classes. An exit without OnClick(QWidget *) would give an invalid spy
            // whose count stays 0, and the check below would fail.
            QSignalSpy klik(wyjscie, SIGNAL(OnClick(QWidget *)));
            okno::klawisz(okno, Qt::Key_Escape);
            // Exactly one click is required, so an exit fired twice by one Escape fails as well.
            // The window may go a little later, hence the retrying check that follows.
            QVERIFY2(klik.count() == 1, ekran);
            QTRY_VERIFY2(!okno->isVisible(), ekran);
        }
        // Escape on the media window over the paper menu closes the media window alone.
        pokaz(e.MainForm);
        pokaz(e.MultimediaForm);
        okno::klawisz(e.MultimediaForm, Qt::Key_Escape);
        QTRY_VERIFY(!e.MultimediaForm->isVisible());
        QVERIFY(e.MainForm->isVisible());
        e.MainForm->hide();
    }

    // The paper menu and the browser from the keyboard alone: Tab to a paper, Enter opens its
    // list, Tab to the list, the arrows point at a row and Enter starts it.
    void aPaperAndAnExerciseAreOpenedWithKeysOnly()
    {
        EkranyKursu &e = Ekrany();
        e.MainForm->PokazPoziom(false);
        pokaz(e.MainForm);
        QWidget *reading = e.MainForm->lbl_reading;
        // The focus is looked at before each Tab, so no key is sent if it is already there. The
        // limit of 20 turns an unreachable control into a failed comparison instead of an endless
        // loop.
        for (int k = 0; k < 20 && QApplication::focusWidget() != reading; ++k)
            okno::klawisz(e.MainForm, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), reading);
        okno::klawisz(e.MainForm, Qt::Key_Return);
        QTRY_VERIFY(e.SecondForm->isVisible());
        TSecondForm &lista = *e.SecondForm;
        lista.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&lista));
        for (int k = 0; k < 20 && QApplication::focusWidget() != lista.pb_cwiczenia; ++k)
            okno::klawisz(&lista, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), lista.pb_cwiczenia);
        // Two Down presses follow, so a shorter list could not reach row 2.
        QVERIFY(Uruchamianie().IleCwiczenWLekcji() >= 2);
        okno::klawisz(&lista, Qt::Key_Down);
        okno::klawisz(&lista, Qt::Key_Down);
        // Rows count from 1: the first Down points at row 1, the second at row 2. The same number
        // indexes TytulyCwiczen and ListaCwiczen below, while accessible children count from 0, so
        // child(1) is row 2.
        QCOMPARE(lista.Wskazany, 2);
        // The rows are read as the list's items, the pointed one too.
        QAccessibleInterface *pole = QAccessible::queryAccessibleInterface(lista.pb_cwiczenia);
        QCOMPARE(pole->text(QAccessible::Name), QStringLiteral("Ćwiczenia"));
        QVERIFY(pole->childCount() >= 2);
        QCOMPARE(pole->child(1)->role(), QAccessible::ListItem);
        QVERIFY(pole->child(1)->text(QAccessible::Name).startsWith(Uruchamianie().TytulyCwiczen[2]));
        QVERIFY(lista.lbl_stat->isVisible());
        // Kept to prove that Enter changed something: if row 2 were already the current exercise,
        // the comparison with ListaCwiczen[2] would pass without a start.
        const int przed = Uruchamianie().AktualneCwiczenie;
        okno::klawisz(&lista, Qt::Key_Return);
        QCOMPARE(Uruchamianie().AktualneCwiczenie, Uruchamianie().ListaCwiczen[2]);
        QVERIFY(Uruchamianie().AktualneCwiczenie != przed);
        // The started exercise may have a window of its own in front; it is closed here, unless no
        // window is active or the list still is.
        if (QWidget *cwiczenie = QApplication::activeWindow(); cwiczenie && cwiczenie != &lista)
            cwiczenie->close();
        lista.close();
        e.MainForm->hide();
    }

    // Wstecz on the browser hands the keys back to the paper menu under it, as no window manager
    // may do it.
    void theBrowserClosedGivesTheKeysBackToThePaperMenu()
    {
        EkranyKursu &e = Ekrany();
        e.MainForm->PokazPoziom(false);
        pokaz(e.MainForm);
        okno::klikNa(e.MainForm->lbl_reading);
        QTRY_VERIFY(e.SecondForm->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(e.SecondForm));
        okno::klikNa(e.SecondForm->btn_exit);
        QTRY_VERIFY(!e.SecondForm->isVisible());
        // Activation arrives through the event loop, so the comparison is retried until it holds
        // or times out.
        QTRY_COMPARE(QApplication::activeWindow(), e.MainForm);
        e.MainForm->hide();
    }
};

// Creates the QApplication that widgets need and runs the private slots in the order they are
// declared. The moc output is included below because the Q_OBJECT class is defined in a source
// file.
QTEST_MAIN(DemoAccessibilityTest)
#include "demo_accessibility_test.moc"
