/*
 * Runs the sentence exercise in its two variants, putting words in order (13) and dictation (12),
 * with simulated mouse and keys on a course written for the test. start() fixes the random seed,
 * launches that course and waits for its window; cleanup() takes it down after the test. The tests
 * reach the screen through form() and aim at words by laying out the row and the bin again with
 * UlozKafelki. The form's own lists, Wiersz and Kosz, say what each drag did. Which sentence comes
 * first is not assumed but read with current().
 */
#include "course/exercises/frame/klawisze_przeciagania.h"
#include "course/exercises/frame/uklad_ramki.h"
#include "course/exercises/typing/zdania/zdaniaform.h"
#include "course/hub/hub.h"

#include "common/platform/controls.h"
#include "common/platform/random.h"
#include "common/widgets/mlabel.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// ids becomes the exercise's line of sentence ids in kurs.kor, such as "Z1=Z2=", and picks from
// the three sentences written to kurs.zd1.
std::function<void(TempInstall &)> course(int type, const QString &ids)
{
    // Captured by value: the function is run after course() has returned, when a reference to ids
    // could dangle.
    return [=](TempInstall &install) {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
        writeHubPictures(install);
        writeNaviPictures(install);
        install.writeBytes("Gfx/tla/dial_tlo.bmp", testPicture({800, 600}, QColor(230, 230, 210)));
        install.writeLines("cw/kurs.pol", {"1=12=Listen and write.=Posłuchaj i napisz.="});
        // The same id heads the exercise in kurs.kor and names it in kurs.uni, so 13 gives
        // "zdan13" in one and "zdan13=" in the other.
        const QString id = QString("zdan%1").arg(type);
        install.writeLines("cw/kurs.kor", {id, "1=0=0=0=0=4=", "=====Note.=Sentences=", ids, ""});
        install.writeLines("cw/kurs.uni", {"***", "Writing ORL", id + "="});
        // Two words more than the 25 the bin takes, so that a full bin still leaves a word to be
        // refused.
        QStringList long27;
        for (int i = 1; i <= 27; ++i)
            long27 << QString("w%1").arg(i);
        install.writeLines("cw/kurs.zd1", {"Z1=z1=Can I open the window?=Czy mogę otworzyć okno?=",
                                           "Z2=z2=We have dinner at six.=Jemy obiad o szóstej.=",
                                           "Z3=z3=" + long27.join(' ') + "=Długie.="});
        // The file names repeat the second field of the kurs.zd1 lines, which the form holds as
        // nagranie.
        for (const char *name : {"z1", "z2", "z3"})
            install.writeBytes(QString("Zdania_wav/%1.wav").arg(name), testTone(200));
    };
}

}  // namespace

class ZdaniaFormTest : public QObject {
    Q_OBJECT
private:
    // Null until start() and again after cleanup(); form() and player() are for use between the
    // two.
    std::unique_ptr<KursTestowy> kurs;

    TZdaniaForm &form() { return *EkranSilnika<TZdaniaForm>(); }
    platform::MediaPlayer &player() { return Ekrany().Form5->MediaPlayer1; }

