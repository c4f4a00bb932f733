/*
 * Checks the rules behind the presentation exercises without a window: building the word list from
 * table rows, shuffling it, choosing the next open word, finding the word under a point and
 * judging a typed answer. Word numbers start at 1 and 0 means none, while the lists themselves are
 * indexed from 0. Tests of random order run over many seeds, so they do not hang on one lucky
 * shuffle.
 */
#include "course/exercises/vocabulary/prezentacje/prezentacja.h"

#include "course/core/tresc.h"

#include "common/platform/random.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

// The spot follows from the label's place: row(..., 10, 20) has its label at (10, 20) and its spot
// at (0, 40), 100 wide and 50 high.
_Prezentacje row(const char *id, const char *word, int x, int y)
{
    _Prezentacje r;
    r.Pole1 = id;
    r.Pole3 = word;
    r.Pole4 = word;
    r.Pole5 = QString("pl_") + word;
    r.Liczba6 = x;
    r.Liczba7 = y;
    r.Liczba8 = x - 10;
    r.Liczba9 = y + 20;
    r.Liczba10 = 100;
    r.Liczba11 = 50;
    return r;
}

// These words have an id and a text only; a test that needs spots or solved words sets them
// itself.
QList<SlowoPrezentacji> words(int n)
{
    QList<SlowoPrezentacji> list;
    for (int i = 1; i <= n; ++i) {
        SlowoPrezentacji slowo;
        slowo.id = QString("W%1").arg(i);
        slowo.slowo = QString("w%1").arg(i);
        list << slowo;
    }
    return list;
}

}  // namespace

TEST(Presentation, ASpotOfDamagedNumbersStaysWithinReach)
{
    _Prezentacje r = row("W1", "car", 10, 20);
    // Values beyond 2^24 either way are cut to that limit, so later sums of position and size
    // cannot overflow an int. The height of 40 is within reach and stays.
    r.Liczba8 = std::numeric_limits<int>::min();
    r.Liczba9 = std::numeric_limits<int>::max();
    r.Liczba10 = std::numeric_limits<int>::min();
    r.Liczba11 = 40;
    const QList<SlowoPrezentacji> w = SlowaPrezentacji({"W1"}, {r});
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w[0].spot, QRect(-(1 << 24), 1 << 24, -(1 << 24), 40));
    EXPECT_EQ(SlowoWSpocie(w, QPoint(0, 0)), 0);
    const QList<SlowoPrezentacji> zwykle = SlowaPrezentacji({"W1"}, {row("W1", "car", 10, 20)});
    EXPECT_EQ(zwykle[0].spot, QRect(0, 40, 100, 50));  // a real spot as written
}

TEST(Presentation, EachWordTakesTheLastRowOfItsId)
{
    const QList<_Prezentacje> table{row("W1", "old", 1, 1), row("W2", "car", 100, 200),
                                    row("W1", "bus", 10, 20)};
    // W1 has two rows and the later one, "bus", wins. W9 has none but keeps its place as an empty
    // word, so the result stays as long as the list of ids.
    const QList<SlowoPrezentacji> w = SlowaPrezentacji({"W1", "W2", "W9"}, table);
    ASSERT_EQ(w.size(), 3);
    EXPECT_EQ(w[0].slowo, QStringLiteral("bus"));
    EXPECT_EQ(w[0].dzwiek, QStringLiteral("bus"));
    EXPECT_EQ(w[0].tlumaczenie, QStringLiteral("pl_bus"));
    EXPECT_EQ(w[0].etykieta, QPoint(10, 20));
    EXPECT_EQ(w[0].spot, QRect(0, 40, 100, 50));
    EXPECT_EQ(w[1].slowo, QStringLiteral("car"));
    EXPECT_TRUE(w[2].slowo.isEmpty());
}

TEST(Presentation, ShufflesKeepEveryWordOnce)
{
    for (quint32 seed = 1; seed <= 20; ++seed) {
        platform::seedRandom(seed);
        QList<SlowoPrezentacji> w = words(6);
        PotasujSlowa(w);
        QStringList ids;
        for (const SlowoPrezentacji &s : w)
            ids << s.id;
        // Sorting removes the order, so the comparison fails only when a word is lost or doubled.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (QStringList{"W1", "W2", "W3", "W4", "W5", "W6"}));
    }
    QList<SlowoPrezentacji> one = words(1);
    PotasujSlowa(one);
    EXPECT_EQ(one[0].id, QStringLiteral("W1"));

    QSet<int> firsts;
    for (quint32 seed = 1; seed <= 30; ++seed) {
        platform::seedRandom(seed);
        const QList<int> order = KolejnoscSluchania(5);
        // The set has five members only if the order names each word number once.
        EXPECT_EQ(QSet<int>(order.begin(), order.end()), (QSet<int>{1, 2, 3, 4, 5}));
        firsts.insert(order[0]);
    }
    EXPECT_GT(firsts.size(), 2);  // the first word heard is not always the same
}

TEST(Presentation, PanelPlacesSpotsAndAnswers)
{
    EXPECT_EQ(MiejsceWPanelu(1, false), QPoint(682, 88));
    // Place 3 lies 30 below place 1, and the wide panel starts 27 further left.
    EXPECT_EQ(MiejsceWPanelu(3, true), QPoint(655, 118));

    QList<SlowoPrezentacji> w = words(4);
    EXPECT_EQ(NastepneNierozwiazane(w, 0), 1);
    // Words 2 and 4 are solved. From word 1 the search passes 2 and stops at 3; from 3 it passes 4
    // and wraps to 1.
    w[1].rozwiazane = w[3].rozwiazane = true;
    EXPECT_EQ(NastepneNierozwiazane(w, 1), 3);
    EXPECT_EQ(NastepneNierozwiazane(w, 3), 1);  // round to the start
    w[0].rozwiazane = w[2].rozwiazane = true;
    // With every word solved the search ends with 0 instead of circling on.
    EXPECT_EQ(NastepneNierozwiazane(w, 2), 0);

    w[0].spot = QRect(0, 0, 50, 50);
    w[1].spot = QRect(40, 40, 50, 50);
    // The point (45, 45) lies in both spots, (80, 80) only in the second.
    EXPECT_EQ(SlowoWSpocie(w, {45, 45}), 1);  // the first spot in word order
    EXPECT_EQ(SlowoWSpocie(w, {80, 80}), 2);
    EXPECT_EQ(SlowoWSpocie(w, {300, 300}), 0);

    SlowoPrezentacji car;
    car.slowo = "car";
    // Blanks around the answer are forgiven, but case and every letter count.
    EXPECT_TRUE(PoprawneSlowo(car, "  car "));
    EXPECT_FALSE(PoprawneSlowo(car, "Car"));
    EXPECT_FALSE(PoprawneSlowo(car, "cars"));
}
