/*
 * Opens the bubble dialogue exercise in a temporary course and works it through clicks and typed
 * answers, then checks what is visible, which recordings played and what score was kept. course()
 * builds a closure that writes the files, start() hands it to KursTestowy and waits for the
 * window, and cleanup() stops the sound before the course goes. Type 41 asks for the bracketed
 * words; type 40 only plays the lines, with bubbles switched by an option that outlives a single
 * exercise.
 */
#include "course/core/postepy.h"
#include "course/exercises/typing/dial_dymki/dialdymkiform.h"
#include "course/hub/hub.h"

#include "common/platform/controls.h"
#include "common/platform/random.h"
#include "common/widgets/fom_cb.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// One row of the dialogue. The id in lower case is also the name of its recording, role picks the
// side of the bubble, and recorded = false leaves the .wav out so that a line without sound can be
// tried.
struct Line {
    const char *id;
    int role;
    const char *text;
    bool recorded;
};

// A course of one bubble dialogue of the given type code; the mouths of section 3.
std::function<void(TempInstall &)> course(int type, const QList<Line> &lines, int toneMs = 300)
{
    // The closure copies the list, but a Line holds bare char pointers, so the strings behind them
    // must live until the closure has run.
    return [=](TempInstall &install) {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
        writeHubPictures(install);
        writeNaviPictures(install);
        install.writeBytes("Gfx/tla/dymki_tlo.bmp", testPicture({800, 600}, QColor(230, 230, 210)));
        for (const char *bubble : {"chmurka_1", "chmurka_2", "chmurka_1_big", "chmurka_2_big"})
            install.writeBytes(QString("Gfx/tla/%1.bmp").arg(bubble),
                               testPicture({249, 176}, Qt::white));
        // Five frames, each of its own colour.
        for (const char *strip : {"l_k_badluck", "p_m_badluck"}) {
            // Frame f fills columns 60*f to 60*f + 59, and only the green part differs: frame 2
            // takes columns 120 to 179 with green 80.
            QImage frames(300, 35, QImage::Format_RGB32);
            for (int f = 0; f < 5; ++f)
                for (int x = 0; x < 60; ++x)
                    for (int y = 0; y < 35; ++y)
                        frames.setPixelColor(60 * f + x, y, QColor(200, 40 * f, 40));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            frames.save(&buffer, "BMP");
            install.writeBytes(QString("gfx/usta/%1.bmp").arg(strip), bytes);
        }
        install.writeLines("cw/kurs.pol", {"1=20=Listen and type.=Posłuchaj i wpisz.="});
        const QString id = QString("dymk%1").arg(type);
        QStringList ids, rows;
        for (const Line &l : lines) {
            ids << l.id;
            // Both places marked %1 take the id, and the text goes in last, so a percent sign in
            // it is not read as a place to fill. B1 gives "B1=b1=1=Name=Where <were>
            // you?=Tłumaczenie B1.=0=". Since "=" parts the fields, a text here must not contain
            // one.
            rows << QString("%1=%2=%3=Name=%4=Tłumaczenie %1.=0=")
                        .arg(l.id, QString(l.id).toLower())
                        .arg(l.role)
                        .arg(QString::fromUtf8(l.text));
            if (l.recorded)
                install.writeBytes("on_cd/Dialogi_wav/" + QString(l.id).toLower() + ".wav",
                                   testTone(toneMs));
        }
        // The ids are listed in speaking order, as in "B1=B2=B3=B4=", and the same exercise id has
        // to stand here and in kurs.uni below.
        install.writeLines("cw/kurs.kor",
                           {id, "1=0=0=0=0=4=", "======Bubbles=", ids.join('=') + "=", ""});
        install.writeLines("cw/kurs.uni", {"***", "Speaking ORL", id + "="});
        install.writeLines("cw/kurs.dia", rows);
    };
}

}  // namespace

class DialDymkiFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    // Dereferences whatever EkranSilnika returns, so call it only after start() has opened the
    // exercise.
    TDialDymkiForm &form() { return *EkranSilnika<TDialDymkiForm>(); }

    // The seed is set before the course starts, so random choices repeat from run to run. A
    // QVERIFY that fails in here leaves only this helper; the calling test still goes on.
    void start(int type, const QList<Line> &lines, int toneMs = 300)
    {
        platform::seedRandom(3);
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(course(type, lines, toneMs));
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    // Types an answer into the gap's box and presses Enter, as the learner does.
    void answer(const QString &word)
    {
        QLineEdit *box = form().Edit1;
        QVERIFY(box->isVisible());
        okno::klikNa(box);
        okno::pisz(box, word);
        okno::klawisz(box, Qt::Key_Return);
    }
    // Lines count from 1. The number alone would not do: in a listening dialogue Biezaca also
    // moves on while no box is shown.
    bool waitsAtLine(int n)
    {
        return form().Biezaca == n && form().Edit1->isVisible() && form().Czeka;
    }

private Q_SLOTS:
    void cleanup()
    {
        // Sound stops first, while the course and its screens still exist. The bubble option is
        // static and survives the course, so it is put back here; left on, it would break the
        // check that a listening exercise opens with bubbles off.
        ZatrzymajOdtwarzanie();
        TDialDymkiForm::OpcjaDymkow() = false;
        kurs.reset();
    }

    void theTypedDialogueReachesItsEndOverTriesAndAMissingRecording()
    {
        start(41, {{"B1", 1, "Where <were> you?", true},
                   {"B2", 2, "I had a cold.", false},  // no recording
                   {"B3", 1, "Are you <better.> now?", true},
                   {"B4", 2, "x<y is fine.", true}});   // a bracket inside a word
        TDialDymkiForm &f = form();
        QVERIFY(f.opcje_dymki->isHidden());
        QVERIFY(f.btn_start->isVisible());
        QVERIFY(f.Pb->isHidden());

        // Both collect from the moment they are made, so they must stand before the click that
        // starts the dialogue.
        OdtwarzanePliki played;
        OdpowiedziOkien windows;
        okno::klikNa(f.btn_start);
        QVERIFY(f.btn_pause->isVisible());
        QVERIFY(f.btn_start->isHidden());
        // The left speaker's bubble, with the answer box where the gap stands.
        QVERIFY(f.image_os1->isVisible() && f.Image_os2->isHidden() && f.Pb->isVisible());
        // 156 is the text's left edge for a left speaker with a short line; a line of over 150
        // characters would start at 26.
        QCOMPARE(f.Pb->x(), 156);
        QVERIFY(waitsAtLine(1));
        // The gap's place is counted from the bubble's own corner, hence the sum.
        QCOMPARE(f.Edit1->pos(), f.Pb->pos() + *f.Uklad.luka);
        QCOMPARE(f.Oczekiwana, QStringLiteral("were"));
        // A screen reader reads the bubble's line with the gap a blank, and the box by it.
        QCOMPARE(f.Pb->Elementy().size(), size_t(1));
        QCOMPARE(f.Pb->Elementy()[0].tekst, QStringLiteral("Where ___ you?"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.Edit1)->text(QAccessible::Name),
                 QStringLiteral("Luka: Where ___ you?"));

        answer("was");  // wrong: the box stays for another try
        QVERIFY(waitsAtLine(1));
        QVERIFY(f.Edit1->text().isEmpty());
        answer("were");  // right at the second try
        // Line 2 has no recording and goes by; line 3 waits for its gap.
        QTRY_VERIFY_WITH_TIMEOUT(waitsAtLine(3), 5000);
        // The full stop inside "<better.>" is not part of the answer.
        QCOMPARE(f.Oczekiwana, QStringLiteral("better"));
        // Differs from "better" only in its capital, and that is enough to count as wrong.
        answer("Better");
        answer("Better");
        QVERIFY(waitsAtLine(3));
        answer("Better");  // the third wrong try moves on
        QTRY_VERIFY_WITH_TIMEOUT(TrybOdtwarzania().isEmpty() && f.btn_jeszcze_raz->isVisible(),
                                 10000);
        // Tries are counted, not gaps: "was" and three times "Better" make 4 wrong, "were" makes 1
        // right, and 1 of 5 is 20 %.
        QCOMPARE(windows.widziane,
                 QStringList{"score: 20 % You scored 1 out of 5 marks in this exercise."});
        // b1 and b3 appear once each although their gaps took several tries: a wrong answer does
        // not play the line again.
        QCOMPARE(played.pliki, (QStringList{"b1.wav", "b3.wav", "b4.wav"}));
        QCOMPARE(Postepy().Postepy[1].Wynik, 20);
        QVERIFY(kurs->install->readBytes("1/stat.t").contains("dymk41"));
        QVERIFY(f.Pb->isHidden() && f.image_os1->isHidden() && f.Image_os2->isHidden());
        QVERIFY(f.btn_start->isHidden() && f.btn_pause->isHidden());
    }

    void tryAgainStartsAFreshRun()
    {
        start(41, {{"B1", 2, "I <had> a cold.", true}});
        TDialDymkiForm &f = form();
        OdpowiedziOkien windows;
        okno::klikNa(f.btn_start);
        QVERIFY(f.Image_os2->isVisible() && f.image_os1->isHidden());
        // Role 2 speaks from the right, where the text starts at 424.
        QCOMPARE(f.Pb->x(), 424);
        answer("had");
        QTRY_VERIFY_WITH_TIMEOUT(f.btn_jeszcze_raz->isVisible(), 5000);
        QCOMPARE(windows.widziane,
                 QStringList{"score: 100 % You scored 1 out of 1 marks in this exercise."});
        okno::klikNa(f.btn_jeszcze_raz);
        // Try again does not play at once; it brings Start back with the counts at zero and the
        // first line current.
        QVERIFY(f.btn_start->isVisible() && f.btn_jeszcze_raz->isHidden());
        QCOMPARE(f.Dobre + f.Zle, 0);
        QCOMPARE(f.Biezaca, 1);
    }

    void listeningBubblesFollowTheOptionAndTheMouthsTheLineNumber()
    {
        const QList<Line> lines{{"L1", 2, "I'd like <a room> please.", true},
                                {"L2", 2, "Here is <your> key.", true},
                                {"L3", 1, "Thank you.", true}};
        start(40, lines, 700);
        // The mouths of section 3: the woman on the left, the man on the right.
        Uruchamianie().AktualnyDzial = 3;
        // start() opened the exercise before the section was set, so it is launched again to take
        // the mouths of section 3. Those of section 1 would stand at (250, 360) and (480, 390).
        UruchomCwiczenie(1);
        TDialDymkiForm &f = form();
        QVERIFY(f.opcje_dymki->isVisible());
        QVERIFY(!f.opcje_dymki->Aktywny());
        QCOMPARE(f.Usta_L->pos(), QPoint(260, 390));
        QCOMPARE(f.Usta_P->pos(), QPoint(490, 360));

        okno::klikNa(f.btn_start);
        // Bubbles off: nothing shows while line 1 plays, but the left mouth moves (line 1 is
        // odd, though a right speaker says it).
        QVERIFY(f.Pb->isHidden() && f.Image_os2->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(f.Usta_L->isVisible(), 2000);
        QVERIFY(f.Usta_P->isHidden());
        // The text is set even with its bubble hidden, and without the brackets.
        QCOMPARE(f.Pokazany, QStringLiteral("I'd like a room please."));

        okno::klikNa(f.opcje_dymki);  // takes effect from the next line
        QVERIFY(f.opcje_dymki->Aktywny());
        QVERIFY(f.Pb->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(f.Biezaca == 2, 5000);
        QVERIFY(f.Pb->isVisible() && f.Image_os2->isVisible());
        QCOMPARE(f.Pokazany, QStringLiteral("Here is your key."));
        QVERIFY(f.Edit1->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(f.Usta_P->isVisible(), 2000);
        QVERIFY(f.Usta_L->isHidden());

        QTRY_VERIFY_WITH_TIMEOUT(f.btn_jeszcze_raz->isVisible(), 10000);
        QVERIFY(f.Pb->isHidden() && f.Usta_L->isHidden() && f.Usta_P->isHidden());
        // The option stays for the next exercise of the run.
        okno::klikNa(f.btn_jeszcze_raz);
        QVERIFY(f.opcje_dymki->Aktywny());
    }

    void pauseHoldsTheLineAndPlayStartsItAgain()
    {
        start(40, {{"L1", 1, "One.", true}, {"L2", 2, "Two.", true}}, 1500);
        TDialDymkiForm &f = form();
        OdtwarzanePliki played;
        okno::klikNa(f.btn_start);
        QTRY_VERIFY_WITH_TIMEOUT(Ekrany().Form5->MediaPlayer1.isPlaying(), 3000);
        okno::klikNa(f.btn_pause);
        QVERIFY(f.btn_start->isVisible() && f.btn_pause->isHidden());
        QVERIFY(!Ekrany().Form5->MediaPlayer1.isPlaying());
        QTest::qWait(300);
        QCOMPARE(f.Biezaca, 1);
        okno::klikNa(f.btn_start);
        QTRY_VERIFY_WITH_TIMEOUT(f.btn_jeszcze_raz->isVisible(), 10000);
        // l1.wav comes twice because Start after a pause plays the held line from its beginning.
        QCOMPARE(played.pliki, (QStringList{"l1.wav", "l1.wav", "l2.wav"}));
    }

    void aDialogueOverTwentyFiveLinesEndsTheProgram()
    {
        QList<Line> lines;
        // The lines point into these arrays, so the arrays must outlive the writing of the course;
        // clear() keeps a repeated run from adding to the old ids.
        static QList<QByteArray> ids;
        ids.clear();
        // 26 lines are one more than the longest dialogue allowed.
        for (int n = 1; n <= 26; ++n)
            ids << QByteArray("D") + QByteArray::number(n);
        for (const QByteArray &id : ids)
            lines.append({id.constData(), 1, "Hi.", false});
        start(41, lines);
        // The message and the request to end are only recorded by the test course, so the test
        // process lives on to check them.
        QCOMPARE(kurs->messages->texts(), QStringList{"Za dlugi dialog!!!"});
        QCOMPARE(kurs->messages->terminationRequests(), 1);
    }
};

QTEST_MAIN(DialDymkiFormTest)
#include "dialdymkiform_test.moc"
