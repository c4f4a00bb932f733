/*
 * Checks the gap-filling text exercise below the level of its screen: a line is split into tokens,
 * alternatives are ordered, answers are judged, and tokens are laid out for drawing. A test
 * usually gets tokens from a short line, changes them as a learner would, and passes them to
 * UlozWpis. That call returns the elements to draw and also stores each gap's box in its token, so
 * a second layout overwrites the boxes of the first. The number of the right answer counts from 1.
 */
#include "course/exercises/typing/wpis/tekst_wpisu.h"

#include "course/core/konfiguracja.h"

#include "common/platform/fonts.h"
#include "common/platform/random.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

class GapFill : public ::testing::Test {
protected:
    void SetUp() override
    {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
        // Reads the orl.ini written just above, so the two steps cannot be swapped.
        WczytajKonfiguracje();
        platform::registerFontSubstitutions();
    }
    // Words, gaps and a full stop become separate tokens, and tests index them by position: in "We
    // $stayed\lived in a hotel. We $had", the stop is token 5 and "had" token 7.
    QList<TokenLuki> tokens(const QString &line)
    {
        return TokenyZWierszy({line}, ZapisWpisu()).tokeny;
    }
    // The text drawn for token i (the first one, if it is drawn in pieces).
    static const ElementLuki *drawn(const UkladLuk &uklad, const QString &text)
    {
        for (const ElementLuki &e : uklad.elementy)
            if (e.rodzaj == ElementLuki::Rodzaj::Tekst && e.tekst.trimmed() == text)
                return &e;
        return nullptr;
    }
    static int count(const UkladLuk &uklad, ElementLuki::Rodzaj rodzaj)
    {
        return int(std::count_if(uklad.elementy.begin(), uklad.elementy.end(),
                                 [&](const ElementLuki &e) { return e.rodzaj == rodzaj; }));
    }
    TempInstall install;
    ScriptedMessages messages;
};

}  // namespace

TEST_F(GapFill, TypingAcceptsAnyWrittenAnswerExactlyAndChoiceOnlyTheRightOne)
{
    // A backslash separates alternatives, the first being the right one, and a plus stands for a
    // blank inside an answer. Typing accepts any of them but minds capitals; choice accepts the
    // first only.
    struct Case {
        const char *gap;
        const char *answer;
        bool choice;
        bool right;
    } cases[] = {
        {"$in\\into", "in", false, true},      {"$in\\into", "into", false, true},
        {"$in\\into", "In", false, false},     {"$in\\into", "", false, false},
        {"$next+to\\near", "next to", false, true},
        {"$near\\next+to", "near", true, true}, {"$near\\next+to", "next to", true, false},
    };
    for (const Case &c : cases) {
        const QList<TokenLuki> t = tokens(c.gap);
        EXPECT_EQ(PoprawnaWpisu(t[0], c.answer, c.choice), c.right) << c.gap << " " << c.answer;
    }
}

TEST_F(GapFill, AlternativesInAlphabeticalOrderAsTheFileStoresTheirLetters)
{
    QList<TokenLuki> t = tokens("$żaba\\zebra\\ala\\Ola $yes\\no");
    UporzadkujAlternatywy(t, true);
    // Windows-1250 places capitals before small letters and "ż" after "z".
    EXPECT_EQ(t[0].odpowiedzi, (QStringList{"Ola", "ala", "zebra", "żaba"}));
    // The right answer was written first and is now fourth, so its number has to follow it through
    // the sorting.
    EXPECT_EQ(t[0].prawidlowa(), QStringLiteral("żaba"));
    // Two alternatives stay as written.
    EXPECT_EQ(t[1].odpowiedzi, (QStringList{"yes", "no"}));
    EXPECT_EQ(t[1].poprawna, 1);
}

TEST_F(GapFill, RandomOrderNeverLeavesTheFirstRightAnswerFirstNorTwoRunningAtOnePlace)
{
    for (quint32 seed = 1; seed <= 40; ++seed) {
        platform::seedRandom(seed);
        QList<TokenLuki> t = tokens("$a\\b\\c and $d\\e\\f or $g\\h\\i then $j\\k\\l");
        UporzadkujAlternatywy(t, false);
        // Starting from 1 applies one check to both rules: the first gap must not have its answer
        // in place 1, and each later gap must differ from the one before. If the first gets 3, the
        // next may get 1 or 2.
        int previous = 1;
        for (const TokenLuki &gap : t) {
            if (!gap.luka)
                continue;
            EXPECT_NE(gap.poprawna, previous) << "seed " << seed;
            previous = gap.poprawna;
            EXPECT_EQ(gap.odpowiedzi.size(), 3);
        }
        EXPECT_EQ(t[0].prawidlowa(), QStringLiteral("a"));
        EXPECT_EQ(t[2].prawidlowa(), QStringLiteral("d"));
        EXPECT_EQ(t[6].prawidlowa(), QStringLiteral("j"));
    }
}

