/*
 * Checks the rules of the memory game without a window: cutting a flat list of fields into pairs,
 * dealing the 30 card values, matching two values, scoring a finished game and placing a card's
 * text. One numbering ties them together: pair k owns the values k and k + 15, and its texts lie
 * at the indexes k - 1 and k + 14. Rozdaj draws from the shared random generator, so a test that
 * needs a repeatable deal seeds it first.
 */
#include "course/exercises/vocabulary/memory/memory.h"

#include "common/platform/random.h"

#include <gtest/gtest.h>

#include <set>

TEST(ParyZPol, GroupsOfFourGiveTextKAndTextKPlus15WithTheFirstBlankBroken)
{
    // Only the first and third field of each group of four reach teksty; the "1" and "x" between
    // them appear nowhere in the result.
    const ParyMemory pary =
        ParyZPol({"kitchen", "1", "kuchnia", "1", "go went gone", "x", "iść", "x"});
    EXPECT_EQ(pary.pary, 2);
    EXPECT_EQ(pary.teksty[0], "kitchen");
    EXPECT_EQ(pary.teksty[15], "kuchnia");
    EXPECT_EQ(pary.teksty[1], "go\nwent gone");  // only the first blank breaks
    EXPECT_EQ(pary.teksty[16], "iść");
    for (int k = 2; k < MaksParMemory; ++k) {
        EXPECT_TRUE(pary.teksty[size_t(k)].isEmpty());
        EXPECT_TRUE(pary.teksty[size_t(k + MaksParMemory)].isEmpty());
    }
}

TEST(ParyZPol, AGroupCutShortCountsAndNoMoreThanFifteenAreRead)
{
    // Five fields make one full group and a second that holds only "c". It still counts as pair 2,
    // and its absent partner at index 1 + 15 = 16 reads as empty.
    EXPECT_EQ(ParyZPol({"a", "", "b", "", "c"}).pary, 2);
    EXPECT_EQ(ParyZPol({"a", "", "b", "", "c"}).teksty[16], "");
    EXPECT_EQ(ParyZPol({}).pary, 0);
    QStringList pola;
    for (int k = 1; k <= 16; ++k)
        pola << QString("en%1").arg(k) << "" << QString("pl%1").arg(k) << "";
    const ParyMemory pary = ParyZPol(pola);
    EXPECT_EQ(pary.pary, 15);
    EXPECT_EQ(pary.teksty[14], "en15");
    EXPECT_EQ(pary.teksty[29], "pl15");
}

TEST(Rozdaj, EveryValueOnOneCardAndSeedsGiveDifferentDeals)
{
    platform::seedRandom(7);
    const auto pierwsze = Rozdaj();
    // Thirty distinct values with minimum 1 and maximum 30 can only be the numbers 1 to 30, once
    // each.
    EXPECT_EQ(std::set<int>(pierwsze.begin(), pierwsze.end()).size(), size_t(KartyMemory));
    EXPECT_EQ(*std::min_element(pierwsze.begin(), pierwsze.end()), 1);
    EXPECT_EQ(*std::max_element(pierwsze.begin(), pierwsze.end()), 30);
    // The next deal of the same generator differs.
    EXPECT_NE(Rozdaj(), pierwsze);
    platform::seedRandom(7);
    EXPECT_EQ(Rozdaj(), pierwsze);
}

TEST(Rozdaj, FewerPairsLeaveTheOtherCardsEmpty)
{
    platform::seedRandom(3);
    const auto rozdanie = Rozdaj(4);
    std::multiset<int> wartosci(rozdanie.begin(), rozdanie.end());
    // Four pairs fill 8 of the 30 cards, so 0, the value of an empty card, comes 22 times.
    EXPECT_EQ(wartosci.count(0), size_t(22));
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(wartosci.count(j), size_t(1));
        EXPECT_EQ(wartosci.count(j + 15), size_t(1));
    }
}

TEST(Para, ValuesFifteenApartInEitherOrder)
{
    struct Przypadek {
        int a, b;
        bool para;
    };
    // The zero rows matter: 0 and 15 also lie fifteen apart, yet an empty card must not match pair
    // 15.
    for (const auto [a, b, para] : {Przypadek{1, 16, true}, Przypadek{30, 15, true},
                                    Przypadek{3, 3, false}, Przypadek{2, 16, false},
                                    Przypadek{0, 15, false}, Przypadek{15, 0, false}})
        EXPECT_EQ(Para(a, b), para) << a << " " << b;
}

TEST(WynikMemory, TurnsBeyondTwiceThePairsCostAndHalvesGoEven)
{
    struct Przypadek {
        int tury, pary, procent;
    };
    // The expected values follow pairs / (turns - pairs), capped at 100. So 31 turns of 15 pairs
    // give 15 / 16 = 93.75, rounded to 94, and 55 turns give 15 / 40 = 37.5.
    for (const auto [tury, pary, procent] :
         {Przypadek{15, 15, 100}, Przypadek{30, 15, 100}, Przypadek{31, 15, 94},
          Przypadek{45, 15, 50}, Przypadek{55, 15, 38},  // 37.5 goes to 38
          Przypadek{63, 15, 31},                         // 31.25
          Przypadek{95, 15, 19},                         // 18.75
          Przypadek{4, 4, 100}, Przypadek{8, 4, 100}, Przypadek{12, 4, 50},
          Przypadek{1, 1, 100}, Przypadek{9, 1, 12}})  // 12.5 goes to 12
        EXPECT_EQ(WynikMemory(tury, pary), procent) << tury << " turns, " << pary << " pairs";
}

TEST(MiejsceTekstu, OneLineLowerAndTallerThanTwo)
{
    // Six cards to a row, 120 apart across and 84 down: card 30 is the sixth of the fifth row, at
    // 40 + 5 * 120 = 640 and 84 + 4 * 84 = 420.
    EXPECT_EQ(uklad_memory::Karta(1), QRect(40, 84, 118, 82));
    EXPECT_EQ(uklad_memory::Karta(6), QRect(640, 84, 118, 82));
    EXPECT_EQ(uklad_memory::Karta(7), QRect(40, 168, 118, 82));
    EXPECT_EQ(uklad_memory::Karta(30), QRect(640, 420, 118, 82));
    EXPECT_EQ(MiejsceTekstu(1, "kitchen"), QRect(52, 84 + 32, 95, 32));
    EXPECT_EQ(MiejsceTekstu(30, "go\nwent gone"), QRect(652, 420 + 26, 95, 26));
}
