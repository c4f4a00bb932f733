#include "course/exercises/typing/dial_dymki/dymki.h"

#include "course/core/tresc.h"

#include <gtest/gtest.h>

namespace {

// Every character 10 pixels wide.
int tenEach(const QString &s)
{
    return int(s.size()) * 10;
}

}  // namespace

TEST(BubbleDialogue, LinesTakeTheLastRowOfTheirIdAndAnUnknownIdStaysEmpty)
{
    _Dialogi old, now;
    old.Pole1 = now.Pole1 = "B1";
    old.Pole5 = "old";
    now.Pole2 = "b1";
    now.Liczba3 = 2;
    now.Pole5 = "I <had> a cold.";
    now.Pole6 = "Byłem przeziębiony.";
    const QList<LiniaDymka> l = LinieDymkow({"B1", "B9"}, {old, now});
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].nagranie, QStringLiteral("b1"));
    EXPECT_EQ(l[0].rola, 2);
    EXPECT_EQ(l[0].tekst, QStringLiteral("I <had> a cold."));
    EXPECT_EQ(l[0].tlumaczenie, QStringLiteral("Byłem przeziębiony."));
    EXPECT_TRUE(l[1].tekst.isEmpty());
    EXPECT_TRUE(l[1].nagranie.isEmpty());
}

TEST(BubbleDialogue, TheListeningVariantDropsOnlyTheFirstBracketPair)
{
    EXPECT_EQ(TekstDymka("I'd like <a room>", false), QStringLiteral("I'd like a room"));
    EXPECT_EQ(TekstDymka("<a> and <b>", false), QStringLiteral("a and <b>"));
    EXPECT_EQ(TekstDymka("No gap.", false), QStringLiteral("No gap."));
    EXPECT_EQ(TekstDymka("I <had> a cold.", true), QStringLiteral("I <had> a cold."));
}

TEST(BubbleDialogue, OnlyAWordBeginningWithABracketIsAGap)
{
    EXPECT_TRUE(MaLuke("I <had> a cold."));
    EXPECT_TRUE(MaLuke("<Yes>, thanks."));
    // A bracket inside a word is text: the line plays on like any other.
    EXPECT_FALSE(MaLuke("x<y is true"));
    EXPECT_FALSE(MaLuke("No gap here."));
}

