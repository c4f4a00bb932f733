/*
 * Checks the rules of the picture-discovery exercise without a screen: words are looked up by id,
 * spread over numbered tiles, lose points for wrong answers and are offered in turn until they are
 * guessed. All state sits in a list of SlowoOdkrywania, which the tests set up directly and then
 * pass to the functions. Random steps run after a known seed, so a failure can be repeated.
 */
#include "course/exercises/choice/odkrywanie/odkrywanie.h"

#include "course/core/tresc.h"

#include "common/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Gives fresh words with the answers "1" to "n", unguessed and with their full points.
QList<SlowoOdkrywania> words(int n)
{
    QList<SlowoOdkrywania> w(n);
    for (int i = 0; i < n; ++i)
        w[i].odpowiedz = QString::number(i + 1);
    return w;
}

}  // namespace

TEST(PictureDiscovery, WordsTakeTheLastRecordOfTheirId)
{
    // Both records share the id SL1; the later one has to win as a whole, its recording included.
    _Slowka old{"SL1", "bred", "chleb", "bred"}, now{"SL1", "bread", "chleb", "bread_uk"};
    const QList<SlowoOdkrywania> w = SlowaOdkrywania({"SL1", "SL9"}, {old, now});
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0].odpowiedz, QStringLiteral("bread"));
    EXPECT_EQ(w[0].nagranie, QStringLiteral("bread_uk"));
    EXPECT_EQ(w[0].punkty, 6);
    EXPECT_FALSE(w[0].odgadniete);
    // SL9 has no record but keeps its place as an empty word, so the list still lines up with the
    // ids.
    EXPECT_TRUE(w[1].odpowiedz.isEmpty());
}

TEST(PictureDiscovery, ShufflingKeepsTheIdsAndTilesHoldOneWordEach)
{
    const QStringList ids{"A", "B", "C", "D", "E"};
    // A fair shuffle may leave the order as it was, so only one change over all thirty seeds is
    // required.
    bool moved = false;
    for (quint32 seed = 1; seed <= 30; ++seed) {
        platform::seedRandom(seed);
        QStringList shuffled = ids;
        PotasujIdentyfikatory(shuffled);
        moved = moved || shuffled != ids;
        QStringList sorted = shuffled;
        sorted.sort();
        // The ids start in alphabetical order, so sorting the shuffled list must give them back
        // with none lost or doubled.
        EXPECT_EQ(sorted, ids);

        // With as many words as tiles, the sorted tile numbers must be exactly 1, 2, 3 and so on;
        // a shared or skipped tile breaks the row.
        QList<SlowoOdkrywania> all = words(KafleOdkrywania);
        RozlozNaKafle(all);
        QList<int> tiles;
        for (const SlowoOdkrywania &s : all)
            tiles << s.kafel;
        std::sort(tiles.begin(), tiles.end());
        for (int k = 1; k <= KafleOdkrywania; ++k)
            ASSERT_EQ(tiles[k - 1], k) << "seed " << seed;
    }
    EXPECT_TRUE(moved);
}

TEST(PictureDiscovery, TheNextWordSkipsGuessedOnesAndWrapsAround)
{
    QList<SlowoOdkrywania> w = words(4);
    // Both the current word and the result count from one; 0 is kept for "nothing left to guess".
    EXPECT_EQ(NastepneNieodgadniete(w, 1), 2);
    EXPECT_EQ(NastepneNieodgadniete(w, 4), 1);
    w[1].odgadniete = w[2].odgadniete = true;
    // Words 2 and 3 are guessed, so the search from 1 lands on 4.
    EXPECT_EQ(NastepneNieodgadniete(w, 1), 4);
    w[0].odgadniete = true;
    EXPECT_EQ(NastepneNieodgadniete(w, 4), 4);  // the only one left comes back
    w[3].odgadniete = true;
    EXPECT_EQ(NastepneNieodgadniete(w, 4), 0);
    EXPECT_EQ(NastepneNieodgadniete({}, 1), 0);
}

TEST(PictureDiscovery, PointsFallByTwoAndThePercentCountsGuessedWords)
{
    const struct {
        QList<int> wrongBefore;  // per word; -1: never guessed
        int percent;
    } cases[] = {
        {{0, 0, 0}, 100},
        {{2, 2, 2}, 33},   // every word at its third try
        {{1, 3, 5}, 22},   // 4 + 0 + 0 of 18
        {{0, -1}, 50},
        {{2, 0, 0, 0}, 83},  // 20 of 24
        {{}, 0},
    };
    for (const auto &c : cases) {
        QList<SlowoOdkrywania> w = words(int(c.wrongBefore.size()));
        for (int i = 0; i < w.size(); ++i) {
            // A word has 6 points at first and loses 2 per wrong answer; -1 means no wrong answers
            // here and, below, a word left unguessed.
            for (int k = 0; k < std::max(0, c.wrongBefore[i]); ++k)
                ZlaOdpowiedz(w[i]);
            w[i].odgadniete = c.wrongBefore[i] >= 0;
        }
        // The percent is the points of guessed words out of 6 per word: one guessed at once and
        // one never guessed give 6 of 12, so 50. No words at all give 0.
        EXPECT_EQ(ProcentOdkrywania(w), c.percent) << c.wrongBefore.size();
    }
    SlowoOdkrywania s;
    for (int k = 0; k < 5; ++k)
        ZlaOdpowiedz(s);
    // Five wrong answers would take 10 points, but the count stops at 0.
    EXPECT_EQ(s.punkty, 0);
}

TEST(PictureDiscovery, TilesCoverThePhotographInRows)
{
    using namespace uklad_odkrywania;
    // Tiles count from one, four to a row and 150 by 100 each, so tile 5 begins the second row at
    // y = 96 + 100.
    EXPECT_EQ(Kafel(1), QRect(92, 96, 150, 100));
    EXPECT_EQ(Kafel(4), QRect(542, 96, 150, 100));
    EXPECT_EQ(Kafel(5), QRect(92, 196, 150, 100));
    // QRect's bottom right corner is its last pixel, so equality means that the sixteen tiles end
    // exactly where the photograph does.
    EXPECT_EQ(Kafel(16).bottomRight(), zdjecie.bottomRight());
}
