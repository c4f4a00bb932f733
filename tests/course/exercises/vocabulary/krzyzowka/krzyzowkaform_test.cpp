#include "course/exercises/vocabulary/krzyzowka/krzyzowkaform.h"

#include "common/platform/controls.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

namespace u = uklad_krzyzowki;

std::function<void(TempInstall &)> course(const QString &ids)
{
    return [=](TempInstall &install) {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
        writeHubPictures(install);
        writeNaviPictures(install);
        install.writeBytes("Gfx/tla/krzyzowka_tlo.bmp",
                           testPicture({800, 600}, QColor(40, 60, 90)));
        install.writeLines("cw/kurs.pol", {"30=14=Solve the crossword.=Rozwiąż krzyżówkę.="});
        install.writeLines("cw/kurs.kor",
                           {"krzy14", "30=", "=====Animals.=Crossword=", ids, "-----"});
        install.writeLines("cw/kurs.uni", {"***", "Use ORL", "krzy14="});
        install.writeLines("cw/kurs.krz", {"KR001=2=CAT=kot=", "KR002=1=ant=mrówka=",
                                           "KR003=2=żółw=żółw=", "KR004=1=DOG=pies=",
                                           "KR005=1=ICE CREAM=lody=", "KR006=1=O'CLOCK=godzina="});
    };
}

// The dark pixels inside cell n (from 1) of a row as the screen shows it, the grid left out.
int ink(QWidget *row, int n)
{
    const QImage image = row->grab().toImage();
    int dark = 0;
    for (int x = u::LewaKratki(n) + 2; x < u::LewaKratki(n) + u::szerokoscKratki - 1; ++x)
        for (int y = 2; y < u::wysokoscKratki - 2; ++y)
            dark += qGray(image.pixel(x, y)) < 100;
    return dark;
}

// Which cells of a row hold a letter: "x" for a letter, "." for an empty cell.
QString cells(QWidget *row, int count)
{
    QString shown;
    for (int n = 1; n <= count; ++n)
        shown += ink(row, n) > 4 ? u'x' : u'.';
    return shown;
}

QColor keyColour(QWidget *row, int key)
{
    return row->grab().toImage().pixelColor(u::LewaKratki(key) + 2, u::wysokoscKratki - 4);
}

bool blue(QWidget *label)
{
    const QImage image = label->grab().toImage();
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 80 && c.green() < 80)
                return true;
        }
    return false;
}

}  // namespace

class KrzyzowkaFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TCw3Form &form() { return *EkranSilnika<TCw3Form>(); }
    void start(const QString &ids)
    {
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(course(ids));
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    // A click on row k where the layout puts it.
    void clickRow(QPoint row) { okno::klik(&form(), row + QPoint(5, 10)); }
    QPoint box() { return form().Edit_Krz->isVisible() ? form().Edit_Krz->pos() : QPoint(); }

private Q_SLOTS:
    void cleanup() { kurs.reset(); }

    void rowsAreTypedCellByCellAndCheckedWhenFull()
    {
        start("KR001=999999=KR002=KR003=KR404=");
        TCw3Form &f = form();
        QCOMPARE(kurs->messages->texts(),
                 QStringList{"Ćwiczenie krzy14: pominięto wyrazy bez wpisu w kurs.krz, "
                             "dłuższe niż 15 liter albo z kluczem poza wyrazem (KR404)."});
        QCOMPARE(f.Image1->toolTip(), QStringLiteral("Rozwiąż krzyżówkę."));
        QVERIFY(f.lbl_komentarz->isVisible());
        QCOMPARE(f.lbl_komentarz->text(), QStringLiteral("Komentarz: Animals."));

        // The widest key is 2: key 1 moves its row one cell right; the empty row lowers the
        // second and third words by one row.
        const QPoint row1(40, 101), row2(61, 143), row3(40, 164);
        QCOMPARE(f.Line_[0]->geometry(), QRect(row1, QSize(3 * 21 + 1, 22)));
        QCOMPARE(f.Line_[1]->geometry(), QRect(row2, QSize(3 * 21 + 1, 22)));
        QCOMPARE(f.Line_[2]->geometry(), QRect(row3, QSize(4 * 21 + 1, 22)));
        QVERIFY(f.Line_[3]->isHidden());
        QCOMPARE(f.Cyfra_[1]->pos(), row2 - QPoint(20, 0));
        QCOMPARE(f.Opis_[0]->text(), QStringLiteral("1. kot"));
        QCOMPARE(f.Opis_[2]->geometry().topLeft(), QPoint(630, 130));
        QVERIFY(f.Opis_[3]->isHidden());
        QCOMPARE(keyColour(f.Line_[0], 2), QColor(242, 201, 148));
        QCOMPARE(keyColour(f.Line_[1], 1), QColor(242, 201, 148));
        QCOMPARE(keyColour(f.Line_[1], 2), QColor(Qt::white));
        QVERIFY(!f.Edit_Krz->isVisible());

        // Letters go into the cells, the box moves on; Backspace takes the last one back and
        // does nothing in the first cell.
        clickRow(row2);
        QCOMPARE(box().x(), row2.x());
        okno::pisz(&f, "a");
        QCOMPARE(cells(f.Line_[1], 3), QStringLiteral("x.."));
        QCOMPARE(box().x(), row2.x() + 21);
        QVERIFY(f.Edit_Krz->text().isEmpty());
        okno::pisz(&f, "1 ");  // not taken
        QCOMPARE(cells(f.Line_[1], 3), QStringLiteral("x.."));
        okno::klawisz(&f, Qt::Key_Backspace);
        QCOMPARE(cells(f.Line_[1], 3), QStringLiteral("..."));
        QCOMPARE(box().x(), row2.x());
        okno::klawisz(&f, Qt::Key_Backspace);
        QCOMPARE(box().x(), row2.x());
        QCOMPARE(keyColour(f.Line_[1], 1), QColor(242, 201, 148));

        // A wrong word is wiped and the row opens again at its first cell.
        okno::pisz(&f, "an");
        QCOMPARE(cells(f.Line_[1], 3), QStringLiteral("xx."));
        okno::pisz(&f, "x");
        QCOMPARE(cells(f.Line_[1], 3), QStringLiteral("..."));
        QCOMPARE(box(), QPoint(row2.x(), f.Edit_Krz->y()));
        QCOMPARE(f.Biezacy, 2);
        QVERIFY(!blue(f.Opis_[1]));

        // A right word (lower case taken as upper case) stays, its clue turns blue and the next
        // row below opens.
        okno::pisz(&f, "aNt");
        QCOMPARE(cells(f.Line_[1], 3), QStringLiteral("xxx"));
        QVERIFY(blue(f.Opis_[1]));
        QVERIFY(!blue(f.Opis_[0]));
        QCOMPARE(f.Biezacy, 3);
        QCOMPARE(box().x(), row3.x());
        QCOMPARE(f.Line_[1]->cursor().shape(), Qt::ArrowCursor);

        // A solved row ignores clicks.
        clickRow(row2);
        QCOMPARE(f.Biezacy, 3);
        QCOMPARE(cells(f.Line_[1], 3), QStringLiteral("xxx"));

        // Accented letters are taken as typed; with no unsolved row below, the first from the
        // top opens. Leaving a half-typed row for another wipes it.
        okno::pisz(&f, "żó");
        clickRow(row1);
        QCOMPARE(cells(f.Line_[2], 4), QStringLiteral("...."));
        clickRow(row3);
        okno::pisz(&f, "żółw");
        QVERIFY(blue(f.Opis_[2]));
        QCOMPARE(f.Biezacy, 1);
        QCOMPARE(box(), QPoint(row1.x(), f.Edit_Krz->y()));

        // The last word: the crossword stays a moment with every word, then closes.
        QCOMPARE(f.CzasZamkniecia, 3000);
        f.CzasZamkniecia = 400;
        bool shownWhileWaiting = false;
        QString row1WhileWaiting;
        QTimer::singleShot(200, [&] {
            shownWhileWaiting = f.isVisible() && f.Line_[0]->isVisible();
            row1WhileWaiting = cells(f.Line_[0], 3);
        });
        QElapsedTimer clock;
        clock.start();
        okno::pisz(&f, "cat");
        QVERIFY(clock.elapsed() >= 400);
        QVERIFY(shownWhileWaiting);
        QCOMPARE(row1WhileWaiting, QStringLiteral("xxx"));
        QVERIFY(!f.isVisible());
        QVERIFY(f.Line_[0]->isHidden());
        QVERIFY(f.Cyfra_[0]->isHidden());
        QCOMPARE(kurs->messages->texts().size(), 1);
    }

    // From the keyboard Tab goes over the rows, each read with its clue and length, Space opens
    // the row Tab is on for typing, Tab goes on from the typing box, a solved row is read with
    // its word, and Escape is KONIEC.
    void rowsAreOpenedAndTypedFromTheKeyboard()
    {
        start("KR001=KR002=");
        TCw3Form &f = form();
        f.CzasZamkniecia = 0;
        const auto nazwa = [](QWidget *w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        QCOMPARE(nazwa(f.Line_[1]), QStringLiteral("Wiersz 2: mrówka, 3 liter"));
        for (int k = 0; k < 10 && QApplication::focusWidget() != f.Line_[1]; ++k)
            okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.Line_[1]);
        okno::klawisz(&f, Qt::Key_Space);
        QVERIFY(f.Edit_Krz->isVisible() && f.Edit_Krz->hasFocus());
        QCOMPARE(f.Biezacy, 2);
        QCOMPARE(nazwa(f.Edit_Krz), QStringLiteral("Wiersz 2, kratka 1 z 3: mrówka"));
        okno::pisz(&f, "an");
        QCOMPARE(nazwa(f.Line_[1]), QStringLiteral("Wiersz 2: mrówka, 3 liter, wpisano: AN"));
        okno::pisz(&f, "t");
        QCOMPARE(nazwa(f.Line_[1]), QStringLiteral("Wiersz 2: mrówka, 3 liter, rozwiązany: ANT"));
        // The next row opened by itself; Tab leaves its box for the next control.
        QCOMPARE(f.Biezacy, 1);
        QVERIFY(f.Edit_Krz->hasFocus());
        okno::klawisz(&f, Qt::Key_Tab);
        QVERIFY(!f.Edit_Krz->hasFocus());
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == &f);
        okno::klawisz(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    void answersWithABlankOrAnApostropheCanBeTyped()
    {
        start("KR005=KR006=KR004=");
        TCw3Form &f = form();
        clickRow(f.Line_[0]->pos());
        okno::pisz(&f, "ice cream");
        QCOMPARE(cells(f.Line_[0], 9), QStringLiteral("xxx.xxxxx"));
        QVERIFY(blue(f.Opis_[0]));
        okno::pisz(&f, "o'clock");
        QVERIFY(blue(f.Opis_[1]));
        // Where the answer has none, the blank is still not taken.
        okno::pisz(&f, "d o");
        QCOMPARE(cells(f.Line_[2], 3), QStringLiteral("xx."));
    }

    void aSixteenthWordEndsTheProgramAsDoesAltF4()
    {
        QString ids;
        for (int i = 0; i < 16; ++i)
            ids += (i % 2 ? "KR001=" : "999999=KR004=");
        start(ids);
        QCOMPARE(kurs->messages->texts(), QStringList{"Za duzo przykładów w cwiczeniu!!!"});
        QCOMPARE(kurs->messages->terminationRequests(), 1);
        // Fifteen rows are laid out, the empty rows among them.
        QVERIFY(form().Line_[14]->isVisible());
        QCOMPARE(form().Line_[14]->y(), 80 + 21 * 15 + 21 * 8);

        okno::klawisz(&form(), Qt::Key_F4, Qt::AltModifier);
        QCOMPARE(kurs->messages->terminationRequests(), 2);
        clickRow(form().Line_[0]->pos());
        okno::klawisz(&form(), Qt::Key_F4, Qt::AltModifier);
        QCOMPARE(kurs->messages->terminationRequests(), 3);
        QCOMPARE(cells(form().Line_[0], 3), QStringLiteral("..."));
    }
};

QTEST_MAIN(KrzyzowkaFormTest)
#include "krzyzowkaform_test.moc"
