/*
 * Runs the TC_DefForm exercise on a course written into a temporary install, dragging words with
 * simulated mouse input and reading the form's own fields afterwards. Every test starts from a
 * freshly launched three-word course, and the layout test can replace it with a twelve-word one.
 * Words are found by their text, and a word's place in lbl_ is also its place in Domy and
 * SlotEtykiety. Slot numbers count from 1, with 0 for a word in no slot, while the widget arrays
 * count from 0.
 */
#include "course/core/postepy.h"
#include "course/exercises/choice/def/defform.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/random.h"
#include "common/widgets/etykieta_przeciagana.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// The ids listed in kurs.kor are the ones that begin the kurs.rdf rows, so both lists must change
// together. The second definition carries bold tags inside its text.
void writeCourse(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeBytes("Gfx/tla/dial_tlo.bmp", testPicture({800, 600}, QColor(230, 230, 210)));
    install.writeBytes("Gfx/znaczki/wykrzyknik.bmp", testPicture({15, 15}, QColor(220, 0, 0)));
    install.writeLines("cw/kurs.pol", {"3=18=Match.=Dopasuj.="});
    install.writeLines("cw/kurs.kor", {"defs18", "3=", "======Animals=", "DF001=DF002=DF003=", ""});
    install.writeLines("cw/kurs.uni", {"***", "Use ORL", "defs18="});
    install.writeLines("cw/kurs.rdf", {"DF001 dog=an animal that barks=",
                                       "DF002 cat=an animal that <B> purrs </B>=",
                                       "DF003 cow=an animal that gives milk="});
}

// Twelve items, as many as the screen holds: the pool takes its most rows, the column its most
// definitions.
void writeFullCourse(TempInstall &install)
{
    // Has to come first: it writes the three-word kurs.kor and kurs.rdf, which the lines at the
    // end replace with the twelve-word ones.
    writeCourse(install);
    const QStringList words = {"reliable", "generous", "stubborn", "curious", "cautious",
                               "ambitious", "honest", "patient", "cheerful", "modest",
                               "talkative", "confident"};
    QStringList ids, lines;
    for (int k = 1; k <= words.size(); ++k) {
        // Pads the number to three digits: 1 gives DF001 and 12 gives DF012.
        const QString id = QString("DF%1").arg(k, 3, 10, QChar('0'));
        // Each id brings its own "=", so joining with an empty string gives "DF001=DF002=" and so
        // on.
        ids << id + "=";
        lines << id + " " + words[k - 1] + "=someone who is <B> " + words[k - 1] +
                     " </B> most of the time, with friends and at work=";
    }
    install.writeLines("cw/kurs.kor", {"defs18", "3=", "======Character=", ids.join(QString()), ""});
    install.writeLines("cw/kurs.rdf", lines);
}

}  // namespace

class DefFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    // Looked up on each call and not stored, so the helpers still reach the current screen after a
    // test has replaced kurs.
    TC_DefForm &form() { return *EkranSilnika<TC_DefForm>(); }

    // The label that shows a word.
    TEtykietaPrzeciagana *word(const QString &text)
    {
        // Hidden labels are passed over. A word that is not found ends the whole run through
        // qFatal, so callers never get a null pointer.
        for (TEtykietaPrzeciagana *l : form().lbl_)
            if (l->isVisible() && l->text() == text)
                return l;
        qFatal("no label %s", qPrintable(text));
    }
    QPoint centre(QWidget *w) { return okno::wOknie(w, w->rect().center()); }
    // A word stands centred in a slot (to the pixel the halving of odd sizes leaves).
    static bool centredIn(QWidget *w, QWidget *slot)
    {
        // Both geometries are relative to a parent, so the two widgets must share one. An offset
        // of (1, 1) adds up to 2 and passes; (2, 1) gives 3 and fails.
        return (w->geometry().center() - slot->geometry().center()).manhattanLength() <= 2;
    }
    int slotOf(const QString &text)
    {
        // word() returns an element of lbl_, so the search always hits and the index is in range.
        const int k = int(std::find(form().lbl_.begin(), form().lbl_.end(), word(text)) -
                          form().lbl_.begin());
        return form().SlotEtykiety[size_t(k)];
    }
    QString checkAndRead() { return SprawdzIOdczytajWynik(form().btn_ok); }

