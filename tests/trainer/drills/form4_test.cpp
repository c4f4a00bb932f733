/*
 * Drives the trainer's drill screen and list screen as a learner would, with keys, clicks and
 * pointer moves, and checks what they show, record and play. Before each test a small installation
 * is written and the screens are created from it; openList() then fills the exercise set and
 * startDrill() opens a run on it. The screens, the word base, the current run and the results are
 * reached through global accessors, so tests share them by name and init() and cleanup() must
 * renew them. Tests of sound and recording are skipped when PULSE_SERVER is not set.
 */
#include "common/historia/historia.h"
#include "trainer/app/ekrany.h"
#include "trainer/core/baza_slow.h"
#include "trainer/core/ekrany.h"
#include "trainer/core/form20.h"
#include "trainer/core/form5.h"
#include "trainer/core/mainform.h"
#include "trainer/core/ustawienia.h"
#include "trainer/core/wyniki.h"
#include "trainer/drills/form4.h"
#include "trainer/drills/form50.h"
#include "trainer/drills/malarz_zdan.h"
#include "trainer/drills/przebieg.h"
#include "trainer/drills/uklad_cwiczen.h"

#include "common/platform/codepage.h"
#include "common/platform/controls.h"
#include "common/platform/wave.h"
#include "common/users/uzytkownicy.h"
#include "common/widgets/mlabel.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/held_recording.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"
#include "tests/support/trainer_install.h"
#include "tests/support/window_input.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Group 1: five words (recording 1 has its file); group 60: two sentences.
void writeTrainer(TempInstall &install)
{
    // The common system files come first; the lines after them add what the drills need.
    writeTrainerSystem(install);
    install.writeLines("ini.ini", {"1", "0"});
    install.writeBytes("but_v/k_nagraj.bmp", testPicture({40, 40}, Qt::red));
    install.writeBytes("but_v/k_nagrajb.bmp", testPicture({40, 40}, Qt::darkRed));
    install.writeBytes("but_v/k_odtworz.bmp", testPicture({40, 40}, Qt::green));
    // Groups 61 and 62 hold one sentence each, for the layout test: a long one, and one of type
    // "q" without distractors.
    install.writeLines(
        "gt_s.txt", {"1=0=Dom=x=y=", "60=0=Zdania=x=y=", "61=0=Długie=x=y=", "62=0=Pytania=x=y="});
    install.writeLines("b_sb_orl_umb.txt",
                       {"01 000001 13 go =iść==walk=Let's go.=1===n=1=",
                        "01 000002 11 house =dom====2===n=1=", "01 000003 11 cat =kot=======n=1=",
                        "01 000004 11 dog =pies=======n=1=", "01 000005 11 bird =ptak=======n=1="});
    // The part in angle brackets is what the learner has to supply, and the list with slashes
    // holds the wrong options. In the sentence "She <goes> home." these are go, going and gone.
    install.writeLines("sb_orl_umb.txt",
                       {"60 060001 1  I <have been> here. =Byłem tu.=Byłem tu.=====was/am/is=z=1=",
                        "60 060002 1  She <goes> home. =Idzie do domu.=Idzie do domu.=====go/"
                        "going/gone=z=1=",
                        "61 060003 1  When we finally arrived at the little station in the "
                        "mountains after a long journey through the valley, the last train "
                        "<had already left> and we had to walk all the way to the village in "
                        "the rain. =Pociąg odjechał.=Pociąg odjechał.=====has already left/"
                        "already leaves/was leaving=z=1=",
                        "62 060004 1  I <am> here. =Jestem tu.=Jestem tu.======q=1="});
    // Only entry 1 names a recording, so it is the one that has a file here.
    install.writeBytes("On_Cd_v/bsslow3/D_00/dd_000/00001.wav", testTone(200));
    // Tones for the announcement of a result; a test below recognises them by their Wav/Pl
    // directory.
    for (const char *band : {"Bad_", "Pok_", "Ok_"})
        install.writeBytes(QString("Wav/Pl/") + band + "1m.wav", testTone(100));
}

// Accepts the message box whenever the timer finds it shown, its texts kept in `boxes`.
void acceptBoxes(QTimer &timer, QStringList &boxes)
{
    // The box appears inside the call that causes it, and that call returns only once it is
    // closed, so the answer has to come from a timer. The lambda keeps a reference to `boxes`:
    // declare the list before the timer, so that it is destroyed after it.
    QObject::connect(&timer, &QTimer::timeout, [&boxes] {
        if (TForm20 *box = EkranyTrenera().Form20; box->isVisible()) {
            boxes << box->Label1->text();
            box->accept();
        }
    });
    timer.start(10);
}

}  // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it, so a test
// may change files, results and screens without affecting the next one.
class DrillTest : public QObject {
    Q_OBJECT
private:
    // Held by pointer so that a test can put another installation in its place, as the French one
    // does.
    std::unique_ptr<TempInstall> install;
    // Takes the program's messages; the recording tests require that none came.
    std::unique_ptr<ScriptedMessages> messages;

