/*
 * Checks the hangman game without its form: picking the words, revealing letters, raising case and
 * placing slots and buttons. SlowaDoGry turns ids into playable words and names the ones left out.
 * GraWisielec then holds one word and returns the positions that each press reveals, counting
 * presses as it goes.
 */
#include "course/exercises/vocabulary/wisielec/wisielec.h"

#include "course/core/tresc.h"

#include <gtest/gtest.h>

TEST(SlowaDoGry, EachIdFollowsItsKeyThroughTheTable)
{
    // W1's row hands the key on to "next", whose later row gives the word; W2 has no row; W3's
    // word is longer than the slots.
    const QList<_Slowka> tabela{{"next", "too early", "", ""},
                                {"W1", "apple", "jabłko", "next"},
                                {"W3", "internationalism", "", ""},
                                {"next", "pear", "gruszka", ""},
                                {"W4", "fifteenletterss", "", "W4"}};
    // For W1 the search moves on from its own row, so the earlier "next" row is passed over and
    // pear is found. W4 names itself as the next key, but no later row has it, so its own word
    // stands. That word has exactly 15 letters and fits; W3's has 16 and does not.
    const SlowaWisielca slowa = SlowaDoGry({"W1", "W2", "W3", "W4"}, tabela);
    EXPECT_EQ(slowa.slowa, (QStringList{"pear", "fifteenletterss"}));
    EXPECT_EQ(slowa.pominiete, (QStringList{"W2", "W3"}));
}

TEST(GraWisielec, EveryOccurrenceAtOnceAndEachPressCounts)
{
    GraWisielec gra("banana");
    EXPECT_EQ(gra.Nacisnij(u'A'), (QList<int>{1, 3, 5}));
    EXPECT_EQ(gra.Odkryte(), 3);
    EXPECT_EQ(gra.Proby(), 1);
    EXPECT_TRUE(gra.Nacisnij(u'A').isEmpty());  // already revealed: an attempt, nothing more
    EXPECT_TRUE(gra.Nacisnij(u'Z').isEmpty());
    EXPECT_EQ(gra.Nacisnij(u'N'), (QList<int>{2, 4}));
    EXPECT_FALSE(gra.Zgadniete());
    EXPECT_EQ(gra.Nacisnij(u'B'), QList<int>{0});
    EXPECT_TRUE(gra.Zgadniete());
    // Five presses: A, A, Z, N and B, so repeats and misses count too.
    EXPECT_EQ(gra.Proby(), 5);
    EXPECT_EQ(gra.Pokazana(0), QChar(u'B'));
}

TEST(GraWisielec, CharactersWithoutAButtonStandRevealedSoEveryWordCanBeCompleted)
{
    GraWisielec gra("o'clock ice-cream café");
    EXPECT_EQ(gra.Pokazana(1), QChar(u'\''));
    EXPECT_EQ(gra.Pokazana(7), QChar(u' '));
    EXPECT_EQ(gra.Pokazana(11), QChar(u'-'));
    EXPECT_EQ(gra.Pokazana(21), QChar(u'é'));
    EXPECT_TRUE(gra.Pokazana(0).isNull());
    for (const QChar litera : QStringLiteral("OCLKIEMRAF"))
        gra.Nacisnij(litera);
    EXPECT_TRUE(gra.Zgadniete());

    GraWisielec polskie("żółw");
    EXPECT_EQ(polskie.Odkryte(), 0);
    EXPECT_EQ(polskie.Nacisnij(u'Ż'), QList<int>{0});
    EXPECT_EQ(polskie.Nacisnij(u'Ó'), QList<int>{1});
}

TEST(WielkieLitery, RaisesEnglishAndPolishSmallLettersOnly)
{
    EXPECT_EQ(WielkieLitery("Zażółć gęślą jaźń, café 2x"), QStringLiteral("ZAŻÓŁĆ GĘŚLĄ JAŹŃ, CAFé 2X"));
}

TEST(UkladWisielca, SlotsCentredOnTheScreenAndTheKeyboardRows)
{
    // Five slots of 28 pixels take 140, and half of that left of 399 gives 329.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(uklad_wisielca::LewaSlotu(i, 5), 329 + 28 * i);
    EXPECT_EQ(uklad_wisielca::Litera(0), QPoint(120, 300));
    EXPECT_EQ(uklad_wisielca::Litera(8), QPoint(600, 300));
    EXPECT_EQ(uklad_wisielca::Litera(9), QPoint(120, 360));
    // The rows hold 9, 9 and 8 letters, 60 pixels apart; the shorter last row starts 32 further
    // right.
    EXPECT_EQ(uklad_wisielca::Litera(18), QPoint(152, 420));
    EXPECT_EQ(uklad_wisielca::Litera(25), QPoint(572, 420));
}
