/*
 * Plays the memory game through real clicks and checks what the player would see: which covers are
 * lifted, the colour of a card face on the screen, the trial and found labels, the score box and
 * the saved result. A test writes a small course to a temporary install, starts it with start()
 * and then addresses cards by deal value, not by place, because the places are shuffled. Values 1
 * to 15 are the first halves of the pairs and v + 15 is the partner of v; 0 marks a place without
 * a card.
 */
#include "course/exercises/vocabulary/memory/memoryform.h"

#include "common/platform/controls.h"
#include "common/platform/random.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace {

// The Elementy of n pairs: "enK=K=plK=K=".
QString pary(int n)
{
    // The single arg(k) fills all four %1 places, so k = 1 gives "en1=1=pl 1=1=". The blank in the
    // second text is what lets a test see a label broken over two lines.
    QString elementy;
    for (int k = 1; k <= n; ++k)
        elementy += QStringLiteral("en%1=%1=pl %1=%1=").arg(k);
    return elementy;
}

// The exercise memo38 with the given pairs; another, mem238, with the second ones when given.
std::function<void(TempInstall &)> course(const QString &elementy, const QString &drugie = {})
{
    return [=](TempInstall &install) {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
        writeHubPictures(install);
        writeNaviPictures(install);
        install.writeBytes("Gfx/tla/memo_tlo.bmp", testPicture({800, 600}, QColor(40, 60, 90)));
        install.writeLines("cw/kurs.pol", {"1=38=Find the pairs.=Znajdź pary.="});
        QStringList kor{"memo38", "1=", "======Memory==", elementy, "-----"};
        if (!drugie.isEmpty())
            kor << QStringList{"mem238", "1=", "======Memory 2==", drugie, "-----"};
        install.writeLines("cw/kurs.kor", kor);
        install.writeLines("cw/kurs.uni", {"***", "Use ORL", "memo38=", "mem238="});
    };
}

}  // namespace

class MemoryFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TMemoryForm &form() { return *EkranSilnika<TMemoryForm>(); }
    void start(const QString &elementy, const QString &drugie = {})
    {
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(course(elementy, drugie));
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    // The card (from 1) that holds the deal value.
    int karta(int wartosc)
    {
        for (int c = 1; c <= KartyMemory; ++c)
            if (form().img_[size_t(c - 1)]->property("Tag").toInt() == wartosc)
                return c;
        // Reached when the value was not dealt. The callers take 1 off for the index without
        // checking, so they must pass a value that is in the game, for example 1 to 3 or 16 to 18
        // with three pairs.
        return 0;
    }
    void odkryj(int wartosc)
    {
        okno::klik(&form(), uklad_memory::Karta(karta(wartosc)).center());
    }
    // A card is face down while its img_ cover is visible; turning it hides the cover and bares
    // what is painted beneath.
    bool zakryta(int wartosc) { return form().img_[size_t(karta(wartosc) - 1)]->isVisible(); }
    // The colour the screen shows near the lower left corner of the card, below its text.
    QColor twarzNaEkranie(int wartosc)
    {
        const QPoint miejsce = uklad_memory::Karta(karta(wartosc)).topLeft() + QPoint(10, 72);
        return form().grab().toImage().pixelColor(miejsce);
    }
    static QColor twarz(const QImage &obraz) { return obraz.pixelColor(10, 72); }
    QString tekst(int wartosc) { return form().lbl_[size_t(karta(wartosc) - 1)]->text(); }

private Q_SLOTS:
    void cleanup() { kurs.reset(); }

    void aPairStaysOpenAWrongPairTurnsBackAfterASecondAndTheWonGameIsRecorded()
    {
        // Seeded before the course starts, so that the shuffle, and the later comparison of two
        // deals, comes out alike in each run.
        platform::seedRandom(11);
        start(pary(15));
        TMemoryForm &f = form();
        QCOMPARE(f.lbl_proby->text(), QStringLiteral("Trials: 0"));
        QCOMPARE(f.lbl_znaleziono->text(), QStringLiteral("Found: 0"));
        QVERIFY(!f.btn_jeszcze_raz->isVisible());
        for (int v = 1; v <= KartyMemory; ++v)
            QVERIFY(zakryta(v));
        // Under every card its text on the open face; a text of two words broken after the first.
        QCOMPARE(tekst(1), QStringLiteral("en1"));
        QCOMPARE(tekst(16), QStringLiteral("pl\n1"));
        QCOMPARE(twarzNaEkranie(1), twarz(f.tlo_2));
        // While the card is still covered, the page picture below it already carries the open face
        // tlo_0; the cover alone shows tlo_2.
        QCOMPARE(f.img_tlo->picture().pixelColor(uklad_memory::Karta(karta(1)).topLeft() +
                                                 QPoint(10, 72)),
                 twarz(f.tlo_0));

        // A matching pair: both stay open on the found face.
        odkryj(1);
        QVERIFY(!zakryta(1));
        QCOMPARE(twarzNaEkranie(1), twarz(f.tlo_0));
        odkryj(16);
        QVERIFY(!zakryta(1) && !zakryta(16));
        QCOMPARE(twarzNaEkranie(1), twarz(f.tlo_1));
        QCOMPARE(twarzNaEkranie(16), twarz(f.tlo_1));
        QCOMPARE(f.lbl_proby->text(), QStringLiteral("Trials: 1"));
        QCOMPARE(f.lbl_znaleziono->text(), QStringLiteral("Founds: 1"));

        // A wrong pair shows for about a second; a click meanwhile turns nothing.
        odkryj(2);
        bool pokazane = false, trzeciaZakryta = false;
        // odkryj(3) below does not return until the wrong pair is turned back, so the look at the
        // open cards has to come from a timer that fires in the meantime. At 400 ms both are still
        // up, and the click on 4 must leave its cover on.
        QTimer::singleShot(400, [&] {
            pokazane = !zakryta(2) && !zakryta(3) && twarzNaEkranie(3) == twarz(f.tlo_0);
            odkryj(4);
            trzeciaZakryta = zakryta(4);
        });
        QElapsedTimer zegar;
        zegar.start();
        odkryj(3);
        QVERIFY(zegar.elapsed() >= 900);
        QVERIFY(pokazane);
        QVERIFY(trzeciaZakryta);
        QTest::qWait(50);
        QVERIFY(zakryta(2) && zakryta(3) && zakryta(4));
        QCOMPARE(twarzNaEkranie(3), twarz(f.tlo_2));
        QCOMPARE(f.lbl_proby->text(), QStringLiteral("Trials: 2"));
        QCOMPARE(f.lbl_znaleziono->text(), QStringLiteral("Founds: 1"));

        // The other 14 pairs in 14 turns: 16 turns of 15 pairs score 100.
        OdpowiedziOkien okna;
        // The second half is clicked first here, so a pair must count in either order. Two turns
        // are used up already, and these 14 bring the number of trials to 16.
        for (int j = 2; j <= 15; ++j) {
            odkryj(j + 15);
            odkryj(j);
        }
        QCOMPARE(okna.widziane, QStringList{"score: 100 % You found all 15 pairs in 16 trials."});
        QCOMPARE(f.lbl_znaleziono->text(), QStringLiteral("Founds: 15"));
        QCOMPARE(Postepy().Postepy[1].Wynik, 100);
        QVERIFY(kurs->install->readBytes("1/stat.t").contains("memo38"));
        QVERIFY(f.btn_jeszcze_raz->isVisible());

        // Try again deals a new game.
        const auto staryRozklad = f.Rozdanie;
        okno::klikNa(f.btn_jeszcze_raz);
        QVERIFY(f.Rozdanie != staryRozklad);
        QVERIFY(!f.btn_jeszcze_raz->isVisible());
        QCOMPARE(f.lbl_proby->text(), QStringLiteral("Trials: 0"));
        QCOMPARE(f.lbl_znaleziono->text(), QStringLiteral("Found: 0"));
        for (int v = 1; v <= KartyMemory; ++v)
            QVERIFY(zakryta(v));
        // All places ended the first game on the found face tlo_1, so the new deal must have
        // painted the open one again.
        QCOMPARE(f.img_tlo->picture().pixelColor(uklad_memory::Karta(karta(1)).topLeft() +
                                                 QPoint(10, 72)),
                 twarz(f.tlo_0));
    }

    void fewerPairsDealOnlyTheirCardsAndScoreAgainstThem()
    {
        // A game of 15 pairs first, so that its texts are on the labels.
        start(pary(15), QStringLiteral("cat=1=kot=1=dog=2=pies=2=big house=3=duży dom=3="));
        // The second exercise runs on the same form, so the texts of the first game must be gone
        // from the places that get no card.
        UruchomCwiczenie(2);
        TMemoryForm &f = form();
        int widoczne = 0;
        QStringList teksty;
        for (int c = 1; c <= KartyMemory; ++c) {
            widoczne += f.img_[size_t(c - 1)]->isVisible() ? 1 : 0;
            if (f.lbl_[size_t(c - 1)]->isVisible())
                teksty << f.lbl_[size_t(c - 1)]->text();
        }
        QCOMPARE(widoczne, 6);
        teksty.sort();
        QCOMPARE(teksty, (QStringList{"big\nhouse", "cat", "dog", "duży\ndom", "kot", "pies"}));
        // A place without a card shows the page, not a card's face.
        for (int c = 1; c <= KartyMemory; ++c)
            if (f.img_[size_t(c - 1)]->property("Tag").toInt() == 0) {
                QCOMPARE(f.grab().toImage().pixelColor(uklad_memory::Karta(c).topLeft() +
                                                       QPoint(10, 72)),
                         QColor(40, 60, 90));
                // A click on an empty place must not count as a turn; the trials label is read
                // after the loop.
                okno::klik(&f, uklad_memory::Karta(c).center());
                break;
            }
        QCOMPARE(f.lbl_proby->text(), QStringLiteral("Trials: 0"));

        // Four wrong turns, then the three pairs: 7 turns against 3 pairs, 3 of 4 found.
        OdpowiedziOkien okna;
        // Values 1 and 2 are both first halves, cat and dog, so they cannot match. The wrong pair
        // is closed again before odkryj(2) returns, which lets the same two be opened the next
        // time round.
        for (int i = 0; i < 4; ++i) {
            odkryj(1);
            odkryj(2);
        }
        for (int j = 1; j <= 3; ++j) {
            odkryj(j);
            odkryj(j + 15);
        }
        QCOMPARE(okna.widziane, QStringList{"score: 75 % You found all 3 pairs in 7 trials."});
        QCOMPARE(Postepy().Postepy[1].Wynik, 75);
        QVERIFY(f.btn_jeszcze_raz->isVisible());
    }

    void aSixteenthPairIsRefusedWithTheMessage()
    {
        start(pary(16));
        // The surplus pair brings one message and one request to end the program, but the form is
        // still there to be read below.
        QCOMPARE(kurs->messages->texts(), QStringList{"Za duzo przykładów w cwiczeniu!!!"});
        QCOMPARE(kurs->messages->terminationRequests(), 1);
        // Nothing of the sixteenth pair is dealt.
        for (int c = 1; c <= KartyMemory; ++c)
            QVERIFY(!form().lbl_[size_t(c - 1)]->text().contains(QStringLiteral("16")));
    }
};

QTEST_MAIN(MemoryFormTest)
#include "memoryform_test.moc"
