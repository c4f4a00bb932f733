#include "course/exercises/choice/dialogi_dd/dialogi_dd.h"

#include "common/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

QList<KwestiaDD> threeLines()
{
    return {{"A: Hi.", true}, {"B: Hello.", true}, {"A: Coffee?", true}};
}

}  // namespace

TEST(KwestieDialogu, TheLastRecordOfAnIdWinsBreaksInAnyCaseAndAMissingRecordStaysPut)
{
    platform::FixedTable<_Akapity, 100> t;
    t.append({"AK001", "A: One."});
    t.append({"AK002", "B: Two <BR> lines."});
    t.append({"AK001", "A: One, again."});
    t.append({"AK003", "<br>A: start<Br>middle<bR>"});
    t.append({"ak004", "lower-case id"});
    const QList<KwestiaDD> k = KwestieDialogu({"AK001", "AK002", "AK003", "AK004"}, t);
    ASSERT_EQ(k.size(), 4);
    const struct {
        QString tekst;
        bool ruchoma;
    } expected[] = {
        {"A: One, again.", true},
        {"B: Two\nlines.", true},
        {"\nA: start\nmiddle\n", true},
        {"", false},  // ids match exactly: "ak004" is another id
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(k[i].tekst, expected[i].tekst) << i;
        EXPECT_EQ(k[i].ruchoma, expected[i].ruchoma) << i;
    }
    // "<BR>" only as a whole tag.
    EXPECT_EQ(LamaniaKwestii("a <B> b <BR/> c"), QStringLiteral("a <B> b <BR/> c"));
}

TEST(WysokoscKwestii, WiderThanASlotWrapsIntoFourMeasuringLines)
{
    const struct {
        int szerokosc, wlasna, wiersz, wysokosc;
    } cases[] = {
        {360, 13, 16, 13},  // exactly a slot's width stays on one line
        {361, 13, 16, 66},  // 4 × 16 + 2
        {900, 13, 15, 62},
        {0, 26, 16, 26},  // a line with a break keeps its own two-line height
    };
    for (const auto &c : cases)
        EXPECT_EQ(WysokoscKwestii(c.szerokosc, c.wlasna, c.wiersz), c.wysokosc) << c.szerokosc;
}

TEST(PotasujKwestie, EveryLineOnceAndOrdersVary)
{
    EXPECT_TRUE(PotasujKwestie(0).empty());
    EXPECT_EQ(PotasujKwestie(1), (std::vector<int>{1}));
    std::set<std::vector<int>> seen;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        platform::seedRandom(seed);
        std::vector<int> order = PotasujKwestie(6);
        seen.insert(order);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    }
    EXPECT_GT(seen.size(), 10u);
}

TEST(UlozKolumne, FromTheTopEachBelowThePreviousWithItsGap)
{
    EXPECT_EQ(UlozKolumne({16, 66, 16}, 5), (std::vector<int>{100, 121, 192}));
    EXPECT_EQ(UlozKolumne({13, 13, 40}, 10), (std::vector<int>{100, 123, 146}));
    EXPECT_TRUE(UlozKolumne({}, 5).empty());
}

// Three slots 16 high at x 40..399: tops 100, 121, 142.
TEST(PodstawkiDD, DropsTakeTheFirstEmptySlotUnderThePointAndRestackTheColumn)
{
    PodstawkiDD p(3, 16);
    EXPECT_EQ(p.Prostokat(2), QRect(40, 121, 360, 16));
    EXPECT_EQ(p.WolnaPod({40, 121}), 2);
    EXPECT_EQ(p.WolnaPod({399, 136}), 2);
    EXPECT_EQ(p.WolnaPod({400, 125}), 0);  // right of the column
    EXPECT_EQ(p.WolnaPod({100, 118}), 0);  // in the gap between slots 1 and 2

    // A four-line label grows slot 1; the slots below move down.
    EXPECT_EQ(p.Upusc(3, 66, {60, 105}), 1);
    EXPECT_EQ(p.Trzymana(1), 3);
    EXPECT_EQ(p.Prostokat(1), QRect(40, 100, 360, 66));
    EXPECT_EQ(p.Prostokat(2).top(), 171);
    EXPECT_EQ(p.Prostokat(3).top(), 192);

    // A filled slot takes nothing: the line goes home, out of any slot it had.
    EXPECT_EQ(p.Upusc(2, 13, {60, 175}), 2);
    EXPECT_EQ(p.Upusc(1, 13, {60, 175}), 0);
    EXPECT_EQ(p.PodstawkaKwestii(1), 0);
    EXPECT_EQ(p.Trzymana(2), 2);

    // Slot 2 took the one-line label: slot 3 moves up.
    EXPECT_EQ(p.Prostokat(3), QRect(40, 189, 360, 16));
    // Moving a line to another slot empties the one it left, which keeps its height.
    EXPECT_EQ(p.Upusc(3, 66, {60, 195}), 3);
    EXPECT_EQ(p.Trzymana(1), 0);
    EXPECT_EQ(p.PodstawkaKwestii(3), 3);
    EXPECT_EQ(p.Wysokosc(1), 66);
    // Dropped back where it lies, a line finds no empty slot there and goes home.
    EXPECT_EQ(p.Upusc(2, 13, {60, 175}), 0);
    EXPECT_EQ(p.Trzymana(2), 0);
}

TEST(OcenKwestie, MarksForOwnSlotsSignsForEmptyAndForeignOnes)
{
    const QList<KwestiaDD> lines = threeLines();
    const struct {
        const char *name;
        std::vector<int> held;  // the line each slot holds
        int marks;
        QList<std::pair<int, QString>> signs;
    } cases[] = {
        {"all right", {1, 2, 3}, 3, {}},
        {"nothing placed", {0, 0, 0}, 0, {{1, "---"}, {2, "---"}, {3, "---"}}},
        {"one wrong, one empty", {1, 3, 0}, 1, {{2, "A: Coffee?"}, {3, "---"}}},
        {"two swapped", {2, 1, 3}, 1, {{1, "B: Hello."}, {2, "A: Hi."}}},
    };
    for (const auto &c : cases) {
        PodstawkiDD p(3, 16);
        for (int s = 1; s <= 3; ++s)
            if (const int line = c.held[size_t(s - 1)])
                p.Poloz(line, s, 13);
        const OcenaDD o = OcenKwestie(p, lines);
        EXPECT_EQ(o.poprawne, c.marks) << c.name;
        EXPECT_EQ(o.wszystkie, 3) << c.name;
        QList<std::pair<int, QString>> signs;
        for (const ZnakDD &z : o.znaki)
            signs.append({z.podstawka, z.podpowiedz});
        EXPECT_EQ(signs, c.signs) << c.name;
    }
}

TEST(PodstawkiRozwiazania, EveryLineOnItsOwnSlotAsHighAsItsLabel)
{
    const PodstawkiDD p = PodstawkiRozwiazania({13, 62, 26});
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(p.Trzymana(s), s);
    EXPECT_EQ(p.Prostokat(2), QRect(40, 118, 360, 62));
    EXPECT_EQ(p.Prostokat(3).top(), 185);
}
