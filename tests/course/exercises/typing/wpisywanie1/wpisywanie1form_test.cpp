/*
 * Checks the listening exercise, in which a loudspeaker in the text plays its recording once the
 * gap beside it holds the expected word. init() writes one fixed course and opens it before each
 * test, and cleanup() destroys it afterwards. The tests type into gaps, start loudspeakers by
 * click or Ctrl+Space and watch the media player, which belongs to Form5 and not to the exercise
 * form. They therefore close the player before expecting silence or a new recording.
 */
#include "course/core/postepy.h"
#include "course/exercises/typing/wpisywanie1/wpisywanie1form.h"
#include "course/hub/hub.h"
#include "course/menus/filmtlumaczenieform.h"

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

// Builds a block with two gaps, marked by &, and three loudspeakers. A [TALBEK_...] mark names the
// recording and then the words that let it play: ewa1 plays for "sixteen" or "16". Sounds are
// written for ewa1 and ewa2, the two the tests play. The lines after <TLUMACZENIE:>, up to ***2,
// are the translation.
void writeCourse(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeBytes("Gfx/tla/dial_tlo.bmp", testPicture({800, 600}, QColor(230, 230, 210)));
    install.writeBytes("Gfx/znaczki/wykrzyknik.bmp", testPicture({15, 15}, QColor(220, 0, 0)));
    install.writeLines("cw/kurs.pol", {"1=17=Listen and write.=Posłuchaj i napisz.="});
    install.writeLines("cw/kurs.kor", {"dykt17", "1=", "======Ewa=", "1=", ""});
    install.writeLines("cw/kurs.uni", {"***", "Listening ORL", "dykt17="});
    install.writeLines("cw/kurs.rwp",
                       {"***1", "[TALBEK_ewa1_sixteen_16] I am &sixteen\\16 and",
                        "[TALBEK_ewa2_small] I live in a &small town. [TALBEK_ewa3_x]", "<TLUMACZENIE:>",
                        "Mam szesnaście lat i mieszkam w małym mieście.", "***2", "&x"});
    install.writeBytes("on_cd/Sample/ewa1.wav", testTone(1500));
    install.writeBytes("on_cd/Sample/ewa2.wav", testTone(1500, 660));
}

}  // namespace

class Wpisywanie1FormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TCW_Wpisywanie1Form &form() { return *EkranSilnika<TCW_Wpisywanie1Form>(); }
    platform::MediaPlayer &player() { return Ekrany().Form5->MediaPlayer1; }

    // Gap n, counted from 1, in window coordinates; the layout is computed again first so that the
    // click lands where the gap is now.
    QPoint gap(int n)
    {
        TCW_Wpisywanie1Form &f = form();
        f.PrzeliczUklad();
        return okno::wOknie(f.DXRamka, f.Tokeny[f.IndeksLuki(n)].pole.center());
    }
    QPoint speaker(int n)
    {
        TCW_Wpisywanie1Form &f = form();
        // Loudspeakers are numbered from 1 and spoty from 0. The spot is copied, so it does not
        // depend on how long the returned layout lives.
        const _HotSpot s = f.PrzeliczUklad().spoty[n - 1];
        return okno::wOknie(f.DXRamka, QRect(QPoint(s.Left, s.Top), QPoint(s.Right, s.Bottom))
                                           .center());
    }
    TokenLuki &token(int n) { return form().Tokeny[form().IndeksLuki(n)]; }