    void start(int type, const QString &ids)
    {
        // Seeded before the launch, so that what the exercise draws from this generator is the
        // same in each run.
        platform::seedRandom(4);
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(course(type, ids));
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    // Tiles of the row in coordinates of pb_tresc. The font size and width must be those the form
    // lays the words out with, or the drags miss. A drag changes Wiersz, so the layout is worked
    // out anew at each call.
    QList<QRect> rowTiles()
    {
        return UlozKafelki(form().Wiersz, QFontMetrics(platform::fontPt("Arial", 14)),
                           form().pb_tresc->width());
    }
    // As rowTiles(), but the bin has its words in 12 points, not 14.
    QList<QRect> binTiles()
    {
        return UlozKafelki(form().Kosz, QFontMetrics(platform::fontPt("Arial", 12)),
                           form().pb_kosz->width());
    }
    // k counts from 1: onRow(1) is the centre of rowTiles()[0], mapped to the window.
    QPoint onRow(int k) { return okno::wOknie(form().pb_tresc, rowTiles()[k - 1].center()); }
    QPoint onBin(int k) { return okno::wOknie(form().pb_kosz, binTiles()[k - 1].center()); }
    // A fixed point near the bin's right edge that needs no tile, so it also serves while the bin
    // is empty.
    QPoint inBin() { return okno::wOknie(form().pb_kosz, {form().pb_kosz->width() - 20, 60}); }
    // Puts the row in the sentence's order with drags of the mouse: each right word onto the tile
    // standing in its place.
    void orderTheRow(const QString &sentence)
    {
        const QStringList words = sentence.split(' ');
        for (int i = 1; i <= words.size(); ++i) {
            // The search starts at place i, so words already settled are not picked again when the
            // sentence repeats one. For "We have dinner at six." with "We" second in the row, i =
            // 1 gives d = 2 and a drag from 2 to 1. A word not found gives -1, so d = 0, and the
            // check below fails.
            const int d = int(form().Wiersz.indexOf(words[i - 1], i - 1)) + 1;
            QVERIFY(d >= i);
            if (d != i)
                okno::przeciagnij(&form(), onRow(d), onRow(i));
        }
    }
    // Biezace counts from 1, the list from 0.
    QString current() { return form().Zdania[form().Biezace - 1].zdanie; }

private Q_SLOTS:
    void cleanup()
    {
        // Playback is stopped while the course is still up; the reset comes after it.
        ZatrzymajOdtwarzanie();
        kurs.reset();
    }

    void wordsDraggedIntoOrderAndAWrongSentenceComingBackUntilRight()
    {
        start(13, "Z1=Z2=");
        TZdaniaForm &f = form();
        QCOMPARE(f.lbl_info->text(), QStringLiteral("Z podanych wyrazów ułóż zdanie."));
        QVERIFY(f.pb_tresc->isVisible() && f.pb_kosz->isVisible());
        QVERIFY(f.rect().contains(f.pb_kosz->geometry()));  // the bin is on the screen
        QVERIFY(f.Memo2->isHidden());
        // Waited for, as the recording may start after the window is shown. Its name is taken from
        // the current sentence, since either of the two may come first.
        QTRY_VERIFY(player().fileName().endsWith(QString("Zdania_wav/%1.wav")
                                                     .arg(f.Zdania[f.Biezace - 1].nagranie)));
        const QString first = current();

        orderTheRow(first);
        // Wiersz also holds a filler, which must not get into the answer.
        QCOMPARE(OdpowiedzZWiersza(f.Wiersz), first);
        okno::klikNa(f.btn_sprawdz);
        QCOMPARE(f.lbl_info->text(), QStringLiteral("Bardzo dobrze!!!"));
        QCOMPARE(f.lbl_odp->text(), first);
        QVERIFY(f.lbl_odp_pl->isVisible());
        QVERIFY(f.btn_sprawdz->isHidden());
        QVERIFY(f.btn_next->isVisible());

        // The second one checked as shuffled: wrong, and it comes back.
        okno::klikNa(f.btn_next);
        const QString second = current();
        QVERIFY(second != first);
        // Relies on the seed in start() giving a row that is not already in the sentence's order.
        okno::klikNa(f.btn_sprawdz);
        QCOMPARE(f.lbl_info->text(), QStringLiteral("Poprawna odpowiedź:"));
        QCOMPARE(f.lbl_info->styleSheet(), QStringLiteral("color: red;"));
        QCOMPARE(f.lbl_odp->text(), second);
        okno::klikNa(f.btn_next);
        // The first sentence is done, so the wrong one is the sole one left and comes straight
        // back.
        QCOMPARE(current(), second);
        orderTheRow(second);
        okno::klawisz(&f, Qt::Key_Return);  // Enter checks too
        QCOMPARE(f.lbl_info->text(), QStringLiteral("Bardzo dobrze!!!"));
        // Three checks, right, wrong and right, count as two good answers.
        QCOMPARE(f.Dobre, 2);
        // With nothing left to come back there is no next sentence to offer.
        QVERIFY(f.btn_next->isHidden());
    }

    // Escape leaves the screen as "KONIEC" does, from the typing box of the dictation too.
    void escapeLeavesAsKoniecDoes_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("words put in order") << 13;
        QTest::newRow("dictation") << 12;
    }

    void escapeLeavesAsKoniecDoes()
    {
        QFETCH(int, type);
        start(type, "Z1=Z2=");
        TZdaniaForm &f = form();
        f.activateWindow();
        // Keys go to the active window, so the test waits for it before sending one.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        okno::klawisz(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    // The focus mark stands around a word reached with Tab, also a one-letter one: the letter
    // still shows inside it.
    void theFocusMarkLeavesAShortWordShowing()
    {
        start(13, "Z1=");
        TZdaniaForm &f = form();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // An index from 0, shared by Wiersz, PolaWiersza and rowTiles(); onRow() would need d + 1.
        const int d = int(f.Wiersz.indexOf(QStringLiteral("I")));
        QVERIFY(d >= 0);
        TPoleKlawiatury *pole = f.PolaWiersza[size_t(d)];
        // The two rectangles are in the form's coordinates: the tile is the word itself, around is
        // the wider keyboard field on which the mark is drawn. Both are grabbed before Tab is
        // pressed, to compare with later.
        const QRect tile(okno::wOknie(f.pb_tresc, rowTiles()[d].topLeft()), rowTiles()[d].size());
        const QRect around = pole->geometry().translated(f.pb_tresc->pos());
        const QImage word = f.grab(tile).toImage();
        const QImage unmarked = f.grab(around).toImage();

        // Bounded, so that a field Tab never reaches fails the next check instead of looping for
        // ever.
        for (int k = 0; k < 30 && QApplication::focusWidget() != pole; ++k)
            okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pole);
        QVERIFY(f.grab(around).toImage() != unmarked);  // the mark shows
        QCOMPARE(f.grab(tile).toImage(), word);         // and leaves the letter as it was
    }

