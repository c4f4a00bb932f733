/*
 * Drives the gap-filling exercise screen with simulated clicks and keys and checks typed gaps,
 * choice lists, printing, scrolling and size limits. A test describes its exercise as an Exercise,
 * start() turns that into course files in a temporary install and runs the course, and form() then
 * finds the live screen. The helpers gap(), token() and pixels() read the form's own layout and
 * painted canvas, so clicks follow the text wherever it is laid out. The running course sits in
 * kurs, which start() fills and cleanup() empties, so start() must come before the other helpers.
 */
#include "course/core/postepy.h"
#include "course/exercises/typing/wpis/wpisform.h"

#include "common/platform/controls.h"
#include "common/platform/random.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/mlabel.h"
#include "common/widgets/transparentbutton.h"

#include "course/hub/hub.h"
#include "course/menus/ekrany.h"

#include "common/platform/printing.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"
#include "tests/support/scripted_messages.h"

#include <QLineEdit>
#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include <memory>

namespace {

// Id, Liczby (9 = 1: full width; 5 = 1: alternatives in alphabetical order) and the block.
struct Exercise {
    // Written to both kurs.kor and kurs.uni, so the two files name the same exercise; the message
    // about skipped content quotes it too.
    QString id;
    // Values separated by =, counted from 1. A short list such as "1=" is enough: with the ninth
    // value left out the canvas is the narrow one beside pb_tekst.
    QString liczby;
    // Source lines of the text: $ opens a gap, a backslash separates its alternatives, + stands
    // for a space inside an answer and @ marks a paragraph break.
    QStringList block;
};

// The returned writer holds its own copy of e, so it stays usable after the temporary Exercise a
// test passes to start() is gone.
std::function<void(TempInstall &)> course(const Exercise &e)
{
    return [e](TempInstall &install) {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
        writeHubPictures(install);
        writeNaviPictures(install);
        install.writeBytes("Gfx/tla/dial_tlo.bmp", testPicture({800, 600}, QColor(230, 230, 210)));
        install.writeBytes("Gfx/znaczki/wykrzyknik.bmp",
                           testPicture({15, 15}, QColor(220, 0, 0)));
        install.writeBytes("Gfx/ikonki/strzalka_gora.bmp", testPicture({20, 20}, Qt::darkGray));
        install.writeBytes("Gfx/ikonki/strzalka_dol.bmp", testPicture({20, 20}, Qt::darkGray));
        install.writeLines("cw/kurs.pol", {"1=6=Fill in the gaps.=Uzupełnij luki.="});
        install.writeLines("cw/kurs.kor", {e.id, e.liczby, "======Holiday=", "1=", ""});
        install.writeLines("cw/kurs.uni", {"***", "Use ORL", e.id + "="});
        // The tested lines go under ***1, and a one-word ***2 block follows so that the text is
        // ended by the next header rather than by the end of the file.
        install.writeLines("cw/kurs.wyb", QStringList{"***1"} + e.block + QStringList{"***2", "x"});
    };
}

// Three gaps: "stayed" or "lived", "near" or "next to", and "had", which has a single accepted
// answer.
const QStringList holiday{"We $stayed\\lived in a hotel $near\\next+to the beach.",
                          "Every day we $had breakfast."};

}  // namespace

class WpisFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TCW_WpisForm &form() { return *EkranSilnika<TCW_WpisForm>(); }

    // Waits until the window is exposed, because focus, clicks and grabs need it on the screen,
    // and then computes the layout, since the tests read geometry and token rectangles straight
    // away.
    void start(const Exercise &e)
    {
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(course(e));
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        form().PrzeliczUklad();
    }
    // Gap n (from 1) as the canvas shows it, in window coordinates.
    QPoint gap(int n)
    {
        TCW_WpisForm &f = form();
        f.PrzeliczUklad();
        return okno::wOknie(f.DXRamka, f.Tokeny[f.IndeksLuki(n)].pole.center());
    }
    // Gives a live reference into Tokeny, so a test sees changes made by typing or checking.
    // Unlike gap() it does not refresh the layout: after a scroll or a check, call PrzeliczUklad()
    // before reading pole.
    TokenLuki &token(int n) { return form().Tokeny[form().IndeksLuki(n)]; }
    // How many pixels of a colour the canvas shows inside a rectangle of it.
    int pixels(QRect where, QColor colour, int tolerance = 40)
    {
        const QImage shot = form().DXRamka->grab().toImage();
        int n = 0;
        // bottom() and right() of a QRect are the last row and column inside it, hence <=. Parts
        // of the rectangle outside the grabbed image are skipped, not counted.
        for (int y = where.top(); y <= where.bottom(); ++y)
            for (int x = where.left(); x <= where.right(); ++x)
                if (shot.rect().contains(x, y)) {
                    const QColor c = shot.pixelColor(x, y);
                    // The three channel differences are added and compared with the tolerance.
                    // Against (220, 0, 0) with the default 40, a pixel of (210, 10, 10) differs by
                    // 30 and counts, while (200, 20, 20) differs by 60 and does not.
                    n += qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                             qAbs(c.blue() - colour.blue()) <
                         tolerance;
                }
        return n;
    }