private Q_SLOTS:
    // QtTest calls this before each test function, so a test starts with empty gaps and an
    // unchecked exercise.
    void init()
    {
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(writeCourse);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void cleanup() { kurs.reset(); }

    void aLoudspeakerPlaysOnceItsGapHoldsWhatItSaysAndLetterCaseDoesNotCount()
    {
        TCW_Wpisywanie1Form &f = form();
        QCOMPARE(f.LiczbaLuk, 2);
        // The third loudspeaker, ewa3, has no gap of its own, so there are more loudspeakers than
        // gaps.
        QCOMPARE(f.Glosniki.size(), 3);
        QCOMPARE(f.Edit1->size(), QSize(80, 18));
        QCOMPARE(f.Edit1->maxLength(), 30);
        player().close();

        // Not yet: the first gap is empty.
        okno::klik(&f, speaker(1));
        // Silence cannot be polled for, since a polling check would pass at once; a fixed wait
        // gives a wrongly started recording time to show.
        QTest::qWait(200);
        QVERIFY(!player().isPlaying());

        // Typed and left in the box: the click stores the box's text first, then plays.
        okno::klik(&f, gap(1));
        okno::pisz(&f, "16");
        okno::klik(&f, speaker(1));
        QCOMPARE(token(1).tekst, QStringLiteral("16"));
        QVERIFY(f.Edit1->isHidden());
        QTRY_VERIFY(player().isPlaying());
        QVERIFY(player().fileName().endsWith("Sample/ewa1.wav", Qt::CaseInsensitive));
        player().close();

        // A different spelling from the speaker's own does not make it play.
        okno::klik(&f, gap(2));
        // The mark says "small". The loudspeaker compares letter case and stays silent for
        // "SMALL", while the check below ignores case and accepts it, as it accepts "16" for
        // "sixteen": 2 of 2.
        okno::pisz(&f, "SMALL");
        okno::klik(&f, speaker(2));
        QTest::qWait(200);
        QVERIFY(!player().isPlaying());

        QCOMPARE(SprawdzIOdczytajWynik(f.btn_ok),
                 QStringLiteral("You scored 2 out of 2 marks in this exercise."));
        QCOMPARE(Postepy().Postepy[1].Wynik, 100);
        // After the check every loudspeaker plays.
        okno::klik(&f, speaker(2));
        QTRY_VERIFY(player().isPlaying());
        QVERIFY(player().fileName().endsWith("Sample/ewa2.wav", Qt::CaseInsensitive));
        player().close();
        QVERIFY(kurs->messages->texts().isEmpty());
    }

    // From the keyboard Ctrl+Space in a gap plays its loudspeaker under the same rule as a
    // click, the box staying open with what is typed; the loudspeakers are read on the text as
    // buttons beside its gaps.
    void aGapsLoudspeakerPlaysWithCtrlSpace()
    {
        TCW_Wpisywanie1Form &f = form();
        player().close();
        // Tabs until the text has the focus, at most 10 times; one more Tab then opens the box on
        // gap 1.
        for (int k = 0; k < 10 && QApplication::focusWidget() != f.DXRamka; ++k)
            okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.DXRamka);
        okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(f.Zwiazana, f.IndeksLuki(1));
        // The gap is still empty, so the rule that holds back a click holds back the key as well.
        okno::klawisz(&f, Qt::Key_Space, Qt::ControlModifier);
        QTest::qWait(200);
        QVERIFY(!player().isPlaying());
        okno::pisz(&f, "16");
        okno::klawisz(&f, Qt::Key_Space, Qt::ControlModifier);
        QTRY_VERIFY(player().isPlaying());
        QVERIFY(player().fileName().endsWith("Sample/ewa1.wav", Qt::CaseInsensitive));
        player().close();
        // Unlike a click on the loudspeaker, which stores the text and hides the box, the key
        // leaves the box open for more typing.
        QVERIFY(f.Edit1->isVisible());
        QCOMPARE(f.Edit1->text(), QStringLiteral("16"));

        // The list of accessible elements may be filled a little after the key press, so it is
        // polled before being read.
        QTRY_VERIFY(!f.DXRamka->Elementy().empty());
        const auto &elementy = f.DXRamka->Elementy();
        // The loudspeakers are the keyboard's fields over them, not painted texts.
        QVERIFY(std::none_of(elementy.begin(), elementy.end(),
                             [](const auto &e) { return e.tekst.startsWith(u"Głośnik"); }));
        QVERIFY(!f.PolaGlosnikowTekstu.Pola().empty());
        TPoleKlawiatury *glosnik = f.PolaGlosnikowTekstu.Pola().front();
        QVERIFY(glosnik->isVisible());
        QCOMPARE(glosnik->NazwaDostepna(), QStringLiteral("Głośnik 1"));
        QCOMPARE(glosnik->RolaDostepna(), QAccessible::Button);
        // The sentence of gap 2 already contains the "16" typed in gap 1, though the box there is
        // still open; gap 2 itself is read as ___.
        QVERIFY(std::any_of(elementy.begin(), elementy.end(), [](const auto &e) {
            return e.tekst == QStringLiteral("Luka 2: I am 16 and I live in a ___ town.");
        }));
    }

    void theBlocksTranslationOpensFromItsButtonAndClosesWithTheExercise()
    {
        TCW_Wpisywanie1Form &f = form();
        QVERIFY(f.btn_translation->isVisible());
        QCOMPARE(f.btn_translation->pos(), QPoint(366, 575));
        okno::klikNa(f.btn_translation);
        TFilm_tlumaczenieForm *window = Ekrany().Film_tlumaczenieForm;
        QVERIFY(window->isVisible());
        QCOMPARE(window->Tekst, QStringLiteral("Mam szesnaście lat i mieszkam w małym mieście."));
        // A close request from the system is refused, while close() called on the form goes
        // through and takes the translation window with it.
        okno::zamknijJakSystem(&f);
        QVERIFY(f.isVisible());  // Alt+F4 does not leave the exercise
        f.close();
        QVERIFY(!window->isVisible());
    }
};

// Q_OBJECT is used in this .cpp, so the moc output is included after the class.
QTEST_MAIN(Wpisywanie1FormTest)
#include "wpisywanie1form_test.moc"