    // Looked up on each call, because the screens are destroyed and created again between tests
    // and within the French one.
    TForm4 &drill() { return *EkranyTrenera().Form4; }

    // Opens list `numer` of the main screen's numbering into the exercise set.
    void openList(int numer, const QString &code)
    {
        // Needs the list numbers that ZbudujListy() gave the entries in init(). The set follows
        // the order of the base, and a number no entry has leaves it empty.
        BazaTrenera &b = Baza();
        b.ZestawCwiczenia.clear();
        for (const _Haslo &h : b.BazaSlow)
            if (h.NumerListy == numer)
                b.ZestawCwiczenia.append({h.Id, PozycjaWBazie(h.Id)});
        // The key is what a result is filed under: list 101 appears in the history as "101".
        Wybrana().KodDzialu = code;
        Wybrana().KluczListy = QString::number(numer);
    }

    // Starts a drill of the set on the drill screen, shown without waiting for it.
    void startDrill(int typ)
    {
        // The run's type must be set before the screen is shown, since showing it starts the run.
        // The first question may come a little later, hence the wait. A failure here returns only
        // from this helper, and the calling test goes on.
        UstawPrzebieg(typ);
        drill().show();
        QTRY_VERIFY(Przebieg().PozycjaBiezaca > 0);
    }

    // Where row w (1-based) of the options lies on the drill screen.
    QPoint optionRow(int w, int x = 200)
    {
        // The point is converted to the coordinates of the drill's window, where okno::ruch() and
        // okno::klik() send their input. The label has to be found under the pointer, which a
        // click sent straight to it would not test.
        const TMLabel *option = drill().L_Odp[size_t(w - 1)];
        return okno::wOknie(drill().L_Odp[size_t(w - 1)], QPoint(x, option->height() / 2));
    }

    void typeAnswer(const QString &text)
    {
        // The keys go to the window and not to the answer box, so the box must have the focus by
        // itself. toLatin1() gives 0 for a character outside Latin-1, so this serves plain English
        // answers; the French test uses okno::pisz().
        for (const QChar c : text)
            QTest::keyClick(okno::uchwyt(&drill()), c.toLatin1());
        okno::klawisz(&drill(), Qt::Key_Return);
    }

    // On to the next question; a run that has ended starts again.
    void next(int typ)
    {
        // Return moves on only after an answer. Past the last question it closes the screen, which
        // is how the end of the run is recognised.
        okno::klawisz(&drill(), Qt::Key_Return);
        if (!drill().isVisible())
            startDrill(typ);
    }

private Q_SLOTS:
    void init()
    {
        install = std::make_unique<TempInstall>();
        // The files must be in place before the screens are created below, because the word base
        // is loaded from them.
        writeTrainer(*install);
        messages = std::make_unique<ScriptedMessages>();
        QVERIFY(UtworzEkranyTrenera(install->path()));
        QVERIFY(UstawKatalogUzytkownika(Trener().KatalogProgramu, 1));
        WczytajWyniki(install->path() + "1/stat.txt");
        // The lists as the main screen numbers them: 101 the words, 201 the sentences.
        std::array<SekcjaList, 4> sections;
        // The sections themselves are not used; the calls matter because they number the entries.
        // With five words and four sentences they cover positions 1 to 5 and 6 to 9.
        ZbudujListy(1, Baza().LiczbaHaselPierwszegoPliku, 1, 3, sections);
        ZbudujListy(Baza().LiczbaHaselPierwszegoPliku + 1, Baza().LiczbaHasel(), 2, 4, sections);
    }
    void cleanup()
    {
        // The screens go first, while the message handler and the installation they use still
        // exist.
        ZwolnijEkranyTrenera();
        Uzytkownicy() = {};
        messages.reset();
        install.reset();
    }

