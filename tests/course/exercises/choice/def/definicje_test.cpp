/*
 * Checks the rules of a word-to-definition matching exercise without opening a window: records
 * looked up by id, labels shuffled and laid out, definitions measured and wrapped, a drop resolved
 * to a slot, and the answers marked. The tests call free functions on small literal inputs and
 * share no fixture; the shuffle test seeds the random generator itself. Slots and labels count
 * from 1, and 0 stands for an empty slot or for no slot.
 */
#include "course/exercises/choice/def/definicje.h"

#include "common/platform/fonts.h"
#include "common/platform/random.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

TEST(PozycjeDef, TheLastRecordOfAnIdWinsAndAMissingOneIsEmpty)
{
    platform::FixedTable<_TDefRozum, 300> t;
    t.append({"DF001", "old", "an old definition"});
    t.append({"DF002", "cat", "a small animal"});
    t.append({"DF001", "dog", "a loyal animal"});
    const std::vector<PozycjaDef> p = PozycjeDef({"DF001", "DF009", "DF002"}, t);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].Slowo, QStringLiteral("dog"));
    EXPECT_EQ(p[0].Definicja, QStringLiteral("a loyal animal"));
    EXPECT_TRUE(p[1].Slowo.isEmpty() && p[1].Definicja.isEmpty());
    EXPECT_EQ(p[2].Slowo, QStringLiteral("cat"));
}

TEST(PotasujDef, OneItemStaysAndMoreAreAPermutation)
{
    EXPECT_EQ(PotasujDef(1), std::vector<int>{1});
    platform::seedRandom(7);
    std::vector<int> p = PotasujDef(6);
    std::sort(p.begin(), p.end());
    EXPECT_EQ(p, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(UlozPuleDef, LabelsGoLeftToRightAndWrapBefore433)
{
    // A label that would pass 433 starts a new row. The second ends at 140 + 150 = 290, so after
    // the gap of 20 the third would run from 310 to 450; it goes back to x 20, one label height
    // lower.
    const QList<QPoint> p = UlozPuleDef({{100, 20}, {150, 20}, {140, 20}, {50, 20}});
    EXPECT_EQ(p, (QList<QPoint>{{20, 110}, {140, 110}, {20, 130}, {180, 130}}));
}

TEST(UlozDefinicje, MarkupSwitchesTheFaceAndLongDefinitionsWrap)
{
    const QFont f = platform::fontPt(QStringLiteral("Verdana"), 8);
    const std::vector<PozycjaDef> p{
        {"a", "<B> big </b> cat"}, {"b", "aaa aaa aaa aaa aaa aaa aaa aaa aaa aaa"}, {"c", "end"}};
    // The column counts the markup words as text.
    EXPECT_EQ(SzerokoscKolumnyDef(p, f), QFontMetrics(f).horizontalAdvance(p[1].Definicja) + 10);
    const UkladDef u = UlozDefinicje(p, f, 3 * QFontMetrics(f).horizontalAdvance("aaa "));
    ASSERT_GE(u.slowa.size(), 2);
    EXPECT_EQ(u.slowa[0].tekst, QStringLiteral("big"));
    EXPECT_TRUE(u.slowa[0].pogrubione);
    EXPECT_EQ(u.slowa[1].tekst, QStringLiteral("cat"));
    EXPECT_FALSE(u.slowa[1].pogrubione);
    EXPECT_EQ(u.linie[0], 1);
    EXPECT_EQ(u.linie[1], 4);  // three words a line
    // A definition takes 24 for its first line and 17 for each further one, so the four lines of
    // the second put the third at 26 + 51 + 24 = 101.
    EXPECT_EQ(u.gory, (QList<int>{2, 26, 26 + 3 * 17 + 24}));
}

TEST(SlotUpuszczenia, TheFirstSlotThatIsFreeOrAlreadyThisLabels)
{
    const QList<QRect> sloty{{0, 0, 50, 20}, {0, 30, 50, 20}};
    struct Case {
        QPoint punkt;
        std::vector<int> wSlocie;
        int etykieta, slot;
    };
    const Case cases[] = {
        {{10, 10}, {0, 0}, 1, 1},                            // an empty slot
        {{10, 10}, {2, 0}, 1, 0},                            // another word's slot: home
        {{10, 10}, {1, 0}, 1, 1},                            // its own slot again
        {{10, 35}, {0, 0}, 3, 2}, {{70, 10}, {0, 0}, 1, 0},  // outside every slot
    };
    for (const Case &c : cases)
        EXPECT_EQ(SlotUpuszczenia(c.punkt, sloty, c.wSlocie, c.etykieta), c.slot)
            << c.punkt.x() << "," << c.punkt.y();
}

TEST(OcenDef, RightWordsCountAndEverySlotSaysWhatItGot)
{
    // Label 1 belongs in slot 2, label 2 in slot 1, label 3 in slot 3.
    const OcenaDef o = OcenDef({0, 2, 3}, {2, 1, 3}, {"dog", "cat", "cow"});
    // Slot 1 is empty and slot 2 holds label 2, which belongs in slot 1, so only slot 3 scores.
    EXPECT_EQ(o.poprawne, 1);
    EXPECT_EQ(o.otrzymane, (QStringList{"-", "cat", "cow"}));
    EXPECT_EQ(o.bledne, (std::vector<bool>{true, true, false}));
    const OcenaDef nic = OcenDef({0, 0}, {1, 2}, {"a", "b"});
    EXPECT_EQ(nic.poprawne, 0);
    EXPECT_EQ(nic.otrzymane, (QStringList{"-", "-"}));
}
