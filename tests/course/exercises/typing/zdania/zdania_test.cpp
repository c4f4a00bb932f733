/*
 * Checks the plain functions behind the sentence-building exercise, with no form on screen. They
 * are taken in the order a sentence passes through them: found by its id, split and shuffled into
 * words with a filler at the end, moved about in the row or parked in the bin, then joined and
 * compared. The last test covers the geometry, turning words into rectangles and mouse points back
 * into tile numbers. Positions of tiles count from 1, and 0 means no tile.
 */
#include "course/exercises/typing/zdania/zdania.h"

#include "course/core/tresc.h"

#include "common/platform/fonts.h"
#include "common/platform/random.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

TEST(SentenceBuilding, SentencesComeFromTheLastRowOfTheirIds)
{
    auto row = [](const char *id, const char *recording, const char *text, const char *pl) {
        _Zdania z;
        z.Pole1 = id;
        z.Pole2 = recording;
        z.Pole3 = text;
        z.Pole4 = pl;
        return z;
    };
    const QList<_Zdania> rows{row("Z1", "old", "Old.", "Stare."), row("Z1", "z1", "I go.", "Idę.")};
    // Z9 has no row, yet it keeps its place with an empty sentence, so the result stays as long as
    // the list of ids.
    const QList<_ZdaniaWp> z = ZdaniaCwiczenia({"Z1", "Z9"}, rows);
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].zdanie, QStringLiteral("I go."));
    EXPECT_EQ(z[0].nagranie, QStringLiteral("z1"));
    EXPECT_EQ(z[0].tlumaczenie, QStringLiteral("Idę."));
    EXPECT_TRUE(z[1].zdanie.isEmpty());
}

TEST(SentenceBuilding, TheShuffledWordsNeverShowTheSentence)
{
    // A single seed could give a changed order by luck; fifty make a shuffle that sometimes
    // returns the sentence likely to show up.
    for (quint32 seed = 1; seed <= 50; ++seed) {
        platform::seedRandom(seed);
        const QStringList w = PotasowaneWyrazy("Can I open the window");
        EXPECT_EQ(w.last(), Wypelniacz);
        EXPECT_NE(w.mid(0, 5).join(' ').toLower(), QStringLiteral("can i open the window"));
        QStringList sorted = w.mid(0, 5);
        // The sort puts capitals before small letters, which gives the expected list. It proves
        // that no word was lost, doubled or changed.
        sorted.sort();
        EXPECT_EQ(sorted, (QStringList{"Can", "I", "open", "the", "window"}));
        // Two words that differ only in case already differ enough.
        EXPECT_EQ(PotasowaneWyrazy("I i").mid(0, 2).join(' ').toLower(), QStringLiteral("i i"));
    }
    EXPECT_EQ(PotasowaneWyrazy("Hello"), (QStringList{"Hello", Wypelniacz}));
}

TEST(SentenceBuilding, EveryWordOrderComesToAnEnd)
{
    // Blanks at the ends or doubled make empty words; the orders are compared trimmed.
    const struct {
        QString zdanie;
        QString ulozone;  // the tiles joined, trimmed and lower-cased
    } cases[] = {
        {"Hello world", "world hello"},  // two words: the only other order
        {" Hello", "hello"},             // no order differs: shown as it is
        {"Hello  ", "hello"},
        {"Tak tak ", "tak  tak"},  // the repeated word parted by the empty one
        {"a  a", "a a"},           // the empty word moved out from between the two
    };
    // A shuffle that kept drawing until the order differed would hang on " Hello", where both
    // orders trim to "hello".
    for (quint32 seed = 1; seed <= 20; ++seed) {
        platform::seedRandom(seed);
        for (const auto &c : cases) {
            const QStringList w = PotasowaneWyrazy(c.zdanie);
            EXPECT_EQ(w.last(), Wypelniacz);
            // The filler is cut off first. "Tak tak " splits into "Tak", "tak" and an empty word;
            // of its orders, just the one with the empty word in the middle differs once trimmed.
            EXPECT_EQ(w.mid(0, w.size() - 1).join(' ').trimmed().toLower(), c.ulozone)
                << c.zdanie.toStdString();
        }
    }
}

