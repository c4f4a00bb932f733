/*
 * Checks the program's hub: loading its icons, playing recordings with the chains that follow
 * them, and printing exercise pages. Every test starts with a new temporary install, scripted
 * messages and a hub, made in that order by init(). A chain is a function registered under a name;
 * when a recording ends, the function registered for the current play mode runs. Print tests send
 * the page to a PDF file and look both at its page count and at the hub's HTML document. Modes,
 * chains and the print target outlive a single test, so they are reset.
 */
#include "course/core/wydruk.h"
#include "course/hub/hub.h"

#include "common/users/uzytkownicy.h"
#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/launcher/uruchamianie.h"
#include "course/markup/tekstboczny.h"

#include "common/platform/printing.h"

#include "tests/support/course_install.h"
#include "tests/support/scripted_messages.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// The frame an icon of the list draws.
QImage drawIcon(const TMyImageList &list, int index, int frame)
{
    QImage image(list.Szerokosc(index), list.Wysokosc(index), QImage::Format_ARGB32);
    // A new QImage has undefined pixels. Without the fill, two drawings of the same icon could
    // differ where nothing was painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    list.Rysuj(painter, index, frame);
    return image;
}

// Counts the page objects written as plain text in the file, or returns -1 if it cannot be opened.
// The [^s] keeps out /Pages, the node that groups the pages.
int pdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

}  // namespace

class HubTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempInstall> install;
    std::unique_ptr<ScriptedMessages> messages;
    TForm5 *hub = nullptr;  // the program's one hub, which the hub's functions reach

    void writeCourse()
    {
        install->writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
        writeHubPictures(*install);
        install->writeBytes("on_cd/Sample/short.wav", testTone(300));
        install->writeBytes("on_cd/Sample/long.wav", testTone(1500));
        install->writeBytes("on_cd/Dialogi_wav/d1.wav", testTone(200));
        install->writeBytes("save_1.Wav", testTone(200));
        install->writeBytes("on_cd/Sample/broken.wav", "RIFF, but nothing else");
        // Starts as a good recording but stops after 45 bytes, before a whole sample of sound;
        // broken.wav is not even a proper header.
        install->writeBytes("on_cd/Sample/cut.wav", testTone(300).left(45));
    }