private Q_SLOTS:
    void init()
    {
        // Seeded before the launch, so that whatever is drawn at random while the exercise loads
        // comes out the same in each run.
        platform::seedRandom(3);
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(writeCourse);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void cleanup() { kurs.reset(); }

    // The pictures of these exercises draw a bank under the pool and a panel under the
    // definitions: every word waits on the bank, and every definition with its dash and slot,
    // and after the check its sign, stands on the panel below, for the fullest exercise too.
    void theWordsAndTheDefinitionsStandOnTheirPanels_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("three items") << false;
        QTest::newRow("twelve items") << true;
    }
    void theWordsAndTheDefinitionsStandOnTheirPanels()
    {
        QFETCH(bool, full);
        if (full) {
            // Assigning alone would build the second course while the first still lives, because
            // the old object is destroyed only after the new one exists.
            kurs.reset();
            kurs = std::make_unique<KursTestowy>();
            kurs->uruchom(writeFullCourse);
            QVERIFY(QTest::qWaitForWindowExposed(&form()));
        }
        TC_DefForm &f = form();
        // writeFullCourse supplies twelve words, so the size check below also ties MaksDefinicji
        // to 12.
        const int items = full ? MaksDefinicji : 3;
        QCOMPARE(int(f.Pozycje.size()), items);
        const QRect bank = uklad_definicji::panelPuli, panel = uklad_definicji::panelDefinicji;
        // Without this, a word could lie on both areas at once and the checks below would not tell
        // the bank from the panel.
        QVERIFY(!bank.intersects(panel));
        QVERIFY(panel.contains(f.DxRamka->geometry()));
        for (int k = 0; k < items; ++k) {
            QVERIFY2(bank.contains(f.lbl_[size_t(k)]->geometry()), qPrintable(f.lbl_[size_t(k)]->text()));
            QVERIFY(panel.contains(f.podkl_[size_t(k)]->geometry()));
            QVERIFY(panel.contains(f.mys_[size_t(k)]->geometry()));
        }
        // Nothing has been placed, so the check itself carries every word from the bank to its
        // slot. That is why the labels are now looked for on the panel.
        checkAndRead();
        for (int k = 0; k < items; ++k) {
            QVERIFY(panel.contains(f.lbl_[size_t(k)]->geometry()));
            if (f.img_[size_t(k)]->isVisible())
                QVERIFY(panel.contains(f.img_[size_t(k)]->geometry()));
        }
        // The casts give the list one element type. A single shared pixel counts as an
        // intersection, so the instruction and the button must lie wholly outside both areas.
        for (QWidget *off : {static_cast<QWidget *>(f.lbl_polecenie), static_cast<QWidget *>(f.btn_ok)})
            QVERIFY(!off->geometry().intersects(bank) && !off->geometry().intersects(panel));
    }

    void wordsAreDraggedIntoSlotsAnOccupiedSlotSendsAWordHomeAndTheCheckRevealsTheRest()
    {
        TC_DefForm &f = form();
        QVERIFY(f.btn_ok);
        const std::array<QLabel *, 3> slots{f.podkl_[0], f.podkl_[1], f.podkl_[2]};
        // "dog" into the slot of its definition (slot 1), "cat" into slot 3 (wrong).
        okno::przeciagnij(&f, centre(word("dog")), centre(slots[0]));
        // slots[0] is the widget of slot number 1, hence the 1 here.
        QCOMPARE(slotOf("dog"), 1);
        QVERIFY(centredIn(word("dog"), slots[0]));
        okno::przeciagnij(&f, centre(word("cat")), centre(slots[2]));
        QCOMPARE(slotOf("cat"), 3);

        // "cat" onto "dog"'s slot: home, and its old slot is empty again.
        const QPoint catHome =
            f.Domy[int(std::find(f.lbl_.begin(), f.lbl_.end(), word("cat")) - f.lbl_.begin())];
        okno::przeciagnij(&f, centre(word("cat")), centre(slots[0]));
        QCOMPARE(slotOf("cat"), 0);
        QCOMPARE(word("cat")->pos(), catHome);
        // The refused drop also cleared slot 3, which "cat" had left, and slot 2 has not been used
        // yet.
        QCOMPARE(f.WSlocie, (std::vector<int>{f.WSlocie[0], 0, 0}));
        // Dropped back onto its own slot, "dog" stays; "cow" into slot 2 (wrong).
        okno::przeciagnij(&f, centre(word("dog")), centre(slots[0]) + QPoint(3, 0));
        QCOMPARE(slotOf("dog"), 1);
        okno::przeciagnij(&f, centre(word("cow")), centre(slots[1]));

        // At this point "dog" is right in slot 1, "cow" is wrong in slot 2 and slot 3 is empty:
        // one mark of three, stored below as the whole percentage 33.
        QCOMPARE(checkAndRead(), QStringLiteral("You scored 1 out of 3 marks in this exercise."));
        QCOMPARE(Postepy().Postepy[1].Wynik, 33);
        QVERIFY(f.img_[0]->isHidden());
        QVERIFY(f.img_[1]->isVisible());
        // A sign's tooltip keeps the word that stood in the slot before the check moved it, or "-"
        // if the slot was empty.
        QCOMPARE(f.img_[1]->toolTip(), QStringLiteral("cow"));
        QCOMPARE(f.img_[2]->toolTip(), QStringLiteral("-"));
        // Every word now stands in its own slot, and no longer moves.
        QCOMPARE(slotOf("dog"), 1);
        QCOMPARE(slotOf("cat"), 2);
        QCOMPARE(slotOf("cow"), 3);
        QVERIFY(centredIn(word("cat"), slots[1]));
        const QPoint before = word("cat")->pos();
        // Slot 3 belongs to "cow" by now; the unchanged position shows that the check has ended
        // dragging.
        okno::przeciagnij(&f, centre(word("cat")), centre(slots[2]));
        QCOMPARE(word("cat")->pos(), before);
        QVERIFY(kurs->messages->texts().isEmpty());
    }

    void checkingWithNothingPlacedSignsEverySlotWithADash()
    {
        TC_DefForm &f = form();
        QCOMPARE(checkAndRead(), QStringLiteral("You scored 0 out of 3 marks in this exercise."));
        for (int s = 0; s < 3; ++s) {
            QVERIFY(f.img_[size_t(s)]->isVisible());
            QCOMPARE(f.img_[size_t(s)]->toolTip(), QStringLiteral("-"));
            QCOMPARE(f.WSlocie[size_t(s)], s + 1 == f.PrawySlot[0] ? 1 : f.WSlocie[size_t(s)]);
        }
        // Words that never left the pool are placed as well, each in the slot of its own
        // definition.
        QCOMPARE(slotOf("dog"), 1);
        QCOMPARE(slotOf("cat"), 2);
        QCOMPARE(slotOf("cow"), 3);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(DefFormTest)
#include "defform_test.moc"
