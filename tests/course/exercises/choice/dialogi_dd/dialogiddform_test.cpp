#include "course/core/postepy.h"
#include "course/exercises/choice/dialogi_dd/dialogiddform.h"
#include "course/markup/tekstboczny.h"

#include "common/platform/controls.h"
#include "common/platform/random.h"
#include "common/widgets/etykieta_przeciagana.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QColor wrongSign(220, 0, 0);
const QColor infoWindow(30, 140, 90);
const QColor listWindow(200, 160, 0);

const QString line1 = "Waiter: Good morning. What can I get you?";
const QString line2 = "Anna: A white coffee, please. <br> And a croissant.";
// Far wider than a slot: it wraps into a four-line label.
const QString line3 = "Waiter: Of course. Would you like the croissant warmed up? We also have fresh "
                      "apple pie and a very good cheesecake today.";
const QString line4 = "Anna: No, thank you. How much is that?";
const QString line5 = "Waiter: Four pounds fifty, please.";

// Exercise 1: the café, five lines, with its transcript. Exercise 2: fifteen lines, no transcript,
// line 8 without a record. Exercise 3: sixteen ids.
void writeCourse(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeBytes("Gfx/tla/dial_tlo.bmp", testPicture({800, 600}, QColor(236, 240, 246)));
    install.writeBytes("Gfx/znaczki/wykrzyknik.bmp", testPicture({15, 15}, wrongSign));
    install.writeBytes("Gfx/tla/okno_info.bmp", testPicture({400, 510}, infoWindow));
    install.writeBytes("Gfx/tla/okno_list.bmp", testPicture({400, 510}, listWindow));
    install.writeLines("cw/kurs.pol",
                       {"70=49=Put the lines in order.=Ułóż kwestie we właściwej kolejności.="});
    QStringList fifteen, sixteen;
    for (int i = 10; i < 25; ++i)
        fifteen << (i == 17 ? QStringLiteral("AK099") : QStringLiteral("AK0%1").arg(i));
    sixteen = fifteen;
    sixteen << "AK010";
    install.writeLines("cw/kurs.kor",
                       {"dd0149", "70=0=0=0=0=4=", "=====In a café.=At the café=kawiarnia.txt=",
                        "AK001=AK002=AK003=AK004=AK005=", "-----", "dd0249", "70=0=0=0=0=4=",
                        "======Fifteen lines==", fifteen.join('=') + "=", "-----", "dd0349",
                        "70=0=0=0=0=4=", "======Sixteen lines==", sixteen.join('=') + "=",
                        "-----"});
    install.writeLines("cw/kurs.uni", {"***", "Speaking ORL", "dd0149=", "dd0249=", "dd0349="});
    QStringList add = {"AK001=" + line1 + "=", "AK002=" + line2 + "=", "AK003=" + line3 + "=",
                       "AK004=" + line4 + "=", "AK005=" + line5 + "="};
    for (int i = 10; i < 25; ++i)
        add << QStringLiteral("AK0%1=Line %1.=").arg(i);
    install.writeLines("cw/kurs.add", add);
    install.writeLines("cw/Dane/kawiarnia.txt",
                       {"<B> At the café </B> <BR>", "Waiter: Good morning. <BR>",
                        "Anna: A white coffee, please."});
}

const QString cafeTranscript =
    "listening: <B> At the café </B> <BR> Waiter: Good morning. <BR> Anna: A white coffee, please.";

}  // namespace

class DialogiDdFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<OdpowiedziOkien> windows;
    std::unique_ptr<KursTestowy> kurs;

    TDialogiDD_Form &form() { return *EkranSilnika<TDialogiDD_Form>(); }
    TEtykietaPrzeciagana *label(int line) { return form().EtykietaKwestii(line); }
    QPoint centreOf(int line) { return okno::wOknie(label(line), label(line)->rect().center()); }
    QRect slot(int k) { return form().pod_[size_t(k - 1)]->geometry(); }
    // A point well inside slot k.
    QPoint inSlot(int k) { return slot(k).topLeft() + QPoint(30, slot(k).height() / 2); }
    QColor slotColour(int k) { return form().pod_[size_t(k - 1)]->palette().color(QPalette::Window); }
    int held(int k) { return form().Podstawki.Trzymana(k); }
    QPoint home(int line)
    {
        const auto &labels = form().lbl_;
        return form().Domy[int(std::find(labels.begin(), labels.end(), label(line)) - labels.begin())];
    }

