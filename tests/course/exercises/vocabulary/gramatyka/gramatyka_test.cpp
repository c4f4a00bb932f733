/*
 * Checks the handbook's rules without a window: page paths, which links count, when the way back
 * is offered, and the history of pages shown.
 */
#include "course/exercises/vocabulary/gramatyka/gramatyka.h"

#include <gtest/gtest.h>

TEST(Podrecznik, PagesAndTheLinksThatCount)
{
    EXPECT_EQ(StronaPodrecznika("czasy"), QStringLiteral("Gram_podr\\czasy.html"));
    EXPECT_TRUE(LinkSieLiczy("articles.html"));
    EXPECT_FALSE(LinkSieLiczy("Sound\\Example.WaV"));
    // A recording is recognised in any letter case and also with an anchor after its name.
    EXPECT_FALSE(LinkSieLiczy("a.wav#x"));
    EXPECT_FALSE(PokazWstecz(0));
    EXPECT_FALSE(PokazWstecz(1));
    EXPECT_TRUE(PokazWstecz(2));
}

TEST(HistoriaStron, BackGoesThroughThePagesShownAndTheSamePageAddsNothing)
{
    HistoriaStron h;
    EXPECT_EQ(h.Wstecz(), std::nullopt);
    EXPECT_TRUE(h.Otworz("a"));
    EXPECT_FALSE(h.Otworz("a"));
    EXPECT_TRUE(h.Starsze().isEmpty());
    h.Otworz("b");
    h.Otworz("c");
    EXPECT_EQ(h.Wstecz(), QStringLiteral("b"));
    EXPECT_EQ(h.Biezaca(), QStringLiteral("b"));
    EXPECT_EQ(h.Wstecz(), QStringLiteral("a"));
    // With nothing older left, the current page stays as it was.
    EXPECT_EQ(h.Wstecz(), std::nullopt);
    EXPECT_EQ(h.Biezaca(), QStringLiteral("a"));
}

TEST(HistoriaStron, KeepsTheLatestHundredPages)
{
    HistoriaStron h;
    // Opens Pojemnosc + 6 pages. The last is current, so Pojemnosc + 5 lie behind it, and pages 0
    // to 4 are dropped.
    for (int i = 0; i <= HistoriaStron::Pojemnosc + 5; ++i)
        h.Otworz(QString::number(i));
    EXPECT_EQ(h.Starsze().size(), HistoriaStron::Pojemnosc);
    EXPECT_EQ(h.Starsze().first(), QStringLiteral("5"));
}