TEST(SentenceBuilding, MovesInTheRowAndThroughTheBin)
{
    const QStringList start{"A", "B", "C", "D", Wypelniacz};
    struct Case {
        int from, onto;
        QStringList result;
    } cases[] = {
        {1, 1, start},
        {1, 2, start},                                    // onto its right-hand neighbour
        {1, 3, {"B", "A", "C", "D", Wypelniacz}},         // between the two tiles
        {3, 1, {"C", "A", "B", "D", Wypelniacz}},
        {1, 5, {"B", "C", "D", "A", Wypelniacz}},         // onto the filler: to the end
        {4, 5, start},
    };
    for (const Case &c : cases) {
        QStringList row = start;
        // The word lands in front of the tile it is dropped on. Moving 1 onto 3 puts A before C,
        // giving B A C D, while 1 onto 2 puts A before B, where it already stood.
        PrzeniesWyraz(row, c.from, c.onto);
        EXPECT_EQ(row, c.result) << c.from << "->" << c.onto;
    }

    QStringList row, bin;
    for (int i = 0; i < 27; ++i)
        row << QString::number(i);
    // Taking place 1 each time moves "0" to "24" into the bin in order, so "25" and "26" are left.
    for (int i = 0; i < MaksKosza; ++i)
        EXPECT_TRUE(DoKosza(row, bin, 1));
    EXPECT_FALSE(DoKosza(row, bin, 1));  // the 26th word stays
    EXPECT_EQ(bin.size(), 25);
    EXPECT_EQ(row, (QStringList{"25", "26"}));
    // The bin's second word, "1", goes in front of the row's second tile, "26".
    ZKosza(row, bin, 2, 2);
    EXPECT_EQ(row, (QStringList{"25", "1", "26"}));
    EXPECT_EQ(bin.size(), 24);
}

TEST(SentenceBuilding, AnswersAreComparedExactlyAfterTrimming)
{
    EXPECT_EQ(OdpowiedzZWiersza({"I", "go.", Wypelniacz}), QStringLiteral("I go."));
    EXPECT_TRUE(PoprawneZdanie("  I go. ", "I go."));
    EXPECT_FALSE(PoprawneZdanie("i go.", "I go."));
    EXPECT_FALSE(PoprawneZdanie("I  go.", "I go."));

    // The search starts after the current sentence and wraps round: from 2 it finds 4, from 4 it
    // comes back to 2. With none unsolved it gives 0.
    EXPECT_EQ(NastepneNierozwiazane({true, false, true, false}, 2), 4);
    EXPECT_EQ(NastepneNierozwiazane({true, false, true, false}, 4), 2);
    EXPECT_EQ(NastepneNierozwiazane({true, true}, 1), 0);
}

TEST(SentenceBuilding, TilesWrapAndTheFillerTakesDropsButNoHighlight)
{
    platform::registerFontSubstitutions();
    const QFontMetrics m(platform::fontPt("Arial", 14));
    const QStringList words{"alpha", "beta", "gamma", Wypelniacz};
    // The width holds "alpha" and "beta" with two blanks after each, plus 2 pixels, so "gamma" has
    // to start the next line, 20 pixels down.
    const QList<QRect> tiles = UlozKafelki(words, m, m.horizontalAdvance("alpha  beta  ") + 2);
    EXPECT_EQ(tiles[0].topLeft(), QPoint(0, 0));
    EXPECT_EQ(tiles[1].left(), m.horizontalAdvance("alpha  "));
    EXPECT_EQ(tiles[2].topLeft(), QPoint(0, 20));
    EXPECT_EQ(tiles[0].size(), QSize(m.horizontalAdvance("alpha"), m.height()));
    EXPECT_EQ(KafelekPod(tiles, words, tiles[1].center()), 2);
    // The filler is no word to pick up, so it gives 0 here, but as a place to drop on it is tile
    // 4.
    EXPECT_EQ(KafelekPod(tiles, words, tiles[3].center()), 0);
    EXPECT_EQ(KafelekUpuszczenia(tiles, tiles[3].center()), 4);
    EXPECT_EQ(KafelekUpuszczenia(tiles, {500, 500}), 0);
}
