/*
 * Checks whole-number score percentages, where an exact half goes to the even neighbour: 1/8 is
 * 12.5 and gives 12, 3/8 is 37.5 and gives 38.
 */
#include "course/core/wynik.h"

#include <gtest/gtest.h>

TEST(ProcentWyniku, RoundsHalvesToTheEvenNeighbourAndGivesZeroForNothingScored)
{
    const struct {
        int dobre, wszystkie, procent;
    } cases[] = {
        {1, 8, 12},  {3, 8, 38}, {2, 3, 67}, {1, 3, 33},  {0, 0, 0},   {0, 5, 0},
        {5, 5, 100}, {1, 40, 2}, {3, 40, 8}, {1, 200, 0}, {3, 200, 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProcentWyniku(c.dobre, c.wszystkie), c.procent) << c.dobre << "/" << c.wszystkie;
}
