/*
 * Drives the help window as a learner would: F1 on a live window opens it, links and the back
 * button move through it, and Escape closes it. Each test starts from a fresh temporary install
 * with two small pages, which init() registers through WlaczPomoc. Because the open help holds up
 * the key click that opened it, its checks are queued beforehand with wPomocy and run inside that
 * click. They leave their findings in the test's locals, which are compared once the click
 * returns.
 */
#include "common/help/pomoc.h"

#include "common/platform/htmlview.h"
#include "common/platform/printing.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// While the help is open (it is modal), runs the checks on it, then closes it with Escape.
void wPomocy(std::function<void(TPomocForm &)> sprawdz)
{
    // The timer must be set before F1 is pressed: it fires in the event loop of the modal help,
    // when the test itself is held up in its key click. QFAIL here leaves only this lambda, not
    // the test function that queued it.
    QTimer::singleShot(0, [sprawdz] {
        auto *pomoc = qobject_cast<TPomocForm *>(QApplication::activeModalWidget());
        if (!pomoc || !QTest::qWaitForWindowExposed(pomoc)) {
            QFAIL("the help did not open");
            return;
        }
        sprawdz(*pomoc);
        // Closing the help ends its modal loop, which lets the test's F1 key click return.
        QTest::keyClick(pomoc, Qt::Key_Escape);
    });
}

QString strona(const TPomocForm &pomoc)
{
    return QFileInfo(pomoc.Strona->file()).fileName();
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TempInstall> install;
    // Read through a callback at the time it is needed, so a test can change it after init() has
    // registered the help.
    QString kontekst;

private Q_SLOTS:
    void init()
    {
        install = std::make_unique<TempInstall>();
        install->writeLines("help/index.html",
                            {"<html><body><h1>Spis</h1><a href=\"wyniki.html#gdzie\">Wyniki</a>"
                             "</body></html>"});
        // The 2000 px margin pushes the anchor far below the first screenful, so that reaching it
        // needs a scroll position above 0.
        install->writeLines("help/wyniki.html", {"<html><body><h1>Wyniki</h1>"
                                                 "<p style=\"margin-bottom:2000px\">x</p>"
                                                 "<a name=\"gdzie\"></a><p>Gdzie</p>"
                                                 "</body></html>"});
        kontekst = "wyniki.html";
        WlaczPomoc({install->path() + "help/", [this] { return kontekst; },
                    [this] { return install->path(); }});
    }

    void f1OpensThePageAboutTheScreenAndEscapeGivesTheKeysBack()
    {
        QWidget okno;
        okno.resize(600, 400);
        auto *pole = new QLineEdit(&okno);
        pole->setGeometry(40, 180, 200, 28);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        pole->setFocus();
        QTest::keyClicks(pole, "ab");

        // Filled in by the queued checks while the F1 click below is still running, so they are
        // compared only after it.
        QString pokazana;
        QRect gdzie;
        wPomocy([&](TPomocForm &pomoc) {
            pokazana = strona(pomoc);
            gdzie = pomoc.frameGeometry();
            // A second F1 while it is open opens nothing more.
            QTest::keyClick(pomoc.Strona, Qt::Key_F1);
            QCOMPARE(QApplication::activeModalWidget(), &pomoc);
        });
        QTest::keyClick(pole, Qt::Key_F1);
        QCOMPARE(pokazana, QStringLiteral("wyniki.html"));
        // The learner's answer stays in sight.
        QVERIFY(!gdzie.intersects(QRect(pole->mapToGlobal(QPoint()), pole->size())));
        QVERIFY(!QApplication::activeModalWidget());
        // Focus may come back a little after the help has closed, hence the retrying comparison;
        // the "c" typed next must land after "ab".
        QTRY_COMPARE(QApplication::focusWidget(), pole);
        QTest::keyClicks(pole, "c");
        QCOMPARE(pole->text(), QStringLiteral("abc"));
    }

    void linksLeadOnAndBackReturns()
    {
        kontekst.clear();  // no page about the screen: the contents
        QWidget okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QStringList odwiedzone;
        bool wsteczNaPoczatku = true;
        wPomocy([&](TPomocForm &pomoc) {
            odwiedzone << strona(pomoc);
            wsteczNaPoczatku = pomoc.btn_wstecz->isEnabled();
            // Emitting the signal stands in for a click on the link, so the test need not find
            // where the link is drawn.
            Q_EMIT pomoc.Strona->anchorClicked(QUrl("wyniki.html#gdzie"));
            odwiedzone << strona(pomoc);
            // The anchor is scrolled to.
            QVERIFY(pomoc.Strona->verticalScrollBar()->value() > 0);
            QTest::mouseClick(pomoc.btn_wstecz, Qt::LeftButton);
            odwiedzone << strona(pomoc);
            QVERIFY(!pomoc.btn_wstecz->isEnabled());
            pomoc.Otworz("brak.html");
            QVERIFY(pomoc.Strona->toPlainText().startsWith("Tej strony pomocy nie ma"));
        });
        QTest::keyClick(&okno, Qt::Key_F1);
        QVERIFY(!wsteczNaPoczatku);
        QCOMPARE(odwiedzone, QStringList({"index.html", "wyniki.html", "index.html"}));
    }

    void aPageIsPrintedOrSavedAsPdf()
    {
        ScriptedMessages messages;
        const QString pdf = install->path() + "wydruk.pdf";
        platform::setPrintToPdfFile(pdf);
        QWidget okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        wPomocy([](TPomocForm &pomoc) { QTest::mouseClick(pomoc.btn_druk, Qt::LeftButton); });
        QTest::keyClick(&okno, Qt::Key_F1);
        // The PDF target is a setting of the whole process, so it is taken back before the checks,
        // any of which may leave the function early.
        platform::setPrintToPdfFile({});
        QCOMPARE(messages.texts(), QStringList{"Strona pomocy została wysłana do drukarki."});
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    void withoutHelpF1DoesNothing()
    {
        // Empty settings switch the help off; init() registers it again before the next test.
        WlaczPomoc({});
        QVERIFY(!JestPomoc());
        QLineEdit pole;
        pole.show();
        QVERIFY(QTest::qWaitForWindowActive(&pole));
        QTest::keyClick(&pole, Qt::Key_F1);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void theHelpInstalledWithTheBuildIsFound()
    {
        // The build writes the help beside its programs; tests run from the build.
        const QString lernika = ZnajdzPomoc("lernika", "ORL_TEST_NO_SUCH_VARIABLE");
        QVERIFY2(lernika.endsWith("/help/lernika/"), qPrintable(lernika));
        QVERIFY(QFileInfo::exists(lernika + "cwiczenia.html"));
        QVERIFY(!ZnajdzPomoc("wordelle", "ORL_TEST_NO_SUCH_VARIABLE").isEmpty());
        // The variable names the folder that holds the pages and has no final slash; the result
        // must carry one, since callers append file names to it directly.
        qputenv("ORL_TEST_HELP", install->path().toUtf8() + "help");
        QCOMPARE(ZnajdzPomoc("lernika", "ORL_TEST_HELP"), install->path() + "help/");
        qunsetenv("ORL_TEST_HELP");
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
