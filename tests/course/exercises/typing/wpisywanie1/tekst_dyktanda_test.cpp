/*
 * Tests the dictation's text rules without opening its window: parsing gaps and loudspeaker
 * markers, comparing answers, deciding when a loudspeaker may play, laying out the text and
 * counting mock test marks. Lines go through the shared token parser with the dictation's own
 * notation, where & opens a gap, and the resulting tokens are fed to the function under test. The
 * layout both returns drawn elements and spots and fills in the rectangles of the tokens it was
 * given. Each test gets a fresh temporary install from the fixture.
 */
#include "course/exercises/typing/wpisywanie1/tekst_dyktanda.h"

#include "course/core/konfiguracja.h"

#include "common/platform/fonts.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <gtest/gtest.h>

namespace {

class Dictation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings file has to exist before WczytajKonfiguracje runs, and the font
        // substitutions have to be in place before a test measures text.
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
        WczytajKonfiguracje();
        platform::registerFontSubstitutions();
    }
    QList<TokenLuki> tokens(const QString &line)
    {
        return TokenyZWierszy({line}, ZapisDyktanda()).tokeny;
    }
    // Returns the first text element that equals the word once its blanks are trimmed, or null.
    // The pointer leads into the layout, so it is good only as long as that layout lives and is
    // unchanged.
    static const ElementLuki *drawn(const UkladLuk &uklad, const QString &text)
    {
        for (const ElementLuki &e : uklad.elementy)
            if (e.rodzaj == ElementLuki::Rodzaj::Tekst && e.tekst.trimmed() == text)
                return &e;
        return nullptr;
    }
    TempInstall install;
    ScriptedMessages messages;
};

}  // namespace

TEST_F(Dictation, AnswersAreCheckedWithoutLetterCaseAndAnEmptyAnswerAcceptsNothing)
{
    struct Case {
        const char *gap;
        const char *answer;
        bool right;
    } cases[] = {
        {"&went\\gone", "went", true},   {"&went\\gone", "Went", true},
        {"&went\\gone", "GONE", true},   {"&went\\gone", "go", false},
        {"&twelve\\\\12", "", false},    {"&twelve\\\\12", "12", true},
        {"&Łódź", "łÓDŹ", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PoprawnaDyktanda(tokens(QString::fromUtf8(c.gap))[0], QString::fromUtf8(c.answer)),
                  c.right)
            << c.gap << " " << c.answer;
}

TEST_F(Dictation, LoudspeakersAreReadFromTheirMarkers)
{
    struct Case {
        const char *token;
        std::optional<_HS_Glosniki> speaker;
    } cases[] = {
        {"[TALBEK_ewa1_sixteen_16]", _HS_Glosniki{"ewa1", 1, "sixteen", "16"}},
        {"[TALBEK_pogoda1_cloudy]", _HS_Glosniki{"pogoda1", 1, "cloudy", ""}},
        {"[HS_WAV_bell]", _HS_Glosniki{"bell", 0, "", ""}},
        {"[HS_JPG_map]", std::nullopt},
        {"TALBEK", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto speaker = GlosnikZTokenu(c.token);
        // Both sides must agree on whether there is a speaker before either is dereferenced.
        ASSERT_EQ(speaker.has_value(), c.speaker.has_value()) << c.token;
        if (!speaker)
            continue;
        EXPECT_EQ(speaker->nagranie, c.speaker->nagranie);
        EXPECT_EQ(speaker->rodzaj, c.speaker->rodzaj);
        EXPECT_EQ(speaker->pierwszy, c.speaker->pierwszy);
        EXPECT_EQ(speaker->drugi, c.speaker->drugi);
    }
}

TEST_F(Dictation, ALoudspeakerPlaysOnceItsGapHoldsOneOfItsTextsOrAfterTheCheck)
{
    const _HS_Glosniki speaker{"ewa1", 1, "sixteen", "16"};
    TokenLuki gap = tokens("&sixteen\\16")[0];
    EXPECT_FALSE(GlosnikGra(speaker, &gap, false));
    gap.tekst = "16";
    EXPECT_TRUE(GlosnikGra(speaker, &gap, false));
    gap.tekst = "Sixteen";
    // "Sixteen" would pass the check, which ignores case, but the loudspeaker compares its texts
    // exactly.
    EXPECT_FALSE(GlosnikGra(speaker, &gap, false));
    EXPECT_TRUE(GlosnikGra(speaker, &gap, true));
    EXPECT_FALSE(GlosnikGra(speaker, nullptr, false));  // no gap of its number
    // A speaker with no second text does not play for an empty gap.
    EXPECT_FALSE(GlosnikGra({"x", 1, "cloudy", ""}, &tokens("&cloudy")[0], false));
}

TEST_F(Dictation, BeyondTwentyLoudspeakersTheRestAreDropped)
{
    QStringList line;
    for (int i = 1; i <= 23; ++i)
        line << QString("[TALBEK_s%1_a] word").arg(i);
    QList<TokenLuki> t = tokens(line.join(' '));
    // Of 23 loudspeakers the first 20 stay and the number dropped is returned. The 23 ordinary
    // words between them are all kept.
    EXPECT_EQ(PrzytnijGlosniki(t), 3);
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const TokenLuki &k) { return k.tekst == "word"; }),
              23);
    const auto last = std::find_if(t.rbegin(), t.rend(), [](const TokenLuki &k) {
        return k.tekst.startsWith("[TALBEK_");
    });
    EXPECT_EQ(last->tekst, QStringLiteral("[TALBEK_s20_a]"));
}

