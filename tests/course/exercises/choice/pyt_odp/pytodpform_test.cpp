/*
 * Walks through the question-and-answer screen on a course of two questions: each question appears
 * alone, one button shows its answer, another goes to the next question, and after the last one a
 * message ends the round. The two buttons take turns, so their visibility tells which step the
 * screen is in.
 */
#include "course/exercises/choice/pyt_odp/pytodpform.h"

#include "common/platform/controls.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

class PytOdpFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TPytOdpForm &form() { return *EkranSilnika<TPytOdpForm>(); }

private Q_SLOTS:
    // Runs after a failed case too, so the screens and the temporary course are always taken down.
    void cleanup() { kurs.reset(); }

    void questionsOneAtATimeWithTheirAnswersUpToTheEnd()
    {
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom([](TempInstall &install) {
            install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
            writeHubPictures(install);
            writeNaviPictures(install);
            install.writeBytes("Gfx/tla/dial_tlo.bmp", testPicture({800, 600}, Qt::white));
            install.writeLines("cw/kurs.pol", {"1=52=Answer the questions.=Odpowiedz.="});
            // The record in the catalogue names these questions by id, PO001 and PO002; the text
            // comes first and its answer second.
            install.writeLines("cw/kurs.pod", {"PO001 1=Where do you live?=I live in Gdańsk.=",
                                               "PO002 1=Do you like sport?=Yes, I love tennis.="});
            install.writeLines("cw/kurs.kor",
                               {"pyto52", "1=0=0=0=0=4=", "======Questions=", "PO001=PO002=", ""});
            install.writeLines("cw/kurs.uni", {"***", "Speaking ORL", "pyto52="});
        });
        TPytOdpForm &f = form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.lbl_pytanie->text(), QStringLiteral("Where do you live?"));
        QVERIFY(f.lbl_odpowiedz->isHidden());
        QVERIFY(f.btn_sprawdz->isVisible() && f.btn_nastepne->isHidden());
        // Leaving goes through a label here, and the usual exit button stays hidden.
        QVERIFY(f.btn_exit->isHidden() && f.lbl_exit->isVisible());

        // The answers hold letters outside ASCII, so they are kept as UTF-8 and decoded as such
        // before the comparison.
        for (const char *answer : {"I live in Gdańsk.", "Yes, I love tennis."}) {
            okno::klikNa(f.btn_sprawdz);
            QVERIFY(f.lbl_odpowiedz->isVisible());
            QCOMPARE(f.lbl_odpowiedz->text(), QString::fromUtf8(answer));
            QVERIFY(f.btn_sprawdz->isHidden() && f.btn_nastepne->isVisible());
            // In the second pass there is no question left, so this same click brings the closing
            // message.
            okno::klikNa(f.btn_nastepne);
        }
        // After the last question: "Koniec" once, and nothing more to go on to.
        QCOMPARE(kurs->messages->texts(), QStringList{"Koniec"});
        QVERIFY(f.btn_nastepne->isHidden() && f.btn_sprawdz->isHidden());
        // The last question stays on the screen after the end; it is neither cleared nor replaced
        // by the first.
        QCOMPARE(f.lbl_pytanie->text(), QStringLiteral("Do you like sport?"));

        okno::klikNa(f.lbl_exit);
        QVERIFY(!f.isVisible());
    }
};

QTEST_MAIN(PytOdpFormTest)
#include "pytodpform_test.moc"
