/*
 * Plays through the exercise in which words are heard, typed and uncover a photograph tile by
 * tile. A course with a chosen number of words is generated, the screen is launched over it, and
 * typed answers lead from word to word up to the score. The screen moves on after delays and plays
 * recordings, so the checks wait with a time limit wherever the change is not finished when the
 * key press returns. Recordings and modal windows are collected by helper objects that must exist
 * before the action they watch.
 */
#include "course/core/postepy.h"
#include "course/exercises/choice/odkrywanie/odkrywanieform.h"
#include "course/hub/hub.h"
#include "course/markup/narzedzia.h"

#include "common/platform/controls.h"
#include "common/platform/random.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// The first words have these fixed texts; beyond the third they are made from their number, as in
// word4.
const QStringList kWords{"bread", "cheese", "milk"};

// A course of one discovery exercise over the given number of recorded words.
std::function<void(TempInstall &)> course(int count)
{
    // The count is captured by value, because the function returned here runs later, when the
    // course is launched.
    return [count](TempInstall &install) {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
        writeHubPictures(install);
        writeNaviPictures(install);
        install.writeBytes("Gfx/tla/mc_tlo.bmp", testPicture({800, 600}, QColor(230, 230, 210)));
        install.writeBytes("gfx/odkrywanki/foto1.jpg",
                           testPicture({600, 400}, QColor(40, 160, 60), "JPG"));
        install.writeLines("cw/kurs.pol", {"1=10=Listen and type.=Posłuchaj i wpisz.="});
        QStringList ids, words;
        for (int n = 1; n <= count; ++n) {
            const QString id = QString("SL%1").arg(n, 3, 10, QChar('0'));
            const QString word = n <= kWords.size() ? kWords[n - 1] : QString("word%1").arg(n);
            ids << id;
            // Both texts go in with one arg() call, which fills the two places of %2 with the same
            // word: SL001=bread=pl=n=x=y=bread=.
            words << QString("%1=%2=pl=n=x=y=%2=").arg(id, word);
            // The path helper may give backslashes, and the test writes its files with forward
            // slashes. Each word gets a recording, so no word is silent.
            install.writeBytes("Bsslow/" + SciezkaNagraniaSlowa(word).replace('\\', '/'),
                               testTone(200));
        }
        install.writeLines("slowka.txt", words);
        install.writeLines("cw/kurs.kor",
                           {"odkr10", "1=0=0=0=0=4=", "======Discover=", ids.join('=') + "=", ""});
        install.writeLines("cw/kurs.uni", {"***", "Reading ORL", "odkr10="});
    };
}

}  // namespace

class OdkrywanieFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TOdkrywanieForm &form() { return *EkranSilnika<TOdkrywanieForm>(); }
    // The current word counts from 1 and the list from 0. The result is a reference to a different
    // word once the screen moves on, so keep a copy of whatever is needed later.
    const SlowoOdkrywania &current() { return form().Slowa[form().Biezace - 1]; }

    void start(int count)
    {
        // Seeding comes before the launch so that random draws made while the exercise loads
        // repeat as well. The cases still ask current() for the word and do not rely on a certain
        // order.
        platform::seedRandom(11);
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(course(count));
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void answer(const QString &text)
    {
        okno::pisz(form().Edit1, text);
        okno::klawisz(form().Edit1, Qt::Key_Return);
    }
    // The tiles still covering the photograph.
    int covered()
    {
        int n = 0;
        for (platform::Picture *tile : form().img_)
            n += tile->isVisible() ? 1 : 0;
        return n;
    }

private Q_SLOTS:
    void cleanup()
    {
        // Playback stops first, while the recordings are still in place; resetting the course
        // takes them away.
        ZatrzymajOdtwarzanie();
        kurs.reset();
    }

    void wordsAreHeardTypedAndUncoveredUpToTheScore()
    {
        start(3);
        OdtwarzanePliki played;
        OdpowiedziOkien windows;
        TOdkrywanieForm &f = form();
        QCOMPARE(covered(), 16);
        QVERIFY(!f.Image1->picture().isNull());
        QVERIFY(f.btn_ok == nullptr && f.btn_play->isHidden() && f.lbl_komentarz->isHidden());
        // The first word is said as the screen comes up.
        QVERIFY(Ekrany().Form5->MediaPlayer1.fileName().endsWith(current().odpowiedz + ".wav"));
        QVERIFY(f.Edit1->hasFocus());

        // Two wrong answers (one only in its letter case), then the right one.
        const SlowoOdkrywania first = current();
        answer("nothing");
        QCOMPARE(Postepy().Postepy[1].Wynik, 0);
        QVERIFY(f.Edit1->text().isEmpty());
        answer(first.odpowiedz.toUpper());
        // A word is worth 6 and each wrong answer takes 2, so two of them leave 2. The answer in
        // capitals counts as wrong.
        QCOMPARE(current().punkty, 2);
        QVERIFY(f.img_[size_t(first.kafel - 1)]->isVisible());
        answer(first.odpowiedz);
        QVERIFY(f.img_[size_t(first.kafel - 1)]->isHidden());
        QCOMPARE(covered(), 15);
        QCOMPARE(Postepy().Postepy[1].Wynik, 11);  // 2 of 18
        QTRY_COMPARE_WITH_TIMEOUT(f.Biezace, 2, 3000);

        // Ctrl+W says the word again; three wrong answers show it and take the next word.
        const QString second = current().odpowiedz;
        played.pliki.clear();
        okno::klawisz(f.Edit1, Qt::Key_W, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(played.pliki, QStringList{second + ".wav"}, 3000);
        // The shortcut must not leave a letter in the field, or it would become part of the next
        // answer.
        QVERIFY(f.Edit1->text().isEmpty());
        answer("a");
        answer("b");
        // The third wrong answer shows the word for a while and returns only afterwards, so the
        // look in between can be checked only from a timer set before it. The timer fires inside
        // that call, while the captured variables still exist.
        QTimer::singleShot(400, [&] {
            QCOMPARE(f.lbl_tlumacz->text(), second);
            QVERIFY(f.Edit1->isHidden());
        });
        answer("c");
        QCOMPARE(f.Biezace, 3);
        QVERIFY(f.Edit1->isVisible() && f.lbl_tlumacz->text().isEmpty());
        // A word given away after three mistakes uncovers nothing: only the first word's tile is
        // gone.
        QCOMPARE(covered(), 15);

        // The third word at once; the second comes back, the guessed first one is passed over.
        answer(current().odpowiedz);
        QTRY_COMPARE_WITH_TIMEOUT(f.Biezace, 2, 3000);
        // The word returns with its points used up, so answering it now completes it but adds
        // nothing to the score.
        QCOMPARE(current().punkty, 0);
        answer(second);
        // A second later the photograph shows whole and the score follows: 2 + 0 + 6 of 18.
        QTRY_COMPARE_WITH_TIMEOUT(windows.widziane.size(), 1, 5000);
        QCOMPARE(windows.widziane.first(),
                 QStringLiteral("score: 44 % You scored 3 out of 3 marks in this exercise."));
        // Three words own only three of the sixteen tiles; the rest are cleared at the end as
        // well.
        QCOMPARE(covered(), 0);
        QVERIFY(f.btn_powtorz->isHidden() && f.btn_nastepne->isHidden());
        QCOMPARE(Postepy().Postepy[1].Wynik, 44);
        QVERIFY(kurs->install->readBytes("1/stat.t").contains("odkr10"));
    }

    void nextWordButtonMovesOnAndSaysIt()
    {
        start(3);
        OdtwarzanePliki played;
        TOdkrywanieForm &f = form();
        okno::klikNa(f.btn_nastepne);
        QCOMPARE(f.Biezace, 2);
        okno::klikNa(f.btn_nastepne);
        okno::klikNa(f.btn_nastepne);
        // Three presses over three words go 1, 2, 3 and back to 1. The collector was made after
        // the start, so it holds one recording for each press.
        QCOMPARE(f.Biezace, 1);
        QTRY_COMPARE_WITH_TIMEOUT(played.pliki.size(), 3, 3000);
        QCOMPARE(played.pliki.last(), current().odpowiedz + ".wav");
    }

    void wordsBeyondTheSixteenTilesAreDroppedWithAMessage()
    {
        start(18);
        QCOMPARE(kurs->messages->texts(),
                 QStringList{"Ćwiczenie odkr10 ma więcej wyrazów niż kafelków; pominięto: 2 "
                             "ponad 16."});
        // Two of the eighteen words have no tile and are left out. The exercise goes on with
        // sixteen, and no end of the program is asked for.
        QCOMPARE(form().Slowa.size(), 16);
        QCOMPARE(kurs->messages->terminationRequests(), 0);
    }
};

QTEST_MAIN(OdkrywanieFormTest)
#include "odkrywanieform_test.moc"
