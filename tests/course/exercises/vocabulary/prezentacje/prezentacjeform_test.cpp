/*
 * Runs the four kinds of presentation exercise, playing, dragging, typing and listening, on a
 * small course of known words and checks labels, question marks, sound files and drawn colours.
 * start() seeds the random numbers, writes the course for one type, 1 to 4, and waits for the
 * window. The tests then find a word by its text, since word(), label() and mark() turn the text
 * into one number shared by Slowa, wyr_ and img_. Where playback matters, a test watches the
 * player of Form5, and cleanup() stops it before the course is released.
 */
#include "course/exercises/vocabulary/prezentacje/prezentacjeform.h"
#include "course/hub/hub.h"

#include "common/platform/controls.h"
#include "common/platform/random.h"
#include "common/widgets/etykieta_przeciagana.h"
#include "common/widgets/mimage.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QFile>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// A course of one presentation exercise of the given type and Liczby over words W1 … W3 (or the
// given ids); every word but "bus" has its recording.
std::function<void(TempInstall &)> course(int type, const QString &liczby,
                                          const QString &ids = "W1=W2=W3=")
{
    return [=](TempInstall &install) {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
        writeHubPictures(install);
        writeNaviPictures(install);
        install.writeBytes("Gfx/tla/Prez_tlo.bmp", testPicture({800, 600}, QColor(230, 230, 210)));
        install.writeBytes("Gfx/tla/Prez_panel.bmp", testPicture({114, 318}, Qt::white));
        install.writeBytes("Gfx/tla/Prez_panel_big.bmp", testPicture({142, 318}, Qt::white));
        install.writeBytes("Gfx/ikonki/ZnakZap.bmp", testPicture({24, 22}, QColor(255, 210, 90)));
        install.writeBytes("gfx/prezentacje/street.bmp",
                           testPicture({670, 520}, QColor(180, 215, 240)));
        install.writeLines("cw/kurs.pol", {"1=01=Look and listen.=Popatrz i posłuchaj.="});
        const QString id = QString("prez%1").arg(type, 2, 10, QChar('0'));
        install.writeLines("cw/kurs.kor", {id, liczby, "street.bmp=====Comment.=Street=", ids, ""});
        install.writeLines("cw/kurs.uni", {"***", "Use ORL", id + "="});
        // After the texts come the label's place on the picture and then the word's spot as x, y,
        // width and height. The car label sits at (40, 300), and its spot starts at (20, 330), is
        // 200 wide and 110 high, so (100, 380) lies inside it. The drops and clicks in the tests
        // rely on these numbers.
        install.writeLines("cw/kurs.pre",
                           {"W1=ulica=car=car=samochód=40=300=20=330=200=110=",
                            "W2=ulica=bus=bus=autobus=330=270=280=300=230=140=",
                            "W3=ulica=tree=tree=drzewo=560=100=540=130=110=200=",
                            "W4=ulica=refrigerator and freezer=refrigerator and freezer="
                            "lodówka=300=60=300=80=60=60="});
        // bus gets no recording here, which the play-all test needs to reach the missing file. The
        // folders repeat the start of the word: car goes to Bsslow/D_ca/dd_car/car.wav.
        for (const char *word : {"car", "tree", "refrigerator and freezer"}) {
            const QString name = QString::fromLatin1(word);
            install.writeBytes("Bsslow/D_" + name.left(2) + "/dd_" + name.left(3) + "/" + name + ".wav",
                               testTone(250));
        }
    };
}

}  // namespace

class PrezentacjeFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TPrezentacje_Form &form() { return *EkranSilnika<TPrezentacje_Form>(); }
    platform::MediaPlayer &player() { return Ekrany().Form5->MediaPlayer1; }

    void start(int type, const QString &liczby, const QString &ids = "W1=W2=W3=")
    {
        platform::seedRandom(11);
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(course(type, liczby, ids));
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    QPoint centre(QWidget *w) { return okno::wOknie(w, w->rect().center()); }
    // A point of the picture, in the window.
    QPoint onPicture(QPoint p) { return okno::wOknie(form().img_cwicz, p); }
    // Numbers count from 1, and the callers take 1 off for the arrays. An unknown text ends the
    // whole test program through qFatal(), so no caller gets a number that is out of range.
    int word(const QString &text)
    {
        for (int k = 1; k <= form().Slowa.size(); ++k)
            if (form().Slowa[k - 1].slowo == text)
                return k;
        qFatal("no word %s", qPrintable(text));
    }
    TEtykietaPrzeciagana *label(const QString &text) { return form().wyr_[size_t(word(text) - 1)]; }
    TMImage *mark(const QString &text) { return form().img_[size_t(word(text) - 1)]; }
    // Counts by style sheet, that is, by what the form has set; bluePixels() tells what is really
    // painted, and the play-all tests check both.
    int blueLabels()
    {
        int n = 0;
        for (TEtykietaPrzeciagana *l : form().wyr_)
            n += l->styleSheet().contains("blue");
        return n;
    }
    // Pixels of a label's place on the screen that are drawn blue (the picture behind is a
    // pale blue, black text blends into it grey).
    int bluePixels(QWidget *w)
    {
        const QImage shown = form().grab(w->geometry()).toImage();
        int n = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                // Blue must lead the stronger of red and green by more than 100. The picture's
                // (180, 215, 240) leads by 25 and is left out, pure blue (0, 0, 255) leads by 255
                // and counts, and grey leads by 0.
                n += c.blue() - std::max(c.red(), c.green()) > 100;
            }
        return n;
    }