private Q_SLOTS:
    // The order matters: the configuration is read from the files just written, and the hub loads
    // its pictures when it is made and may report a missing one. The play mode is cleared because
    // it is kept outside the hub.
    void init()
    {
        install = std::make_unique<TempInstall>();
        messages = std::make_unique<ScriptedMessages>();
        writeCourse();
        WczytajKonfiguracje();
        hub = new TForm5;
        TrybOdtwarzania().clear();
    }
    // The hub goes first, while the messages and files it may use still exist. The side text and
    // the PDF target are global and would carry over into the next test.
    void cleanup()
    {
        delete hub;
        hub = nullptr;
        WyczyscTekstBoczny();
        platform::setPrintToPdfFile({});
        messages.reset();
        install.reset();
    }

    void iconsAreNumberedInTheOrderOfTheTable()
    {
        const TMyImageList &icons = hub->MyImageList1;
        QCOMPARE(icons.Ile(), 69);
        QVERIFY(messages->texts().isEmpty());
        QCOMPARE(PlikiIkon()[62], QStringLiteral("Gfx\\ikonki\\cw_check.bmp"));
        // Icon 62 shows its own picture (red channel 62), both of its frames.
        QCOMPARE(drawIcon(icons, 62, 0).pixelColor(5, 2), QColor(62, 10, 20));
        // The test pictures hold the icon's number in red and the frame in green, 10 for frame 0
        // and 200 for frame 1, so a shifted number or a swapped frame shows up.
        QCOMPARE(drawIcon(icons, 62, 1).pixelColor(5, 2), QColor(62, 200, 20));
        // 18 and 20 (and 19 and 21) are the same file.
        QCOMPARE(drawIcon(icons, 20, 0), drawIcon(icons, 18, 0));
        // Equal pictures here mean that a file named twice in the table takes up two numbers,
        // which keeps the later icons in their places.
        QCOMPARE(drawIcon(icons, 21, 1), drawIcon(icons, 19, 1));
        QCOMPARE(drawIcon(icons, 24, 0).pixelColor(5, 2), QColor(24, 10, 20));  // wis_a
        QCOMPARE(drawIcon(icons, 49, 0).pixelColor(5, 2), QColor(49, 10, 20));  // wis_z
        QCOMPARE(hub->img_glosnik.size(), QSize(18, 8));
    }

    void aMissingIconStopsTheLoadingWithItsMessage_data()
    {
        QTest::addColumn<bool>("readAhead");
        QTest::newRow("read by the hub") << false;
        QTest::newRow("read ahead on a thread") << true;
    }
    void aMissingIconStopsTheLoadingWithItsMessage()
    {
        QFETCH(bool, readAhead);
        // The hub from init() has already loaded its icons, so a new one must be made after the
        // file is removed.
        delete hub;
        QFile::remove(install->path() + "Gfx/ikonki/Play.bmp");
        messages->clear();
        // The read-ahead gets the current folder, the one the hub loads from; pictures read for
        // another folder would be ignored.
        if (readAhead)
            ZacznijWczytywanieIkon(QDir::currentPath());
        // Nothing is said before the hub is made.
        QVERIFY(messages->texts().isEmpty());
        hub = new TForm5;
        // Play.bmp is icon 54. Numbers 0 to 53 are in the list and loading stops there, so the 15
        // from 54 to 68 are absent, even those whose files exist.
        QCOMPARE(hub->MyImageList1.Ile(), 54);
        QCOMPARE(messages->texts(), QStringList{"Nie moge otworzyc pliku : \"" + install->path() +
                                                "Gfx/ikonki/Play.bmp\""});
        QCOMPARE(drawIcon(hub->MyImageList1, 53, 1).pixelColor(5, 2), QColor(53, 200, 20));
    }

    void picturesReadAheadForAnotherFolderAreNotUsed()
    {
        delete hub;
        messages->clear();
        // A folder without the pictures: had the hub taken them, it would report them missing.
        ZacznijWczytywanieIkon(QDir::tempPath());
        hub = new TForm5;
        // All 69 icons and no message: the hub dropped what was read ahead and loaded its own
        // folder.
        QCOMPARE(hub->MyImageList1.Ile(), 69);
        QCOMPARE(hub->img_glosnik.size(), QSize(18, 8));
        QVERIFY(messages->texts().isEmpty());
    }

    void aFinishedPlayContinuesItsChain()
    {
        int continued = 0;
        ZarejestrujKontynuacje("Wyrazy", [&] { ++continued; });
        // The mode has to be set before playing, as its name picks the function to run at the end
        // of the file.
        TrybOdtwarzania() = "Wyrazy";
        GrajPlik(SciezkaCD(u"Sample\\short.wav"));
        QVERIFY(hub->MediaPlayer1.isPlaying());
        QTRY_COMPARE_WITH_TIMEOUT(continued, 1, 5000);
        QVERIFY(messages->texts().isEmpty());
        // The registered function refers to a local counter, so it is replaced by an empty one
        // before that counter goes out of scope.
        ZarejestrujKontynuacje("Wyrazy", {});
    }

    void aSecondPlaySupersedesTheFirstWhoseChainStops()
    {
        int continued = 0;
        ZarejestrujKontynuacje("dialogi_A", [&] { ++continued; });
        TrybOdtwarzania() = "dialogi_A";
        QElapsedTimer clock;
        clock.start();
        GrajPlik(SciezkaCD(u"Sample\\long.wav"));
        // Lets the long file get under way, so that the next call interrupts a play in progress.
        QTest::qWait(100);
        GrajDialog("d1");  // 200 ms
        QTRY_COMPARE_WITH_TIMEOUT(continued, 1, 5000);
        // Well past the end of the first file, its chain has not gone on.
        QTest::qWait(qMax<qint64>(0, 2000 - clock.elapsed()));
        // At least 2000 ms have gone by since the 1500 ms file began. A count of 2 would mean that
        // the end of the replaced file still moved the chain on.
        QCOMPARE(continued, 1);
        ZarejestrujKontynuacje("dialogi_A", {});
    }

    void playingAndWaitingReturnsAtTheEnd()
    {
        int continued = 0;
        ZarejestrujKontynuacje("dialog", [&] { ++continued; });
        TrybOdtwarzania() = "dialog";
        QElapsedTimer clock;
        clock.start();
        GrajPlikCzekaj(SciezkaCD(u"Sample\\short.wav"), true);
        // The tone lasts 300 ms; 250 leaves some room for timing while still ruling out a call
        // that returns at once.
        QVERIFY(clock.elapsed() >= 250);
        QVERIFY(!hub->MediaPlayer1.isPlaying());
        // The chain has already run when the call returns: no waiting is needed here, unlike after
        // GrajPlik.
        QCOMPARE(continued, 1);
        QVERIFY(hub->MediaPlayer1.wait());  // the setting stays for later plays
        ZarejestrujKontynuacje("dialog", {});
    }

    void learnersOwnRecordingsComeFromTheProgramFolder()
    {
        GrajDialog("save_1.Wav");
        QCOMPARE(hub->MediaPlayer1.fileName(), install->path() + "save_1.Wav");
        // A plain name is looked up among the course's dialogue recordings with .wav added: d1
        // becomes Dialogi_wav/d1.wav.
        GrajDialog("d1");
        QCOMPARE(hub->MediaPlayer1.fileName(), install->path() + "on_cd/Dialogi_wav/d1.wav");
        GrajDialog("missing");  // silently skipped
        QVERIFY(messages->texts().isEmpty());
    }

    void aSequenceGoesOnPastARecordingThatIsMissing()
    {
        int continued = 0;
        ZarejestrujKontynuacje("dialogi_All", [&] { ++continued; });
        TrybOdtwarzania() = "dialogi_All";
        GrajDialog("missing");
        // The chain moves on although nothing was played, but not inside GrajDialog itself: its
        // turn comes through the event loop, so the test has to wait for it.
        QTRY_COMPARE(continued, 1);
        // A stop before the turn comes ends the sequence there.
        GrajDialog("missing");
        ZatrzymajOdtwarzanie();
        // Stopping has cleared the mode. It is set again so that a turn still pending would find
        // its function and raise the count.
        TrybOdtwarzania() = "dialogi_All";
        QTest::qWait(50);
        QCOMPARE(continued, 1);
        QVERIFY(messages->texts().isEmpty());
        ZarejestrujKontynuacje("dialogi_All", {});
    }

    void missingFilesAndStopping()
    {
        int continued = 0;
        ZarejestrujKontynuacje("NIC", [&] { ++continued; });
        TrybOdtwarzania() = "NIC";
        ZatrzymajOdtwarzanie();  // nothing open: only the mode name goes
        QCOMPARE(TrybOdtwarzania(), QString());
        QVERIFY(!hub->MediaPlayer1.isOpen());

        const QString missing = SciezkaCD(u"Sample\\none.wav");
        // Unlike GrajDialog, this call reports a missing file.
        GrajPlik(missing);
        QCOMPARE(messages->texts(), QStringList{"Nie znaleziono pliku: " + missing});
        GrajDzwiek("start");  // a missing interface sound is skipped without a word
        QCOMPARE(messages->texts().size(), 1);

        // The earlier stop emptied the mode; without setting it again, a count of 0 at the end
        // would prove nothing.
        TrybOdtwarzania() = "NIC";
        GrajPlik(SciezkaCD(u"Sample\\short.wav"));
        ZatrzymajOdtwarzanie();
        QVERIFY(!hub->MediaPlayer1.isPlaying());
        QCOMPARE(hub->MediaPlayer1.position(), 0);
        // Twice the length of the 300 ms tone, so an end of playback that was still to come would
        // have arrived.
        QTest::qWait(600);
        QCOMPARE(continued, 0);
        ZarejestrujKontynuacje("NIC", {});
    }

    // A file that is missing, or one the player cannot play, is reported (a damaged recording
    // with what is wrong with it); no play begins and no end of playback follows, so the chain
    // waiting for one stops there. The next file plays.
    void aFileThatDoesNotPlayEndsItsChainAndTheNextPlays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "none.wav"
                                 << "Nie znaleziono pliku: "
                                 << "";
        QTest::newRow("not a recording") << "broken.wav"
                                         << "Nie można odtworzyć pliku "
                                         << "";
        QTest::newRow("cut before its sound")
            << "cut.wav"
            << "Nie można odtworzyć pliku "
            << ": plik WAV jest uszkodzony: urywa się przed pierwszą próbką dźwięku";
    }

    void aFileThatDoesNotPlayEndsItsChainAndTheNextPlays()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        int continued = 0;
        ZarejestrujKontynuacje("Wyrazy", [&] { ++continued; });
        TrybOdtwarzania() = "Wyrazy";
        // A good file goes first to show that the chain works, so that its later silence can be
        // put down to the bad file.
        QVERIFY(GrajPlik(SciezkaCD(u"Sample\\short.wav")));
        QTRY_COMPARE_WITH_TIMEOUT(continued, 1, 5000);

        const QString path = SciezkaCD(QString(u"Sample\\" + name));
        QVERIFY(!GrajPlik(path));
        QCOMPARE(messages->texts().size(), 1);
        QVERIFY2(messages->texts()[0].startsWith(message + path), qPrintable(messages->texts()[0]));
        QVERIFY2(messages->texts()[0].endsWith(reason), qPrintable(messages->texts()[0]));
        // Longer than a 300 ms tone needs, so a late end of playback would be counted before the
        // check.
        QTest::qWait(800);
        QCOMPARE(continued, 1);
        QVERIFY(!hub->MediaPlayer1.isPlaying());

        QVERIFY(GrajPlik(SciezkaCD(u"Sample\\short.wav")));
        // The mode was not set again since the start: a failed play leaves it in place, and the
        // next good file continues the same chain.
        QTRY_COMPARE_WITH_TIMEOUT(continued, 2, 5000);
        QCOMPARE(messages->texts().size(), 1);
        ZarejestrujKontynuacje("Wyrazy", {});
    }

    void anExerciseWithASideTextPrintsTwoPages()
    {
        // The page links htm\orl.css: found whatever the letter case on disk.
        install->writeLines("HTM/Orl.css", {".text { color: #ff0000; }"});
        const QString pdf = install->path() + "out.pdf";
        // From here on pages go to this file and not to a printer, until cleanup() takes the
        // setting back.
        platform::setPrintToPdfFile(pdf);
        const QString header = "<b>Exercise: Test </b> <br> <br>";
        DrukujStrone(header, "One two three " + StopkaWydruku());
        QCOMPARE(pdfPages(pdf), 1);
        QCOMPARE(messages->texts(), QStringList{"Text has been sent to a printer."});
        // The red comes from the style sheet alone, so finding it shows that the sheet was read
        // despite the different letter case.
        QVERIFY(hub->HTML->document()->toHtml().contains("#ff0000"));

        install->writeLines("cw/Dane/side.txt", {"<B> Side </B> text [FUNT] 5 <BR> more"});
        WczytajTekstBoczny("side.txt");
        DrukujStrone(header, "One two three " + StopkaWydruku());
        // The second print replaces the file, so the two pages are both from this call: the
        // exercise and the side text, each under its own copy of the header.
        QCOMPARE(pdfPages(pdf), 2);
        const QString printed = hub->HTML->toPlainText();
        // The tags are gone and [FUNT] has become a pound sign, so the side text went through the
        // course's markup before printing.
        QVERIFY(printed.contains("Side text \u00a3 5"));
        QCOMPARE(printed.count("Exercise: Test"), 2);
    }

    void theCaptionPrintsLargerThanTheTextOfTheStyleSheet()
    {
        install->writeLines("htm/orl.css",
                            {"body, .text { font-size: 11pt; }", "h2 { font-size: 14pt; }"});
        platform::setPrintToPdfFile(install->path() + "out.pdf");
        Tresc().Cwiczenia.clear();
        DrukujStrone(NaglowekWydruku(), "<h2>Heading</h2>Body text " + StopkaWydruku());
        QTextDocument &page = *hub->HTML->document();
        // find() returns a cursor with the first match selected, and the size read is that of the
        // matched text. The searched words must not occur earlier in the page.
        const auto sizeOf = [&page](const QString &text) {
            QTextCursor at = page.find(text);
            return at.charFormat().font().pointSizeF();
        };
        QCOMPARE(sizeOf("Body"), 11.0);
        QCOMPARE(sizeOf("Heading"), 14.0);  // a heading keeps the size the sheet gives it
        // The caption asks for a relative size, one step above the 11 points of the body, so a
        // lower bound is checked and not an exact figure.
        QVERIFY2(sizeOf("UMB Course") > 12.0, qPrintable(QString::number(sizeOf("UMB Course"))));
        QVERIFY(page.toPlainText().startsWith("ORL & UMB Course"));
    }

    void aFailedPrintSaysWhatFailed()
    {
        // The folder does not exist and is not created, so writing the PDF has to fail.
        const QString pdf = install->path() + "no such folder/out.pdf";
        platform::setPrintToPdfFile(pdf);
        DrukujStrone("<b>Header</b>", "Body");
        QCOMPARE(messages->texts(),
                 QStringList{"Nie udało się wydrukować strony: nie można zapisać pliku " +
                             QDir::toNativeSeparators(pdf)});
    }

    void theHeaderNamesThePaperOfBothLevelsButNoMockTest()
    {
        Tresc().Cwiczenia.clear();
        Tresc().Cwiczenia.append({"ab0115", "1=", "======Trip=", "MC001="});
        // Exercises are counted from 1 here: 1 selects the one just appended, whose title Trip is
        // taken from its "======Trip=" line.
        Uruchamianie().AktualneCwiczenie = 1;
        const struct {
            int section;
            const char *paper;
        } cases[] = {{1, "Reading </b> <br>"},
                     {4, "Use of English </b> <br>"},
                     {15, "Listening </b> <br>"},
                     {6, ""},
                     {16, ""},
                     {0, ""}};
        for (const auto &c : cases) {
            // Only the section changes between rounds, so a difference in the header comes from
            // the paper's name. Sections 4 and 15 are named like section 1, while 6, 16 and 0 have
            // no paper.
            Uruchamianie().AktualnyDzial = c.section;
            QCOMPARE(
                NaglowekWydruku(),
                QString("<b><FONT SIZE=\"+1\">ORL &amp; UMB Course</FONT></b><br><br><b>Paper: ") +
                    c.paper + "<b>Exercise: Trip </b> <br> <br>");
        }
        // A printed word carries its own trailing space, which lets the words of a text be joined
        // without a separator.
        QCOMPARE(SlowoWydruku("[FUNT]"), QString("<FONT NAME=\"Symbol\">\u00a3</FONT> "));
        QCOMPARE(SlowoWydruku("word"), QString("word "));
        // Both objects are global; the tests that follow should not find this section or exercise.
        Uruchamianie() = {};
        Tresc().Cwiczenia.clear();
    }

    void withoutAPrinterThePageIsSavedAsPdf()
    {
        // With a default printer the page would really be printed, and the message checked below
        // would not appear.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a printer is installed here");
        // The fallback file goes to the user's folder. The path ends in a slash because file names
        // are appended to it directly, and the folder has to exist before printing.
        Uzytkownicy().KatalogUzytkownika = install->path() + "7/";
        QDir().mkpath(Uzytkownicy().KatalogUzytkownika);
        DrukujStrone("<b>Header</b>", "Body");
        QCOMPARE(messages->texts().size(), 1);
        const QString text = messages->texts()[0];
        QVERIFY2(text.startsWith("Nie znaleziono drukarki. Strona została zapisana w pliku " +
                                 install->path() + "7/wydruk_"),
                 qPrintable(text));
        // The message ends with the path of the file, so its last word is opened; this relies on a
        // path without spaces.
        QCOMPARE(pdfPages(text.section(' ', -1)), 1);
    }
};

QTEST_MAIN(HubTest)
#include "hub_test.moc"
