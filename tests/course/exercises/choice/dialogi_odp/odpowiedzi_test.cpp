/*
 * Checks the rules of the dialogue-with-choices exercise without a form: how rows become lines
 * with options, how options are shuffled, how the dialogue is laid out and how the result is
 * computed. A line whose text is the choice marker stops the layout until that text is replaced,
 * by the chosen words or by the bad mark. The layout takes its text measure as a function, so the
 * tests pass a fixed one and can state exact positions whatever fonts are installed.
 */
#include "course/exercises/choice/dialogi_odp/odpowiedzi.h"

#include "course/core/tresc.h"

#include "common/platform/random.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Every character is 10 wide, so a four-letter word measures 40.
int tenEach(const QString &s)
{
    return int(s.size()) * 10;
}

LiniaOdpowiedzi line(const QString &text, int speaker = 1)
{
    LiniaOdpowiedzi l;
    l.tekst = text;
    l.mowca = speaker;
    return l;
}

}  // namespace

TEST(DialogueAnswers, ChoiceLinesKeepTheirOptionsAndTheLastRowOfAnIdCounts)
{
    _Dialogi old{"D1", "old", 1, "", "Old text.", "", 0};
    _Dialogi d1{"D1", "d1", 2, "Anna", "Hello.", "Cześć.", 0};
    _Dialogi d2{"D2", "d2", 1, "Tom", "[WYBIERZ] A ticket, please. #A ticket is.#Ticket me.", "Bilet.", 0};
    _Dialogi d3{"D3", "d3", 1, "Tom", "[WYBIERZ]Yes.#No.#Maybe.#Never.", "Tak.", 0};
    // Starts at -1, so the expected 1 also shows that the count is set and not added to the old
    // value.
    int dropped = -1;
    const QList<LiniaOdpowiedzi> l = LinieOdpowiedzi({"D1", "D2", "D3", "D9"}, {old, d1, d2, d3},
                                                     &dropped);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].tekst, QStringLiteral("Hello."));
    EXPECT_EQ(l[0].mowca, 2);
    EXPECT_EQ(l[0].nagranie, QStringLiteral("d1"));
    EXPECT_TRUE(l[0].opcje.isEmpty());
    EXPECT_FALSE(CzekaNaWybor(l[0]));
    EXPECT_TRUE(CzekaNaWybor(l[1]));
    EXPECT_EQ(l[1].opcje, (QStringList{"A ticket, please.", "A ticket is.", "Ticket me."}));
    EXPECT_EQ(l[1].tlumaczenie, QStringLiteral("Bilet."));
    // A fourth option has no place on the screen.
    EXPECT_EQ(l[2].opcje, (QStringList{"Yes.", "No.", "Maybe."}));
    EXPECT_EQ(dropped, 1);
    // An id without a row still gives a line, an empty one, so the lines keep the positions of
    // their ids.
    EXPECT_TRUE(l[3].tekst.isEmpty());
}

TEST(DialogueAnswers, ShuffledOptionsKeepTheRightOneMarkedAndMoveIt)
{
    QSet<int> places;
    // One seed could leave the right option where it was. Over 60 seeds it has to turn up in all
    // three places.
    for (quint32 seed = 1; seed <= 60; ++seed) {
        platform::seedRandom(seed);
        const QList<OpcjaWyboru> o = PotasujOpcje({"right", "b", "c"});
        ASSERT_EQ(o.size(), 3);
        int right = 0;
        for (int i = 0; i < 3; ++i) {
            // The right option comes first in the input, and its mark has to travel with its text.
            EXPECT_EQ(o[i].dobra, o[i].tekst == u"right");
            if (o[i].dobra) {
                ++right;
                places.insert(i);
            }
        }
        EXPECT_EQ(right, 1);
    }
    EXPECT_EQ(places, (QSet<int>{0, 1, 2}));
    EXPECT_EQ(PotasujOpcje({"only"}).size(), 1);
}

TEST(DialogueAnswers, TheDialogueIsWrittenUpToTheOpenChoice)
{
    using Rodzaj = UkladOdpowiedzi::Element::Rodzaj;
    const QList<LiniaOdpowiedzi> lines{line("aaaa bbbb cccc"), line(ZnacznikWyboru, 2),
                                       line("after")};
    // Speaker picture 20 wide: the colon at 21, the words from 29; wrapped rows from 22.
    const UkladOdpowiedzi u = UlozOdpowiedzi(lines, 3, 100, 20, 44, tenEach);
    // ASSERT stops the test here on a wrong count, before the elements are read by index.
    ASSERT_EQ(u.prostokaty.size(), 1);  // the choice line and what follows wait
    ASSERT_EQ(u.elementy.size(), 5);
    EXPECT_EQ(u.elementy[0].rodzaj, Rodzaj::Mowca);
    EXPECT_EQ(u.elementy[0].pozycja, QPoint(0, -2));
    EXPECT_EQ(u.elementy[1].pozycja, QPoint(21, 0));
    EXPECT_EQ(u.elementy[2].pozycja, QPoint(29, 0));
    EXPECT_EQ(u.elementy[3].pozycja, QPoint(22, 22));
    EXPECT_EQ(u.elementy[4].pozycja, QPoint(22, 44));
    EXPECT_EQ(u.ostatniY, 44);
    EXPECT_EQ(u.dol, 66);
    EXPECT_EQ(u.prostokaty[0], QRect(QPoint(29, 0), QPoint(79, 66)));

    // Once chosen, a wrong choice is the bad mark, and the next line starts below it.
    QList<LiniaOdpowiedzi> chosen = lines;
    chosen[1].tekst = ZnacznikZlej;
    const UkladOdpowiedzi v = UlozOdpowiedzi(chosen, 3, 100, 20, 44, tenEach);
    ASSERT_EQ(v.prostokaty.size(), 3);
    const auto bad = std::find_if(v.elementy.begin(), v.elementy.end(),
                                  [](const auto &e) { return e.rodzaj == Rodzaj::Zla; });
    ASSERT_NE(bad, v.elementy.end());
    // The mark sits 1 below the top of its row, which starts at 66, where the first line ended.
    // The row is 22 high, so the third line starts at 88.
    EXPECT_EQ(bad->pozycja, QPoint(29, 67));
    EXPECT_EQ(v.prostokaty[1], QRect(QPoint(29, 66), QPoint(29 + 48, 88)));
    EXPECT_EQ(v.prostokaty[2].top(), 88);

    // Nothing written yet: the options stand at the top.
    const UkladOdpowiedzi w = UlozOdpowiedzi({line(ZnacznikWyboru)}, 1, 100, 20, 44, tenEach);
    EXPECT_TRUE(w.elementy.isEmpty());
    // ostatniY is minus the panel gap here, so adding the gap gives 0.
    EXPECT_EQ(w.ostatniY + uklad_odpowiedzi::odstepPanelu, 0);
}

TEST(DialogueAnswers, ThePercentOfRightChoices)
{
    EXPECT_EQ(ProcentOdpowiedzi(0, 0), 0);  // no choice lines
    EXPECT_EQ(ProcentOdpowiedzi(1, 1), 50);
    // The right ones come first, then the wrong: 2 of 3 is 66.7, rounded to 67.
    EXPECT_EQ(ProcentOdpowiedzi(2, 1), 67);
    EXPECT_EQ(ProcentOdpowiedzi(0, 2), 0);
}
