#include "course/exercises/vocabulary/gramatyka/gramatykaform.h"

#include "common/platform/htmlview.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QAccessible>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

#include <memory>

namespace {

QByteArray page(const QString &title, const QString &body)
{
    return ("<html><body><h1>" + title + "</h1>" + body + "</body></html>").toUtf8();
}

void writeCourse(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeBytes("Gfx/tla/Podr_tlo.bmp", testPicture({800, 600}, Qt::white));
    install.writeLines("cw/kurs.pol", {"1=28=Read about the tenses.=Przeczytaj o czasach.="});
    // The first exercise opens a page written below; the second names one that is left out on
    // purpose.
    install.writeLines("cw/kurs.kor", {"gram28", "1=", "czasy=====Tenses=", "", "",
                                       "brak28", "1=", "missing=====Missing=", "", ""});
    install.writeLines("cw/kurs.uni", {"***", "Use of English ORL", "gram28=", "brak28="});
    // Links name their pages in other letter cases and with backslashes.
    install.writeBytes("Gram_podr/czasy.html",
                       page("Tenses", "<p><a href=\"PRESENT.HTML\">present</a> "
                                      "<a href=\"Sound\\Tick.WAV\">tick</a></p>"));
    install.writeBytes("Gram_podr/present.html",
                       page("Present", "<p><a href=\"..\\Gram_podr\\past.html\">past</a></p>"));
    install.writeBytes("Gram_podr/past.html", page("Past", "<p>The past.</p>"));
    install.writeBytes("Gram_podr/Sound/tick.wav", testTone(100));
    install.writeBytes("Podrecznik/index.html", page("Index", "<p>All pages.</p>"));
}

}  // namespace

class GramatykaFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TGramatyka_Form &form() { return *EkranSilnika<TGramatyka_Form>(); }
    QString heading() { return form().FrameViewer1->document()->firstBlock().text(); }
    // Clicks the link with the given text where the viewer shows it.
    void clickLink(const QString &text)
    {
        platform::HtmlView *view = form().FrameViewer1;
        const int at = view->document()->toPlainText().indexOf(text);
        QVERIFY(at >= 0);
        QTextCursor cursor(view->document());
        cursor.setPosition(at + 1);
        const QPoint point = view->cursorRect(cursor).center();
        okno::klik(&form(), okno::wOknie(view->viewport(), point));
    }

    // The handbook course launched, its count of followed links at zero.
    void start()
    {
        LicznikLinkowPodrecznika() = 0;
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(writeCourse);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }

private Q_SLOTS:
    void cleanup() { kurs.reset(); }

    void linksAreFollowedAndBackReturnsAlongThem()
    {
        start();
        TGramatyka_Form &f = form();
        QCOMPARE(heading(), QStringLiteral("Tenses"));
        QVERIFY(f.btn_back->isHidden());

        // A recording link plays and counts nothing.
        clickLink("tick");
        QCOMPARE(heading(), QStringLiteral("Tenses"));
        QCOMPARE(LicznikLinkowPodrecznika(), 0);
        QVERIFY(f.btn_back->isHidden());

        // The first followed link offers no way back yet; the second does; one press of back
        // takes the count back to one and the button away.
        clickLink("present");
        QCOMPARE(heading(), QStringLiteral("Present"));
        QCOMPARE(LicznikLinkowPodrecznika(), 1);
        QVERIFY(f.btn_back->isHidden());
        clickLink("past");
        QCOMPARE(heading(), QStringLiteral("Past"));
        QCOMPARE(LicznikLinkowPodrecznika(), 2);
        QVERIFY(f.btn_back->isVisible());
        QCOMPARE(f.grab().toImage().pixelColor(f.btn_back->geometry().center()),
                 f.btn_back->grab().toImage().pixelColor(f.btn_back->rect().center()));

        okno::klikNa(f.btn_back);
        QCOMPARE(heading(), QStringLiteral("Present"));
        QCOMPARE(LicznikLinkowPodrecznika(), 1);
        QVERIFY(f.btn_back->isHidden());

        // Followed again, the way back is there after the second link once more.
        clickLink("past");
        QCOMPARE(heading(), QStringLiteral("Past"));
        QVERIFY(f.btn_back->isVisible());
        okno::klikNa(f.btn_back);
        QCOMPARE(heading(), QStringLiteral("Present"));
        QVERIFY(f.btn_back->isHidden());
        QVERIFY(kurs->messages->texts().isEmpty());

        // The count outlives the exercise: launched again, its page opens on top of the pages
        // shown, and the button follows the count, not the pages behind.
        UruchomCwiczenie(1);
        QCOMPARE(heading(), QStringLiteral("Tenses"));
        QCOMPARE(f.Historia.Starsze().size(), 2);
        QCOMPARE(LicznikLinkowPodrecznika(), 1);
        QVERIFY(f.btn_back->isHidden());
        clickLink("present");
        QVERIFY(f.btn_back->isVisible());

        // The same page launched twice in a row adds nothing to the way back.
        okno::klikNa(f.btn_back);
        QCOMPARE(heading(), QStringLiteral("Tenses"));
        const QStringList behind = f.Historia.Starsze();
        UruchomCwiczenie(1);
        QCOMPARE(f.Historia.Starsze(), behind);
        QVERIFY(f.btn_back->isHidden());
    }

    // From the keyboard Tab comes onto the page and over its links, Enter follows the one it is
    // on as a click does, and Escape is KONIEC.
    void linksAreFollowedFromTheKeyboard()
    {
        start();
        TGramatyka_Form &f = form();
        QCOMPARE(QAccessible::queryAccessibleInterface(f.FrameViewer1)->text(QAccessible::Name),
                 QStringLiteral("Podręcznik"));
        for (int k = 0; k < 10 && f.FrameViewer1->textCursor().selectedText() != "present"; ++k)
            okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(f.FrameViewer1->textCursor().selectedText(), QStringLiteral("present"));
        okno::klawisz(&f, Qt::Key_Return);
        QCOMPARE(heading(), QStringLiteral("Present"));
        QCOMPARE(LicznikLinkowPodrecznika(), 1);
        okno::klawisz(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    void aMissingPageIsReportedAndTheIndexShown()
    {
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(writeCourse);
        UruchomCwiczenie(2);
        const QString missing = SciezkaProgramu(u"Gram_podr\\missing.html");
        // The expected path comes from the program's own function, so this makes sure that it
        // points into the temporary install.
        QVERIFY(missing.startsWith(kurs->install->path()));
        QCOMPARE(kurs->messages->texts(), QStringList{"Brak pliku podręcznika: " + missing});
        // After the message the viewer is not left empty: the index page takes the place of the
        // missing one.
        QCOMPARE(heading(), QStringLiteral("Index"));
    }
};

QTEST_MAIN(GramatykaFormTest)
#include "gramatykaform_test.moc"
