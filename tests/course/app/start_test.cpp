#include "common/widgets/podklad.h"
#include "course/app/ekrany.h"
#include "course/app/start.h"
#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/core/wczytywanie.h"
#include "course/exercises/ekrany_silnikow.h"
#include "course/menus/mainform.h"
#include "course/menus/scoreform.h"
#include "course/menus/startform.h"

#include "common/users/logowanie.h"
#include "common/users/uzytkownicy.h"

#include "common/platform/messagebox.h"
#include "common/platform/display.h"
#include "common/platform/mediasystem.h"
#include "common/platform/scale.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/loaded_libraries.h"
#include "tests/support/screen_change.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"
#include "tests/support/window_input.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

namespace {

// Both texts are compared word for word, so a change of wording in the program has to be repeated
// here.
const QString dpiWarning = QStringLiteral(
    "Zalecamy aby czcionka w systemie była ustawiona jako: \"Mała czcionka\" (96 dpi). "
    "Niektóre elementy programu mogą wyświetlać się niepoprawnie.");
const QString tooSmall =
    QStringLiteral("Program należy uruchamiać w rozdzielczości 800x600 pikseli lub większej.");

// A complete installation with one line in every content file.
void writeCourse(TempInstall &install)
{
    // Sound and Umbinfo are on here so that the closing test can switch them off and find the
    // change in the file. The CD path is a Windows one that does not exist in the temporary
    // folder.
    install.writeLines("orl.ini", {"[program]", "CD=C:\\ORL\\on_cd\\", "Sound=1", "Umbinfo=1"});
    writeHubPictures(install);
    // The order counts: Piotr is last, so he is the learner whom Return logs in, with the folder
    // 2/.
    install.writeLines("usr.t", {"1=Anna Żak", "2=Piotr"});
    install.writeLines("cw/kurs.uni", {"***", "Reading ORL", "abcd15="});
    install.writeLines("cw/kurs.kor", {"abcd15", "1=", "======Tytuł=", "MC001=", ""});
    install.writeLines("cw/kurs.pol", {"1=0=Choose.=Wybierz.="});
    install.writeLines("slowka.txt", {"s1=a=b=c=d=e=f="});
    // One line serves all these files: an id, a separator and twelve fields, "x" followed by 1 to
    // 11.
    for (const char *ext : {"rmc", "rtf", "rdf", "rdd", "ust", "wpt", "zdn", "pod", "bad", "krz",
                            "zd1", "zd2", "add", "dia", "roz", "pre"})
        install.writeLines(QStringLiteral("cw/kurs.") + ext, {"MC001 x=1=2=3=4=5=6=7=8=9=10=11="});
}

// Answers the login window with a key (and its modifiers) as soon as it shows.
void answerLogin(int key)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, key] {
        TForm9 *login = Ekrany().Form9;
        if (login && login->isVisible()) {
            QTest::keyClick(login, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
            timer->deleteLater();
        }
    });
    timer->start(20);
}

}  // namespace

class StartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        // Tresc() is not reset here, so a test that expects no units has to clear them itself
        // before the start-up.
        ZwolnijEkrany();
        Uzytkownicy() = {};
    }

    // The login comes up without the media system or its libraries (loaded by the first sound) and
    // with only the screens of the way to it; any other screen is made the first time it is
    // reached.
    void theWayToTheLoginSetsUpNoMediaAndMakesOnlyItsScreens()
    {
        TempInstall install;
        writeCourse(install);
        ScriptedMessages messages;
        bool mediaAtLogin = true;
        QStringList madeAtLogin;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            TForm9 *login = Ekrany().Form9.made();
            if (!login || !login->isVisible())
                return;
            watch.stop();
            mediaAtLogin = platform::mediaSystemReady() || libraryLoaded("libQt6Multimedia");
            const EkranyKursu &e = Ekrany();
            const std::pair<const char *, bool> screens[] = {
                {"StartForm", e.StartForm.made()},
                {"PodkladForm", e.PodkladForm.made()},
                {"Form5", e.Form5.made()},
                {"Form9", e.Form9.made()},
                {"Form10", e.Form10.made()},
                {"InfoForm", e.InfoForm.made()},
                {"MainForm", e.MainForm.made()},
                {"MultimediaForm", e.MultimediaForm.made()},
                {"ScoreForm", e.ScoreForm.made()},
            };
            for (auto [name, made] : screens)
                if (made)
                    madeAtLogin << name;
            for (size_t i = 0; i < Silniki().size(); ++i)
                if (ZrobionyEkranSilnika(i))
                    madeAtLogin << Silniki()[i]->ramka().klasa;
            QTest::keyClick(login, Qt::Key_Return);
        });
        watch.start(10);
        QVERIFY(PrzygotujProgram({QSize(800, 600), 96}));
        QVERIFY(!mediaAtLogin);
        QCOMPARE(madeAtLogin,
                 (QStringList{"StartForm", "PodkladForm", "Form5", "Form9", "InfoForm"}));
        // Reached, a screen is made once and kept.
        QVERIFY(!Ekrany().ScoreForm.made());
        TScoreForm *score = Ekrany().ScoreForm;
        QVERIFY(score);
        QCOMPARE(Ekrany().ScoreForm.made(), score);
        QVERIFY(!platform::mediaSystemReady());
    }

    // Every engine's screen is made from its factory the first time it is reached and kept. As
    // the program ends the exercise screens go first, while the windows they open and the hub
    // are still there, and none is made again.
    void exerciseScreensAreMadeOnceAndGoBeforeTheWindowsTheyUse()
    {
        TempInstall install;
        writeCourse(install);
        ScriptedMessages messages;
        UtworzEkrany();
        const size_t ile = Silniki().size();
        QVERIFY(ile > 0);
        QVERIFY(Ekrany().ScoreForm.get());
        QVERIFY(Ekrany().MultimediaForm.get());
        QStringList odeszly;
        for (size_t i = 0; i < ile; ++i) {
            const char *klasa = Silniki()[i]->ramka().klasa;
            QVERIFY2(!ZrobionyEkranSilnika(i), klasa);
            EkranCwiczenia *ekran = EkranSilnika(i);
            QVERIFY2(ekran, klasa);
            QCOMPARE(EkranSilnika(i), ekran);
            QCOMPARE(ZrobionyEkranSilnika(i), ekran);
            QCOMPARE(ekran->ekran().metaObject()->className(), klasa);
            connect(&ekran->ekran(), &QObject::destroyed, [&odeszly, klasa] {
                const EkranyKursu &e = Ekrany();
                if (e.ScoreForm.made() && e.MultimediaForm.made() && e.Form5.made() &&
                    e.InfoForm.made())
                    odeszly << klasa;
            });
        }
        // Reaching a row past the last makes nothing.
        QVERIFY(!EkranSilnika(ile));

        ZwolnijEkrany();
        QCOMPARE(odeszly.size(), qsizetype(ile));
        for (size_t i = 0; i < ile; ++i) {
            QVERIFY(!ZrobionyEkranSilnika(i));
            QVERIFY(!EkranSilnika(i));
        }
    }

    void aScreenBelow800x600EndsBeforeAnythingIsLoaded()
    {
        TempInstall install;
        writeCourse(install);
        // Units left by an earlier test would otherwise make the zero below fail.
        Tresc().Units.clear();
        ScriptedMessages messages;
        // The width is enough, but 500 is below the 600 rows needed, and one short side is enough
        // to refuse.
        QVERIFY(!PrzygotujProgram({QSize(1024, 500), 96}));
        QCOMPARE(messages.texts(), QStringList{tooSmall});
        QVERIFY(!Ekrany().PodkladForm->isVisible());
        QCOMPARE(Tresc().Units.count(), 0);
    }

    // Messages (a duplicate name, a web address, the screen size) come in the program's own
    // face, through the one call, and the learner answers them with a click.
    void aMessageWearsTheProgramsFace()
    {
        const QColor face(242, 246, 248), frame(38, 112, 122);
        {
            TempInstall install;
            ScriptedMessages messages;
            // This start-up is run for what it leaves behind, the message box style, and ends at
            // the screen size without needing any files. Its own message goes to ScriptedMessages,
            // which is gone after the block, so the next message opens a real box.
            QVERIFY(!PrzygotujProgram({QSize(1024, 500), 96}));
        }
        QImage shown;
        bool frameless = false;
        QTimer answer;
        // Komunikat waits for an answer, so the timer has to photograph the box and click its
        // button from within that wait.
        connect(&answer, &QTimer::timeout, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            answer.stop();
            frameless = box->windowFlags().testFlag(Qt::FramelessWindowHint);
            shown = box->grab().toImage();
            const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
            // Only a box with exactly one button is answered.
            if (buttons.size() == 1)
                QTest::mouseClick(buttons[0], Qt::LeftButton, {}, buttons[0]->rect().center());
        });
        answer.start(10);
        QCOMPARE(platform::Komunikat("Taki użytkownik już istnieje."), platform::Answer::Ok);
        // The style is shared by the whole process. It is cleared before the checks, because a
        // failing check leaves the function at once.
        platform::setMessageBoxStyleSheet({});
        QVERIFY(frameless);
        QCOMPARE(shown.pixelColor(0, 0), frame);
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() / 2), frame);
        // Six pixels in from the left edge lies past the frame, on the face itself.
        QCOMPARE(shown.pixelColor(6, shown.height() - 6), face);
    }

    void aScreenOf800x600StartsWithAWarningAt120Dpi()
    {
        TempInstall install;
        writeCourse(install);
        ScriptedMessages messages;
        answerLogin(Qt::Key_Return);
        // 800x600 is just large enough. The 120 dpi only bring a warning, and the start-up still
        // goes on to the login.
        QVERIFY(PrzygotujProgram({QSize(800, 600), 120}));
        QCOMPARE(messages.texts(), QStringList{dpiWarning});
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("ORL Course"));
        QCOMPARE(Ekrany().StartForm->windowTitle(), QStringLiteral("ORL & UMB Course"));
        QVERIFY(Ekrany().PodkladForm->isVisible());
        // The backdrop is visible but disabled, so it takes no clicks or keys.
        QVERIFY(!Ekrany().PodkladForm->isEnabled());
        // It covers the screen by its own geometry, not only where a window manager maximises it.
        QCOMPARE(Ekrany().PodkladForm->geometry(), QGuiApplication::primaryScreen()->geometry());
        QCOMPARE(Ekrany().PodkladForm->normalGeometry(),
                 QGuiApplication::primaryScreen()->geometry());
        // Every content file was loaded from the program folder.
        const TresciKursu &t = Tresc();
        QCOMPARE(t.Units.count(), 1);
        QCOMPARE(t.Cwiczenia[1].Id, QStringLiteral("abcd15"));
        // Each field ends with "=", so the six leading signs of "======Tytuł=" are six empty
        // fields and the title is the seventh.
        QCOMPARE(PoleTekst(7, t.Cwiczenia[1].Teksty), QStringLiteral("Tytuł"));
        // Number field 1 of the record is 1, which selects the kurs.pol line starting with "1=",
        // and Polecenie returns its English text.
        QCOMPARE(Polecenie(PoleLiczba(1, t.Cwiczenia[1].Liczby)), QStringLiteral("Choose."));
        QCOMPARE(t.Slowka.count(), 1);
        // "x" is field 1 and "1" is field 2, so field 11 holds 10.
        QCOMPARE(t.Prezentacje[1].Liczba11, 10);
        QCOMPARE(Ustawienia().KatalogCD, install.path() + "on_cd/");
    }

    // The backdrop covers the whole screen by its own geometry, also where no window manager
    // sizes it (the test runs on a virtual X screen without one too), and follows a change of
    // the screen's size; the start screen comes up over it.
    void theBackdropCoversTheWholeScreenAndFollowsItsSize()
    {
        TempInstall install;
        writeCourse(install);
        ScriptedMessages messages;
        answerLogin(Qt::Key_Return);
        QVERIFY(PrzygotujProgram({QSize(800, 600), 96}));
        TPodkladForm &backdrop = *Ekrany().PodkladForm;
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(backdrop.isVisible());
        QTRY_COMPARE(backdrop.geometry(), screen->geometry());

        TStartForm &start = *Ekrany().StartForm;
        platform::centreOnScreen(start);
        start.show();
        QVERIFY(QTest::qWaitForWindowExposed(&start));
        QTRY_VERIFY(screenShowsBackdropAround(*screen, start));

        ScreenChange change(screen);
        for (const QRect &size : {QRect(0, 0, 1280, 1024), QRect(0, 0, 1024, 600)}) {
            change.resize(size);
            QCOMPARE(screen->geometry(), size);
            QTRY_COMPARE(backdrop.geometry(), size);
        }
    }

    // The start screen shown after the login takes the keys by itself, also where no window
    // manager hands the focus on from the login that had it.
    void theStartScreenTakesTheKeysAfterTheLogin()
    {
        TempInstall install;
        writeCourse(install);
        ScriptedMessages messages;
        answerLogin(Qt::Key_Return);
        bool startHadTheKeys = false;
        int ticks = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            TStartForm *start = Ekrany().StartForm.made();
            if (!start || !start->isVisible())
                return;
            startHadTheKeys = QGuiApplication::focusWindow() == start->windowHandle();
            if (startHadTheKeys || ++ticks > 100)
                start->close();
        });
        watch.start(20);
        UruchomProgram();
        QVERIFY(startHadTheKeys);
    }

    // The program reads the course on a thread of its own while it builds its first screens; the
    // learner meets the reading's messages where the start-up used to read, after the screen's
    // own, in their order and on the main thread, and the start-up goes on with what was read.
    void theCourseReadAheadIsTakenOverWithItsMessagesInTheirPlace()
    {
        TempInstall install;
        writeCourse(install);
        QFile::remove(install.path() + "orl.ini");
        QFile::remove(install.path() + "cw/kurs.rtf");
        // Two lines instead of the usual one show that this file was read, and not content kept
        // from an earlier test.
        install.writeLines("cw/kurs.rmc", {"MC001 a=", "MC002 b="});
        Tresc().Units.clear();
        ScriptedMessages messages;
        bool offTheMainThread = false;
        // Setting an empty handler returns the one ScriptedMessages had installed. It is then
        // wrapped, so each message is still recorded while its thread is checked.
        const platform::MessageHandler scripted = platform::setMessageHandler({});
        platform::setMessageHandler([&](const platform::Message &message) {
            offTheMainThread |= QThread::currentThread() != qApp->thread();
            return scripted(message);
        });
        // The reading starts only after the files have been changed and the handler is in place.
        ZacznijWczytywanieKursu();
        // Without orl.ini the program ends after the start-up steps, before its login.
        QVERIFY(!PrzygotujProgram({QSize(800, 600), 120}));
        platform::setMessageHandler(scripted);
        QVERIFY(!offTheMainThread);
        // The screen's warning comes first, then the missing orl.ini, then the missing content
        // file, although the reading may have met the last one earlier.
        QCOMPARE(messages.texts(),
                 (QStringList{dpiWarning, "Brak plikow programu!",
                              "Nie znaleziono pliku " + install.path() + "cw/kurs.rtf"}));
        QVERIFY(Ustawienia().ZakonczProgram);
        QCOMPARE(Ustawienia().KatalogProgramu, install.path());
        QCOMPARE(Tresc().Units.count(), 1);
        QCOMPARE(Tresc().MCRozum.count(), 2);
        // The five-character id and the separator after it are cut off, so "MC002 b=" leaves "b=".
        QCOMPARE(Tresc().MCRozum[2].Tresc, QStringLiteral("b="));
        QCOMPARE(Tresc().TFRozum.count(), 0);

        // A start-up that ends at the screen's size leaves what was read ahead unread.
        writeCourse(install);
        Tresc().Units.clear();
        messages.clear();
        ZacznijWczytywanieKursu();
        // The start-up stops before the point where it would take over the reading, so Units stays
        // empty.
        QVERIFY(!PrzygotujProgram({QSize(1024, 500), 96}));
        QCOMPARE(messages.texts(), QStringList{tooSmall});
        QCOMPARE(Tresc().Units.count(), 0);
        // What was dropped is not taken over by a later start-up, which reads the files itself.
        answerLogin(Qt::Key_Return);
        QVERIFY(PrzygotujProgram({QSize(800, 600), 96}));
        QCOMPARE(Tresc().Units.count(), 1);
        // The earlier start-up without orl.ini had set this flag; a start-up that finds the file
        // must clear it.
        QVERIFY(!Ustawienia().ZakonczProgram);
    }

    // F11 and Ctrl with plus or minus choose another size where starting again loses nothing:
    // at the login and on the start screen. The choice goes to ekran.txt and the program ends as
    // when the learner leaves, to start again at it; on the other screens the keys do nothing.
    void theSizeKeysChooseASizeAndEndTheProgramForAStartAtIt()
    {
        TempInstall install;
        writeCourse(install);
        ScriptedMessages messages;
        const platform::StartScale before = platform::startScale();
        const auto restore = qScopeGuard([&] {
            platform::setStartScale(before);
            platform::clearRestartRequest();
        });
        platform::StartScale at;
        at.pixels = QSize(1920, 1080);
        at.scale = 1.8;
        at.folder = install.path();
        platform::setStartScale(at);

        answerLogin(Qt::Key_Minus | Qt::ControlModifier);
        QVERIFY(!PrzygotujProgram({QSize(1920, 1080), 96}));
        QVERIFY(platform::restartRequested());
        QCOMPARE(install.readBytes("ekran.txt"), QByteArray("skala=150\r\n"));
        platform::clearRestartRequest();
        ZwolnijEkrany();

        answerLogin(Qt::Key_Return);
        QVERIFY(PrzygotujProgram({QSize(1920, 1080), 96}));
        TMainForm &menu = *Ekrany().MainForm;
        menu.show();
        QTest::keyClick(&menu, Qt::Key_F11);
        QVERIFY(!platform::restartRequested());
        QCOMPARE(install.readBytes("ekran.txt"), QByteArray("skala=150\r\n"));
        menu.hide();

        Ustawienia().DzwiekWlaczony = false;
        TStartForm &start = *Ekrany().StartForm;
        start.show();
        QVERIFY(QTest::qWaitForWindowExposed(&start));
        QTest::keyClick(&start, Qt::Key_F11);
        QVERIFY(platform::restartRequested());
        QCOMPARE(install.readBytes("ekran.txt"), QByteArray("skala=100\r\n"));
        // Closed as the learner closes it: orl.ini written.
        QVERIFY(!start.isVisible());
        QVERIFY(install.readBytes("orl.ini").contains("Sound=0"));
        QVERIFY(messages.texts().isEmpty());
    }

    void theFontsAskedForByNameAreTheMetricCompatibleOnes()
    {
        TempInstall install;
        writeCourse(install);
        ScriptedMessages messages;
        answerLogin(Qt::Key_Return);
        QVERIFY(PrzygotujProgram({QSize(800, 600), 96}));
        const std::pair<const char *, const char *> cases[] = {
            {"Verdana", "DejaVu Sans"},
            {"Arial", "Liberation Sans"},
            {"Arial CE", "Liberation Sans"},
            {"Times New Roman", "Liberation Serif"},
        };
        // QFontInfo names the font really used, while QFont only keeps the name asked for. The
        // test therefore needs the DejaVu and Liberation fonts on the machine.
        for (auto [asked, shown] : cases)
            QCOMPARE(QFontInfo(QFont(asked, 10)).family(), QString(shown));
    }

    void theLastLearnerLogsInAndHisProgressIsLoaded()
    {
        TempInstall install;
        writeCourse(install);
        // A 164-byte record: the id's length, 6, the id itself, and zeros for the rest. That is
        // enough for the exercise to count as done. The literal is split because "abcd15" would be
        // read as part of the \x escape.
        install.writeBytes("2/stat.t", QByteArray(164, '\0').replace(0, 7,
                                                                     "\x06"
                                                                     "abcd15"));
        ScriptedMessages messages;
        answerLogin(Qt::Key_Return);
        QVERIFY(PrzygotujProgram({QSize(800, 600), 96}));
        QCOMPARE(Uzytkownicy().NazwaUzytkownika, QStringLiteral("Piotr"));
        QCOMPARE(Uzytkownicy().KatalogUzytkownika, install.path() + "2/");
        QVERIFY(CzyWykonane(1));
    }

    void koniecInTheLoginEndsTheProgram()
    {
        TempInstall install;
        writeCourse(install);
        ScriptedMessages messages;
        answerLogin(Qt::Key_Escape);
        QVERIFY(!PrzygotujProgram({QSize(800, 600), 96}));
        // No learner was chosen, so the folder stays empty; this relies on cleanup having reset
        // the learner of the test before.
        QCOMPARE(Uzytkownicy().KatalogUzytkownika, QString());
        QVERIFY(messages.texts().isEmpty());
    }

    void withoutOrlIniTheProgramEndsAfterStartUp()
    {
        TempInstall install;
        writeCourse(install);
        QFile::remove(install.path() + "orl.ini");
        ScriptedMessages messages;
        // No login is answered here, because the start-up returns false before it would show one.
        QVERIFY(!PrzygotujProgram({QSize(1280, 1024), 96}));
        QCOMPARE(messages.texts(), QStringList{"Brak plikow programu!"});
        QCOMPARE(Tresc().Units.count(), 1);  // the remaining steps still ran
    }

    void closingTheStartScreenWritesOrlIni()
    {
        TempInstall install;
        writeCourse(install);
        ScriptedMessages messages;
        answerLogin(Qt::Key_Return);
        QVERIFY(PrzygotujProgram({QSize(800, 600), 96}));
        QVERIFY(Ustawienia().DzwiekWlaczony);
        // Both values differ from those loaded, so the file can only match if closing the window
        // wrote the current settings.
        Ustawienia().DzwiekWlaczony = false;
        Ustawienia().PokazUmbInfo = 0;
        Ekrany().StartForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(Ekrany().StartForm));
        QCOMPARE(Ekrany().StartForm->size(), QSize(800, 600));
        QVERIFY(Ekrany().StartForm->close());
        // The file is written with Windows line ends, and its CD line now holds the folder in use,
        // not the path read at the start.
        QCOMPARE(
            install.readBytes("orl.ini"),
            ("[program]\r\nCD=" + install.path() + "on_cd/\r\nSound=0\r\nUmbinfo=0\r\n").toUtf8());
        QVERIFY(messages.texts().isEmpty());
    }

    // Escape on the start screen is its close button: the program ends as after the click.
    void escapeOnTheStartScreenClosesItAsItsCloseButtonDoes()
    {
        TempInstall install;
        writeCourse(install);
        ScriptedMessages messages;
        answerLogin(Qt::Key_Return);
        QVERIFY(PrzygotujProgram({QSize(800, 600), 96}));
        Ustawienia().DzwiekWlaczony = false;
        TStartForm &start = *Ekrany().StartForm;
        start.show();
        start.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&start));
        QSignalSpy klik(start.btn_zamknij, &TTransparentButton::OnClick);
        okno::klawisz(&start, Qt::Key_Escape);
        QCOMPARE(klik.count(), 1);
        QVERIFY(!start.isVisible());
        QVERIFY(install.readBytes("orl.ini").contains("Sound=0\r\n"));
    }
};

QTEST_MAIN(StartTest)
#include "start_test.moc"
