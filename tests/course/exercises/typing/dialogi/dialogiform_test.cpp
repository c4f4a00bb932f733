/*
 * Works the dialogue screen in its five type codes: 20 plays the dialogue or one role of it, 21
 * adds the learner's own recordings, 22 prompts with one line, 23 asks where a played line
 * belongs, and 24 has words dragged into gaps. Each test calls start() with a code, which writes
 * the same six-line course and opens it, then acts through window coordinates from linePoint() and
 * centre(). Results are read from the form's fields, the list of played files and the windows that
 * opened. The recording tests need a sound server and are skipped without one.
 */
#include "course/core/postepy.h"
#include "course/exercises/typing/dialogi/dialogiform.h"
#include "course/hub/hub.h"
#include "course/menus/tlumaczenieform.h"

#include "common/platform/controls.h"
#include "common/platform/random.h"
#include "common/widgets/etykieta_przeciagana.h"
#include "common/widgets/mimage.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"
#include "tests/support/held_recording.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

// Looks only at whether the variable is set; it does not try to connect.
bool soundServerRunning()
{
    return !qEnvironmentVariableIsEmpty("PULSE_SERVER");
}

// A course of one dialogue exercise of the given type code over lines D001 … D006.
std::function<void(TempInstall &)> course(int type)
{
    // The six lines alternate between roles 1 and 2, and the first three hold one bracketed word
    // each. The counts below rest on this: two role buttons, three gaps, and a last line numbered
    // 6.
    return [type](TempInstall &install) {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
        writeHubPictures(install);
        writeNaviPictures(install);
        install.writeBytes("Gfx/tla/dial_tlo.bmp", testPicture({800, 600}, QColor(230, 230, 210)));
        install.writeBytes("Gfx/ikonki/strzalka_gora.bmp", testPicture({20, 20}, Qt::darkGray));
        install.writeBytes("Gfx/ikonki/strzalka_dol.bmp", testPicture({20, 20}, Qt::darkGray));
        install.writeLines("cw/kurs.pol", {"1=20=Listen.=Posłuchaj.="});
        const QString id = QString("dial%1").arg(type);
        // The exercise id made from the type code must be the same here and in kurs.uni.
        install.writeLines("cw/kurs.kor", {id, "1=0=0=0=0=4=", "======Cold=",
                                           "D001=D002=D003=D004=D005=D006=", ""});
        install.writeLines("cw/kurs.uni", {"***", "Speaking ORL", id + "="});
        install.writeLines("cw/kurs.dia",
                           {"D001=d1=1=Kate=Hi Mark! Where <were> you?=Cześć! Gdzie byłeś?=0=",
                            "D002=d2=2=Mark=I <had> a cold.=Byłem przeziębiony.=0=",
                            "D003=d3=1=Kate=Are you <better>, now?=Lepiej ci?=0=",
                            "D004=d4=2=Mark=Yes, thanks.=Tak, dzięki.=0=",
                            "D005=d5=1=Kate=Good.=Dobrze.=0=", "D006=d6=2=Mark=Bye.=Pa.=0="});
        for (int n = 1; n <= 6; ++n)
            install.writeBytes(QString("on_cd/Dialogi_wav/d%1.wav").arg(n), testTone(250));
    };
}

}  // namespace

class DialogiFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TDialogi_Form &form() { return *EkranSilnika<TDialogi_Form>(); }

    void start(int type)
    {
        // Types 22 and 23 choose lines at random; the fixed seed, set before the course starts,
        // gives the same choices in each run.
        platform::seedRandom(5);
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(course(type));
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    // A point of line n (from 1), in window coordinates.
    QPoint linePoint(int n)
    {
        // The rectangles are worked out anew first, since a line's text can change during an
        // exercise, for example when a gap is filled. The point lies 20 pixels in from the left
        // edge, at half the line's height.
        form().PrzeliczUklad();
        const QRect r = form().Linie[n - 1].prostokat;
        return okno::wOknie(form().PaintBox1, QPoint(r.left() + 20, r.center().y()));
    }
    QPoint centre(QWidget *w) { return okno::wOknie(w, w->rect().center()); }
    // Tests wait on this right after clicking a play button, so the click itself has to set the
    // mode; if it were set later, the wait could end before anything had played.
    static bool sequenceEnded() { return TrybOdtwarzania().isEmpty(); }
    // Holds the mouse on a control for a while, as the learner holds a button.
    void hold(QWidget *control, int ms)
    {
        // Press and release go to the window at the control's centre, and qWait between them keeps
        // events running, so recording can go on while the button is down.
        QWindow *window = okno::uchwyt(control);
        QTest::mousePress(window, Qt::LeftButton, {}, centre(control));
        QTest::qWait(ms);
        QTest::mouseRelease(window, Qt::LeftButton, {}, centre(control));
    }

private Q_SLOTS:
    void cleanup()
    {
        if (!kurs)
            return;  // skipped before the course was made
        // Playback ends before the course and its screens are destroyed.
        ZatrzymajOdtwarzanie();
        kurs.reset();
    }

    void theDialogueAndARolePlayLineByLineWithTheLearnersPauses()
    {
        start(20);
        TDialogi_Form &f = form();
        QCOMPARE(f.Tryb, TrybDialogu::Sluchanie);
        QVERIFY(f.btn_playAll->isVisible() && f.btn_play_A->isVisible() &&
                f.btn_play_B->isVisible());
        QVERIFY(f.btn_play_C->isHidden());  // two roles only
        QCOMPARE(f.Linie[0].mowca, QStringLiteral("Kate:"));
        // The brackets around "were" are gone: only the gap exercise asks for the word.
        QCOMPARE(f.Linie[0].tekst, QStringLiteral("Hi Mark! Where were you?"));

        {
            // The inner block ends this list before role A is played, so the two runs are not
            // mixed.
            OdtwarzanePliki played;
            okno::klikNa(f.btn_playAll);
            QTRY_VERIFY_WITH_TIMEOUT(sequenceEnded(), 30000);
            QCOMPARE(played.pliki,
                     (QStringList{"d1.wav", "d2.wav", "d3.wav", "d4.wav", "d5.wav", "d6.wav"}));
        }
        for (const LiniaDialogu &l : f.Linie)
            QVERIFY(!l.niebieska);

        // Role A: Kate's lines play; Mark's stay blue, silent, for 75 ms a character.
        OdtwarzanePliki played;
        QElapsedTimer clock;
        // Started before the click, so the time covers the whole sequence.
        clock.start();
        okno::klikNa(f.btn_play_A);
        QTRY_VERIFY_WITH_TIMEOUT(f.Linie[1].niebieska, 3000);
        QVERIFY(!Ekrany().Form5->MediaPlayer1.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(sequenceEnded(), 30000);
        QCOMPARE(played.pliki, (QStringList{"d1.wav", "d3.wav", "d5.wav"}));
        // The lengths are those of the texts without brackets: 13 + 12 + 4 = 29 characters, so the
        // pauses take 75 * 29 = 2175 ms.
        const int pauses = 75 * int(QString("I had a cold.").size() +
                                    QString("Yes, thanks.").size() + QString("Bye.").size());
        // Only a lower bound is checked, as Kate's three recordings and the load of the machine
        // add to the time.
        QVERIFY2(clock.elapsed() >= pauses, qPrintable(QString::number(clock.elapsed())));
    }

    void anotherPlayButtonEndsAPauseAtOnce()
    {
        start(20);
        TDialogi_Form &f = form();
        okno::klikNa(f.btn_play_B);  // line 1 is the learner's: a pause first
        QVERIFY(f.Linie[0].niebieska);
        // Made after the click on role B, so it holds only what is played from the second button
        // on.
        OdtwarzanePliki played;
        okno::klikNa(f.btn_playAll);
        QVERIFY(!f.Linie[1].niebieska);
        QTRY_VERIFY_WITH_TIMEOUT(sequenceEnded(), 30000);
        // Role B's sequence did not go on when its pause ran out.
        QTest::qWait(75 * int(f.Linie[0].tekst.size()));
        QCOMPARE(played.pliki,
                 (QStringList{"d1.wav", "d2.wav", "d3.wav", "d4.wav", "d5.wav", "d6.wav"}));
    }

    void aLineShowsItsTranslationAndPlaysAlone()
    {
        start(20);
        TDialogi_Form &f = form();
        okno::ruch(&f, linePoint(2));
        QTRY_VERIFY(f.lbl_tlumacz->isVisible());
        QCOMPARE(f.lbl_tlumacz->text(), QStringLiteral("Byłem przeziębiony."));
        QVERIFY(f.Image6->isVisible());
        // A point on the background, away from the lines, takes the translation off again.
        okno::ruch(&f, okno::wOknie(f.img_tlo, {5, 300}));
        QTRY_VERIFY(f.lbl_tlumacz->isHidden());

        OdtwarzanePliki played;
        okno::klik(&f, linePoint(3));
        // Checked without waiting: the line must turn blue within the click, and it goes back once
        // its recording ends.
        QVERIFY(f.Linie[2].niebieska);
        QTRY_VERIFY(!f.Linie[2].niebieska);
        QCOMPARE(played.pliki, QStringList{"d3.wav"});

        QTest::mouseClick(okno::uchwyt(&f), Qt::RightButton, {}, linePoint(4));
        QVERIFY(Ekrany().TlumaczenieForm->isVisible());
        QCOMPARE(Ekrany().TlumaczenieForm->Label1->text(), QStringLiteral("Tak, dzięki."));
        Ekrany().TlumaczenieForm->hide();
    }

    void aDialogueGoesOnPastAMissingRecording()
    {
        start(20);
        // Removed only when the screen is already open, so the loss is met during play, not at the
        // start.
        QFile::remove(kurs->install->path() + "on_cd/Dialogi_wav/d3.wav");
        OdtwarzanePliki played;
        okno::klikNa(form().btn_playAll);
        QTRY_VERIFY_WITH_TIMEOUT(sequenceEnded(), 30000);
        // The missing line is passed over without a message, and the lines after it keep their
        // order.
        QCOMPARE(played.pliki, (QStringList{"d1.wav", "d2.wav", "d4.wav", "d5.wav", "d6.wav"}));
        QVERIFY(kurs->messages->texts().isEmpty());
    }

    void aRecordedLineTakesTheNarratorsPlaceUntilSwitchedOff()
    {
        if (!soundServerRunning())
            QSKIP("no sound server: run the tests through ./run test");
        start(21);
        TDialogi_Form &f = form();
        QVERIFY(f.Nag_[0]->isVisible() && f.Lek_[0]->isVisible() && f.img_mikrofon->isVisible());
        QVERIFY(f.Nag_[6]->isHidden());

        OdpowiedziOkien windows;
        hold(f.Nag_[0], 800);
        // File names count from 1, so button Nag_[0] writes save_1.Wav.
        const QString saved = kurs->install->path() + "save_1.Wav";
        QVERIFY(QFile::exists(saved));
        platform::MediaPlayer measure;
        QVERIFY(measure.open(saved));
        // The button was held for 800 ms; the wide range allows for the time that starting and
        // stopping the recording takes.
        QVERIFY2(measure.length() >= 500 && measure.length() <= 1600,
                 qPrintable(QString::number(measure.length())));
        // Lets go of the file before the dialogue plays it.
        measure.close();
        // Status 2 means the learner's recording is played for the line, status 1 the narrator's,
        // as the lists of played files below confirm.
        QCOMPARE(f.Linie[0].status, 2);
        QCOMPARE(f.Lek_[0]->picture(), f.img_1.toImage());
        QVERIFY(windows.widziane.isEmpty());

        {
            OdtwarzanePliki played;
            okno::klikNa(f.btn_playAll);
            QTRY_VERIFY_WITH_TIMEOUT(sequenceEnded(), 30000);
            // value(0) gives an empty string when nothing was played, so the comparison fails
            // instead of reading past the list.
            QCOMPARE(played.pliki.value(0), QStringLiteral("save_1.Wav"));
            QCOMPARE(played.pliki.mid(1),
                     (QStringList{"d2.wav", "d3.wav", "d4.wav", "d5.wav", "d6.wav"}));
        }
        // A short press is refused: the message, no file, the line as it was.
        hold(f.Nag_[1], 30);
        QTRY_COMPARE(windows.widziane,
                     QStringList{"info: Keep pressing the left mouse button while recording!"});
        // A refused recording may leave nothing behind under either name.
        QVERIFY(!QFile::exists(kurs->install->path() + "save_2.Wav"));
        QVERIFY(!QFile::exists(kurs->install->path() + "save_2_nowe.Wav"));
        QCOMPARE(f.Linie[1].status, 1);

        // Switched off, the narrator speaks line 1 again.
        okno::klikNa(f.Lek_[0]);
        QCOMPARE(f.Linie[0].status, 1);
        OdtwarzanePliki played;
        okno::klikNa(f.btn_playAll);
        QTRY_VERIFY_WITH_TIMEOUT(sequenceEnded(), 30000);
        QCOMPARE(played.pliki.value(0), QStringLiteral("d1.wav"));
        // A line never recorded has nothing to switch.
        okno::klikNa(f.Lek_[2]);
        QCOMPARE(f.Linie[2].status, 1);

        // The screen closed while a Record button is held records no further.
        QTest::mousePress(okno::uchwyt(&f), Qt::LeftButton, {}, centre(f.Nag_[3]));
        QVERIFY(f.Rejestrator.Nagrywa());
        f.close();
        // No mouse release is sent before this, so it is the closing of the screen that has to
        // stop the recorder.
        QVERIFY(!f.Rejestrator.Nagrywa());
    }

    // The file holds the time the Record button was held; a tap is refused, and the line keeps
    // its narrator.
    void aLineIsRecordedForAsLongAsItsButtonIsHeld_data()
    {
        // QtTest calls this first and runs the test of the same name once for each row, with
        // start() and cleanup() around the work each time.
        QTest::addColumn<int>("ms");
        QTest::newRow("a tap") << 100;
        QTest::newRow("0.35 s") << 350;
        QTest::newRow("1 s") << 1000;
        QTest::newRow("2.5 s") << 2500;
    }
    void aLineIsRecordedForAsLongAsItsButtonIsHeld()
    {
        if (!soundServerRunning())
            QSKIP("no sound server: run the tests through ./run test");
        QFETCH(int, ms);
        start(21);
        TDialogi_Form &f = form();
        OdpowiedziOkien windows;
        // Keeps how long the button was really down. The file is compared with that and not with
        // ms, because a wait may last longer than asked.
        const Przytrzymanie held = przytrzymaj(f.Nag_[1], ms);
        QCOMPARE(f.Nag_[1]->picture(), f.img_0.toImage());
        const QString saved = kurs->install->path() + "save_2.Wav";
        OdtwarzanePliki played;
        // The row's time against the shortest allowed recording decides which half applies. A
        // refused tap ends the test here with the narrator's file still in use.
        if (ms < NajkrotszeNagranie) {
            QTRY_COMPARE(windows.widziane,
                         QStringList{"info: Keep pressing the left mouse button while recording!"});
            QVERIFY(!QFile::exists(saved));
            QCOMPARE(f.Linie[1].status, 1);
            okno::klik(&f, linePoint(2));
            QCOMPARE(played.pliki, QStringList{"d2.wav"});
            return;
        }
        QString measured;
        QVERIFY2(trwaJakPrzytrzymanie(dlugoscNagraniaMs(saved), held, 0, &measured),
                 qPrintable(measured));
        QVERIFY(windows.widziane.isEmpty());
        QCOMPARE(f.Linie[1].status, 2);
        // A click on the line plays the new file at once, without a press on the Lek_ button
        // first.
        okno::klik(&f, linePoint(2));
        QCOMPARE(played.pliki, QStringList{"save_2.Wav"});
    }

    void promptModeShowsOneLineInPolishAndNextChoosesAnother()
    {
        start(22);
        TDialogi_Form &f = form();
        QVERIFY(f.btn_nastepne->isVisible());
        QVERIFY(f.btn_playAll->isHidden());
        QSet<int> chosen;
        // Each round first checks the line on show and then asks for the next, so the first of the
        // twelve is the one chosen when the exercise opened.
        for (int round = 0; round < 12; ++round) {
            QList<int> selected;
            for (int n = 1; n <= f.Linie.size(); ++n)
                if (f.Linie[n - 1].wybrana)
                    selected << n;
            QCOMPARE(selected.size(), 1);
            QVERIFY(selected[0] != 6);  // never the last line
            // selected counts lines from 1, the buttons from 0.
            QVERIFY(f.Nag_[size_t(selected[0] - 1)]->isVisible());
            chosen.insert(selected[0]);
            okno::klikNa(f.btn_nastepne);
        }
        // Two different lines in twelve rounds are enough, since a random choice may repeat.
        QVERIFY(chosen.size() > 1);
    }

    void recognitionRevealsALineOnlyWhereThePlayedLineBelongs()
    {
        start(23);
        TDialogi_Form &f = form();
        QCOMPARE(f.Kolejka.size(), 2);
        QVERIFY(f.btn_odtworz->isVisible());
        // Line numbers from 1, copied now so that the later checks do not depend on what the queue
        // holds by then.
        const int first = f.Kolejka[0], second = f.Kolejka[1];
        QVERIFY(first != 6 && second != 6);
        const QString firstFile = QString("d%1.wav").arg(first);
        // The first line plays without a click; the wait gives it time to begin.
        QTRY_VERIFY(Ekrany().Form5->MediaPlayer1.fileName().endsWith(firstFile));

        // Clicks the place of the second line while the first is asked: one wrong try, and the
        // line stays covered. In this exercise wybrana marks a line still to be uncovered.
        okno::klik(&f, linePoint(second));
        QCOMPARE(f.Zle, 1);
        QVERIFY(f.Linie[second - 1].wybrana);
        okno::klik(&f, linePoint(first));
        QCOMPARE(f.Dobre, 1);
        QVERIFY(!f.Linie[first - 1].wybrana);
        // A right answer uncovers its line and moves on to the next recording by itself.
        QTRY_VERIFY(
            Ekrany().Form5->MediaPlayer1.fileName().endsWith(QString("d%1.wav").arg(second)));
        okno::klik(&f, linePoint(second));
        QCOMPARE(f.Dobre, 2);
        QVERIFY(f.btn_nastepne->isVisible());
        QVERIFY(f.btn_odtworz->isHidden());
    }

    void gapWordsAreDraggedIntoTheirGapsAndScored()
    {
        start(24);
        TDialogi_Form &f = form();
        QCOMPARE(f.LiczbaLuk, 3);
        QStringList captions;
        for (int i = 0; i < 3; ++i)
            captions << f.lbl_[size_t(i)]->text().trimmed();
        // The words stand in the order of their lines, so label i belongs to gap i; the drags
        // below rely on it.
        QCOMPARE(captions, (QStringList{"were", "had", "better"}));
        // The layout is worked out again for each drag, because a filled gap turns into text and
        // can move what follows.
        auto gap = [&](int i) {
            f.PrzeliczUklad();
            return okno::wOknie(f.PaintBox1, f.Luki[i].center());
        };
        const QPoint hadHome = f.lbl_[1]->pos();

        // "had" onto the first gap: back home, one wrong try.
        okno::przeciagnij(&f, centre(f.lbl_[1]), gap(0));
        QCOMPARE(f.lbl_[1]->pos(), hadHome);
        QCOMPARE(f.Zle, 1);
        // Let go away from every gap: home again, and no try counted.
        okno::przeciagnij(&f, centre(f.lbl_[1]), okno::wOknie(f.img_tlo, {400, 560}));
        QCOMPARE(f.lbl_[1]->pos(), hadHome);
        QCOMPARE(f.Zle, 1);

        okno::przeciagnij(&f, centre(f.lbl_[0]), gap(0));
        QVERIFY(f.lbl_[0]->isHidden());
        QCOMPARE(f.Linie[0].tekst, QStringLiteral("Hi Mark! Where were you?"));
        okno::przeciagnij(&f, centre(f.lbl_[1]), gap(1));
        // Must exist before the last word is dropped, since that drop ends the exercise and opens
        // the score window.
        OdpowiedziOkien windows;
        okno::przeciagnij(&f, centre(f.lbl_[2]), gap(2));
        // 3 words placed and 1 wrong try make 3 of 4, which is 75 %. The drop away from the gaps
        // is not among the tries.
        QTRY_COMPARE(windows.widziane,
                     QStringList{"score: 75 % You placed 3 words with 1 wrong tries."});
        // The comma stood outside the brackets, so it stays after the word that fills the gap.
        QCOMPARE(f.Linie[2].tekst, QStringLiteral("Are you better, now?"));
        // The same percentage is kept as the result of exercise 1.
        QCOMPARE(Postepy().Postepy[1].Wynik, 75);
        QVERIFY(kurs->messages->texts().isEmpty());
    }
};

// The class uses Q_OBJECT inside a .cpp, so the moc output has to be included here, after the
// class is complete.
QTEST_MAIN(DialogiFormTest)
#include "dialogiform_test.moc"
