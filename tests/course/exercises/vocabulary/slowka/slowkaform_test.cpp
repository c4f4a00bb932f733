/*
 * Opens a word list exercise in a temporary course and drives it as a learner would, with clicks
 * and with keys. Each test passes start() its word ids; start() builds the course and waits for
 * the window, and cleanup() tears both down. What a word does is seen from outside: the hub's
 * player names the file it opened, or the scripted messages hold the report of a missing one. The
 * form and the player exist only between start() and cleanup().
 */
#include "course/exercises/vocabulary/slowka/slowkaform.h"
#include "course/hub/hub.h"

#include "common/platform/controls.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include <memory>

namespace {

// Returns the steps that fill the install instead of running them; ids is captured by value, so
// the function stays valid after this call returns.
std::function<void(TempInstall &)> course(const QString &ids)
{
    return [=](TempInstall &install) {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
        writeHubPictures(install);
        writeNaviPictures(install);
        install.writeBytes("gfx/tla/Slowka_tlo.bmp", testPicture({800, 600}, QColor(230, 230, 210)));
        install.writeLines("cw/kurs.pol", {"1=30=Listen to the words.=Posłuchaj słówek.="});
        install.writeLines("cw/kurs.kor", {"slow30", "1=", "=====Click a word.=Food=", ids, ""});
        install.writeLines("cw/kurs.uni", {"***", "Reading ORL", "slow30="});
        install.writeLines("slowka.txt", {"SL001=bread=chleb=n=x=y=bread=",
                                          "SL002=cheese=ser=n=x=y=cheese=",
                                          "SL003=octopus=ośmiornica=n=x=y==",
                                          "SL001=bread=chleb=n=x=y=bread="});
        // Of the recordings just this one is written. Its folders come from the word's first two
        // and three letters: bread gives D_br/dd_bre, and cheese would give D_ch/dd_che.
        install.writeBytes("Bsslow/D_br/dd_bre/bread.wav", testTone(300));
    };
}

}  // namespace

class SlowkaFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TSlowkaForm &form() { return *EkranSilnika<TSlowkaForm>(); }
    platform::MediaPlayer &player() { return Ekrany().Form5->MediaPlayer1; }

    void start(const QString &ids)
    {
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(course(ids));
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    // Word boxes are kept in the list's own coordinates, while clicks are sent to the form, so a
    // point has to be converted first.
    QPoint onList(QPoint p) { return okno::wOknie(form().Pbox, p); }

private Q_SLOTS:
    // Runs after each test, a failed one too. Playback is stopped while the course that owns the
    // screens still exists.
    void cleanup()
    {
        ZatrzymajOdtwarzanie();
        kurs.reset();
    }

    void aClickedWordPlaysAndOnlyWordsWithARecordingShowTheLoudspeaker()
    {
        start("SL001=SL002=SL003=SL404=");
        TSlowkaForm &f = form();
        QCOMPARE(f.Slowa.size(), 4);
        QCOMPARE(f.Slowa[0].tekst(), QStringLiteral("bread - chleb"));
        // SL404 has no row in slowka.txt, yet it keeps its place in the list, with nothing on
        // either side of the dash.
        QCOMPARE(f.Slowa[3].tekst(), QStringLiteral(" - "));
        QCOMPARE(f.Image1->toolTip(), QStringLiteral("Posłuchaj słówek."));
        QVERIFY(f.lbl_komentarz->isVisible());

        // The loudspeaker (blue in the hub's pictures) before bread only.
        const QImage shown = f.Pbox->grab().toImage();
        // Searches a 20 by 20 pixel square at the left end of the row, x from 1 to 20, so blue
        // further right does not count.
        auto blueAt = [&](int line) {
            const int y = GoraWiersza(line);
            for (int yy = y; yy < y + 20; ++yy)
                for (int x = 1; x < 21; ++x)
                    if (shown.pixelColor(x, yy) == QColor(Qt::blue))
                        return true;
            return false;
        };
        QVERIFY(blueAt(0));
        QVERIFY(!blueAt(1));  // cheese: its file is missing
        QVERIFY(!blueAt(2));  // octopus: no recording named

        okno::klik(&f, onList(f.Slowa[0].pole.center()));
        QTRY_VERIFY(player().isPlaying());
        QVERIFY(player().fileName().endsWith("Bsslow/D_br/dd_bre/bread.wav"));
        ZatrzymajOdtwarzanie();

        // Exactly on the border of a box: nothing.
        okno::klik(&f, onList(QPoint(f.Slowa[1].pole.left(), f.Slowa[1].pole.center().y())));
        // Cheese was chosen for the border click because its file is missing: a hit would have
        // left a message here, as the click on the centre does next.
        QVERIFY(kurs->messages->texts().isEmpty());
        okno::klik(&f, onList(f.Slowa[1].pole.center()));
        QCOMPARE(kurs->messages->texts(),
                 QStringList{"Nie znaleziono pliku: " + kurs->install->path() +
                             "Bsslow/D_ch/dd_che/cheese.wav"});
    }

    // From the keyboard Tab stops on the list, which a screen reader reads as its words; the
    // arrows point at a word (its mark drawn) and Space plays it as a click does. Escape is KONIEC.
    void theWordsArePointedAndPlayedWithKeys()
    {
        // Cheese comes first here, so Down leads to bread, which can play, and Up leads back to
        // the word that reports a missing file.
        start("SL002=SL001=");
        TSlowkaForm &f = form();
        // At most ten Tabs, so a list that never gets the focus fails the comparison below instead
        // of looping for ever.
        for (int k = 0; k < 10 && QApplication::focusWidget() != f.Pbox; ++k)
            okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.Pbox);
        QAccessibleInterface *lista = QAccessible::queryAccessibleInterface(f.Pbox);
        QTRY_COMPARE(lista->childCount(), 2);
        QCOMPARE(lista->child(1)->role(), QAccessible::ListItem);
        QCOMPARE(lista->child(1)->text(QAccessible::Name), QStringLiteral("bread - chleb"));
        const QImage naPierwszym = f.Pbox->grab().toImage();
        okno::klawisz(&f, Qt::Key_Down);
        QCOMPARE(f.Wskazane, 1);
        QVERIFY(f.Pbox->grab().toImage() != naPierwszym);
        // The word pointed at is the list's focused item.
        QTRY_VERIFY(lista->child(1)->state().focused);
        QVERIFY(!lista->child(0)->state().focused);
        okno::klawisz(&f, Qt::Key_Space);
        QTRY_VERIFY(player().isPlaying());
        QVERIFY(player().fileName().endsWith("Bsslow/D_br/dd_bre/bread.wav"));
        ZatrzymajOdtwarzanie();
        okno::klawisz(&f, Qt::Key_Down);  // the last word stays pointed
        okno::klawisz(&f, Qt::Key_Up);
        // Had the second Down moved the index past the end to 2, this one Up would have stopped at
        // 1.
        QCOMPARE(f.Wskazane, 0);
        okno::klawisz(&f, Qt::Key_Return);
        QCOMPARE(kurs->messages->texts(),
                 QStringList{"Nie znaleziono pliku: " + kurs->install->path() +
                             "Bsslow/D_ch/dd_che/cheese.wav"});
        okno::klawisz(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    void moreThanTwentyWordsEndTheProgram()
    {
        QStringList ids;
        for (int i = 0; i < 21; ++i)
            ids << "SL001";
        // Every id must be closed by "=", the last one too, and join() puts the sign only between
        // them.
        start(ids.join('=') + "=");
        QCOMPARE(kurs->messages->texts(), QStringList{"Za duzo slowek w cwiczeniu!!!"});
        // The request to end the program is just counted, so the test runs on and can see that the
        // form kept the first 20 words and not the 21st.
        QCOMPARE(kurs->messages->terminationRequests(), 1);
        QCOMPARE(form().Slowa.size(), 20);
    }
};

QTEST_MAIN(SlowkaFormTest)
#include "slowkaform_test.moc"
