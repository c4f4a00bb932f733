#include "trainer/app/ekrany.h"
#include "trainer/app/start.h"
#include "trainer/core/animka.h"
#include "trainer/core/ekrany.h"
#include "trainer/core/form20.h"
#include "trainer/core/mainform.h"
#include "trainer/drills/form4.h"
#include "trainer/drills/form50.h"
#include "trainer/drills/przebieg.h"

#include "common/platform/wait.h"
#include "common/postepy/postepyform.h"
#include "common/users/logowanie.h"
#include "common/users/uzytkownicy.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/przeglad_dostepnosci.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"
#include "tests/support/window_input.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest>

#include <functional>

using dostepnosc::Przeglad;
using dostepnosc::przejrzyj;

namespace {

// The demo trainer in a folder of the test's own: the word base, pictures and sounds are links to
// the demo installation, the small files copies, so the learner's files land here.
void zalozInstalacje(const TempInstall &install)
{
    const QDir demo(QStringLiteral(ORL_DEMO_DIR "/wordelle"));
    for (const QFileInfo &f : demo.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString cel = install.path() + f.fileName();
        if (f.isDir())
            QVERIFY(QFile::link(f.absoluteFilePath(), cel));
        else
            QVERIFY(QFile::copy(f.absoluteFilePath(), cel));
    }
}

// Once a step has failed, or the walk has gone on far longer than it takes, every window still
// shown is hidden again and again (hidden, not closed: closing the main screen would ask its exit
// question), so the modal loops the walk stands in end and the test reports its failure instead of
// waiting for ever. Each round is a timer of its own, so a round still runs inside a loop a
// window opened as it went.
void zamykajOkna()
{
    QTimer::singleShot(100, [] {
        zamykajOkna();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->hide();
    });
}

// Runs `krok` once, from a timer, as soon as the window `okno` gives is shown, active, takes
// input and is ready (`gotowe`): the trainer's windows come up in modal loops of their own.
void gdyAktywne(std::function<QWidget *()> okno, std::function<void(QWidget *)> krok,
                std::function<bool()> gotowe = [] { return true; })
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, okno, krok, gotowe] {
        QWidget *w = okno();
        // Not while the screen waits for its sound with the input held back.
        if (!w || !w->isVisible() || QApplication::activeWindow() != w ||
            platform::InputBlock::active() || !gotowe())
            return;
        timer->stop();
        timer->deleteLater();
        krok(w);
        if (QTest::currentTestFailed())
            zamykajOkna();
    });
    timer->start(20);
}

// Tab until the control has the focus; false when Tab never reaches it.
bool tabDo(QWidget *kontrolka)
{
    for (int k = 0; k < 40; ++k) {
        if (QApplication::focusWidget() == kontrolka)
            return true;
        okno::klawisz(kontrolka->window(), Qt::Key_Tab);
    }
    return QApplication::focusWidget() == kontrolka;
}

}  // namespace

// Every screen of the vocabulary trainer with the demo word base, reached and left with keys
// only: each control a learner can press or focus has a name a screen reader says, and Tab
// reaches it.
class WordelleAccessibilityTest : public QObject {
    Q_OBJECT
private:
    QStringList m_bledy;
    QStringList m_obejrzane;

    void sprawdz(const char *ekran, QWidget *okno)
    {
        const Przeglad p = przejrzyj(okno);
        qInfo("%-28s controls %3d  named %3d  reached by Tab %3d", ekran, p.kontrolki, p.nazwane,
              p.osiagalne);
        m_obejrzane << QString::fromLatin1(ekran);
        if (!p.bezNazwy.isEmpty())
            m_bledy << QString::fromLatin1(ekran) + " unnamed: " + p.bezNazwy.join("; ");
        if (!p.pozaTab.isEmpty())
            m_bledy << QString::fromLatin1(ekran) + " not reached by Tab: " + p.pozaTab.join("; ");
    }
    void klawiszem(QWidget *kontrolka, const char *co)
    {
        if (!tabDo(kontrolka)) {
            m_bledy << QStringLiteral("Tab does not reach ") + co;
            return;
        }
        okno::klawisz(kontrolka->window(), Qt::Key_Return);
    }

private Q_SLOTS:
    void cleanup()
    {
        ZwolnijEkranyTrenera();
        Uzytkownicy() = {};
    }

