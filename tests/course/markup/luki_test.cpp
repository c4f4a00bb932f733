#include "course/markup/luki.h"

#include "course/core/konfiguracja.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <gtest/gtest.h>

namespace {

// The tag list comes with the configuration.
class GapText : public ::testing::Test {
protected:
    void SetUp() override
    {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
        WczytajKonfiguracje();
    }
    TempInstall install;
    ScriptedMessages messages;
};

const ZapisLuk typed{u'$', 10, true, 900};

QStringList texts(const TokenyLuk &t)
{
    QStringList list;
    for (const TokenLuki &token : t.tokeny)
        list << (token.luka ? "[" + token.odpowiedzi.join('|') + "]" : token.tekst);
    return list;
}

}  // namespace

TEST_F(GapText, PunctuationGluedToAWordIsSetApartUntilAMarkAlreadyStandsApart)
{
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"It rained.", u"It rained ."},
        {u"Yes, no, maybe.", u"Yes , no , maybe ."},
        {u"Why? Because!", u"Why ? Because !"},
        // The scan for a mark ends where one of its kind already has its blank.
        {u"a , b, c", u"a , b, c"},
        {u"a, b , c, d", u"a , b , c, d"},
        {u".start", u" .start"},  // a mark opening the line gets its blank too
    };
    for (auto [line, apart] : cases)
        EXPECT_EQ(OddzielInterpunkcje(QString::fromUtf16(line)), QString::fromUtf16(apart))
            << QString::fromUtf16(line).toStdString();
}

TEST_F(GapText, LinesBecomeWordsTagsAndGapsWithTheirAnswers)
{
    const TokenyLuk t = TokenyZWierszy(
        {"We $stayed near<B>the</B> $next+to\\near beach.", "<so far as> we *note know $in\\into"},
        typed);
    EXPECT_EQ(texts(t), (QStringList{"We", "[stayed]", "near", "<B>", "the", "</B>", "[next to|near]",
                                     "beach", ".", "[so far as]", "we", "know", "[in|into]"}));
    EXPECT_EQ(t.luki, 4);
    EXPECT_EQ(t.pominieteTokeny, 0);
    // A gap starts with no answer and the first written is the right one.
    EXPECT_TRUE(t.tokeny[1].tekst.isEmpty());
    EXPECT_EQ(t.tokeny[12].prawidlowa(), QStringLiteral("in"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(GapText, BlanksAnswersAndCapacityFollowHowTheGapsAreWritten)
{
    // Dictation gaps: only a gap's first "+" is a blank, and four answers at most.
    const TokenyLuk d =
        TokenyZWierszy({"&a+b+c\\x+y &1\\2\\3\\4\\5\\6"}, ZapisLuk{u'&', 4, false, 1400});
    EXPECT_EQ(texts(d), (QStringList{"[a b+c|x y]", "[1|2|3|4]"}));
    EXPECT_EQ(d.pominieteOdpowiedzi, 2);

    // Tokens beyond the capacity are counted, not kept.
    QStringList words;
    for (int i = 0; i < 12; ++i)
        words << QString("w%1").arg(i);
    const TokenyLuk full = TokenyZWierszy({words.join(' ')}, ZapisLuk{u'$', 10, true, 10});
    EXPECT_EQ(full.tokeny.size(), 10);
    EXPECT_EQ(full.pominieteTokeny, 2);
}

TEST_F(GapText, TheCheckKeepsAWrongAnswerAndShowsTheRightOne)
{
    TokenyLuk t = TokenyZWierszy({"$in\\into the $box and $out"}, typed);
    t.tokeny[0].tekst = "  into ";
    t.tokeny[2].tekst = "bag";
    const int right = SprawdzLuki(t.tokeny, [](const TokenLuki &luka, const QString &answer) {
        return luka.odpowiedzi.contains(answer);
    });
    EXPECT_EQ(right, 1);
    EXPECT_TRUE(t.tokeny[0].dobrze);
    EXPECT_EQ(t.tokeny[0].tekst, QStringLiteral("  into "));
    EXPECT_FALSE(t.tokeny[2].dobrze);
    EXPECT_EQ(t.tokeny[2].zlaOdpowiedz, QStringLiteral("bag"));
    EXPECT_EQ(t.tokeny[2].tekst, QStringLiteral("box"));
    // An untouched gap is wrong and keeps nothing as its answer.
    EXPECT_FALSE(t.tokeny[4].dobrze);
    EXPECT_EQ(t.tokeny[4].zlaOdpowiedz, QString());
    EXPECT_EQ(t.tokeny[4].tekst, QStringLiteral("out"));
}

TEST(TabStop, TheNumberMovesThePenAndAStopBeyondAnyScreenIsTakenAsTheFarthest)
{
    const std::pair<const char16_t *, std::optional<int>> cases[] = {
        {u"[TAB=120]", 120},
        {u" [tab=7] ", 7},
        {u"[TAB=40", 40},                  // an unclosed tab reads to the end of the token
        {u"[TAB=x]", 33},                  // not a number: the pen stays where it stands
        {u"[TAB=99999999999]", 33},        // not an int either
        {u"[TAB=1000000]", 1'000'000},
        {u"[TAB=2147483647]", NajdalszyTabulator},
        {u"[TAB=-2147483648]", -NajdalszyTabulator},
        {u"word", std::nullopt},
    };
    for (const auto &[token, pozycja] : cases)
        EXPECT_EQ(PozycjaTabulatora(QString::fromUtf16(token), 33), pozycja)
            << QString::fromUtf16(token).toStdString();
}