private Q_SLOTS:
    // QtTest calls this after each test function, failed ones included, so no course or window is
    // carried over into the next test.
    void cleanup() { kurs.reset(); }

    void answersAreTypedGapByGapWithTabAndEnterAndTheCheckMarksTheWrongOnes()
    {
        start({"exer06", "1=0=0=0=0=0=0=0=1=", holiday});
        TCW_WpisForm &f = form();
        QCOMPARE(f.LiczbaLuk, 3);
        QVERIFY(f.Edit1->isHidden());
        // The ninth value is 1, so the canvas takes the full width of 725 and pb_tekst is not
        // shown.
        QCOMPARE(f.DXRamka->geometry(), QRect(20, 100, 725, 437));
        QVERIFY(!f.pb_tekst || f.pb_tekst->isHidden());

        okno::klik(&f, gap(1));
        QVERIFY(f.Edit1->isVisible());
        QVERIFY(f.Edit1->hasFocus());
        QVERIFY(token(1).pole.contains(f.Edit1->geometry().center()));
        okno::pisz(&f, "lived");
        okno::klawisz(&f, Qt::Key_Tab);
        // Tab does two things: it stores the box's text in the gap being left and binds the box to
        // the next one, which Zwiazana holds as an index into Tokeny, not as a gap number.
        QCOMPARE(token(1).tekst, QStringLiteral("lived"));
        QCOMPARE(f.Zwiazana, f.IndeksLuki(2));
        okno::pisz(&f, "next to");
        okno::klawisz(&f, Qt::Key_Return);
        QCOMPARE(f.Zwiazana, f.IndeksLuki(3));
        okno::pisz(&f, "Had");
        // Shift+Tab goes back, with the answer there selected for typing over.
        okno::klawisz(&f, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(f.Zwiazana, f.IndeksLuki(2));
        QCOMPARE(f.Edit1->text(), QStringLiteral("next to"));
        QCOMPARE(f.Edit1->selectedText(), QStringLiteral("next to"));
        QCOMPARE(token(3).tekst, QStringLiteral("Had"));
        // The answers stand in the text in the gaps' colour once the box has left them.
        const QRect first = token(1).pole;
        // The box now stands on gap 2, so gap 1 is no longer covered and its answer has to be
        // painted by the canvas itself.
        QVERIFY(pixels(first, KolorLuki) > 10);

        // "lived" and "next to" are accepted alternatives, but "Had" is not "had": letter case
        // counts in this exercise. Two of three gives 66.7 percent, stored as 67.
        QCOMPARE(SprawdzIOdczytajWynik(f.btn_ok),
                 QStringLiteral("You scored 2 out of 3 marks in this exercise."));
        QCOMPARE(Postepy().Postepy[1].Wynik, 67);
        QVERIFY(f.Edit1->isHidden());
        QVERIFY(token(1).dobrze && token(2).dobrze);
        QVERIFY(!token(3).dobrze);
        // The check puts the correct answer in the place of the wrong one, so what was typed can
        // be seen afterwards in the tooltip alone.
        QCOMPARE(token(3).tekst, QStringLiteral("had"));
        // The wrong answer's sign is drawn, and the pointer over it shows what was typed.
        f.PrzeliczUklad();
        const QRect sign(token(3).pole.topLeft(), QSize(17, 17));
        // The area is widened by 6 pixels to the left because the sign may start before the gap's
        // own edge. The colour is the one course() gave wykrzyknik.bmp.
        QVERIFY(pixels(sign.adjusted(-6, 0, 0, 0), QColor(220, 0, 0)) > 20);
        okno::ruch(&f, okno::wOknie(f.DXRamka, sign.center()));
        // Polled, because the tooltip need not be set at the moment the pointer move returns.
        QTRY_COMPARE(f.DXRamka->toolTip(), QStringLiteral("Had"));
        // A checked text takes no more typing.
        okno::klik(&f, gap(1));
        QVERIFY(f.Edit1->isHidden());
        QVERIFY(kurs->messages->texts().isEmpty());
    }

    void theTypingBoxIsAnOrdinaryEditForPolishLetters()
    {
        start({"exer06", "1=", {"Miasto $Łódź\\Lodz leży w środku Polski."}});
        TCW_WpisForm &f = form();
        QVERIFY(f.pb_tekst && f.pb_tekst->isVisible());
        QCOMPARE(f.DXRamka->geometry(), QRect(20, 100, 341, 437));
        okno::klik(&f, gap(1));
        okno::pisz(&f, "Łodź");
        // The arrows must move the cursor inside the box and not change the gap. After "Łodź" the
        // cursor is at 4; two steps left put it at 2, Backspace removes the "o" and "ó" takes its
        // place, giving "Łódź".
        okno::klawisz(&f, Qt::Key_Left);
        okno::klawisz(&f, Qt::Key_Left);
        okno::klawisz(&f, Qt::Key_Backspace);
        okno::pisz(&f, "ó");
        QCOMPARE(f.Edit1->text(), QStringLiteral("Łódź"));
        QCOMPARE(SprawdzIOdczytajWynik(f.btn_ok),
                 QStringLiteral("You scored 1 out of 1 marks in this exercise."));
    }

    void choiceGapsArePickedFromTheirListInAlphabeticalOrder()
    {
        start({"exch50", "1=0=0=0=1=0=0=0=1=",
               {"It $is\\are\\be\\am here and they $were\\was\\been there."}});
        TCW_WpisForm &f = form();
        QVERIFY(f.Wybor);
        // The block lists is, are, be, am; sorting makes "is" the fourth row, panel_[3]. Rows are
        // counted from 0, so with four alternatives panel_[4] stays hidden.
        QCOMPARE(token(1).odpowiedzi, (QStringList{"am", "are", "be", "is"}));

        okno::klik(&f, gap(1));
        QVERIFY(f.Edit1->isHidden());  // nothing is typed in a choice gap
        QVERIFY(f.Panel1->isVisible());
        QCOMPARE(f.panel_[3]->text(), QStringLiteral("is"));
        QVERIFY(f.panel_[4]->isHidden());
        okno::klikNa(f.panel_[3]);
        QVERIFY(f.Panel1->isHidden());
        QCOMPARE(token(1).tekst, QStringLiteral("is"));

        okno::klik(&f, gap(2));
        QVERIFY(f.Panel1->isVisible());
        // The list stays on the screen and shows the current choice on its top row.
        QVERIFY(f.rect().contains(f.Panel1->geometry()));
        // Gap 2 sorts to been, was, were. Row 0 picks "been" first so that the reopened list has a
        // current choice to show; row 2 then replaces it with "were".
        okno::klikNa(f.panel_[0]);
        okno::klik(&f, gap(2));
        QCOMPARE(f.panel_wybrana->text().trimmed(), token(2).tekst);
        okno::klikNa(f.panel_[2]);
        QCOMPARE(token(2).tekst, QStringLiteral("were"));
        okno::klik(&f, gap(1));
        okno::klikNa(f.panel_[1]);  // "are"
        // Tab and Enter open nothing in choice mode.
        okno::klawisz(&f, Qt::Key_Tab);
        QVERIFY(f.Edit1->isHidden());

        // Here the alternatives are not all accepted: "are" is in the list of gap 1 yet counts as
        // wrong, and "were" is right, so the score is 1 of 2. The check moves the wrong pick to
        // zlaOdpowiedz and puts "is" in the text.
        QCOMPARE(SprawdzIOdczytajWynik(f.btn_ok),
                 QStringLiteral("You scored 1 out of 2 marks in this exercise."));
        QCOMPARE(token(1).tekst, QStringLiteral("is"));
        QCOMPARE(token(1).zlaOdpowiedz, QStringLiteral("are"));
        okno::klik(&f, gap(1));
        QVERIFY(f.Panel1->isHidden());
    }

    // From the keyboard Tab stops on the text; the arrows point at a gap (its mark drawn), Space
    // opens its list, 1-9 pick the alternative of that number, straight from the text too, and
    // Escape closes the list before it leaves the screen.
    void choiceGapsArePickedWithKeys()
    {
        start({"exch50", "1=0=0=0=1=0=0=0=1=",
               {"It $is\\are\\be\\am here and they $were\\was\\been there."}});
        TCW_WpisForm &f = form();
        // The number of Tab stops before the canvas is not fixed here. The limit of 10 ends the
        // loop if focus never gets there, and the comparison after it then fails.
        for (int k = 0; k < 10 && QApplication::focusWidget() != f.DXRamka; ++k)
            okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.DXRamka);
        // Taken before a gap is pointed at; the later grab must differ from it, which shows that
        // the mark is really painted and not just recorded in WskazanaLuka.
        const QImage bezWskazania = f.DXRamka->grab().toImage();
        okno::klawisz(&f, Qt::Key_Right);
        QCOMPARE(f.WskazanaLuka, f.IndeksLuki(1));
        QVERIFY(f.DXRamka->grab().toImage() != bezWskazania);
        okno::klawisz(&f, Qt::Key_Space);
        QVERIFY(f.Panel1->isVisible());
        QCOMPARE(f.LukaListy, f.IndeksLuki(1));
        // Keys count from 1 and rows from 0, so 4 picks panel_[3] of am, are, be, is. Picking also
        // returns the focus to the canvas, which the next arrow key relies on.
        okno::klawisz(&f, Qt::Key_4);  // "is"
        QVERIFY(f.Panel1->isHidden());
        QCOMPARE(token(1).tekst, QStringLiteral("is"));
        QCOMPARE(QApplication::focusWidget(), f.DXRamka);

        okno::klawisz(&f, Qt::Key_Right);
        QCOMPARE(f.WskazanaLuka, f.IndeksLuki(2));
        okno::klawisz(&f, Qt::Key_3);  // "were", without the list
        QCOMPARE(token(2).tekst, QStringLiteral("were"));
        okno::klawisz(&f, Qt::Key_Right);  // round to the first gap
        QCOMPARE(f.WskazanaLuka, f.IndeksLuki(1));
        // The last accessible child is gap 2. Its name is the sentence with the other gap filled
        // in ("is"), its own place as ___ and its current choice, "were", after the dash.
        QVERIFY2(QAccessible::queryAccessibleInterface(f.DXRamka)
                     ->child(QAccessible::queryAccessibleInterface(f.DXRamka)->childCount() - 1)
                     ->text(QAccessible::Name)
                     .startsWith(QStringLiteral("Luka 2: It is here and they ___ there. — were")),
                 "the last gap is read with its sentence");
        // The open list's rows take Tab, and Escape from one of them closes the list.
        okno::klawisz(&f, Qt::Key_Return);
        QVERIFY(f.Panel1->isVisible());
        okno::klawisz(&f, Qt::Key_Tab);
        QVERIFY(f.Panel1->isAncestorOf(QApplication::focusWidget()));
        okno::klawisz(&f, Qt::Key_Escape);
        QVERIFY(f.Panel1->isHidden());
        QVERIFY(f.isVisible());
        QCOMPARE(QApplication::focusWidget(), f.DXRamka);
        // With the list already closed, the same key now leaves the exercise.
        okno::klawisz(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    // Print asks what to print. The first choice is the page the course prints, its answers
    // in brackets; the worksheet is the same page with empty gaps, no answers and its
    // paragraph breaks as new lines; cancelling prints nothing.
    void printingGivesTheExerciseWithItsAnswersOrAWorksheet()
    {
        start({"exer06", "1=0=0=0=0=0=0=0=1=",
               {"We $stayed\\lived in a hotel. @", "Every day we $had breakfast."}});
        TCW_WpisForm &f = form();
        // The key puts every accepted answer of a gap in brackets after its line and keeps the @
        // mark. The worksheet leaves the brackets out and turns @ into <br>.
        QCOMPARE(f.TrescWydruku(false),
                 QStringLiteral("We _______________  <b>[stayed\\lived]</b> in a hotel . @ Every "
                                "day we _______________  <b>[had]</b> breakfast . "));
        QCOMPARE(f.TrescWydruku(true),
                 QStringLiteral("We _______________ in a hotel . <br> Every day we "
                                "_______________ breakfast . "));

        // Printing goes to a file in the temporary install, so the test needs no printer.
        platform::setPrintToPdfFile(kurs->install->path() + "out.pdf");
        const auto print = [&](platform::Answer answer) {
            // Scripts one answer to the print question and collects the windows shown. The page is
            // cleared first, otherwise a cancelled print would still show the previous one. The
            // tuple holds copies, because both helpers are destroyed when the lambda returns.
            ScriptedMessages messages({answer});
            OdpowiedziOkien windows;
            Ekrany().Form5->HTML->clear();
            okno::klikNa(f.btn_print);
            const QString page = Ekrany().Form5->HTML->toPlainText();
            return std::tuple(messages.messages(), page, windows.widziane);
        };
        const auto [key, keyPage, keyInfo] = print(platform::Answer::Yes);
        QCOMPARE(key.size(), 1);
        QCOMPARE(key[0].buttons, platform::Buttons::YesNoCancel);
        QCOMPARE(keyInfo, QStringList{"info: Text has been sent to a printer."});
        QVERIFY2(keyPage.contains("[stayed\\lived]") && keyPage.contains("[had]"),
                 qPrintable(keyPage));
        QVERIFY(keyPage.startsWith("ORL & UMB Course"));

        const auto [sheet, sheetPage, sheetInfo] = print(platform::Answer::No);
        QCOMPARE(sheet.size(), 1);
        QCOMPARE(sheetInfo, QStringList{"info: Text has been sent to a printer."});
        QVERIFY(sheetPage.startsWith("ORL & UMB Course"));
        QVERIFY(sheetPage.contains("Exercise: Holiday"));
        QVERIFY2(sheetPage.contains("We _______________ in a hotel .") &&
                     sheetPage.contains("\nEvery day we _______________ breakfast ."),
                 qPrintable(sheetPage));
        // None of the answers, nor the bracket and paragraph marks, may be left anywhere on the
        // worksheet.
        for (const char *answer : {"stayed", "lived", "had", "[", "@"})
            QVERIFY2(!sheetPage.contains(answer), answer);

        const auto [cancelled, nothing, noInfo] = print(platform::Answer::Cancel);
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(nothing.isEmpty());
        QVERIFY(noInfo.isEmpty());
        // The PDF target is set on the platform and not on this form, so an empty name clears it
        // before other tests run.
        platform::setPrintToPdfFile({});
    }

    void aLongTextScrollsToItsLastLineAndAGapOutOfSightIsBroughtBack()
    {
        QStringList lines{"First $gap of the text."};
        for (int i = 0; i < 40; ++i)
            lines << QString("Line %1 of a long text that runs on. <br>").arg(i);
        lines << "The $end\\last";
        start({"exer06", "1=", lines});
        TCW_WpisForm &f = form();
        QVERIFY(f.btn_dn->isVisible());
        QVERIFY(f.btn_up->isHidden());
        okno::klik(&f, gap(1));
        okno::pisz(&f, "gap");
        // Clicks until the down button hides at the end of the text; the limit of 200 turns a
        // button that never hides into a failed check instead of an endless loop.
        for (int i = 0; i < 200 && f.btn_dn->isVisible(); ++i)
            okno::klikNa(f.btn_dn);
        QVERIFY(f.btn_dn->isHidden());
        QVERIFY(f.btn_up->isVisible());
        QCOMPARE(f.Przewiniecie, f.MaksPrzewiniecie);
        // Scrolling stored the answer and put the box away.
        QVERIFY(f.Edit1->isHidden());
        QCOMPARE(token(1).tekst, QStringLiteral("gap"));
        // The last line is in sight, whole.
        f.PrzeliczUklad();
        QVERIFY(f.DXRamka->rect().contains(token(2).pole));

        // The box still belongs to gap 1: Tab opens gap 2; Enter wraps round to gap 1, off
        // the top, which scrolls back into sight (Tab from the last gap goes on to the buttons).
        okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(f.Zwiazana, f.IndeksLuki(2));
        okno::klawisz(&f, Qt::Key_Return);
        QCOMPARE(f.Zwiazana, f.IndeksLuki(1));
        QVERIFY(f.Edit1->isVisible());
        f.PrzeliczUklad();
        QVERIFY(f.DXRamka->rect().contains(token(1).pole));
        QVERIFY(f.DXRamka->rect().contains(f.Edit1->geometry()));
        // The box is filled again from the stored answer, so scrolling away and coming back loses
        // nothing.
        QCOMPARE(f.Edit1->text(), QStringLiteral("gap"));
    }

    void whatTheScreenCannotHoldIsReportedOnceAndTheRestIsKept()
    {
        QStringList words;
        for (int i = 0; i < 950; ++i)
            words << "w";
        // Twelve answers, a to l, against a limit of 10 leave out 2. The gap and 950 words make
        // 951 tokens, of which 900 are kept; the gap stands first so that it is among them.
        start({"exer06", "1=", {"$a\\b\\c\\d\\e\\f\\g\\h\\i\\j\\k\\l " + words.join(' ')}});
        TCW_WpisForm &f = form();
        QCOMPARE(kurs->messages->texts(),
                 (QStringList{"Za duza liczba wyrazow! Zwiekszyc limit!",
                              "Ćwiczenie exer06 nie mieści się na ekranie; pominięto: 2 odpowiedzi "
                              "ponad 10 w jednej luce."}));
        QCOMPARE(f.Tokeny.size(), 900);
        QCOMPARE(token(1).odpowiedzi.size(), 10);
    }
};

// The class uses Q_OBJECT inside a .cpp, so the moc output has to be included here, after the
// class is defined.
QTEST_MAIN(WpisFormTest)
#include "wpisform_test.moc"
