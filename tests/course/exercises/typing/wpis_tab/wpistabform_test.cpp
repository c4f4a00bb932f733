#include "course/core/postepy.h"
#include "course/exercises/typing/wpis_tab/wpistabform.h"

#include "common/platform/controls.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

std::function<void(TempInstall &)> course(const QString &liczby)
{
    return [=](TempInstall &install) {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
        writeHubPictures(install);
        writeNaviPictures(install);
        install.writeBytes("Gfx/tla/dial_tlo.bmp", testPicture({800, 600}, QColor(230, 230, 210)));
        install.writeBytes("Gfx/znaczki/wykrzyknik.bmp", testPicture({15, 15}, QColor(220, 0, 0)));
        install.writeLines("cw/kurs.pol", {"1=47=Fill in the table.=Uzupełnij tabelę.="});
        // The exercise names its records by id: WT001 supplies the titles and the other three the
        // rows, each looked up in kurs.wpt by the word before the first blank.
        install.writeLines("cw/kurs.kor",
                           {"tabl47", liczby, "======Verbs=", "WT001=WT002=WT003=WT004=", ""});
        install.writeLines("cw/kurs.uni", {"***", "Writing ORL", "tabl47="});
        install.writeLines("cw/kurs.wpt", {"WT001 Infinitive=Past=Participle=",
                                           "WT002 go=$went*gone=$gone=",
                                           "WT003 be=$was*were=$been=",
                                           "WT004 $write=wrote=$written="});
    };
}

}  // namespace

class WpisTabFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TCW_WpisTabForm &form() { return *EkranSilnika<TCW_WpisTabForm>(); }

    void start(const QString &liczby)
    {
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(course(liczby));
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    // The middle of a cell, in window coordinates.
    QPoint cell(int c, int r)
    {
        TCW_WpisTabForm &f = form();
        // Poczatek gives the cell's top left corner on the canvas. Rows are 20 pixels high, so 10
        // down is the middle.
        return okno::wOknie(f.PaintBox1, f.Poczatek(c, r) + QPoint(f.SzerokoscKolumn / 2, 10));
    }
    QPoint boxAt(int c, int r, QPoint offset)
    {
        // The box is positioned in the same coordinates as the canvas itself, not inside it, so
        // the canvas's own position has to be added.
        return form().PaintBox1->pos() + form().Poczatek(c, r) + offset;
    }

private Q_SLOTS:
    void cleanup() { kurs.reset(); }

    void cellsAreTypedInReadingOrderAndCheckedAgainstEveryAcceptedAnswer()
    {
        start("1=3=3=0=0=4=100=150=");
        TCW_WpisTabForm &f = form();
        QCOMPARE(f.PaintBox1->geometry(),
                 QRect(100, 150 + 20, 3 * f.SzerokoscKolumn, 3 * 20));
        QVERIFY(f.SzerokoscKolumn >= 36);
        QCOMPARE(f.Edit1->width(), f.SzerokoscKolumn - 8);
        // The box opens on the first input cell of the first row.
        QVERIFY(f.Edit1->isVisible());
        QVERIFY(f.Edit1->hasFocus());
        QCOMPARE(f.Edit1->pos(), boxAt(1, 0, {2, 1}));

        okno::pisz(&f, "went");
        okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(f.Edit1->pos(), boxAt(2, 0, {3, 2}));
        okno::pisz(&f, "gone");
        okno::klawisz(&f, Qt::Key_Return);
        QCOMPARE(QPoint(f.Kolumna, f.Wiersz), QPoint(1, 1));
        okno::pisz(&f, "Were");
        okno::klawisz(&f, Qt::Key_Tab);
        okno::pisz(&f, "been");
        okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(QPoint(f.Kolumna, f.Wiersz), QPoint(0, 2));
        okno::pisz(&f, "write");
        okno::klawisz(&f, Qt::Key_Tab);
        okno::klawisz(&f, Qt::Key_Return);  // past the last cell: round to the first
        QCOMPARE(QPoint(f.Kolumna, f.Wiersz), QPoint(1, 0));
        QCOMPARE(f.Edit1->text(), QStringLiteral("went"));

        // A plain cell beeps and leaves the box; an input cell takes it.
        okno::klik(&f, cell(0, 0));
        QCOMPARE(QPoint(f.Kolumna, f.Wiersz), QPoint(1, 0));
        okno::klik(&f, cell(2, 2));
        QCOMPARE(QPoint(f.Kolumna, f.Wiersz), QPoint(2, 2));
        QCOMPARE(f.Edit1->pos(), boxAt(2, 2, {3, 2}));
        // A click on the background puts the box away; the answers stay.
        okno::klik(&f, okno::wOknie(f.img_tlo, {700, 520}));
        QVERIFY(f.Edit1->isHidden());

        QCOMPARE(SprawdzIOdczytajWynik(f.btn_ok),
                 QStringLiteral("You scored 4 out of 6 marks in this exercise."));
        QCOMPARE(Postepy().Postepy[1].Wynik, 67);
        QVERIFY(f.Tabela.komorka(1, 1).bledna());
        QVERIFY(f.Tabela.komorka(2, 2).bledna());  // left empty
        // The sign of a wrong cell shows what was typed; an empty wrong cell shows nothing.
        okno::ruch(&f, okno::wOknie(f.PaintBox1, f.Poczatek(1, 1) + QPoint(8, 10)));
        QTRY_VERIFY(f.hintLabel->isVisible());
        QCOMPARE(f.hintLabel->text(), QStringLiteral("Were"));
        okno::ruch(&f, okno::wOknie(f.PaintBox1, f.Poczatek(2, 2) + QPoint(8, 10)));
        QTRY_VERIFY(f.hintLabel->isHidden());
        // A checked table takes no more typing.
        okno::klik(&f, cell(1, 0));
        QVERIFY(f.Edit1->isHidden());
        QVERIFY(kurs->messages->texts().isEmpty());
    }

    // Tab goes over the input cells in reading order and from the last one on to the buttons;
    // Shift+Tab comes back into the last cell, and from the first one onto the table, where Tab
    // opens the first cell again. Each cell is read with its column, row and its row's words.
    void tabLeavesTheTableAfterItsLastCellAndShiftTabComesBack()
    {
        start("1=3=3=0=0=4=100=150=");
        TCW_WpisTabForm &f = form();
        QAccessibleInterface *pole = QAccessible::queryAccessibleInterface(f.Edit1);
        QCOMPARE(QPoint(f.Kolumna, f.Wiersz), QPoint(1, 0));
        QVERIFY2(pole->text(QAccessible::Name).startsWith("Wiersz 1, kolumna 2"),
                 qPrintable(pole->text(QAccessible::Name)));
        const QList<QPoint> kolejne{{2, 0}, {1, 1}, {2, 1}, {0, 2}, {2, 2}};
        for (const QPoint komorka : kolejne) {
            okno::klawisz(&f, Qt::Key_Tab);
            QCOMPARE(QPoint(f.Kolumna, f.Wiersz), komorka);
            QVERIFY(f.Edit1->hasFocus());
        }
        okno::pisz(&f, "been");
        okno::klawisz(&f, Qt::Key_Tab);
        QVERIFY(f.Edit1->isHidden());
        QCOMPARE(QApplication::focusWidget(), f.btn_ok);
        QCOMPARE(f.Tabela.komorka(2, 2).wpisane, QStringLiteral("been"));
        // What was typed is read in its cell on the table.
        QTRY_VERIFY(std::any_of(f.PaintBox1->Elementy().begin(), f.PaintBox1->Elementy().end(),
                                [](const platform::Dostepny::Element &e) {
                                    return e.rola == QAccessible::EditableText &&
                                           e.tekst.startsWith("Wiersz 3, kolumna 3") &&
                                           e.tekst.endsWith(QStringLiteral(" — been"));
                                }));

        okno::klawisz(&f, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(f.Edit1->isVisible());
        QCOMPARE(QPoint(f.Kolumna, f.Wiersz), QPoint(2, 2));
        for (int k = 0; k < 5; ++k)
            okno::klawisz(&f, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QPoint(f.Kolumna, f.Wiersz), QPoint(1, 0));
        okno::klawisz(&f, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(f.Edit1->isHidden());
        QCOMPARE(QApplication::focusWidget(), f.PaintBox1);
        okno::klawisz(&f, Qt::Key_Tab);
        QVERIFY(f.Edit1->isVisible() && f.Edit1->hasFocus());
        QCOMPARE(QPoint(f.Kolumna, f.Wiersz), QPoint(1, 0));
        // Escape is the exit button.
        okno::klawisz(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    void whatTheScreenCannotHoldIsReportedOnce()
    {
        // Seven columns exceed the limit of five by two. Four ids are one header and three rows,
        // and with a single row asked for two records are left over. Both go into one message.
        start("1=7=1=0=0=4=100=150=");
        QCOMPARE(form().Tabela.kolumny, 5);
        QCOMPARE(kurs->messages->texts(),
                 QStringList{"Ćwiczenie tabl47 nie mieści się na ekranie; pominięto: 2 kolumn "
                             "ponad 5, 2 rekordów ponad liczbę wierszy."});
    }
};

QTEST_MAIN(WpisTabFormTest)
#include "wpistabform_test.moc"
