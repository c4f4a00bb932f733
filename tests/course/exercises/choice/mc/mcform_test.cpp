/*
 * Drives the multiple-choice screen of the course from outside: a small course is written to a
 * temporary installation, the real screens are created over it, and clicks and keys are sent to
 * the widgets. The checks then read the screen's fields, the pixels it paints, the scripted
 * message boxes and the stored progress. The run state, the users and the screens are global, so
 * start() sets them up in a fixed order and cleanup() takes them down after each case. Modal
 * windows would block a click for good, so a polling timer answers them from inside their own
 * event loop.
 */
#include "course/app/ekrany.h"
#include "course/app/typy_cwiczen.h"
#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/exercises/choice/mc/mcform.h"
#include "course/exercises/choice/mc/uklad_pytan.h"
#include "course/exercises/frame/uklad_ramki.h"
#include "course/markup/tekstboczny.h"
#include "course/menus/listeningform.h"
#include "course/menus/scoreform.h"
#include "course/menus/testwynikform.h"
#include "course/menus/timerform.h"
#include "course/menus/tlumaczenieform.h"
#include "course/widgets/navipanel.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/users/uzytkownicy.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"
#include "tests/support/scripted_messages.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// Each picture gets one flat colour of its own, so a single pixel tells which picture was drawn at
// a given place.
const QColor defaultBackground(200, 220, 240);
const QColor exercisePicture(40, 140, 40);
const QColor wrongSign(220, 0, 0);
const QColor checkedMark(0, 0, 160);

// One catalogue record: id, Liczby, Teksty, Elementy.
struct Record {
    QString id;
    QString liczby;
    QString teksty;
    QStringList items;
};

// The loop writes twelve questions, Q0001 to Q0012, so that a record can ask for eleven of them or
// for one more. The number is padded to four digits to match what ids() builds. T_ marks the right
// option and is not part of the text shown; here it is the second of three.
QStringList elevenQuestions()
{
    QStringList lines;
    for (int i = 1; i <= 12; ++i)
        lines << QString("Q%1 Question %2 asks a thing?=no=T_yes=maybe=#")
                     .arg(i, 4, 10, QChar('0'))
                     .arg(i);
    return lines;
}

// Gives the ids for a record's item list: ids(1, 11) runs from Q0001 to Q0011. They must stay
// within the twelve questions that elevenQuestions() writes.
QStringList ids(int from, int count)
{
    QStringList list;
    for (int i = from; i < from + count; ++i)
        list << QString("Q%1").arg(i, 4, 10, QChar('0'));
    return list;
}

// Lays out everything the screens read, so it has to run before they are created. The catalogue
// takes five lines for each record (id, numbers, texts, items, an empty line), and the second list
// repeats the ids in the same order.
void writeCourse(TempInstall &install, const QList<Record> &records)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeBytes("Gfx/tla/mc_tlo.bmp", testPicture({800, 600}, defaultBackground));
    install.writeBytes("Gfx/znaczki/zaznaczony.bmp", testPicture({17, 16}, checkedMark));
    install.writeBytes("Gfx/znaczki/pusty.bmp", testPicture({17, 16}, QColor(250, 250, 250)));
    install.writeBytes("Gfx/znaczki/wykrzyknik.bmp", testPicture({15, 15}, wrongSign));
    // The picture's file name is the letters of the exercise id without its number: pict15 finds
    // pict.jpg, while none15 has no picture and falls back to the default background.
    install.writeBytes("on_cd/gfx/cwiczenia/pict.jpg",
                       testPicture({800, 600}, exercisePicture, "JPG"));
    install.writeLines("cw/kurs.pol", {"1=0=Choose the answer.=Wybierz odpowiedź.="});
    install.writeLines("cw/Dane/listen.txt", {"Hello <BR> there"});
    install.writeBytes("gfx/tla/okno_list.bmp", testPicture({400, 510}, QColor(1, 2, 3)));
    QStringList kor, uni{"***", "Reading ORL"};
    for (const Record &r : records) {
        // Items are joined with '=' and closed by one more, so three ids become MC001=MC002=MC003=
        // and an empty list becomes a lone '='.
        kor << r.id << r.liczby << r.teksty << r.items.join('=') + "="
            << "";
        uni << r.id + "=";
    }
    install.writeLines("cw/kurs.kor", kor);
    install.writeLines("cw/kurs.uni", uni);
    install.writeLines("cw/kurs.rmc",
                       QStringList{
                           "MC001 The first stem=wrong=T_right=other=#",
                           // A question that begins in one record and ends in the next.
                           "MC002 Second <b> stem </b>=T_alpha=",
                           "MC002 beta=gamma=#",
                           "MC003 Third [HS_WAV_bell] stem=one=two=T_three=#",
                       } + elevenQuestions());
}

