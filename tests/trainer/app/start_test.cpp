/*
 * Checks the start of the trainer: the display check, the profile, the login with its first hint,
 * and the state in which the main screen comes up afterwards. Each test writes its own
 * installation and calls PrzygotujTrenera() with a made-up display size and dpi. That call returns
 * only when the login is over, so whatever answers the login, a timer or an Answers object, has to
 * be in place before it. Screens and current user are shared by the whole process and are released
 * between starts.
 */
#include "trainer/app/ekrany.h"
#include "trainer/app/logowanie.h"
#include "trainer/app/start.h"
#include "trainer/core/ekrany.h"
#include "trainer/core/form20.h"
#include "trainer/core/form5.h"
#include "trainer/core/mainform.h"
#include "trainer/core/ustawienia.h"

#include "common/help/pomoc.h"
#include "common/platform/htmlview.h"
#include "common/platform/mediasystem.h"
#include "common/platform/scale.h"
#include "common/users/logowanie.h"
#include "common/users/uzytkownicy.h"
#include "common/widgets/podklad.h"

#include "tests/support/loaded_libraries.h"
#include "tests/support/screen_change.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"
#include "tests/support/trainer_install.h"
#include "tests/support/trainer_windows.h"
#include "tests/support/window_input.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

namespace {

// Two learners; the login answered without choosing takes the second, which is why the tests look
// for files in the folder 2/.
void writeTrainer(TempInstall &install)
{
    writeTrainerSystem(install);
    install.writeLines("usr.t", {"1=Anna", "2=Piotr"});
}

}  // namespace

class TrainerStartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Installation and messages are locals of each test and already gone here; only the
    // process-wide screens and user remain to be reset.
    void cleanup()
    {
        ZwolnijEkranyTrenera();
        Uzytkownicy() = {};
    }

    // The login comes up without the media system or its libraries (loaded by the first sound) and
    // without the drill, list, new-learner, exit-question and character screens, which are made
    // when first reached.
    void theWayToTheLoginSetsUpNoMediaAndMakesOnlyItsScreens()
    {
        TempInstall install;
        writeTrainer(install);
        ScriptedMessages messages;
        // The starting values are those that fail the test, so a watch that never saw the login
        // cannot pass for a good result.
        bool checked = false, mediaAtLogin = true, loginScreensMade = false, othersMade = true;
        // The first login's hint comes in the message box, while the login's key is handled.
        QTimer hint;
        connect(&hint, &QTimer::timeout, [] {
            if (TForm20 *box = EkranyTrenera().Form20.made(); box && box->isVisible())
                QTest::keyClick(box, Qt::Key_Escape);
        });
        hint.start(10);
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            // made() only looks whether a screen exists. Reading the holder directly would create
            // the screen and spoil what is being checked.
            TForm9 *login = EkranyTrenera().Form9.made();
            if (checked || !login || !login->isVisible())
                return;
            const EkranyWordelle &e = EkranyTrenera();
            // Marks the check as done before the key is sent, so later ticks neither repeat it nor
            // send a second Return.
            checked = true;
            // Looks at both signs: the media system set up by the program, and its library merely
            // loaded into the process.
            mediaAtLogin = platform::mediaSystemReady() || libraryLoaded("libQt6Multimedia");
            loginScreensMade =
                e.Main_Form.made() && e.PodkladForm.made() && e.Form20.made() && e.Form5.made();
            othersMade = e.Form4.made() || e.Form6.made() || e.Form50.made() || e.Form10.made() ||
                         e.QuestionForm.made() || e.AnimkaForm.made();
            QTest::keyClick(login, Qt::Key_Return);
        });
        watch.start(10);
        QVERIFY(PrzygotujTrenera(install.path(), {QSize(800, 600), 96}));
        QVERIFY(checked);
        QVERIFY(!mediaAtLogin);
        QVERIFY(loginScreensMade);
        QVERIFY(!othersMade);
        // The answer window belongs to the drill screen: reaching it makes both.
        QVERIFY(EkranyTrenera().Form6);
        QVERIFY(EkranyTrenera().Form4.made());
        QVERIFY(!platform::mediaSystemReady());
    }

    // The main screen shown after the login takes the keys by itself, also where no window
    // manager hands the focus on from the login that had it.
    void theMainScreenTakesTheKeysAfterTheLogin()
    {
        TempInstall install;
        writeTrainer(install);
        ScriptedMessages messages;
        // Answers the login as long as it exists, so it must be made before the call that waits
        // for the login.
        Answers answers;
        QVERIFY(PrzygotujTrenera(install.path(), {QSize(1024, 768), 96}));
        TMain_Form &main = *EkranyTrenera().Main_Form;
        main.show();
        // The focus arrives through the window system some time after show(), hence the repeated
        // comparison.
        QTRY_COMPARE(QGuiApplication::focusWindow(), main.windowHandle());
    }

    // The help comes with a copied installation folder, and speaks of the profile's language:
    // F1 on the main screen opens the folder's own pages with the language named in them.
    void theHelpOfTheInstallationFolderNamesTheProfilesLanguage_data()
    {
        // profile is the number written to prof_vc.txt; words and word are inflected forms of the
        // language's name, the first expected on the index page and the second on the page of the
        // drills.
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("word");
        QTest::newRow("English") << "1" << "angielskich słówek" << "angielskie słowo";
        QTest::newRow("German") << "2" << "niemieckich słówek" << "niemieckie słowo";
        QTest::newRow("Spanish") << "4" << "hiszpańskich słówek" << "hiszpańskie słowo";
        QTest::newRow("Russian") << "6" << "rosyjskich słówek" << "rosyjskie słowo";
    }
    void theHelpOfTheInstallationFolderNamesTheProfilesLanguage()
    {
        QFETCH(QString, profile);
        QFETCH(QString, words);
        QFETCH(QString, word);
        TempInstall install;
        writeTrainer(install);
        install.writeLines("prof_vc.txt", {"p", profile, "0", "x", "", "0"});
        // The build's pages, copied into the folder as a copied installation has them.
        const QString built = ZnajdzPomoc("wordelle", "ORL_TEST_NO_SUCH_VARIABLE");
        QVERIFY(!built.isEmpty());
        for (const QString &page : QDir(built).entryList({"*.html"}, QDir::Files)) {
            QFile f(built + page);
            QVERIFY(f.open(QIODevice::ReadOnly));
            install.writeBytes("help/" + page, f.readAll());
        }
        ScriptedMessages messages;
        Answers answers;
        QVERIFY(PrzygotujTrenera(install.path(), {QSize(1024, 768), 96}));
        TMain_Form &main = *EkranyTrenera().Main_Form;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.activateWindow();
        QTRY_VERIFY(main.isActiveWindow());

        QString file, index, drills;
        // Scheduled before F1, because the help is modal and handles events until it is closed. If
        // no help comes up the strings stay empty and the checks below fail.
        QTimer::singleShot(0, [&] {
            auto *help = qobject_cast<TPomocForm *>(QApplication::activeModalWidget());
            if (!help || !QTest::qWaitForWindowExposed(help))
                return;
            // Read before Otworz() changes the page, so it tells which file F1 itself opened.
            file = help->Strona->file();
            help->Otworz("index.html");
            // simplified() turns line breaks and runs of spaces into single spaces, so a phrase
            // split over two lines is still found.
            index = help->Strona->toPlainText().simplified();
            help->Otworz("cwiczenia.html");
            drills = help->Strona->toPlainText().simplified();
            okno::klawisz(help, Qt::Key_Escape);
        });
        okno::klawisz(&main, Qt::Key_F1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(file.startsWith(install.path() + "help/"), qPrintable(file));
        QVERIFY2(index.contains(words), qPrintable(index));
        QVERIFY2(drills.contains(word), qPrintable(drills));
        // The stem covers all endings of the Polish word for English; only the English profile may
        // contain it.
        if (profile != "1") {
            QVERIFY(!index.contains("angielsk"));
            QVERIFY(!drills.contains("angielsk"));
        }
    }

    void theDisplayIsCheckedBeforeTheLogin()
    {
        TempInstall install;
        writeTrainer(install);
        ScriptedMessages messages;
        // The width of 1024 is enough but the height of 500 is below 600, so the start is refused
        // before anything is shown.
        QVERIFY(!PrzygotujTrenera(install.path(), {QSize(1024, 500), 96}));
        QCOMPARE(messages.texts(), QStringList{"Program wymaga rozdzielczości minimum 800x600."});
        QVERIFY(!EkranyTrenera().PodkladForm->isVisible());
        QVERIFY(!EkranyTrenera().Form9->isVisible());
        // The second start in this test needs screens of its own, so the first set is released.
        ZwolnijEkranyTrenera();

        messages.clear();
        Answers answers;
        // 800x600 is exactly the minimum and passes. The 120 dpi only bring a recommendation,
        // after which the start goes on.
        QVERIFY(PrzygotujTrenera(install.path(), {QSize(800, 600), 120}));
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts()[0].startsWith("Zalecamy aby czcionka w systemie"));
        QCOMPARE(QGuiApplication::applicationDisplayName(),
                 QStringLiteral("ORL & UMB Vocabulary Trainer"));
        QVERIFY(EkranyTrenera().PodkladForm->isVisible());
    }

    // The backdrop covers the whole screen by its own geometry, also where no window manager
    // sizes it (the test runs on a virtual X screen without one too), and follows a change of
    // the screen's size; the main screen comes up over it.
    void theBackdropCoversTheWholeScreenAndFollowsItsSize()
    {
        TempInstall install;
        writeTrainer(install);
        ScriptedMessages messages;
        Answers answers;
        QVERIFY(PrzygotujTrenera(install.path(), {QSize(800, 600), 96}));
        TPodkladForm &backdrop = *EkranyTrenera().PodkladForm;
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(backdrop.isVisible());
        // Disabled, so clicks beside the main screen do not reach the backdrop.
        QVERIFY(!backdrop.isEnabled());
        QTRY_COMPARE(backdrop.geometry(), screen->geometry());

        TMain_Form &main = *EkranyTrenera().Main_Form;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTRY_VERIFY(screenShowsBackdropAround(*screen, main));

        ScreenChange change(screen);
        // First one size, then a smaller one, so the backdrop has to shrink as well.
        for (const QRect &size : {QRect(0, 0, 1280, 1024), QRect(0, 0, 1024, 600)}) {
            change.resize(size);
            // Makes sure the screen itself has changed before the backdrop is compared with it.
            QCOMPARE(screen->geometry(), size);
            QTRY_COMPARE(backdrop.geometry(), size);
        }
    }

    // Ctrl with plus on the main screen chooses a larger size: the choice goes to ekran.txt and
    // the program ends for a start at it, without the exit question, its results written as
    // leaving writes them.
    void theSizeKeysOnTheMainScreenEndTheProgramWithItsResultsWritten()
    {
        TempInstall install;
        writeTrainer(install);
        ScriptedMessages messages;
        const platform::StartScale before = platform::startScale();
        // Start scale and restart request belong to the whole process; the guard puts them back
        // even when a failed check leaves the test early.
        const auto restore = qScopeGuard([&] {
            platform::setStartScale(before);
            platform::clearRestartRequest();
        });
        platform::StartScale at;
        at.pixels = QSize(2560, 1440);
        at.scale = 1.0;
        at.setting.scale = platform::ScreenScale::Percent100;
        // The folder in which the chosen size is written to ekran.txt.
        at.folder = install.path();
        platform::setStartScale(at);
        Answers answers;
        QVERIFY(PrzygotujTrenera(install.path(), {QSize(2560, 1440), 96}));
        TMain_Form &main = *EkranyTrenera().Main_Form;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // The file must be missing now, so that its existence after the key proves the results
        // were written.
        QVERIFY(!QFileInfo::exists(install.path() + "2/stat.txt"));

        QTest::keyClick(&main, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(platform::restartRequested());
        // From 100 % the next larger choice is 150 %.
        QCOMPARE(install.readBytes("ekran.txt"), QByteArray("skala=150\r\n"));
        QVERIFY(!main.isVisible());
        // The question screen was not even created, so it cannot have been asked.
        QVERIFY(!EkranyTrenera().QuestionForm.made());
        QVERIFY(QFileInfo::exists(install.path() + "2/stat.txt"));
        QCOMPARE(messages.terminationRequests(), 1);
    }

    void aLearnersFirstLoginShowsTheHintOnce()
    {
        TempInstall install;
        writeTrainer(install);
        ScriptedMessages messages;
        {
            // The inner block ends this object with its login, so each start collects its message
            // boxes in an empty list.
            Answers answers;
            QVERIFY(PrzygotujTrenera(install.path(), {QSize(800, 600), 96}));
            QCOMPARE(Uzytkownicy().KatalogUzytkownika, install.path() + "2/");
            // The build's help is found, so the hint points to it.
            QCOMPARE(answers.boxes,
                     QStringList{"Porady jak korzystać i uczyć się z programu znajdziesz w "
                                 "Pomocy. W każdej chwili możesz wywołać Pomoc wciskając "
                                 "klawisz F1."});
            // The 1 records that the hint has been given; the second login finds it and stays
            // quiet.
            QCOMPARE(install.readBytes("2/usr_ini.ini"), QByteArray("1\r\n"));
        }
        ZwolnijEkranyTrenera();
        {
            Answers answers;
            QVERIFY(PrzygotujTrenera(install.path(), {QSize(800, 600), 96}));
            QCOMPARE(answers.boxes, QStringList{});
        }
        // A folder whose usr_ini.ini says "0" has not had the hint yet.
        install.writeLines("2/usr_ini.ini", {"0"});
        ZwolnijEkranyTrenera();
        {
            Answers answers;
            QVERIFY(PrzygotujTrenera(install.path(), {QSize(800, 600), 96}));
            QCOMPARE(answers.boxes.size(), 1);
        }
        QVERIFY(messages.texts().isEmpty());
    }

    void koniecInTheLoginEndsTheProgram()
    {
        TempInstall install;
        writeTrainer(install);
        ScriptedMessages messages;
        // Escape leaves the login instead of confirming it: the start reports false and no
        // learner's folder is set.
        Answers answers(Qt::Key_Escape);
        QVERIFY(!PrzygotujTrenera(install.path(), {QSize(800, 600), 96}));
        QCOMPARE(Uzytkownicy().KatalogUzytkownika, QString());
    }

    void withoutItsProfileTheTrainerEndsBeforeTheLogin()
    {
        TempInstall install;
        writeTrainer(install);
        QFile::remove(install.path() + "prof_vc.txt");
        ScriptedMessages messages;
        // No Answers object is needed, since the start gives up before the login could wait for a
        // key.
        QVERIFY(!PrzygotujTrenera(install.path(), {QSize(800, 600), 96}));
        QCOMPARE(messages.texts(), QStringList{"Brak plików systemowych programu!"});
        QVERIFY(EkranyTrenera().Form9 && !EkranyTrenera().Form9->isVisible());
    }

    void aTakenNameIsRefusedInTheTrainersBox()
    {
        TempInstall install;
        writeTrainer(install);
        ScriptedMessages messages;
        // Creates the screens without the login, as only the form for a new learner is needed.
        QVERIFY(UtworzEkranyTrenera(install.path()));
        TForm10 &newLearner = *EkranyTrenera().Form10;
        Answers answers;
        newLearner.show();
        // Differs from the existing "Anna" in case and surrounding spaces only, and must still
        // count as taken.
        newLearner.Edit1->setText(" ANNA ");
        newLearner.K_OKClick();
        QCOMPARE(answers.boxes,
                 QStringList{"Wpisany identyfikator już istnieje. Proszę wprowadzić inny."});
        QCOMPARE(newLearner.Edit1->text(), QString());
        // The refused name leaves the list of learners as it was, byte for byte.
        QCOMPARE(install.readBytes("usr.t"), QByteArray("1=Anna\r\n2=Piotr\r\n"));
    }
};

QTEST_MAIN(TrainerStartTest)
#include "start_test.moc"