TEST_F(Dictation, LoudspeakersStandInTheRunningTextAsSpotsInTextOrder)
{
    // The tokens are Hi, the two loudspeakers, the gap and "there", so the gap is t[3]. Its
    // rectangle can be read only after UlozDyktando has filled it in.
    QList<TokenLuki> t = tokens("Hi [TALBEK_a_x] [TALBEK_b_y] &x there");
    const UkladLuk uklad = UlozDyktando(t, {});
    ASSERT_EQ(uklad.spoty.size(), 2);
    EXPECT_EQ(uklad.spoty[0].Plik, QStringLiteral("a"));
    EXPECT_EQ(uklad.spoty[1].Plik, QStringLiteral("b"));
    // Each icon follows the one before it on the line.
    EXPECT_EQ(uklad.spoty[1].Left, uklad.spoty[0].Right + 5);
    EXPECT_GT(uklad.spoty[0].Left, 0);
    // The unanswered gap after them, and the word after the gap past its box.
    EXPECT_GE(t[3].pole.x(), uklad.spoty[1].Right);
    const ElementLuki *there = drawn(uklad, "there");
    ASSERT_TRUE(there);
    EXPECT_GE(there->pozycja.x(), t[3].pole.right());
}

TEST_F(Dictation, RaisedAndGluedTokens)
{
    QList<TokenLuki> t = tokens("<B> Title </B> is 10 >> 3 high");
    const UkladLuk uklad = UlozDyktando(t, {});
    // The first word after <B> keeps no blank after it.
    const ElementLuki *title = drawn(uklad, "Title");
    ASSERT_TRUE(title);
    // drawn() trims before comparing, so the untrimmed text is tested here to show that no blank
    // follows it.
    EXPECT_EQ(title->tekst, QStringLiteral("Title"));
    EXPECT_TRUE(title->czcionka.bold());
    // The token after ">>" stands 4 pixels higher; the line goes on at its own height.
    const ElementLuki *ten = drawn(uklad, "10"), *three = drawn(uklad, "3"), *high = drawn(uklad, "high");
    ASSERT_TRUE(ten && three && high);
    EXPECT_EQ(three->pozycja.y(), ten->pozycja.y() - 4);
    EXPECT_EQ(high->pozycja.y(), ten->pozycja.y());
    EXPECT_FALSE(high->czcionka.bold());
}

TEST_F(Dictation, MockTestMarksByPaperAndTab)
{
    struct Case {
        int section, tab, scored;
        std::optional<int> marks;
    } cases[] = {
        {8, 2, 3, 3}, {8, 3, 3, 6}, {8, 5, 3, 3}, {9, 2, 4, 4}, {18, 3, 1, 2},
        {8, 1, 3, std::nullopt}, {6, 1, 3, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PunktyTestuDyktanda(c.section, c.tab, c.scored), c.marks)
            << c.section << "/" << c.tab;
}
