/*
 * Checks the two steps that prepare a picture exercise. ZadaniaRozumienia builds the items from
 * course records with the right picture in first place; PotasujObrazki then swaps two pictures and
 * moves prawidlowy, a place counted from 1, along with the right one.
 */
#include "course/exercises/choice/rozumienie/rozumienie.h"

#include "course/core/tresc.h"

#include "common/platform/random.h"

#include <gtest/gtest.h>

TEST(PictureComprehension, ItemsTakeTheLastRecordAndTheFirstPictureIsRight)
{
    _Rozumienia old, now;
    old.Pole1 = now.Pole1 = "RZ1";
    old.Pole2 = "old";
    now.Pole2 = "rz1";
    now.Pole3 = " Kot śpi. ";
    now.Pole4 = " The cat sleeps. ";
    now.Odpowiedzi[0] = "cat";
    now.Odpowiedzi[1] = "dog";
    now.Odpowiedzi[2] = "cow";
    const QList<ZadanieRozumienia> z = ZadaniaRozumienia({"RZ1"}, {old, now});
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0].dzwiek, QStringLiteral("rz1.wav"));
    EXPECT_EQ(z[0].polskie, QStringLiteral("Kot śpi."));
    EXPECT_EQ(z[0].angielskie, QStringLiteral("The cat sleeps."));
    EXPECT_EQ(z[0].prawidlowy, 1);
    EXPECT_EQ(z[0].obrazki[0], QStringLiteral("cat"));
}

TEST(PictureComprehension, OneSwapOfTwoPicturesAndTheRightOneFollows)
{
    int stayedFirst = 0;
    for (quint32 seed = 1; seed <= 90; ++seed) {
        platform::seedRandom(seed);
        ZadanieRozumienia z;
        z.obrazki = {"right", "b", "c"};
        PotasujObrazki(z);
        EXPECT_EQ(z.obrazki[size_t(z.prawidlowy - 1)], QStringLiteral("right"));
        int moved = 0;
        const std::array<QString, 3> before{"right", "b", "c"};
        for (size_t i = 0; i < 3; ++i)
            moved += z.obrazki[i] != before[i];
        EXPECT_EQ(moved, 2);
        // The right picture keeps first place when places 2 and 3 are swapped, one of three
        // possible pairs, so about 30 of the 90 seeds; the wide bounds below allow for chance.
        stayedFirst += z.prawidlowy == 1;
    }
    EXPECT_GT(stayedFirst, 10);  // about one case in three
    EXPECT_LT(stayedFirst, 50);
}