TEST_F(GapFill, GapsTakeRoomSoNoWordRunsIntoThem)
{
    QList<TokenLuki> t = tokens("We $stayed\\lived in a hotel. We $had breakfast");
    // Token 7 is the gap "had", now answered, so only the gap in token 1 still draws a blank.
    t[7].tekst = "an answer far longer than any written one";
    const UkladLuk uklad = UlozWpis(t, {});
    // Unanswered: the blank is drawn and the next word starts past the gap's box.
    EXPECT_EQ(count(uklad, ElementLuki::Rodzaj::Kreska), 1);
    const ElementLuki *in = drawn(uklad, "in");
    ASSERT_TRUE(in);
    EXPECT_GE(in->pozycja.x(), t[1].pole.right());
    EXPECT_EQ(in->pozycja.y(), t[1].pole.y());
    // A long answer pushes the words after it along.
    const ElementLuki *breakfast = drawn(uklad, "breakfast");
    ASSERT_TRUE(breakfast);
    // The width has to be measured in the font the layout uses, or the comparison means nothing.
    const QFontMetrics m(platform::fontPt("Verdana", 8));
    EXPECT_GE(breakfast->pozycja.x(), t[7].pole.x() + m.horizontalAdvance(t[7].tekst));
    // A full stop follows its word with no blank between them.
    const ElementLuki *hotel = drawn(uklad, "hotel");
    ASSERT_TRUE(hotel);
    EXPECT_EQ(hotel->tekst, QStringLiteral("hotel"));
}

TEST_F(GapFill, LongTextsWrapAndScrollByWholeSteps)
{
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << "word";
    QList<TokenLuki> t = tokens(words.join(' ') + " <br> last $gap");
    ParametryWpisu p;
    p.szerokosc = 341;
    const UkladLuk top = UlozWpis(t, p);
    for (const ElementLuki &e : top.elementy)
        EXPECT_LT(e.pozycja.x() + e.szerokosc, 341 - 25 + 1) << e.tekst.toStdString();
    EXPECT_GT(top.koncoweY, 3 * WierszWpisu);
    // Copied before the second layout, which replaces the box in the token.
    const QRect gapAtTop = t.last().pole;
    p.przewiniecie = 2;
    const UkladLuk scrolled = UlozWpis(t, p);
    // Two steps move both the end of the text and the gap's box up by twice p.przewijanie, so
    // clicks still meet the gap where it is drawn.
    EXPECT_EQ(scrolled.koncoweY, top.koncoweY - 2 * p.przewijanie);
    EXPECT_EQ(t.last().pole, gapAtTop.translated(0, -2 * p.przewijanie));
}

TEST_F(GapFill, ChoiceGapsShowABoxAndArrowUntilCheckedAndAWrongOneItsSign)
{
    QList<TokenLuki> t = tokens("It $is\\are\\be here and $was\\were there");
    ParametryWpisu p;
    p.wybor = true;
    UkladLuk uklad = UlozWpis(t, p);
    EXPECT_EQ(count(uklad, ElementLuki::Rodzaj::Pole), 2);
    EXPECT_EQ(count(uklad, ElementLuki::Rodzaj::Strzalka), 2);
    EXPECT_EQ(count(uklad, ElementLuki::Rodzaj::Kreska), 0);

    t[1].tekst = "is";
    t[5].tekst = "were";
    // SprawdzLuki takes the rule for judging an answer as a function and returns the number of
    // right gaps, so typing and choice can share it.
    EXPECT_EQ(SprawdzLuki(t, [](const TokenLuki &l, const QString &a) {
                  return PoprawnaWpisu(l, a, true);
              }),
              1);
    p.sprawdzone = true;
    uklad = UlozWpis(t, p);
    EXPECT_EQ(count(uklad, ElementLuki::Rodzaj::Pole), 0);
    EXPECT_EQ(count(uklad, ElementLuki::Rodzaj::Wykrzyknik), 1);
    const ElementLuki *was = drawn(uklad, "was");
    ASSERT_TRUE(was);
    EXPECT_EQ(was->kolor, KolorLuki);
}

TEST_F(GapFill, MockTestMarksByPaperAndTab)
{
    // Marks depend on section and tab: 5 right give 10 in section 6, tab 1, but 5 in tab 4.
    // nullopt means the pair has no marks at all, which is not the same as 0.
    struct Case {
        int section, tab, scored;
        std::optional<int> marks;
    } cases[] = {
        {6, 1, 5, 10}, {6, 3, 4, 8}, {6, 4, 5, 5}, {8, 1, 3, 3}, {9, 3, 2, 2}, {9, 4, 2, 2},
        {16, 1, 5, 10},  // the higher level's paper as the lower one's
        {6, 2, 5, std::nullopt}, {7, 1, 5, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PunktyTestuWpisu(c.section, c.tab, c.scored), c.marks)
            << c.section << "/" << c.tab;
}

TEST_F(GapFill, ThePrintPageShowsALineThenTheRightAlternativeFirst)
{
    QList<TokenLuki> t = tokens("$a\\b\\c");
    t[0].poprawna = 2;
    // With b as the right answer, it moves to the front and the others keep their order, giving b,
    // a, c.
    EXPECT_EQ(DrukLukiWpisu(t[0]), QStringLiteral("_______________  <b>[b\\a\\c]</b> "));
}