    void theListScreenOffersTheDrillsOfItsFirstEntry()
    {
        TForm50 &list = *EkranyTrenera().Form50;
        const struct {
            int numer;
            bool words;
        } cases[] = {{101, true}, {201, false}};
        // The drills on offer depend on the kind of the first entry: list 101 begins with a word,
        // list 201 with a sentence.
        for (const auto &c : cases) {
            openList(c.numer, "orl_v");
            list.show();
            QCOMPARE(!list.L_slowka->isHidden(), c.words);
            QCOMPARE(!list.L_slowka2->isHidden(), c.words);
            QCOMPARE(!list.L_zdania->isHidden(), !c.words);
            QVERIFY(list.dxramka->isHidden());
            QTest::mouseClick(list.L_pokaz, Qt::LeftButton);
            QVERIFY(!list.dxramka->isHidden());
            // The rectangles in Pola are set while the list is painted, and grab() forces a
            // painting without waiting for the window system.
            list.dxramka->grab();
            QVERIFY(!list.Pola.isEmpty());
            // Hovering: a word shows its translation, a sentence none.
            const QPoint first = list.Pola[0].center();
            list.dxramkaMouseMove(first.x(), first.y());
            QCOMPARE(list.lbl_tlumaczenie->text(), c.words ? QString("iść") : QString());
            list.reject();
        }
        // A first id the base lacks offers the word drills.
        openList(201, "orl_s");
        // The set is indexed from 1, and position 0 means that the base has no such entry.
        Baza().ZestawCwiczenia[1].Pozycja = 0;
        list.show();
        QVERIFY(!list.L_slowka->isHidden());
        QVERIFY(list.L_zdania->isHidden());
        list.reject();
    }

    void everyOptionAnswersByMouseAndByKeyAlsoAfterATypingDrill()
    {
        openList(101, "orl_v");
        // A typing drill first: its box had the keys.
        startDrill(WpisywanieTlumaczenia);
        // The typing drill takes the keyboard focus into its box. If the focus stayed there, the
        // number keys further down would not reach the options.
        typeAnswer(Przebieg().PoprawnaOdpowiedz);
        QCOMPARE(drill().L_Polecenie->text(), QStringLiteral("Very good!"));
        okno::klawisz(&drill(), Qt::Key_Escape);
        QVERIFY(!drill().isVisible());

        startDrill(RozumienieTekstu);
        const PrzebiegCwiczenia &p = Przebieg();
        // What the learner answered with row w: nothing is kept of a right answer.
        const auto answered = [&](int w) {
            // Rows and option numbers differ in this drill: OpcjaWiersza() tells which option row
            // w shows. Options count from 1 and the array from 0, so option 3 is Opcje[2].
            const int k = drill().OpcjaWiersza(w);
            return k == p.NumerPoprawnej ? QString() : p.Opcje[size_t(k - 1)];
        };
        // Each row is answered three times, by its text, its bullet and its key. That makes twelve
        // answers from a set of five words, so next() has to be able to start the run again.
        for (int w = 1; w <= 4; ++w) {
            QVERIFY(drill().L_Odp[size_t(w - 1)]->isVisible());
            // Rows 3 and 4 as well: the pointer lights the row up and a click answers it.
            okno::ruch(&drill(), optionRow(w));
            // The lit row is recognised by its text colour.
            QVERIFY2(drill().L_Odp[size_t(w - 1)]->palette().color(QPalette::WindowText) ==
                         QColor(192, 192, 192),
                     qPrintable(QString("hover on row %1").arg(w)));
            okno::klik(&drill(), optionRow(w));
            QVERIFY2(p.Odpowiedziano, qPrintable(QString("row %1").arg(w)));
            // Compared before next(), which replaces the options and the answer.
            QCOMPARE(p.OdpowiedzUcznia, answered(w));
            next(RozumienieTekstu);
            QVERIFY(!p.Odpowiedziano);
            // The bullet and the number key choose as well.
            okno::klik(&drill(), okno::wOknie(drill().Wyr[size_t(w - 1)],
                                              drill().Wyr[size_t(w - 1)]->rect().center()));
            QVERIFY(p.Odpowiedziano);
            next(RozumienieTekstu);
            // The key codes of the digits follow each other, so row 3 is Key_1 + 2.
            okno::klawisz(&drill(), Qt::Key(Qt::Key_1 + w - 1));
            QVERIFY2(p.Odpowiedziano, qPrintable(QString("key %1").arg(w)));
            QCOMPARE(p.OdpowiedzUcznia, answered(w));
            next(RozumienieTekstu);
        }
        drill().reject();
    }