    void everyScreenFromTheLoginToTheExitWithKeysOnly()
    {
        TempInstall install;
        zalozInstalacje(install);
        ScriptedMessages messages;
        EkranyWordelle &e = EkranyTrenera();
        QTimer straznik;
        straznik.setSingleShot(true);
        QObject::connect(&straznik, &QTimer::timeout, [] {
            QTest::qFail("the walk did not end within 150 s", __FILE__, __LINE__);
            zamykajOkna();
        });
        straznik.start(150000);

        // A new learner: "Nowy" on the login, a name and Enter.
        gdyAktywne([&] { return e.Form9.made(); }, [&](QWidget *okno) {
            sprawdz("login", okno);
            klawiszem(e.Form9->L_powtorki, "the new learner's button");
        });
        gdyAktywne([&] { return e.Form10.made(); }, [&](QWidget *okno) {
            sprawdz("new learner", okno);
            okno::pisz(okno, QStringLiteral("Ola"));
            okno::klawisz(okno, Qt::Key_Return);
        });
        // The hint of a first login, in the trainer's message window.
        gdyAktywne([&] { return e.Form20.made(); }, [&](QWidget *okno) {
            sprawdz("message", okno);
            okno::klawisz(okno, Qt::Key_Return);
        });
        QVERIFY(PrzygotujTrenera(install.path(), {QSize(1024, 768), 96}));
        QCOMPARE(Uzytkownicy().NazwaUzytkownika, QStringLiteral("Ola"));

        TMain_Form &glowny = *e.Main_Form;
        glowny.show();
        glowny.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&glowny));
        sprawdz("main", &glowny);

        // The first list of the first section, its choice drill answered with the number keys
        // to the end, the character of the result and back (the steps run in the modal loops
        // the Enter below opens).
        gdyAktywne([&] { return e.Form50.made(); }, [&](QWidget *okno) {
            sprawdz("list", okno);
            klawiszem(e.Form50->L_slowka, "the choice drill");
            // Back from the drill, Escape leaves the list.
            okno->activateWindow();
            QTRY_VERIFY(okno->isActiveWindow());
            okno::klawisz(okno, Qt::Key_Escape);
        });
        int pytania = 0;
        gdyAktywne([&] { return e.Form4.made(); }, [&](QWidget *okno) {
            sprawdz("drill", okno);
            // A key while a sound holds the input back would be lost, as the learner's is.
            const auto klawisz = [](QWidget *w, Qt::Key k) {
                QTRY_VERIFY_WITH_TIMEOUT(!platform::InputBlock::active(), 20000);
                okno::klawisz(w, k);
            };
            // A wrong option first: the answer window shows the learner's wrong answer, and a
            // right one leaves it nothing to show (the options are shuffled on every run).
            int zly = 1;
            while (zly < 4 && e.Form4->OpcjaWiersza(zly) == Przebieg().NumerPoprawnej)
                ++zly;
            klawisz(okno, Qt::Key(Qt::Key_1 + zly - 1));
            ++pytania;
            QVERIFY(Przebieg().Odpowiedziano);
            QVERIFY(!Przebieg().OdpowiedzUcznia.isEmpty());
            // The answer window, F5.
            klawisz(okno, Qt::Key_F5);
            QTRY_VERIFY(e.Form6->isVisible());
            e.Form6->activateWindow();
            QTRY_VERIFY(e.Form6->isActiveWindow());
            sprawdz("answer window", e.Form6);
            klawisz(e.Form6, Qt::Key_Escape);
            QTRY_VERIFY(!e.Form6->isVisible());
            okno->activateWindow();
            QTRY_VERIFY(okno->isActiveWindow());
            klawisz(okno, Qt::Key_Return);
            // The rest of the list, until the drill ends with its character.
            for (int k = 0; k < 200 && okno->isVisible() && !e.AnimkaForm.made(); ++k) {
                if (!Przebieg().Odpowiedziano) {
                    klawisz(okno, Qt::Key_1);
                    ++pytania;
                }
                klawisz(okno, Qt::Key_Return);
            }
        }, [&] { return e.Form4->OpcjaWiersza(1) != 0; });
        gdyAktywne([&] { return e.AnimkaForm.made(); }, [&](QWidget *okno) {
            sprawdz("result", okno);
            okno::klawisz(okno, Qt::Key_Return);
        });
        // The arrows point at a list as a click does, and its rows are read as the column's items.
        QVERIFY(tabDo(glowny.pb[0]));
        QVERIFY(glowny.Sekcje[0].Listy.size() >= 2);
        okno::klawisz(&glowny, Qt::Key_Down);
        okno::klawisz(&glowny, Qt::Key_Down);
        QCOMPARE(glowny.Sekcje[0].Wybrany, 2);
        QCOMPARE(Wybrana().KluczListy, QStringLiteral("102"));
        QAccessibleInterface *kolumna = QAccessible::queryAccessibleInterface(glowny.pb[0]);
        QCOMPARE(kolumna->text(QAccessible::Name), QStringLiteral("ORL – słówka"));
        QVERIFY(kolumna->childCount() >= 2);
        QCOMPARE(kolumna->child(1)->role(), QAccessible::ListItem);
        QCOMPARE(kolumna->child(1)->text(QAccessible::Name), glowny.Sekcje[0].Listy[1]);
        okno::klawisz(&glowny, Qt::Key_Up);
        QCOMPARE(glowny.Sekcje[0].Wybrany, 1);
        // Enter opens it, as a double click does.
        okno::klawisz(&glowny, Qt::Key_Return);
        QCOMPARE(Wybrana().KluczListy, QStringLiteral("101"));
        QVERIFY(pytania >= 2);
        QVERIFY(!e.Form50->isVisible());

        // The learner's progress (the main screen is in front again, as a window manager puts it).
        glowny.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&glowny));
        klawiszem(glowny.btn_postepy, "the progress button");
        QTRY_VERIFY(e.PostepyForm.made() && e.PostepyForm->isVisible());
        e.PostepyForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.PostepyForm.get()));
        sprawdz("progress", e.PostepyForm.get());
        e.PostepyForm->close();

        // The exit question, answered yes.
        glowny.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&glowny));
        gdyAktywne([&] { return e.QuestionForm.made(); }, [&](QWidget *okno) {
            sprawdz("exit question", okno);
            klawiszem(e.QuestionForm->B_OK, "the exit question's yes");
        });
        klawiszem(glowny.B_Zamknij, "the main screen's close button");
        QCOMPARE(messages.terminationRequests(), 1);

        QCOMPARE(m_obejrzane, (QStringList{"login", "new learner", "message", "main", "list", "drill",
                                           "answer window", "result", "progress",
                                           "exit question"}));
        QVERIFY2(m_bledy.isEmpty(), qPrintable(m_bledy.join("\n")));
    }
};

QTEST_MAIN(WordelleAccessibilityTest)
#include "wordelle_accessibility_test.moc"