private Q_SLOTS:
    void init()
    {
        platform::seedRandom(7);
        windows = std::make_unique<OdpowiedziOkien>();
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(writeCourse);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void cleanup()
    {
        kurs.reset();
        windows.reset();
    }

    // The launch opens this exercise's transcript in the listening window, on its own background
    // and without printing; an exercise that names none opens no window and keeps no transcript
    // of the exercise before it.
    void eachLaunchShowsOnlyItsOwnTranscript()
    {
        TDialogiDD_Form &f = form();
        QCOMPARE(windows->widziane, QStringList{cafeTranscript});
        QCOMPARE(windows->tloListening.pixelColor(200, 200), infoWindow);
        QVERIFY(!windows->drukListening);
        QVERIFY(f.btn_listening->isVisible());
        QVERIFY(f.lbl_komentarz->isVisible());
        QCOMPARE(f.lbl_komentarz->text(), QStringLiteral("Komentarz: In a café."));

        UruchomCwiczenie(2);
        QTest::qWait(50);
        QCOMPARE(windows->widziane, QStringList{cafeTranscript});
        QVERIFY(Teksty().TekstListening.isEmpty());
        QVERIFY(f.btn_listening->isHidden());

        // Back to the café: its transcript again, and again from its button.
        UruchomCwiczenie(1);
        okno::klikNa(f.btn_listening);
        QCOMPARE(windows->widziane, (QStringList{cafeTranscript, cafeTranscript, cafeTranscript}));
        QVERIFY(kurs->messages->texts().isEmpty());
    }

    void linesGoIntoSlotsALongLineGrowsItsSlotAndTheCheckSignsTheWrongOnes()
    {
        TDialogiDD_Form &f = form();
        QCOMPARE(f.btn_OK, f.btn_ok);
        QCOMPARE(f.btn_OK->objectName(), QStringLiteral("btn_OK"));
        QCOMPARE(f.Kwestie.size(), 5);
        QCOMPARE(f.Kwestie[1].tekst, QStringLiteral("Anna: A white coffee, please.\nAnd a croissant."));
        // The lines stand in the right column from 100 down, the slots empty on the left.
        int y = 100;
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(f.Domy[i], QPoint(420, y));
            QCOMPARE(f.lbl_[size_t(i)]->pos(), f.Domy[i]);
            y += f.lbl_[size_t(i)]->height() + 10;
        }
        const int lineHeight = f.tmp_label->height();
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(slot(k), QRect(40, 100 + (k - 1) * (lineHeight + 5), 360, lineHeight));
        // The long line wraps on a label a slot wide, four measuring lines high.
        QCOMPARE(label(3)->size(), QSize(360, 4 * lineHeight + 2));
        QVERIFY(label(3)->wordWrap());
        QVERIFY(label(2)->height() > label(1)->height());  // the break gives two lines

        // While a line is dragged, the empty slot under the pointer is lit; a filled one is not.
        okno::przeciagnij(&f, centreOf(1), inSlot(1));
        QCOMPARE(held(1), 1);
        QCOMPARE(label(1)->pos(), slot(1).topLeft());
        QWindow *w = okno::uchwyt(&f);
        QTest::mousePress(w, Qt::LeftButton, {}, centreOf(4));
        QTest::mouseMove(w, inSlot(2));
        QCOMPARE(slotColour(2), QColor(102, 153, 204));
        QCOMPARE(slotColour(1), QColor(Qt::white));
        QTest::mouseMove(w, inSlot(1));
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(slotColour(k), QColor(Qt::white));
        QTest::mouseMove(w, inSlot(2));
        QTest::mouseRelease(w, Qt::LeftButton, {}, inSlot(2));  // line 4 in slot 2: wrong
        QCOMPARE(held(2), 4);
        QCOMPARE(slotColour(2), QColor(Qt::white));
        QCOMPARE(slot(2).height(), label(4)->height());

        // A drop on a filled slot sends the line home.
        okno::przeciagnij(&f, centreOf(5), inSlot(2));
        QCOMPARE(label(5)->pos(), home(5));
        QCOMPARE(held(2), 4);
        QCOMPARE(f.Podstawki.PodstawkaKwestii(5), 0);

        // Line 5 into slot 5; slot 4 stays empty and line 2 at home.
        okno::przeciagnij(&f, centreOf(5), inSlot(5));
        QCOMPARE(held(5), 5);

        // The long line grows slot 3; the slots below move down, line 5 with its slot.
        const int top4 = slot(4).top();
        okno::przeciagnij(&f, centreOf(3), inSlot(3));
        QCOMPARE(held(3), 3);
        QCOMPARE(slot(3).height(), 4 * lineHeight + 2);
        QCOMPARE(slot(4).top(), slot(3).bottom() + 1 + 5);
        QCOMPARE(slot(4).top() - top4, 4 * lineHeight + 2 - lineHeight);
        QCOMPARE(label(3)->pos(), slot(3).topLeft());
        QCOMPARE(label(5)->pos(), slot(5).topLeft());

        // Dropped on the background, a line goes home and empties its slot.
        okno::przeciagnij(&f, centreOf(4), QPoint(700, 450));
        QCOMPARE(held(2), 0);
        QCOMPARE(label(4)->pos(), home(4));
        okno::przeciagnij(&f, centreOf(4), inSlot(2));
        QCOMPARE(held(2), 4);

        okno::klikNa(f.btn_OK);
        QCOMPARE(windows->widziane.last(),
                 QStringLiteral("score: 60 % You scored 3 out of 5 marks in this exercise."));
        QVERIFY(f.btn_OK->isHidden());
        QCOMPARE(Postepy().Postepy[1].Cwiczenie, QStringLiteral("dd0149"));
        QCOMPARE(Postepy().Postepy[1].Wynik, 60);
        const _Postep record = OdkodujPostep(kurs->install->readBytes("1/stat.t"));
        QCOMPARE(record.Cwiczenie, QStringLiteral("dd0149"));
        QCOMPARE(record.Wynik, 60);

        // Every line on its own slot, the column restacked, nothing to drag any more.
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(label(k)->pos(), slot(k).topLeft());
            QCOMPARE(slot(k).height(), label(k)->height());
            QVERIFY(!label(k)->Przeciaganie());
            if (k > 1)
                QCOMPARE(slot(k).top(), slot(k - 1).bottom() + 1 + 5);
        }
        // Signs left of the slot that held another line and of the empty one.
        const QImage shown = f.grab().toImage();
        const std::pair<int, QString> signs[] = {{2, line4}, {4, "---"}};
        for (const auto &[k, tooltip] : signs) {
            platform::Picture *sign = f.wyk_[size_t(k - 1)];
            QVERIFY(sign->isVisible());
            QCOMPARE(sign->pos(), QPoint(40 - 15, slot(k).top()));
            QCOMPARE(sign->toolTip(), tooltip);
            QCOMPARE(shown.pixelColor(sign->pos() + QPoint(7, 7)), wrongSign);
        }
        for (int k : {1, 3, 5})
            QVERIFY(f.wyk_[size_t(k - 1)]->isHidden());

        // Checked: a drag moves nothing.
        const QPoint placed = label(2)->pos();
        okno::przeciagnij(&f, centreOf(2), QPoint(600, 500));
        QCOMPARE(label(2)->pos(), placed);
        QVERIFY(kurs->messages->texts().isEmpty());
    }

    void fifteenLinesLoadSixteenEndTheProgramAndALineWithoutRecordStaysOnItsSlot()
    {
        TDialogiDD_Form &f = form();
        UruchomCwiczenie(2);
        QVERIFY(kurs->messages->texts().isEmpty());
        QCOMPARE(f.Kwestie.size(), 15);
        // Line 8 has no record: an empty line on its own slot that does not move.
        QCOMPARE(f.Kwestie[7].tekst, QString());
        QCOMPARE(held(8), 8);
        QCOMPARE(label(8)->pos(), slot(8).topLeft());
        QVERIFY(!label(8)->Przeciaganie());
        okno::przeciagnij(&f, centreOf(8), inSlot(1));
        QCOMPARE(held(8), 8);
        QCOMPARE(held(1), 0);
        // The fourteen others stand in the line column, one below the other.
        int homes = 0;
        for (int k = 1; k <= 15; ++k)
            if (k != 8) {
                QCOMPARE(label(k)->x(), 420);
                ++homes;
            }
        QCOMPARE(homes, 14);
        okno::klikNa(f.btn_OK);
        QCOMPARE(windows->widziane.last(),
                 QStringLiteral("score: 7 % You scored 1 out of 15 marks in this exercise."));

        UruchomCwiczenie(3);
        QCOMPARE(kurs->messages->texts(), QStringList{"Za dlugi dialog!!!"});
        QCOMPARE(kurs->messages->terminationRequests(), 1);
        QCOMPARE(f.Kwestie.size(), 15);
        QVERIFY(f.btn_OK->isVisible());
    }
};

QTEST_MAIN(DialogiDdFormTest)
#include "dialogiddform_test.moc"