void click(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(widget, button, {}, at);
}

// Answers the next modal window of the given kind with a click on its exit, remembering what it
// showed.
template <typename Window> struct ModalAnswer {
    QStringList shown;
    QTimer timer;
    ModalAnswer(Window *(*window)(), std::function<QString(Window &)> read)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, window, read] {
            Window *w = window();
            // The screens are created up front and stay hidden, so a window that exists is not
            // enough: only a visible one is open and may be read and closed.
            if (w && w->isVisible()) {
                // The text is read before the window is rejected, while it still shows it. One
                // entry is added at each closing, so comparing with a list of one also shows that
                // the window opened just once.
                shown << read(*w);
                w->reject();
            }
        });
        timer.start(10);
    }
};

}  // namespace

// Every case calls start() with its own records, so no case depends on what another one chose,
// scored or stored.
class McFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempInstall> install;
    std::unique_ptr<ScriptedMessages> messages;

    // The screen exists only between UtworzEkranyKursu() in start() and ZwolnijEkranyKursu() in
    // cleanup(), so this may be called only between the two.
    TC_MC_Form &form() { return *EkranSilnika<TC_MC_Form>(); }

    // Writes the course, starts the screens, logs learner 1 in and launches exercise `index`.
    void start(const QList<Record> &records, int index = 1)
    {
        install = std::make_unique<TempInstall>();
        writeCourse(*install, records);
        messages = std::make_unique<ScriptedMessages>();
        UtworzEkranyKursu();
        QVERIFY(UstawKatalogUzytkownika(Ustawienia().KatalogProgramu, 1));
        WczytajPostepy();
        messages->clear();  // the content files this course leaves out
        // The run state is global, so a mock test or a section set by an earlier case would
        // otherwise carry over into this one.
        Uruchamianie() = StanUruchamiania{};
        StanUruchamiania &stan = Uruchamianie();
        for (int i = 1; i <= records.size(); ++i)
            stan.ListaCwiczen.append(i);
        UruchomCwiczenie(index);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        paint();
    }

    // Grabbing the panel runs its paint code at once. Cases call this after a load or a scroll
    // before they read the option boxes, so that the boxes match what is on the screen.
    QImage paint() { return form().pb_tresc->grab().toImage(); }

    // Question and option both count from 0, while exercises and tabs count from 1.
    QPoint optionCentre(int question, int option)
    {
        return form().Pola[size_t(question)][size_t(option)].pole.center();
    }

    // The six empty fields put the title in the seventh field and the transcript's file in the
    // eighth. The right options are the second of MC001, the first of MC002 and the third of
    // MC003.
    static Record threeQuestions(QString liczby = "1=")
    {
        return {"pict15", liczby, "======Three questions=listen.txt=", {"MC001", "MC002", "MC003"}};
    }

