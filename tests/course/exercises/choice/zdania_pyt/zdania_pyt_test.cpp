/*
 * Tests the rules of the sentence-question exercises without opening a screen: joining ids to
 * table records, picking each mode's option texts, counting and drawing the option rows, and
 * scoring. Most tests run a table of cases through one function. The draw is random, so it is
 * repeated over a fixed range of seeds and checked both draw by draw and over the whole series.
 */
#include "course/exercises/choice/zdania_pyt/zdania_pyt.h"

#include "course/core/tresc.h"

#include "common/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The texts differ by suffix, so a mix-up of fields 4, 5 and 6 shows in the compared string. Field
// 7 is the recording name plus "r": "z1" gives "z1r".
_ZdaniaNowe rekord(const QString &id, const QString &nagranie, const QString &pytanie)
{
    _ZdaniaNowe r;
    r.Pole1 = id;
    r.Pole2 = nagranie;
    r.Pole3 = pytanie;
    r.Pole4 = pytanie + " (4)";
    r.Pole5 = pytanie + " (5)";
    r.Pole6 = pytanie + " (6)";
    r.Pole7 = nagranie + "r";
    return r;
}

}  // namespace

TEST(SentenceQuestions, ItemsFollowTheIdsEachFromItsLastRecord)
{
    const QList<_ZdaniaNowe> tabela{rekord("Z1", "old", "Old?"), rekord("Z2", "z2", "Two?"),
                                    rekord("Z1", "z1", "One?")};
    // The ids are in another order than the table, so Z2 before Z1 can only come from the id list.
    const QList<ZdaniePyt> z = ZdaniaPytania({"Z2", "Z9", "Z1"}, tabela);
    ASSERT_EQ(z.size(), 2);  // Z9 has no record
    EXPECT_EQ(z[0].id, QStringLiteral("Z2"));
    EXPECT_EQ(z[1].nagranie, QStringLiteral("z1"));
    EXPECT_EQ(z[1].pytanie, QStringLiteral("One?"));
    EXPECT_EQ(z[1].nagranieRepliki, QStringLiteral("z1r"));
    // Type 35 offers field 4, type 36 field 5 with field 6 as its translation.
    EXPECT_EQ(TekstOpcji(z[1], TrybZdanPyt::Odpowiedzi), QStringLiteral("One? (4)"));
    EXPECT_EQ(TekstOpcji(z[1], TrybZdanPyt::Repliki), QStringLiteral("One? (5)"));
    EXPECT_EQ(TlumaczenieOpcji(z[1], TrybZdanPyt::Repliki), QStringLiteral("One? (6)"));
    // Field 6 is filled in this record, yet this mode must return nothing.
    EXPECT_TRUE(TlumaczenieOpcji(z[1], TrybZdanPyt::Odpowiedzi).isEmpty());
    EXPECT_EQ(TrybTypu(35), TrybZdanPyt::Odpowiedzi);
    EXPECT_EQ(TrybTypu(36), TrybZdanPyt::Repliki);
}

TEST(SentenceQuestions, OptionRowsByTypeAndItemCount)
{
    // Odpowiedzi gives one row fewer than the items, between 1 and 10 (5 items give 4); Repliki
    // gives a row per item up to 3. No items give no rows in either mode.
    struct Przypadek {
        TrybZdanPyt tryb;
        int zdania, wiersze;
    } przypadki[] = {
        {TrybZdanPyt::Odpowiedzi, 12, 10},  // 11 others would be there; the screen holds 10
        {TrybZdanPyt::Odpowiedzi, 11, 10},
        {TrybZdanPyt::Odpowiedzi, 20, 10},
        {TrybZdanPyt::Odpowiedzi, 5, 4},
        {TrybZdanPyt::Odpowiedzi, 1, 1},  // the right row alone
        {TrybZdanPyt::Odpowiedzi, 0, 0},
        {TrybZdanPyt::Repliki, 4, 3},
        {TrybZdanPyt::Repliki, 20, 3},
        {TrybZdanPyt::Repliki, 3, 3},  // too few items for three others: the rows there are
        {TrybZdanPyt::Repliki, 2, 2},
        {TrybZdanPyt::Repliki, 0, 0},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(LiczbaOpcji(p.tryb, p.zdania), p.wiersze)
            << "mode " << int(p.tryb) << ", " << p.zdania << " items";
}

TEST(SentenceQuestions, RowsAreDistinctItemsWithTheQuestionsOwnInItsRightRow)
{
    struct Przypadek {
        // biezace is the 1-based number of the current item; the cases put it first, last and in
        // between.
        int biezace, zdania, wiersze;
    } przypadki[] = {{1, 12, 10}, {12, 12, 10}, {3, 4, 3}, {2, 3, 3}, {5, 6, 5}, {1, 1, 1}};
    for (const Przypadek &p : przypadki) {
        std::set<int> prawidloweWiersze;
        std::set<int> widzianeZdania;
        // If the right row falls evenly on 10 places, 200 draws miss a given place with a chance
        // of 0.9^200, below one in a billion.
        for (quint32 seed = 1; seed <= 200; ++seed) {
            platform::seedRandom(seed);
            const OpcjePytania o = LosujOpcje(p.biezace, p.zdania, p.wiersze);
            ASSERT_EQ(int(o.wiersze.size()), p.wiersze);
            ASSERT_GE(o.prawidlowy, 1);
            ASSERT_LE(o.prawidlowy, p.wiersze);
            // prawidlowy counts from 1 and the vector from 0. The asserts above must come first,
            // as they keep this index in range.
            EXPECT_EQ(o.wiersze[size_t(o.prawidlowy - 1)], p.biezace);
            EXPECT_EQ(std::count(o.wiersze.begin(), o.wiersze.end(), p.biezace), 1);
            // A set drops duplicates, so equal sizes mean that no item is offered twice.
            EXPECT_EQ(std::set<int>(o.wiersze.begin(), o.wiersze.end()).size(), o.wiersze.size());
            for (int z : o.wiersze) {
                EXPECT_GE(z, 1);
                EXPECT_LE(z, p.zdania);
                widzianeZdania.insert(z);
            }
            prawidloweWiersze.insert(o.prawidlowy);
        }
        // Over many draws the right row takes every place and every item is offered.
        EXPECT_EQ(int(prawidloweWiersze.size()), p.wiersze) << p.zdania << " items";
        EXPECT_EQ(int(widzianeZdania.size()), p.zdania) << p.zdania << " items";
    }
}

TEST(SentenceQuestions, PercentOfRightFirstChoices)
{
    struct Przypadek {
        // procent is 100 * dobre / (dobre + zle), rounded: 2 right and 1 wrong give 66.67, so 67.
        // With no answers at all the result is 0.
        int dobre, zle, procent;
    } przypadki[] = {
        {1, 7, 12},  // 12.5 goes to the even neighbour
        {3, 5, 38},  // 37.5 likewise
        {2, 1, 67}, {1, 1, 50}, {4, 0, 100}, {0, 3, 0}, {0, 0, 0},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(ProcentZdanPyt(p.dobre, p.zle), p.procent)
            << p.dobre << " right, " << p.zle << " wrong";
}