TEST(BubbleDialogue, TheAnswerOfAGap)
{
    const struct {
        const char *gap;
        const char *answer;
    } cases[] = {
        {"<room.>", "room"},  {"<room>", "room"},   {"<Room?>", "Room"},
        {"<don't>", "don't"}, {"<room>.", "room"},  {"<yes!>", "yes"},
        {"<a;>", "a"},        {"<x..>", "x."},      {"<had", "had"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OdpowiedzLuki(QString::fromUtf8(c.gap)), QString::fromUtf8(c.answer)) << c.gap;
}

TEST(BubbleDialogue, WordsWrapAndTheGapLeavesRoomForTheAnswerBox)
{
    // "aaaa " ends exactly at the edge and stays; "cccc " starts the next row.
    UkladDymka u = UlozDymek("aaaa bbbb cccc", 100, tenEach, true);
    ASSERT_EQ(u.slowa.size(), 3);
    EXPECT_EQ(u.slowa[1].pozycja, QPoint(50, 0));
    EXPECT_EQ(u.slowa[2].pozycja, QPoint(0, 20));
    EXPECT_EQ(u.slowa[2].tekst, QStringLiteral("cccc "));
    EXPECT_FALSE(u.luka);

    // The gap word fits, but the 100-pixel box does not: the gap starts the next row, and the
    // pen passes it by 102 pixels.
    u = UlozDymek("aaaaaaaa <x.> b", 150, tenEach, true);
    ASSERT_TRUE(u.luka);
    EXPECT_EQ(*u.luka, QPoint(0, 20));
    EXPECT_EQ(u.slowoLuki, QStringLiteral("<x.>"));
    ASSERT_EQ(u.slowa.size(), 2);
    EXPECT_EQ(u.slowa[1].pozycja, QPoint(102, 20));

    // With two gaps the last one counts; the listening variant draws the brackets as text.
    u = UlozDymek("<a> b <c>", 300, tenEach, true);
    EXPECT_EQ(u.slowoLuki, QStringLiteral("<c>"));
    EXPECT_EQ(*u.luka, QPoint(102 + 20, 0));
    u = UlozDymek("<a> b", 300, tenEach, false);
    EXPECT_FALSE(u.luka);
    EXPECT_EQ(u.slowa.size(), 2);

    // Two blanks running leave an empty word; a word wider than the box stays on its row.
    u = UlozDymek("a  b", 300, tenEach, false);
    ASSERT_EQ(u.slowa.size(), 3);
    EXPECT_EQ(u.slowa[2].pozycja, QPoint(30, 0));
    u = UlozDymek("abcdefghijklmnop", 100, tenEach, false);
    EXPECT_EQ(u.slowa[0].pozycja, QPoint(0, 0));
}

TEST(BubbleDialogue, TheBubbleFollowsTheRoleAndTheLength)
{
    const QString small(150, u'x'), big(151, u'x');
    const struct {
        int role;
        const QString &text;
        bool left, large;
        int textLeft, width, pictureLeft;
    } cases[] = {
        {1, small, true, false, 156, 225, 144},
        {1, big, true, true, 26, 359, 14},
        {2, small, false, false, 424, 225, 412},
        {2, big, false, true, 424, 359, 412},
        {0, small, false, false, 424, 225, 412},
        {3, small, false, false, 424, 225, 412},
    };
    for (const auto &c : cases) {
        const MiejsceDymka m = MiejsceDymkaLinii(c.role, c.text);
        EXPECT_EQ(m.lewy, c.left) << c.role;
        EXPECT_EQ(m.duzy, c.large) << c.role;
        EXPECT_EQ(m.lewaTekstu, c.textLeft) << c.role;
        EXPECT_EQ(m.szerokoscTekstu, c.width) << c.role;
        EXPECT_EQ(m.lewaObrazka, c.pictureLeft) << c.role;
    }
}

TEST(BubbleDialogue, TheSectionsSpeakersAndTheirMouths)
{
    const std::optional<UstaDzialu> first = UstaWDziale(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->lewe, QStringLiteral("gfx\\usta\\l_m_accomodation.bmp"));
    EXPECT_EQ(first->prawe, QStringLiteral("gfx\\usta\\p_k_accomodation.bmp"));
    EXPECT_EQ(first->lewePolozenie, QPoint(250, 360));
    EXPECT_EQ(first->prawePolozenie, QPoint(480, 390));
    const std::optional<UstaDzialu> third = UstaWDziale(3);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->lewe, QStringLiteral("gfx\\usta\\l_k_badluck.bmp"));
    EXPECT_EQ(third->lewePolozenie, QPoint(260, 390));
    EXPECT_EQ(third->prawePolozenie, QPoint(490, 360));
    EXPECT_EQ(UstaWDziale(12)->prawe, QStringLiteral("gfx\\usta\\p_m_travel.bmp"));
    EXPECT_FALSE(UstaWDziale(0));
    EXPECT_FALSE(UstaWDziale(13));
    // A section without its own speakers takes those of section 1.
    EXPECT_EQ(UstaDoDzialu(13).lewe, first->lewe);
    EXPECT_EQ(UstaDoDzialu(13).prawePolozenie, first->prawePolozenie);
    EXPECT_EQ(UstaDoDzialu(3).lewe, third->lewe);
}

TEST(BubbleDialogue, ThePercentOfRightAnswers)
{
    EXPECT_EQ(ProcentDymkow(1, 1, 0), 50);  // one gap, right at the second try
    EXPECT_EQ(ProcentDymkow(2, 1, 0), 67);
    EXPECT_EQ(ProcentDymkow(0, 3, 0), 0);
    EXPECT_EQ(ProcentDymkow(0, 0, 0), 0);
    EXPECT_EQ(ProcentDymkow(1, 0, 2), 0);  // fewer right answers than choice lines
    EXPECT_EQ(ProcentDymkow(3, 1, 2), 75);
}
