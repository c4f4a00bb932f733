/*
 * Plays a word guessing game by mouse and by keyboard in a temporary course. start() builds the
 * course with the given words and waits for the window; press() clicks a letter's button, and
 * slots() reads back the row of letters as the learner sees it. The tests follow a word from
 * blanks to solved, then on to the next word or to the closing message. Messages pile up in one
 * list over a test, so later comparisons include the earlier texts unless the list was cleared.
 */
#include "course/exercises/vocabulary/wisielec/wisielecform.h"

#include "common/platform/controls.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include <memory>

namespace {

std::function<void(TempInstall &)> course(const QString &ids)
{
    return [=](TempInstall &install) {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
        // Has to come before the loop: the hub's icons include wis_a to wis_z, and the loop
        // replaces those with pictures of 33 by 33.
        writeHubPictures(install);
        // Letter buttons as large as the keyboard's places.
        for (char letter = 'a'; letter <= 'z'; ++letter)
            install.writeBytes(QStringLiteral("Gfx/ikonki/wis_%1.bmp").arg(QChar(letter)),
                               testStrip(Qt::darkGray, Qt::gray, 33, 33));
        writeNaviPictures(install);
        install.writeBytes("Gfx/tla/wisielec_tlo.bmp", testPicture({800, 600}, QColor(40, 60, 90)));
        install.writeLines("cw/kurs.pol", {"1=31=Guess the word.=Odgadnij wyraz.="});
        install.writeLines("cw/kurs.kor", {"wisi31", "1=", "=====Food words.=Hangman=", ids, ""});
        install.writeLines("cw/kurs.uni", {"***", "Writing ORL", "wisi31="});
        // The second field is the word to guess. SL003 has the Polish word there, so that letters
        // outside A to Z are needed.
        install.writeLines("slowka.txt", {"SL001=banana=banan=n=x=y==",
                                          "SL002=tea=herbata=n=x=y==",
                                          "SL003=żółw=turtle=n=x=y=="});
    };
}

}  // namespace

class WisielecFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TWisielecForm &form() { return *EkranSilnika<TWisielecForm>(); }
    void start(const QString &ids)
    {
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(course(ids));
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    // Presses the letter's button where the keyboard puts it.
    void press(QChar letter)
    {
        // Letters found in LiteryPolskie have places of their own; others are counted from A, so C
        // is place 2. Capitals are expected: a small letter of the Latin alphabet would give a
        // place 32 too far.
        const qsizetype polish = LiteryPolskie.indexOf(letter);
        const QPoint place = polish >= 0 ? LiteraPolska(int(polish))
                                         : uklad_wisielca::Litera(letter.unicode() - u'A');
        // Place is the button's top left corner, and 16 more each way is the middle of a 33 pixel
        // button.
        okno::klik(&form(), place + QPoint(16, 16));
    }
    // Hidden labels are skipped, so the length of the result is the length of the word; a visible
    // label without text counts as a blank.
    QStringList slots()
    {
        QStringList shown;
        for (platform::Label *l : form().lbl_)
            if (l->isVisible())
                shown << (l->text().isEmpty() ? QStringLiteral("_") : l->text());
        return shown;
    }

private Q_SLOTS:
    void cleanup() { kurs.reset(); }

    void lettersRevealEveryOccurrenceAndSolvedWordsGiveWayToTheNext()
    {
        start("SL001=SL002=");
        TWisielecForm &f = form();
        QCOMPARE(slots(), QStringList(6, QStringLiteral("_")));
        // The row is centred on x = 399 with 28 pixels for each letter: six letters take 168, so
        // the first stands at 399 - 84 = 315.
        QCOMPARE(f.lbl_[0]->x(), 399 - (28 * 6) / 2);
        QCOMPARE(f.Label1->text(), QStringLiteral("Prób: 0"));
        // Every button shows its letter's picture and stands where the keyboard puts it.
        QCOMPARE(f.lit_.size(), size_t(26 + 9));
        // Buttons 0 to 25 are A to Z, so this one is Z; the nine Polish letters follow from 26.
        QCOMPARE(f.lit_[25]->pos(), QPoint(572, 420));
        QVERIFY(f.lit_[30]->ImageList() && f.lit_[30]->width() == 33);

        press(u'A');
        QCOMPARE(slots(), (QStringList{"_", "A", "_", "A", "_", "A"}));
        // Three slots were filled by one press, and it counts as one try.
        QCOMPARE(f.Label1->text(), QStringLiteral("Prób: 1"));
        press(u'X');
        press(u'N');
        // B is still hidden after a miss and a hit, so the word must not be taken as solved yet.
        QVERIFY(kurs->messages->texts().isEmpty());
        press(u'B');
        QCOMPARE(kurs->messages->texts(), QStringList{"Cool :)"});
        // The next word, with a fresh count.
        QCOMPARE(slots(), QStringList(3, QStringLiteral("_")));
        QCOMPARE(f.Label1->text(), QStringLiteral("Prób: 0"));
        for (const QChar letter : QStringLiteral("TEA"))
            press(letter);
        // The last word brings two messages, one for the word and one for the end of the list, and
        // its letters stay on show.
        QCOMPARE(kurs->messages->texts(), (QStringList{"Cool :)", "Cool :)", "Już wszystkie!"}));
        QCOMPARE(slots(), (QStringList{"T", "E", "A"}));

        // Launched again, the game starts over from the first word.
        UruchomCwiczenie(1);
        // Six blanks mean banana again; tea would show three.
        QCOMPARE(slots(), QStringList(6, QStringLiteral("_")));
    }

    void polishLettersHaveTheirButtonsAndAWordWithoutARowIsLeftOutWithAMessage()
    {
        start("SL404=SL003=");
        QCOMPARE(kurs->messages->texts(),
                 QStringList{"Ćwiczenie wisi31: pominięto słowa bez wpisu w słowniku albo "
                             "dłuższe niż 15 liter (SL404)."});
        // Drops the message about SL404, so the next comparison sees just what the game itself
        // says.
        kurs->messages->clear();
        // Ż, Ó and Ł are pressed at their Polish places, W at its place in A to Z.
        for (const QChar letter : QStringLiteral("ŻÓŁW"))
            press(letter);
        QCOMPARE(kurs->messages->texts(), (QStringList{"Cool :)", "Już wszystkie!"}));
        QCOMPARE(slots(), (QStringList{"Ż", "Ó", "Ł", "W"}));
    }

    // From the keyboard a letter typed (Polish ones too, in either case) presses its button, and
    // Tab with Space presses the button Tab is on; the slots are read with their letters, the
    // buttons by their letters, and Escape is KONIEC.
    void lettersAreTypedOnTheKeyboard()
    {
        start("SL003=SL002=");
        TWisielecForm &f = form();
        // Reads the name a screen reader would be given for the widget.
        const auto nazwa = [](QWidget *w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        // Positions are spoken from 1, so the label with index 1 is letter 2.
        QCOMPARE(nazwa(f.lbl_[1]), QStringLiteral("Litera 2 z 4: pusta"));
        okno::pisz(&f, QStringLiteral("ó"));
        QCOMPARE(slots(), (QStringList{"_", "Ó", "_", "_"}));
        QCOMPARE(nazwa(f.lbl_[1]), QStringLiteral("Litera 2 z 4: Ó"));
        QCOMPARE(f.Label1->text(), QStringLiteral("Prób: 1"));
        okno::pisz(&f, QStringLiteral("ŻłW"));
        // One message and no closing one, because SL002 is still to be guessed.
        QCOMPARE(kurs->messages->texts(), QStringList{"Cool :)"});

        TTransparentButton *t = f.lit_[size_t(u'T' - u'A')];
        QCOMPARE(nazwa(t), QStringLiteral("T"));
        QCOMPARE(nazwa(f.lit_[26]), QString(LiteryPolskie[0]));
        // The limit leaves room to pass the 35 letter buttons and other stops, and ends the search
        // if T never gets the focus.
        for (int k = 0; k < 80 && QApplication::focusWidget() != t; ++k)
            okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t);
        okno::klawisz(&f, Qt::Key_Space);
        QCOMPARE(slots(), (QStringList{"T", "_", "_"}));
        okno::klawisz(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }
};

QTEST_MAIN(WisielecFormTest)
#include "wisielecform_test.moc"