private Q_SLOTS:
    void cleanup()
    {
        // Stopped first, because a test can end while a word is still playing and the player
        // belongs to a screen of the running course.
        ZatrzymajOdtwarzanie();
        kurs.reset();
    }

    void thePresentationPlaysEveryWordInARowOneLabelBlueAtATime()
    {
        start(1, "1=1=1=1=0=4=", "W1=W3=W4=");
        TPrezentacje_Form &f = form();
        QCOMPARE(f.Wariant, WariantPrezentacji::Prezentacja);
        QVERIFY(label("car")->isVisible());
        QCOMPARE(label("car")->pos(), f.img_cwicz->pos() + QPoint(40, 300));
        QVERIFY(f.btn_prez_All->isVisible());
        QCOMPARE(f.Image1->toolTip(), QStringLiteral("Popatrz i posłuchaj."));

        // The translation under a hovered label.
        okno::ruch(&f, centre(label("tree")));
        QTRY_VERIFY(f.lbl_Tlumacz->isVisible());
        QCOMPARE(f.lbl_Tlumacz->text(), QStringLiteral("drzewo"));
        QCOMPARE(f.lbl_Tlumacz->y(), label("tree")->y() + 28);
        okno::ruch(&f, onPicture({600, 480}));
        QTRY_VERIFY(f.lbl_Tlumacz->isHidden());

        OdtwarzanePliki played;
        int mostBlue = 0;
        QTimer watch;
        // Samples every 5 ms while the wait below runs the event loop, to catch a moment with two
        // blue labels between the starts of the words.
        connect(&watch, &QTimer::timeout, [&] { mostBlue = std::max(mostBlue, blueLabels()); });
        watch.start(5);
        // As each word starts, the words drawn blue on the screen.
        const QStringList words{"car", "tree", "refrigerator and freezer"};
        QList<QStringList> blueAtStart;
        // The pixels are read in the signal itself, so a label that turned blue after its sound
        // began would be missed here and fail the comparison.
        const auto onStart = connect(&player(), &platform::MediaPlayer::playbackStarted, this, [&] {
            QStringList blue;
            for (const QString &w : words)
                if (bluePixels(label(w)) > 0)
                    blue << w;
            blueAtStart << blue;
        });
        okno::klikNa(f.btn_prez_All);
        // An empty mode marks the end of the row. The click has to set the mode before it returns,
        // or this wait would end at once.
        QTRY_VERIFY_WITH_TIMEOUT(TrybOdtwarzania().isEmpty(), 15000);
        // The handler refers to locals of this test while its context, the test object, outlives
        // them; it must also miss the single plays below.
        disconnect(onStart);
        QCOMPARE(played.pliki,
                 (QStringList{"car.wav", "tree.wav", "refrigerator and freezer.wav"}));
        QCOMPARE(blueAtStart,
                 (QList<QStringList>{{"car"}, {"tree"}, {"refrigerator and freezer"}}));
        QCOMPARE(mostBlue, 1);
        QCOMPARE(blueLabels(), 0);
        for (const QString &w : words)
            QCOMPARE(bluePixels(label(w)), 0);
        QVERIFY(kurs->messages->texts().isEmpty());

        // A word plays from its label and from its spot on the picture.
        okno::klikNa(label("tree"));
        QTRY_VERIFY(player().fileName().endsWith("tree.wav"));
        // (60, 360) falls in the car's spot, x 20 to 219 and y 330 to 439, so the picture itself
        // has to find the word.
        okno::klik(&f, onPicture({60, 360}));
        QTRY_VERIFY(player().fileName().endsWith("car.wav"));
    }

    // A word in the middle whose recording does not play: missing, or a file that is no
    // recording.
    void playAllStopsAtAWordWhoseRecordingDoesNotPlay_data()
    {
        QTest::addColumn<QByteArray>("recording");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << "Nie znaleziono pliku: ";
        QTest::newRow("not a recording")
            << QByteArray("RIFF, but nothing else") << "Nie można odtworzyć pliku ";
    }

    void playAllStopsAtAWordWhoseRecordingDoesNotPlay()
    {
        QFETCH(QByteArray, recording);
        QFETCH(QString, message);
        start(1, "1=1=1=1=0=4=");
        if (!recording.isEmpty())
            kurs->install->writeBytes("Bsslow/D_bu/dd_bus/bus.wav", recording);
        TPrezentacje_Form &f = form();
        OdtwarzanePliki played;
        // While the message is up, the word without its sound is the blue one.
        int blueAtMessage = -1;
        bool busBlueAtMessage = false;
        // Setting an empty handler hands back the one now installed; the wrapper below passes each
        // message on to it, so messages are still recorded and answered as before.
        const platform::MessageHandler scripted = platform::setMessageHandler({});
        platform::setMessageHandler([&](const platform::Message &m) {
            blueAtMessage = blueLabels();
            busBlueAtMessage = label("bus")->styleSheet().contains("blue");
            return scripted(m);
        });

        // Two runs, because the failure must leave the row ready to start from car again; a
        // position left over from the first run would show in the list of played files.
        for (int run = 1; run <= 2; ++run) {
            played.pliki.clear();
            kurs->messages->clear();
            okno::klikNa(f.btn_prez_All);
            QTRY_COMPARE_WITH_TIMEOUT(kurs->messages->texts().size(), 1, 5000);
            const QString text = kurs->messages->texts()[0];
            QVERIFY2(text.startsWith(message) && text.contains("bus.wav"), qPrintable(text));
            QCOMPARE(blueAtMessage, 1);
            QVERIFY(busBlueAtMessage);
            // The row ends there: longer than a word and the gap before the next, nothing more
            // plays and the screen is as after a stop.
            QTest::qWait(1000);
            QCOMPARE(played.pliki, QStringList{"car.wav"});
            QVERIFY(!player().isPlaying());
            QCOMPARE(TrybOdtwarzania(), QString());
            QCOMPARE(f.PozycjaWszystkich, 0);
            QCOMPARE(blueLabels(), 0);
            for (const char *w : {"car", "bus", "tree"})
                QCOMPARE(bluePixels(label(w)), 0);
            QCOMPARE(kurs->messages->texts().size(), 1);
        }
        platform::setMessageHandler(scripted);

        // The words after it still play on their own.
        okno::klikNa(label("tree"));
        QTRY_COMPARE(played.pliki.last(), QStringLiteral("tree.wav"));
    }

    void withTranslationsOffHoveringShowsNothing()
    {
        start(1, "1=0=1=0=0=4=");
        okno::ruch(&form(), centre(label("bus")));
        QTest::qWait(50);
        QVERIFY(form().lbl_Tlumacz->isHidden());
    }

    void aWordDroppedOnItsSpotStaysAndOnAnotherGoesBack()
    {
        start(2, "1=1=0=1=1=4=");
        TPrezentacje_Form &f = form();
        QVERIFY(f.img_Panel->isVisible());
        QVERIFY(!f.Szeroki);
        QCOMPARE(f.img_Panel->x(), 680);
        QVERIFY(mark("car")->isVisible());
        QCOMPARE(mark("car")->size(), QSize(24, 22));  // the question mark's picture
        TEtykietaPrzeciagana *car = label("car");
        const QPoint home = car->pos();
        QCOMPARE(home, MiejsceWPanelu(word("car"), false));

        // Onto the bus: back to the panel.
        okno::przeciagnij(&f, centre(car), onPicture({350, 350}));
        // (350, 350) lies in the spot of bus, x 280 to 509 and y 300 to 439, so a hit on another
        // word's spot must count for nothing.
        QCOMPARE(car->pos(), home);
        QCOMPARE(f.Umieszczone, 0);
        // Onto its own spot: it stays on the picture and moves no more.
        okno::przeciagnij(&f, centre(car), onPicture({100, 380}));
        // The label snaps to its place from the course, (40, 300), whatever the point of the drop
        // inside the spot.
        QCOMPARE(car->pos(), f.img_cwicz->pos() + QPoint(40, 300));
        QVERIFY(!car->Przeciaganie());
        // Opaque on the picture, and the whole word shows.
        QVERIFY(car->width() >= car->fontMetrics().horizontalAdvance("car"));
        QCOMPARE(car->sizeHint().width(), car->width());
        QVERIFY(mark("car")->isHidden());
        // Onto its question mark.
        okno::przeciagnij(&f, centre(label("tree")), centre(mark("tree")));
        QCOMPARE(label("tree")->pos(), f.img_cwicz->pos() + QPoint(560, 100));
        okno::przeciagnij(&f, centre(label("bus")), onPicture({390, 370}));
        QVERIFY(f.Zakonczone);
        QCOMPARE(f.Umieszczone, 3);
    }

    // Escape leaves the screen as "KONIEC" does; with a word carried from the keyboard it first
    // puts the word back.
    void escapePutsACarriedWordBackThenLeavesAsKoniecDoes()
    {
        start(2, "1=1=0=1=1=4=");
        TPrezentacje_Form &f = form();
        // focusWidget() reports a widget only for the active window, so activation has to come
        // before the Tab presses.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        TEtykietaPrzeciagana *car = label("car");
        const QPoint home = car->pos();
        for (int k = 0; k < 8 && QApplication::focusWidget() != car; ++k)
            okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), car);
        okno::klawisz(&f, Qt::Key_Space);
        QVERIFY(car->Podniesiona());

        okno::klawisz(&f, Qt::Key_Escape);
        QVERIFY(!car->Podniesiona());
        QCOMPARE(car->pos(), home);
        QVERIFY(f.isVisible());
        okno::klawisz(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    void aLongWordTakesTheWidePanel()
    {
        start(2, "1=1=0=1=1=4=", "W1=W4=");
        QVERIFY(form().Szeroki);
        // The wide panel starts 27 pixels further left than the narrow one at 680. With pictures
        // 142 and 114 wide the two end at 795 and 794, so the extra width goes towards the
        // exercise picture.
        QCOMPARE(form().img_Panel->x(), 653);
        QCOMPARE(label("car")->x(), 655);
    }

    void typedWordsMustMatchExactlyAndTabGoesToTheNextUnsolved()
    {
        start(3, "1=1=0=0=0=4=");
        TPrezentacje_Form &f = form();
        QVERIFY(f.Edit1->isVisible());
        // Zwiazane is the number, from 1, of the word the typing box is at; the box takes the
        // place where that word's label will appear.
        QCOMPARE(f.Zwiazane, 1);
        QCOMPARE(f.Edit1->pos(), f.img_cwicz->pos() + QPoint(40, 300));
        QVERIFY(label("car")->isHidden());

        okno::pisz(&f, "Car");
        okno::klawisz(&f, Qt::Key_Return);
        // A wrong entry empties the box and leaves it at the same word, so car can be typed
        // straight after.
        QCOMPARE(f.Edit1->text(), QString());
        QVERIFY(!f.Slowa[0].rozwiazane);
        okno::pisz(&f, "car");
        okno::klawisz(&f, Qt::Key_Return);
        QVERIFY(f.Slowa[0].rozwiazane);
        QVERIFY(label("car")->isVisible());
        QVERIFY(mark("car")->isHidden());
        QCOMPARE(f.Zwiazane, 2);
        // Tab: on to tree, then round past the solved car to bus.
        okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(f.Zwiazane, 3);
        okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(f.Zwiazane, 2);
        // A click on a question mark takes the box there.
        okno::klikNa(mark("tree"));
        QCOMPARE(f.Zwiazane, 3);
        // Blanks around the word do not count, though capitals do. With tree solved, the box moves
        // by itself to bus, the one word left.
        okno::pisz(&f, " tree ");
        okno::klawisz(&f, Qt::Key_Return);
        okno::pisz(&f, "bus");
        okno::klawisz(&f, Qt::Key_Return);
        QVERIFY(f.Edit1->isHidden());
        QVERIFY(f.Zakonczone);
        // With no unsolved word left, Tab has nowhere to take the box.
        okno::klawisz(&f, Qt::Key_Tab);
        QVERIFY(f.Edit1->isHidden());
    }

    void listeningCountsOnlyTheClickOnTheHeardWord()
    {
        start(4, "1=1=0=1=0=4=");
        TPrezentacje_Form &f = form();
        QVERIFY(f.Sluch_start->isVisible());
        // Before the start a click answers nothing.
        okno::klikNa(mark("car"));
        QCOMPARE(f.Rozwiazane, 0);

        okno::klikNa(f.Sluch_start);
        QVERIFY(f.Sluch_start->isHidden() && f.Sluch_powtorz->isVisible());
        QStringList answered;
        // The order is shuffled, so the test asks the form for the word now being heard. A pass
        // solves one word, which makes three passes; bus too must be answered, although it has no
        // recording.
        while (!f.Zakonczone) {
            const int heard = f.Kolejnosc[f.PozycjaSluchania - 1];
            const QString heardWord = f.Slowa[heard - 1].slowo;
            // A click on another word changes nothing.
            const QString other = f.Slowa[heard % 3].slowo;
            // heard counts from 1 and the array from 0, so heard % 3 picks the word after it: 1
            // gives index 1, word 2, and 3 wraps to index 0, word 1. Once that word is solved, the
            // wrong click is skipped.
            if (!f.Slowa[heard % 3].rozwiazane) {
                okno::klikNa(mark(other));
                QVERIFY(!f.Slowa[heard % 3].rozwiazane);
                QCOMPARE(f.Kolejnosc[f.PozycjaSluchania - 1], heard);
            }
            // The heard word: by its spot on the picture.
            const QRect spot = f.Slowa[heard - 1].spot;
            okno::klik(&f, onPicture(spot.center()));
            QVERIFY(f.Slowa[heard - 1].rozwiazane);
            QVERIFY(label(heardWord)->isVisible());
            answered << heardWord;
        }
        QCOMPARE(answered.size(), 3);
        QVERIFY(f.Sluch_start->isVisible());
        QVERIFY(f.Sluch_powtorz->isHidden() && f.Sluch_Nast->isHidden());
    }
};

QTEST_MAIN(PrezentacjeFormTest)
#include "prezentacjeform_test.moc"