private Q_SLOTS:
    void cleanup()
    {
        // The screens go first, while the message script and the installed files they were built
        // on still exist; the folder is removed last.
        ZwolnijEkranyKursu();
        Uzytkownicy() = {};
        messages.reset();
        install.reset();
    }

    void loadsTheExerciseIntoTheFrame()
    {
        // The second record differs in each thing the reload has to change: no picture, no
        // transcript, and a 4 in the sixth number, which hides the play button.
        start({threeQuestions(), {"none15", "1=0=0=0=0=4=", "======No picture=", {"MC001"}}});
        TC_MC_Form &f = form();
        QCOMPARE(f.lbl_polecenie->text(), QStringLiteral("Choose the answer."));
        QCOMPARE(f.TlumaczeniePolecenia, QStringLiteral("Wybierz odpowiedź."));
        QCOMPARE(f.naviPanel1().NazwaCwiczenia(), QStringLiteral("Three questions"));
        QCOMPARE(f.Pytania.size(), size_t(3));
        // MC002 is split over two lines of the question file. All three options arriving here
        // shows that the parts were joined at the id and that T_ was taken off alpha.
        QCOMPARE(f.Pytania[1].Opcje, (QStringList{"alpha", "beta", "gamma"}));
        QVERIFY(!f.btn_listening->isHidden());
        QVERIFY(!f.btn_play->isHidden());      // an absent sample mode is not 4
        QVERIFY(f.lbl_komentarz->isHidden());  // this screen shows no comment
        QCOMPARE(f.pb_tresc->geometry(), QRect(20, 100, 337, 437));
        // JPEG does not keep colours exactly, so a difference under 4 is accepted. The default
        // background has green 220 against 140 here, far outside that margin.
        QVERIFY(qAbs(f.img_tlo->picture().pixelColor(400, 300).green() - exercisePicture.green()) <
                4);

        // The transcript opens in the listening window, printable, on its own background.
        ModalAnswer<TListeningForm> listening(
            [] { return Ekrany().ListeningForm.get(); },
            [](TListeningForm &w) -> QString {
                // The leading 3 expected below is the blue of the window's own background,
                // QColor(1, 2, 3), which tells it from every other picture of the course.
                QString shown = QString::number(w.Image1->picture().pixelColor(200, 200).blue()) +
                                (w.btn_print->isHidden() ? " hidden" : " print");
                for (const QString &word : Teksty().TekstListening)
                    shown += ' ' + word;
                return shown;
            });
        click(f.btn_listening, {5, 5});
        QCOMPARE(listening.shown, QStringList{"3 print Hello <BR> there"});

        // The same screen reloads in place for the next exercise.
        UruchomCwiczenie(2);
        QVERIFY(f.isVisible());
        QVERIFY(f.btn_play->isHidden());
        QVERIFY(f.btn_listening->isHidden());
        QCOMPARE(f.img_tlo->picture().pixelColor(400, 300), defaultBackground);
        QCOMPARE(f.pb_tresc->geometry(), QRect(20, 100, 337, 437));  // zeros take the defaults
        // start() cleared the messages of the first load, so this covers the reload as well as
        // everything done on the first exercise.
        QVERIFY(messages->texts().isEmpty());
    }

    void optionsAreChosenOnePerQuestionAndTheCheckScoresAndRecords()
    {
        start({threeQuestions()});
        TC_MC_Form &f = form();
        // The first option's box starts one line under the stem, at the mark.
        QCOMPARE(f.Pola[0][0].pole.topLeft(), QPoint(15, 48));
        // QRect::bottom() is the last row inside the box, hence the -1: a box 25 high that starts
        // at 48 ends at 72.
        QCOMPARE(f.Pola[0][0].pole.bottom(), 48 + 25 - 1);
        click(f.pb_tresc, optionCentre(0, 0));
        click(f.pb_tresc, optionCentre(0, 1));  // another option of the same question
        click(f.pb_tresc, optionCentre(0, 1));  // and again: it stays chosen
        click(f.pb_tresc, optionCentre(1, 0));
        click(f.pb_tresc, optionCentre(2, 0));  // wrong
        QVERIFY(!f.Pola[0][0].Zaznaczona);
        QVERIFY(f.Pola[0][1].Zaznaczona);
        QImage before = paint();
        // The mark is 17 wide and starts at the box's left edge, 15, so x = 20 falls inside it.
        // The option given up must have lost its mark.
        QCOMPARE(before.pixelColor(20, f.Pola[0][1].pole.top() + 4), checkedMark);
        QVERIFY(before.pixelColor(20, f.Pola[0][0].pole.top() + 4) != checkedMark);

        ModalAnswer<TScoreForm> score([] { return Ekrany().ScoreForm.get(); },
                                      [](TScoreForm &w) -> QString {
                                          return w.lbl_wynik->text() + "|" + w.lbl_score->text();
                                      });
        click(f.btn_ok, {5, 5});
        // Two right out of three is 66.7 %, rounded to 67. The same number must reach the progress
        // record, whose first ten characters are "Result: 67".
        QCOMPARE(score.shown, QStringList{"67 %|You scored 2 out of 3 marks in this exercise."});
        QVERIFY(f.btn_ok->isHidden());
        QVERIFY(f.Pola[2][0].Bledna);
        QVERIFY(CzyWykonane(1));
        QCOMPARE(OpisPostepu(1).left(10), QStringLiteral("Result: 67"));

        // The checked look: the sign left of the wrong choice, the mark on the correct option.
        const QImage after = paint();
        const int y = f.Pola[2][0].pole.top();
        // After the check the marks no longer show what was chosen but what is right: the third
        // option gains one though it was never clicked, and the wrong choice keeps only the sign
        // at its left.
        QCOMPARE(after.pixelColor(5, y + 3), wrongSign);
        QCOMPARE(after.pixelColor(20, f.Pola[2][2].pole.top() + 4), checkedMark);
        QVERIFY(after.pixelColor(20, y + 4) != checkedMark);
        // Answers are frozen.
        click(f.pb_tresc, optionCentre(1, 1));
        QVERIFY(!f.Pola[1][1].Zaznaczona);
        QCOMPARE(f.Poprawne, 2);
    }

    void aLongListScrollsAndReturnsToTheTopAfterTheCheck()
    {
        start({{"pict15", "1=", "======Long=", ids(1, 11)}});
        TC_MC_Form &f = form();
        QVERIFY(!f.btn_dn->isHidden());
        QVERIFY(f.btn_up->isHidden());
        QVERIFY(f.MaxPrzewin > 0);
        const int top = f.Pola[0][0].pole.top();
        f.btn_dnClick();
        paint();
        // One step moves the text by one line, 24 pixels.
        QCOMPARE(f.Pola[0][0].pole.top(), top - 24);
        QVERIFY(!f.btn_up->isHidden());
        // The handler is called directly, so it keeps being called after the button has hidden. A
        // hundred steps would be 2400 pixels, far more than the text has, so the position has to
        // stop at its limit.
        for (int i = 0; i < 100; ++i)
            f.btn_dnClick();
        QCOMPARE(f.Przewin, f.MaxPrzewin);
        QVERIFY(f.btn_dn->isHidden());

        ModalAnswer<TScoreForm> score([] { return Ekrany().ScoreForm.get(); },
                                      [](TScoreForm &w) -> QString { return w.lbl_score->text(); });
        f.btn_okClick();
        paint();
        QCOMPARE(score.shown, QStringList{"You scored 0 out of 11 marks in this exercise."});
        QCOMPARE(f.Przewin, 0);
        QVERIFY(f.btn_up->isHidden());
        QCOMPARE(f.Pola[0][0].pole.top(), top);
    }

    // The panel hides 1320 - 200 = 1120 pixels, which is no whole number of 24-pixel steps: 46
    // steps make 1104 and leave 16. That makes the end position the one where the last option
    // could stay cut off.
    void theLastStepShowsTheWholeLastOption()
    {
        // Eleven questions of five lines in a panel 200 high: the text ends 1320 down.
        start({{"pict15", "1=20=100=337=200=", "======Long=", ids(1, 11)}});
        TC_MC_Form &f = form();
        // Here the button itself is clicked, and only while it is visible, so hiding it too early
        // would leave the last option out of reach and show up below.
        for (int i = 0; i < 100 && f.btn_dn->isVisible(); ++i)
            click(f.btn_dn, {5, 5});
        QVERIFY(f.btn_dn->isHidden());
        const QImage shown = paint();
        const QRect last = f.Pola[10][2].pole;
        QVERIFY2(last.top() + WierszPytanMC <= f.pb_tresc->height(),
                 qPrintable(QString::number(last.top())));
        // Its mark is drawn to its bottom row.
        QCOMPARE(shown.pixelColor(ZnakOpcjiMC + 8, last.top() - 2 + 15), QColor(250, 250, 250));
    }

    // The keys point at options past the panel's bottom and back: the panel scrolls until the
    // pointed option shows whole, and its focus mark is drawn around it.
    void thePointedOptionIsScrolledIntoSight()
    {
        start({{"pict15", "1=20=100=337=200=", "======Long=", ids(1, 11)}});
        TC_MC_Form &f = form();
        // Keyboard focus belongs to the active window only, so without this the search for the
        // panel below would find nothing.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The limit on Tab presses turns a panel that cannot be reached into a failed comparison
        // instead of an endless loop.
        for (int k = 0; k < 20 && QApplication::focusWidget() != f.pb_tresc; ++k)
            okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.pb_tresc);
        int opcje = 0;
        for (const PytanieMC &p : f.Pytania)
            opcje += int(p.Opcje.size());
        // Eleven questions of three options give 33 presses. The box is checked after every one,
        // because scrolling may fall behind in the middle of the list and still come right at its
        // end.
        for (int k = 0; k < opcje; ++k) {
            okno::klawisz(&f, Qt::Key_Down);
            paint();
            const QRect pole = f.Pola[size_t(f.Wskazana.first)][size_t(f.Wskazana.second)].pole;
            QVERIFY2(pole.top() >= 0 && pole.bottom() < f.pb_tresc->height() + WierszPytanMC,
                     qPrintable(QStringLiteral("step %1: %2").arg(k).arg(pole.top())));
        }
        QCOMPARE(f.Wskazana, (std::pair{10, int(f.Pytania[10].Opcje.size()) - 1}));
        QCOMPARE(f.Przewin, f.MaxPrzewin);
        // The mark around the pointed option: the focus changes the pixels along its box's
        // edges, and it goes when the focus leaves the panel.
        const QRect pole = f.Pola[10][size_t(f.Wskazana.second)].pole;
        const QImage zFokusem = paint();
        f.pb_tresc->clearFocus();
        const QImage bezFokusu = paint();
        int rozne = 0;
        for (int x = pole.left(); x <= pole.right(); ++x)
            for (int y : {pole.top() + 1, pole.bottom() - 1})
                rozne += zFokusem.pixel(x, y) != bezFokusu.pixel(x, y);
        // Each of the two rows can add at most one difference per column, so a count above the
        // width needs both the upper and the lower edge to have changed.
        QVERIFY2(rozne > pole.width(), qPrintable(QString::number(rozne)));
        for (int k = 0; k < 20 && QApplication::focusWidget() != f.pb_tresc; ++k)
            okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.pb_tresc);
        // From the last option 32 presses lead to the first one. The 33rd must stay there and not
        // wrap round to the end.
        for (int k = 0; k < opcje; ++k)
            okno::klawisz(&f, Qt::Key_Up);
        QCOMPARE(f.Wskazana, (std::pair{0, 0}));
        QCOMPARE(f.Przewin, 0);
        QVERIFY(f.btn_up->isHidden());
    }

    void moreIdsThanTheScreenHoldsEndTheProgram()
    {
        start({{"pict15", "1=", "======Eleven=", ids(1, 11)},
               {"pict15", "1=", "======Twelve=", ids(1, 12)}});
        // Eleven ids are the most the screen takes, and they load without a request to end. The
        // twelfth raises the message and one request.
        QCOMPARE(form().IdElementow.size(), 11);
        QCOMPARE(messages->terminationRequests(), 0);
        UruchomCwiczenie(2);
        QCOMPARE(messages->texts(), QStringList{"Za duzo przykładów w cwiczeniu!!!"});
        QCOMPARE(messages->terminationRequests(), 1);
        // The refused exercise must leave the ids of the one loaded before it untouched.
        QCOMPARE(form().IdElementow, ids(1, 11));
    }

    void aMockTestStoresTheMarksOfItsScoringTabAndEndsOnExit()
    {
        start({threeQuestions(), threeQuestions()});
        StanUruchamiania &stan = Uruchamianie();
        stan.TrybTestu = true;
        TC_MC_Form &f = form();
        f.naviPanel1().KasujZakladki();
        f.naviPanel1().DodajZakladke(true);
        f.naviPanel1().DodajZakladke(true);
        Ekrany().TimerForm->show();

        // Each row is a section, a tab and the mark expected. Two right answers are stored as 4 in
        // tab 2 of sections 6 and 16, which count double, and as 2 in tab 1 of sections 9 and 19.
        // Tab 1 of sections 6 and 16 stores nothing.
        const struct {
            int section, tab, stored;
        } cases[] = {{6, 2, 4}, {9, 1, 2}, {6, 1, -1}, {16, 2, 4}, {19, 1, 2}, {16, 1, -1}};
        for (const auto &c : cases) {
            stan.AktualnyDzial = c.section;
            // Filling with -1 tells a tab whose mark was never stored from one that stored a mark
            // of 0.
            stan.WynikiTestu.fill(-1);
            // Setting the tab only moves the strip; the handler called next launches the exercise.
            // Answers are frozen after a check, so each row needs this fresh launch before it can
            // choose again.
            f.naviPanel1().UstawAktualna(c.tab);
            f.naviPanel1Wybrano_Zakladke();  // launches the tab's exercise
            paint();
            click(f.pb_tresc, optionCentre(0, 1));
            click(f.pb_tresc, optionCentre(1, 0));
            f.btn_okClick();  // a score window would block here
            QCOMPARE(stan.WynikTestu(c.tab), c.stored);
            QVERIFY(!Ekrany().ScoreForm->isVisible());
        }
        QVERIFY(CzyWykonane(1));

        ModalAnswer<TTestWynikForm> result(
            [] { return Ekrany().TestWynikForm.get(); },
            [](TTestWynikForm &w) -> QString { return QString::number(w.Tag); });
        // The tag starts at 1 so that the 0 read from the open window must have been set on the
        // way out of the test.
        Ekrany().TestWynikForm->Tag = 1;
        f.btn_exitClick();
        QCOMPARE(result.shown, QStringList{"0"});
        QVERIFY(!Ekrany().TimerForm->isVisible());
        QVERIFY(!f.isVisible());
    }

    void aTabWithoutAScreenLeavesTheExerciseItsStripAndItsRecord()
    {
        // Only the middle record has no screen. Both the click on its tab and the arrow to the
        // next exercise lead there from exercise 1.
        start({threeQuestions(), {"none05", "1=", "======No screen=", {}}, threeQuestions()});
        StanUruchamiania &stan = Uruchamianie();
        stan.TrybTestu = true;
        stan.AktualnyDzial = 9;  // tab 1 of the Use of English test keeps its marks
        stan.IleCwiczenWTescie = 3;
        stan.WynikiTestu.fill(0);
        TC_MC_Form &f = form();
        TnaviPanel &strip = f.naviPanel1();
        PokazPasek(strip, 3);

        // The list of tabs counts from 0 and the current tab from 1, so this clicks tab 2, and the
        // strip must be back on tab 1 afterwards.
        click(&strip, strip.Uklad().Zakladki[1].Pole.center());
        QCOMPARE(messages->texts(),
                 QStringList{"Ta część kursu nie jest jeszcze dostępna w tej wersji."});
        QCOMPARE(strip.Aktualna(), 1);
        QCOMPARE(strip.NapisLicznika(), QStringLiteral("exercise 1 / 3"));
        QCOMPARE(f.Cwiczenie(), 1);
        QCOMPARE(stan.AktualnyEkran, &f);

        paint();
        click(f.pb_tresc, optionCentre(0, 1));
        click(f.pb_tresc, optionCentre(1, 0));
        click(f.btn_ok, {5, 5});
        // The marks must go to the tab of the exercise still on the screen. Had the strip stayed
        // on tab 2, they would have landed there.
        QCOMPARE(stan.WynikTestu(1), 2);
        QCOMPARE(stan.WynikTestu(2), 0);
        QVERIFY(CzyWykonane(1));
        QVERIFY(!CzyWykonane(2));

        // The arrow to the next exercise is taken back the same way.
        messages->clear();
        // The arrow's place is taken from the last drawing, and repaint() draws at once, so the
        // click does not use a place from before the check.
        strip.repaint();
        click(&strip, strip.OstatnieRysowanie().NastepneCwiczenie.center());
        QCOMPARE(messages->texts().size(), 1);
        QCOMPARE(strip.Aktualna(), 1);
    }

    void theCountdownIsRaisedAboveAScreenThatComesUp()
    {
        start({threeQuestions()});
        TTimerForm &timer = *Ekrany().TimerForm;
        // The screen is closed and, below, no longer the current one, so the launch has to bring
        // it up anew. The filter goes in after the countdown is shown, which keeps its own showing
        // out of the count.
        form().close();
        timer.show();
        struct Raises : QObject {
            int count = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                count += e->type() == QEvent::ZOrderChange;
                // Returning false passes the event on, so counting does not change how the window
                // behaves.
                return false;
            }
        } raises;
        timer.installEventFilter(&raises);
        Uruchamianie().AktualnyEkran = nullptr;
        UruchomCwiczenie(1);
        QVERIFY(form().isVisible());
        QTRY_COMPARE(raises.count, 1);
        timer.close();
    }

    void aRecordingSpotPlaysAndTheInstructionTranslates()
    {
        start({threeQuestions()});
        TC_MC_Form &f = form();
        // Only MC003 has a recording tag in its stem, and the part after HS_WAV_ becomes the name
        // of the spot.
        QCOMPARE(f.HotSpoty.size(), 1);
        const QRect spot = f.HotSpoty[0].pole;
        // The words after the loudspeaker start past it, from the left edge.
        QCOMPARE(spot.left(),
                 QFontMetrics(platform::fontPt("Verdana", 8)).horizontalAdvance("Third "));
        QCOMPARE(f.HotSpoty[0].nazwa, QStringLiteral("bell"));
        f.pb_trescMouseMove({}, spot.center().x(), spot.center().y());
        QCOMPARE(f.pb_tresc->cursor().shape(), Qt::PointingHandCursor);
        click(f.pb_tresc, spot.center());  // no such recording in this course
        QCOMPARE(messages->texts(), QStringList{"Tutaj będzie nagranie, chyba ze w bazie typ=4!"});
        // From the keyboard: Tab comes to the loudspeaker's button, and Space does what the
        // click did.
        QCOMPARE(f.PolaGlosnikowPytan.Pola().size(), size_t(1));
        TPoleKlawiatury *glosnik = f.PolaGlosnikowPytan.Pola().front();
        QCOMPARE(QAccessible::queryAccessibleInterface(glosnik)->text(QAccessible::Name),
                 QStringLiteral("Głośnik 1"));
        QVERIFY(glosnik->geometry().contains(spot));
        // The key has to bring the same message as the click, so the list is emptied first;
        // otherwise the old entry could not be told from a new one.
        messages->clear();
        for (int k = 0; k < 40 && QApplication::focusWidget() != glosnik; ++k)
            okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), glosnik);
        okno::klawisz(&f, Qt::Key_Space);
        QCOMPARE(messages->texts(), QStringList{"Tutaj będzie nagranie, chyba ze w bazie typ=4!"});

        // The translation opens without blocking, unlike the score and listening windows, so it
        // can be checked right after the click with no timer.
        click(f.lbl_polecenie, {30, 5}, Qt::RightButton);
        QVERIFY(Ekrany().TlumaczenieForm->isVisible());
        QCOMPARE(Ekrany().TlumaczenieForm->Label1->text(), QStringLiteral("Wybierz odpowiedź."));
    }
};

// Supplies main() with the application object that widgets need and runs the private slots as
// cases. The .moc file is included because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(McFormTest)
#include "mcform_test.moc"
