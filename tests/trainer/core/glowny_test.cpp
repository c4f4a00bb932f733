/*
 * Tests how ZbudujListy cuts a base into the lists a learner chooses from. The tests fill the
 * shared Baza() in memory, without files, as runs of entries of one group. ZbudujListy then puts
 * the labels into four sections and writes the list number into each entry, and the tests compare
 * both.
 */
#include "trainer/core/baza_slow.h"
#include "trainer/core/mainform.h"

#include <gtest/gtest.h>

namespace {

// A base of runs: each run is (group, level, length).
void fillBase(std::initializer_list<std::tuple<int, int, int>> runs)
{
    BazaTrenera &b = Baza();
    // Baza() is shared by the tests, so entries and names of an earlier case must go first.
    b.BazaSlow.clear();
    b.GrupySlow.clear();
    int id = 1;
    for (auto [group, level, length] : runs) {
        b.GrupySlow.append({group, QStringLiteral("G%1").arg(group)});
        for (int i = 0; i < length; ++i) {
            _Haslo h;
            h.Grupa = group;
            h.Poziom = level;
            h.Id = id++;
            b.BazaSlow.append(h);
        }
    }
    b.LiczbaHaselPierwszegoPliku = b.LiczbaHasel();
}

// The sizes of the lists numbered from `first`, as the entries were numbered.
QList<int> sizes(int first, int lists)
{
    // Counts only numbers from first to first + lists - 1; a list that received no entry shows as
    // 0.
    QList<int> result(lists, 0);
    for (const _Haslo &h : Baza().BazaSlow)
        if (h.NumerListy >= first && h.NumerListy < first + lists)
            ++result[h.NumerListy - first];
    return result;
}

}  // namespace

TEST(ZbudujListy, CutsLongGroupsIntoPartsOf16WithALastPartOf7To22)
{
    const struct {
        int length;
        QStringList labels;
        QList<int> sizes;
    } cases[] = {
        {19, {"G1 - 19"}, {19}},
        {20, {"G1 (1) - 20"}, {20}},
        {22, {"G1 (1) - 22"}, {22}},
        {23, {"G1 (1) - 16", "G1 (2) - 7"}, {16, 7}},
        {38, {"G1 (1) - 16", "G1 (2) - 22"}, {16, 22}},
        {39, {"G1 (1) - 16", "G1 (2) - 16", "G1 (3) - 7"}, {16, 16, 7}},
    };
    // Up to 19 entries stay one list without a part number. From 20 on, parts of 16 are cut off
    // while more than 22 remain: 39 gives 16, then 23 gives 16 and 7.
    for (const auto &c : cases) {
        fillBase({{1, 1, c.length}});
        std::array<SekcjaList, 4> sections;
        // The 1 and 3 are the sections for level 1 and level 2, counted from 1. Section 1 numbers
        // its lists from 101.
        ZbudujListy(1, Baza().LiczbaHasel(), 1, 3, sections);
        EXPECT_EQ(sections[0].Listy, c.labels) << c.length;
        EXPECT_EQ(sizes(101, int(c.labels.size())), c.sizes) << c.length;
        EXPECT_TRUE(sections[2].Listy.isEmpty());
    }
}

TEST(ZbudujListy, ARunGoesToTheLevelOfItsFirstEntryAndAnUnnamedGroupHasAnEmptyName)
{
    fillBase({{1, 1, 3}, {2, 2, 4}, {1, 2, 2}});
    Baza().BazaSlow[2].Poziom = 2;  // a later entry of an ORL run does not move the run
    Baza().GrupySlow.clear();
    Baza().GrupySlow.append({2, QStringLiteral("Dom")});
    std::array<SekcjaList, 4> sections;
    ZbudujListy(1, Baza().LiczbaHasel(), 2, 4, sections);
    EXPECT_EQ(sections[1].Listy, QStringList{" - 3"});
    EXPECT_EQ(sections[3].Listy, (QStringList{"Dom - 4", " - 2"}));
    EXPECT_EQ(Baza().BazaSlow[2].NumerListy, 201);
    EXPECT_EQ(Baza().BazaSlow[4].NumerListy, 401);
    // The second run of group 1 is not joined to the first: it becomes the second list of section
    // 4.
    EXPECT_EQ(Baza().BazaSlow[8].NumerListy, 402);
}