    void theAnswerWindowTakesTheKeysAndClosesWithoutEndingTheRun()
    {
        // Any list with wrong options would do; the test is about the windows.
        openList(101, "orl_v");
        // Modal over the program, as the list screen opens it.
        drill().setWindowModality(Qt::ApplicationModal);
        // Modality takes effect when a window is shown, so it is set before the drill opens.
        startDrill(RozumienieTekstu);
        QVERIFY(QTest::qWaitForWindowActive(&drill()));
        const PrzebiegCwiczenia &p = Przebieg();
        // A wrong row: a right answer keeps nothing to show.
        int wrong = 1;
        // One row holds the right option, so the loop ends at row 1 or 2.
        while (drill().OpcjaWiersza(wrong) == p.NumerPoprawnej)
            ++wrong;
        okno::klawisz(&drill(), Qt::Key(Qt::Key_1 + wrong - 1));
        QVERIFY(p.Odpowiedziano);
        QVERIFY(!p.OdpowiedzUcznia.isEmpty());
        TForm6 &answer = *EkranyTrenera().Form6;
        // Both keys also mean something to the drill, Escape leaving it and Return going to the
        // next question. Neither may reach it while the answer window is open.
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            // The learner presses F5 once the drill is in front again.
            QVERIFY(QTest::qWaitForWindowActive(&drill()));
            okno::klawisz(&drill(), Qt::Key_F5);
            QVERIFY(answer.isVisible());
            QCOMPARE(answer.L_Odp->text(), p.OdpowiedzUcznia);
            // Activation comes from the window system with a delay; without the wait the key could
            // still go to the drill.
            QVERIFY(QTest::qWaitForWindowActive(&answer));
            // The keyboard's key goes to the window that has the focus.
            QTest::keyClick(QGuiApplication::focusWindow(), key);
            QVERIFY(!answer.isVisible());
            QVERIFY(drill().isVisible());
            QVERIFY(p.Odpowiedziano);  // the question is still the answered one
        }
        // Leaving it closes it too.
        okno::klawisz(&drill(), Qt::Key_F5);
        // The answer window must have been active first, or it would have no activation to lose in
        // the next line. The closing then arrives through events, hence QTRY_VERIFY.
        QVERIFY(QTest::qWaitForWindowActive(&answer));
        drill().activateWindow();
        QTRY_VERIFY(!answer.isVisible());
        QVERIFY(drill().isVisible());
        drill().reject();
        drill().setWindowModality(Qt::NonModal);
    }

    void showingTheScreenAgainKeepsTheRun()
    {
        openList(101, "orl_v");
        startDrill(WpisywanieTlumaczenia);
        typeAnswer(Przebieg().PoprawnaOdpowiedz);
        // Going on to the second question makes a restart visible: it would put the position back
        // to the first and the count of right answers to 0.
        okno::klawisz(&drill(), Qt::Key_Return);
        const PrzebiegCwiczenia &p = Przebieg();
        const int position = p.PozycjaBiezaca;
        // Minimised and restored: the window system shows the screen once more.
        drill().hide();
        drill().show();
        // Gives a delayed start, like the one startDrill() waits for, the time to happen before
        // the run is checked.
        QTest::qWait(20);
        QCOMPARE(p.LiczbaDobrych, 1);
        QCOMPARE(p.PozycjaBiezaca, position);
        QCOMPARE(drill().L_Stat1->text(), LiniaWyniku());
        drill().reject();
        // A new opening is a new run.
        startDrill(WpisywanieTlumaczenia);
        // The count is 0 again because startDrill() sets the run up anew, which hide() and show()
        // alone do not.
        QCOMPARE(p.LiczbaDobrych, 0);
        drill().reject();
    }

    void inputWhileTheWrongAnswerSoundPlaysIsDropped()
    {
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            QSKIP("no sound server: run the tests through ./run test");
        install->writeBytes("zla.wav", testTone(600));
        openList(101, "orl_v");
        startDrill(RozumienieTekstu);
        const PrzebiegCwiczenia &p = Przebieg();
        const int position = p.PozycjaBiezaca;
        // The remainder keeps the number within 1 to 4 and never equal to the right one: 2 gives
        // 3, and 4 gives 1.
        const int wrong = p.NumerPoprawnej % 4 + 1;
        int row = 1;
        // Finds the row in which that option is shown.
        while (drill().OpcjaWiersza(row) != wrong)
            ++row;
        bool waited = false;
        // Set before the click, because the click returns only when the sound is over. The timer
        // fires during the sound and sends input that would otherwise go on, leave the run or
        // close the screen.
        QTimer::singleShot(150, [&] {
            waited = true;
            okno::klawisz(&drill(), Qt::Key_Return);
            okno::klawisz(&drill(), Qt::Key_Escape);
            okno::klik(&drill(), okno::wOknie(drill().B_Zamknij, {5, 5}));
        });
        okno::klik(&drill(), optionRow(row));
        QVERIFY(waited);  // the click returned only after the sound
        // The three inputs left no trace: the screen is open, the question is the same and the
        // correct answer is still on display.
        QVERIFY(drill().isVisible());
        QVERIFY(p.Odpowiedziano);
        QCOMPARE(p.PozycjaBiezaca, position);
        QCOMPARE(drill().L_Polecenie->text(), QStringLiteral("Correct:"));
        drill().reject();
    }

    void aLongSentenceHasRoomAndAQuestionSentenceOffersOnlyItsOption()
    {
        using namespace uklad_cwiczen;
        openList(202, "orl_s");
        startDrill(ZdaniaWybor);
        TForm4 &d = drill();
        // Guards the test itself: a short sentence would pass the checks below without proving
        // anything.
        QVERIFY(d.TokenyZdania.size() > 30);
        // The layout is computed again with the screen's own font and box width, so its height can
        // be compared with the box.
        const UkladZdania layout =
            UlozZdanie(d.TokenyZdania, TForm4::CzcionkaZdania(), d.dxramka->width(), false);
        QVERIFY(layout.wysokosc >
                2 * QFontMetrics(TForm4::CzcionkaZdania()).height());  // three lines
        // Every line inside the box, and the instruction and the options below it.
        QVERIFY(d.dxramka->height() >= layout.wysokosc);
        QVERIFY(d.L_Polecenie->y() >= d.dxramka->geometry().bottom());
        for (int w = 1; w <= 4; ++w)
            QVERIFY(d.L_Odp[size_t(w - 1)]->geometry().bottom() < dalej.y());
        // The sentence is set no smaller than the instruction.
        QVERIFY(TForm4::CzcionkaZdania().pointSize() >= d.L_Polecenie->font().pointSize());
        // Row 1 may be right or wrong; either way the screen changes to its answered state, whose
        // labels must not overlap the sentence or each other.
        okno::klik(&d, optionRow(1));
        QVERIFY(Przebieg().Odpowiedziano);
        QVERIFY(d.L_Polecenie->y() >= d.dxramka->geometry().bottom());
        QVERIFY(d.L_Kom->y() >= d.L_Poprawna->geometry().bottom());
        d.reject();

        // "q": no distractors, one option and no empty bullets.
        openList(203, "orl_s");
        startDrill(ZdaniaWybor);
        QVERIFY(!d.L_Odp[0]->isHidden());
        QCOMPARE(d.L_Odp[0]->text(), QStringLiteral("am"));
        for (int w = 2; w <= 4; ++w) {
            QVERIFY(d.L_Odp[size_t(w - 1)]->isHidden());
            QVERIFY(d.Wyr[size_t(w - 1)]->isHidden());
        }
        // A key for a row that is not offered must not count as an answer. The right key
        // afterwards shows that the question was still open.
        okno::klawisz(&d, Qt::Key_2);  // no second option
        QVERIFY(!Przebieg().Odpowiedziano);
        okno::klawisz(&d, Qt::Key_1);
        QCOMPARE(d.L_Polecenie->text(), QStringLiteral("Very good!"));
        d.reject();
    }

    void theListScreenStartsEachShowingAfresh()
    {
        TForm50 &list = *EkranyTrenera().Form50;
        openList(101, "orl_v");
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.lbl_wskazowka->text(),
                 QStringLiteral("Wskaż słowo, by zobaczyć tłumaczenie; kliknij, by je usłyszeć."));
        okno::klikNa(list.L_pokaz);
        // Paints at once, so that Pola holds the five rows before the next line reads the fifth.
        list.dxramka->repaint();
        // Kept for the shorter list below, where no entry lies at this point.
        const QPoint fifth = list.Pola[4].center();
        okno::ruch(&list, okno::wOknie(list.dxramka, list.Pola[0].center()));
        QCOMPARE(list.lbl_tlumaczenie->text(), QStringLiteral("iść"));
        // Back from a drill the translation of the word hovered before is gone.
        QTimer::singleShot(50, [&] { drill().reject(); });
        list.CwiczenieClick(RozumienieTekstu);
        QCOMPARE(list.lbl_tlumaczenie->text(), QString());
        list.reject();

        // A shorter list: before its first paint the pointer over the old fifth row finds none.
        openList(201, "orl_s");
        list.show();
        QCOMPARE(list.lbl_wskazowka->text(), QStringLiteral("Kliknij zdanie, by je usłyszeć."));
        list.L_pokazClick();
        // Nothing has been painted since the list was shown. Rectangles left from the five words
        // would find a fifth row here, though list 201 has two sentences.
        list.dxramkaMouseMove(fifth.x(), fifth.y());
        QCOMPARE(list.lbl_tlumaczenie->text(), QString());
        list.reject();
    }

    void typingCheckedAndTheResultRecordedAfterTwoAnswersAnnouncedAfterThree()
    {
        openList(101, "orl_v");
        // Two answers lie just below the limit for announcing a result and three reach it; a
        // result is recorded in both cases.
        for (int answers : {2, 3}) {
            // Results and player are cleared for each pass, so that what is found afterwards comes
            // from this run.
            Wyniki().Wyniki.clear();
            EkranyTrenera().Form5->MediaPlayer1.close();
            startDrill(WpisywanieTlumaczenia);
            for (int i = 0; i < answers; ++i) {
                const PrzebiegCwiczenia &p = Przebieg();
                // The hint gives the length of the answer with the Polish plural that fits it:
                // "cat" shows " (3 litery)" and "house" " (5 liter)".
                QCOMPARE(drill().L_Polecenie->text(),
                         QString(" (%1 %2)")
                             .arg(p.PoprawnaOdpowiedz.size())
                             .arg(p.PoprawnaOdpowiedz.size() >= 5 ? "liter" : "litery"));
                QTest::keyClicks(drill().E_Wpisana, p.PoprawnaOdpowiedz);
                QTest::keyClick(drill().E_Wpisana, Qt::Key_Return);
                QCOMPARE(drill().L_Polecenie->text(), QStringLiteral("Very good!"));
                QTest::keyClick(&drill(), Qt::Key_Return);  // next question
            }
            // The run is left with questions still open, and the result must be recorded all the
            // same.
            QTest::keyClick(&drill(), Qt::Key_Escape);
            QVERIFY(!drill().isVisible());
            QCOMPARE(Wyniki().LiczbaWynikow(), 1);
            // answers of 5 positions: 40 % or 60 %.
            QCOMPARE(Wyniki().Wyniki[1].Wynik, 100 * answers / 5);
            const QString played = EkranyTrenera().Form5->MediaPlayer1.fileName();
            // The player's last file tells whether the announcement was played.
            QCOMPARE(played.contains("/Wav/Pl/"), answers == 3);
        }
        // Both runs are in the learner's history at once, with the typing drill's type, though
        // stat.txt is written only when he leaves.
        const historia::Historia history = historia::CzytajHistorie(install->path() + "1/historia.txt");
        QCOMPARE(history.UszkodzoneWiersze, QList<int>());
        QCOMPARE(history.Wpisy.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(history.Wpisy[i].Co, QStringLiteral("101"));
            // The entries stand in the order of the runs: i = 0 is the run with two answers and 40
            // %, i = 1 the one with three and 60 %.
            QCOMPARE(history.Wpisy[i].Procent, 100 * (i + 2) / 5);
            QCOMPARE(history.Wpisy[i].Rodzaj, WpisywanieTlumaczenia);
        }
        QVERIFY(!QFile::exists(install->path() + "1/stat.txt"));
    }

    // The French profile: Ctrl (and Shift) with a letter key types the language's accented
    // letters into the answer box, and a pair of ss.t, read in the profile's code page
    // (Windows-1252), lets "oe" stand for "œ".
    void aFrenchLearnerTypesAccentedLettersByCtrlAndJoinedOnesApart()
    {
        using platform::CodePage;
        // The English screens from init() are freed before their installation is replaced, and the
        // French ones are created once the new files are written.
        ZwolnijEkranyTrenera();
        install = std::make_unique<TempInstall>();
        writeTrainerSystem(*install);
        // The second line is the language number; 3 is French, as the check of Jezyk below
        // confirms.
        install->writeLines("prof_vc.txt", {"p", "3", "0", "x", "", "0"});
        install->writeLines("ini.ini", {"1", "0"});
        install->writeLines("gt_s.txt", {"1=0=Słowa=x=y="});
        // The code page matters: the byte 0x9C is "œ" in Windows-1252 but "ś" in Windows-1250.
        install->writeLines("ss.t", {"œ=oe"}, CodePage::Windows1252);
        const std::pair<QString, QString> words[] = {{"le café", "kawa"},
                                                     {"la fenêtre", "okno"},
                                                     {"Ça va", "w porządku"},
                                                     {"la sœur", "siostra"}};
        QByteArray base;
        int id = 0;
        for (const auto &[french, polish] : words)
            base += QString("01 0%1 11 ").arg(++id, 5, 10, QChar(u'0')).toLatin1() +
                    platform::encode(QString(french + " ="), CodePage::Windows1252) +
                    platform::encode(QString(polish + "=======n=1="), CodePage::Windows1250) +
                    "\r\n";
        install->writeBytes("zdf_bru30.txt", base);
        QVERIFY(UtworzEkranyTrenera(install->path()));
        QCOMPARE(Trener().Jezyk, 3);
        QVERIFY(UstawKatalogUzytkownika(Trener().KatalogProgramu, 1));
        std::array<SekcjaList, 4> sections;
        ZbudujListy(1, Baza().LiczbaHasel(), 1, 3, sections);
        openList(101, "orl_v");
        startDrill(WpisywanieTlumaczenia);

        // Typed text, or a key with its modifiers.
        struct Key {
            QString text;
            Qt::Key key = Qt::Key_unknown;
            Qt::KeyboardModifiers modifiers = {};
        };
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        // Looked up by the expected answer, so the test does not depend on the order of the
        // questions. Ctrl+R types "é", Ctrl+Y "ê" and Ctrl+Shift+E "Ç".
        const QHash<QString, QList<Key>> typing{
            {"le café", {{"le caf"}, {{}, Qt::Key_R, ctrl}}},
            {"la fenêtre", {{"la fen"}, {{}, Qt::Key_Y, ctrl}, {"tre"}}},
            {"Ça va", {{{}, Qt::Key_E, ctrl | Qt::ShiftModifier}, {"a va"}}},
            {"la sœur", {{"la soeur"}}},
        };
        for (int question = 1; question <= 4; ++question) {
            const QString answer = Przebieg().PoprawnaOdpowiedz;
            QVERIFY2(typing.contains(answer), qPrintable(answer));
            for (const Key &k : typing[answer]) {
                if (k.text.isEmpty())
                    okno::klawisz(&drill(), k.key, k.modifiers);
                else
                    okno::pisz(&drill(), k.text);
            }
            // The box keeps "la soeur" as typed; the two spellings are treated as equal only when
            // the answer is checked.
            QCOMPARE(drill().E_Wpisana->text(), answer == "la sœur" ? QString("la soeur") : answer);
            okno::klawisz(&drill(), Qt::Key_Return);
            QCOMPARE(drill().L_Polecenie->text(), QStringLiteral("Very good!"));
            okno::klawisz(&drill(), Qt::Key_Return);
        }
        // The Return after the fourth answer ended the run and closed the screen. No entry had to
        // be repeated, as the counts below show.
        QVERIFY(!drill().isVisible());
        QCOMPARE(Przebieg().LiczbaDobrych, 4);
        QCOMPARE(Przebieg().LiczbaBlednych, 0);
    }

    void aWrongChoiceShowsTheCorrectAnswerAndTheEntryComesBack()
    {
        openList(201, "orl_s");
        startDrill(ZdaniaWybor);
        PrzebiegCwiczenia &p = Przebieg();
        const int first = p.Haslo;
        // Never the right number: 1 gives 2, 2 gives 3 and 3 gives 1. In this drill the number of
        // an option is also its row, so the click needs no OpcjaWiersza().
        const int wrong = p.NumerPoprawnej % 3 + 1;  // one of the three shown options
        QTest::mouseClick(drill().L_Odp[size_t(wrong - 1)], Qt::LeftButton);
        QCOMPARE(drill().L_Polecenie->text(), QStringLiteral("Your answer:"));
        // After a wrong choice this label shows the option the learner picked, under "Your
        // answer:".
        QCOMPARE(drill().L_Poprawna->text(), p.Opcje[size_t(wrong - 1)]);
        QVERIFY(drill().L_Kom->text().startsWith(Baza().BazaSlow[first].TlumaczenieZdania));
        QTest::keyClick(&drill(), Qt::Key_Return);
        // The other sentence, then the first one again.
        QVERIFY(p.Haslo != first);
        QTest::keyClick(&drill(), Qt::Key(Qt::Key_1 + p.NumerPoprawnej - 1));
        QCOMPARE(drill().L_Polecenie->text(), QStringLiteral("Very good!"));
        QTest::keyClick(&drill(), Qt::Key_Return);
        // A wrongly answered entry is put back into the run and asked again after the other one.
        QCOMPARE(p.Haslo, first);
        drill().reject();
    }

    void recordingIsKeptFromASecondAndRefusedBelow200Milliseconds()
    {
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            QSKIP("no sound server: run the tests through ./run test");
        openList(101, "orl_v");
        startDrill(RozumienieTekstu);
        TForm4 &d = drill();
        // Opens the recording controls. The playback image stays hidden until there is something
        // to play.
        QTest::mouseClick(d.TransparentButton2, Qt::LeftButton);
        QVERIFY(!d.K_Nagraj->isHidden());
        QVERIFY(d.K_Play_Nagrane->isHidden());

        const QPoint centre = d.K_Nagraj->rect().center();
        QTest::mousePress(d.K_Nagraj, Qt::LeftButton, {}, centre);
        // The timer is the upper limit of a recording, 15 seconds, and runs while the image is
        // held.
        QCOMPARE(d.Timer1->interval(), 15000);
        QVERIFY(d.Timer1->isActive());
        QTest::qWait(1000);
        QTest::mouseRelease(d.K_Nagraj, Qt::LeftButton, {}, centre);
        QVERIFY(!d.Rejestrator.Nagrywa());
        QVERIFY(!d.K_Play_Nagrane->isHidden());
        platform::MediaPlayer player;
        QVERIFY(player.open(install->path() + "tmp1.Wav"));
        // The bound is well below the second that was held, as starting and stopping the recorder
        // takes some of it.
        QVERIFY2(player.length() >= 700, qPrintable(QString::number(player.length())));
        player.close();

        // Held too briefly: the message box tells how to record.
        QStringList boxes;
        QTimer answer;
        // Must be running before the short press, since the release brings up a message box that
        // waits for an answer.
        acceptBoxes(answer, boxes);
        QTest::mousePress(d.K_Nagraj, Qt::LeftButton, {}, centre);
        // 60 ms is clearly under the 200 ms a recording needs to be kept.
        QTest::qWait(60);
        QTest::mouseRelease(d.K_Nagraj, Qt::LeftButton, {}, centre);
        QCOMPARE(
            boxes,
            QStringList{"W trakcie nagrywania trzymaj cały czas wciśnięty lewy przycisk myszki!"});

        // Held past the limit: the timer ends the recording, the release does nothing more.
        QTest::mousePress(d.K_Nagraj, Qt::LeftButton, {}, centre);
        QTest::qWait(600);  // well over the 200 ms kept, even on a busy machine
        // Calling the timer's handler directly saves waiting for the 15 seconds.
        d.Timer1Timer();    // the 15 seconds are over
        QVERIFY(!d.Rejestrator.Nagrywa());
        QVERIFY(!d.Timer1->isActive());
        QTest::mouseRelease(d.K_Nagraj, Qt::LeftButton, {}, centre);
        // Still the one box from the short press: the late release is not taken for a recording
        // that was too brief.
        QCOMPARE(boxes.size(), 1);  // what was recorded is kept and played back
        d.reject();
        QVERIFY(messages->texts().isEmpty());
    }

    // The file holds the time the record image was held, and plays back at once; a tap gets the
    // message instead.
    void theRecordingLastsAsLongAsTheImageIsHeld_data()
    {
        QTest::addColumn<int>("ms");
        // One row lies below the limit of 200 ms and three above it, far enough away that a small
        // delay does not change the outcome.
        QTest::newRow("a tap") << 100;
        QTest::newRow("0.3 s") << 300;
        QTest::newRow("1 s") << 1000;
        QTest::newRow("2.5 s") << 2500;
    }
    void theRecordingLastsAsLongAsTheImageIsHeld()
    {
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            QSKIP("no sound server: run the tests through ./run test");
        QFETCH(int, ms);
        openList(101, "orl_v");
        startDrill(WpisywanieTlumaczenia);
        TForm4 &d = drill();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        okno::klikNa(d.TransparentButton2);
        QVERIFY(d.K_Nagraj->isVisible());
        QStringList boxes;
        QTimer answer;
        acceptBoxes(answer, boxes);
        QStringList played;
        // The timer `answer` is the context object, so the connection ends with this test and a
        // later playback cannot write to the local list. Only the file name is kept from the path.
        connect(&EkranyTrenera().Form5->MediaPlayer1, &platform::MediaPlayer::playbackStarted,
                &answer, [&](const QString &path) { played << path.section('/', -1); });

        // The hold may last longer than asked on a busy machine, so the returned measurement, and
        // not ms, is compared with the length of the file.
        const Przytrzymanie held = przytrzymaj(d.K_Nagraj, ms);
        const QString saved = install->path() + "tmp1.Wav";
        if (ms < 200) {
            QCOMPARE(boxes, QStringList{"W trakcie nagrywania trzymaj cały czas wciśnięty lewy "
                                        "przycisk myszki!"});
            QVERIFY(d.K_Play_Nagrane->isHidden());
            QVERIFY(played.isEmpty());
        } else {
            QString measured;
            QVERIFY2(trwaJakPrzytrzymanie(dlugoscNagraniaMs(saved), held, 0, &measured),
                     qPrintable(measured));
            QVERIFY(boxes.isEmpty());
            QVERIFY(d.K_Play_Nagrane->isVisible());
            // value(0) gives an empty string when nothing was played, so the comparison fails
            // instead of reading past the list.
            QCOMPARE(played.value(0), QStringLiteral("tmp1.Wav"));
        }
        d.reject();
        QVERIFY(messages->texts().isEmpty());
    }
};

// Supplies main() with a GUI application. The class is declared in a source file, so its generated
// meta-object code has to be included after it.
QTEST_MAIN(DrillTest)
#include "form4_test.moc"