    void theBinHoldsTwentyFiveWords()
    {
        start(13, "Z3=");
        TZdaniaForm &f = form();
        // The row closes up after each drag, so the next word to take is again the first.
        for (int i = 0; i < MaksKosza; ++i)
            okno::przeciagnij(&f, onRow(1), inBin());
        QCOMPARE(f.Kosz.size(), 25);
        QVERIFY(kurs->messages->texts().isEmpty());
        // The 26th word is refused with a message, and neither the bin nor the row changes.
        okno::przeciagnij(&f, onRow(1), inBin());
        QCOMPARE(kurs->messages->texts(), QStringList{"Max. pojemnosc kosza, to 25 wyrazów."});
        QCOMPARE(f.Kosz.size(), 25);
        QCOMPARE(f.Wiersz.size(), 3);  // two words and the filler
        // A word from the bin goes back into the row where it is dropped.
        const QString parked = f.Kosz[4];
        // onBin(5) counts from 1 and so is the word at Kosz[4].
        okno::przeciagnij(&f, onBin(5), onRow(1));
        QCOMPARE(f.Wiersz.first(), parked);
        QCOMPARE(f.Kosz.size(), 24);
    }

    void dictationAcceptsTheSentenceWithItsBlanksTrimmedButNotItsCase()
    {
        start(12, "Z1=Z2=");
        TZdaniaForm &f = form();
        QCOMPARE(f.lbl_info->text(), QStringLiteral("Wpisz usłyszane zdanie."));
        QVERIFY(f.Memo2->isVisible());
        QVERIFY(f.Memo2->hasFocus());
        const QString first = current();
        // Both sentences begin with a capital, so lower case makes either one wrong.
        okno::pisz(&f, "  " + first.toLower() + " ");
        // Ctrl+W plays the recording again and types nothing.
        ZatrzymajOdtwarzanie();
        // Taken with playback stopped, so that the playing seen below can come only from Ctrl+W.
        const QString typed = f.Memo2->text();
        okno::klawisz(&f, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(f.Memo2->text(), typed);
        QTRY_VERIFY(player().isPlaying());
        okno::klawisz(&f, Qt::Key_Return);
        QCOMPARE(f.lbl_info->text(), QStringLiteral("Poprawna odpowiedź:"));
        QCOMPARE(f.lbl_odp->text(), first);
        QVERIFY(f.Memo2->isHidden());

        okno::klikNa(f.btn_next);
        const QString second = current();
        QVERIFY(f.Memo2->isVisible());
        QCOMPARE(f.Memo2->text(), QString());
        // The same kind of blanks with the right case is accepted, which shows that the case alone
        // failed the first answer.
        okno::pisz(&f, "  " + second + "  ");
        okno::klawisz(&f, Qt::Key_Return);
        QCOMPARE(f.lbl_info->text(), QStringLiteral("Bardzo dobrze!!!"));
        // Enter checks the answer and must not also put a line break into it.
        QVERIFY(!f.Memo2->text().contains('\n'));
        // The wrong one comes back.
        okno::klikNa(f.btn_next);
        QCOMPARE(current(), first);
    }

    // The exercise pictures draw one panel under the sentence, its words, the bin and, after the
    // check, the answer and "Dalej": in both variants everything shown stands on it, and the
    // instruction above and the comment line below stay off it.
    void everythingShownStandsOnThePanel_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("dictation") << 12;
        QTest::newRow("word order") << 13;
    }
    void everythingShownStandsOnThePanel()
    {
        QFETCH(int, type);
        start(type, "Z1=");
        TZdaniaForm &f = form();
        const QRect panel = uklad_zdan_budowanych::panel;
        // Gives the name of the first shown child that sticks out of the panel, or an empty string
        // if none does, so a failed comparison names the widget. Direct children are enough, and
        // their geometry() is in the form's coordinates, as the panel is.
        const auto onPanel = [&] {
            for (QWidget *w : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                // Left out are the widgets meant to stand off the panel, among them the
                // background, the instruction, the comment line and whatever starts at or below 20
                // pixels above the navigation.
                if (!w->isVisible() || w == f.img_tlo || w == f.lbl_polecenie || w == f.Image1 ||
                    w == f.lbl_komentarz || w->y() >= uklad_ramki::nawigacja.top() - 20 ||
                    w == f.MLabel1)
                    continue;
                if (!panel.contains(w->geometry()))
                    return w->objectName();
            }
            return QString();
        };
        QCOMPARE(onPanel(), QString());
        // Nothing has been typed or moved, so the answer is wrong and the sentence will come back.
        // A right answer to the sole sentence would leave btn_next hidden.
        okno::klawisz(&f, Qt::Key_Return);
        QVERIFY(f.btn_next->isVisible() && f.lbl_odp->isVisible());
        QCOMPARE(onPanel(), QString());
        QVERIFY(f.lbl_komentarz->isVisible());
        QVERIFY(!f.lbl_komentarz->geometry().intersects(panel));
        QVERIFY(!f.lbl_polecenie->geometry().intersects(panel));
    }
};

QTEST_MAIN(ZdaniaFormTest)
#include "zdaniaform_test.moc"
