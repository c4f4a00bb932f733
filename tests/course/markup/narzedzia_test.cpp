/*
 * Checks the helpers that take markup text apart, along with the building of recording paths and a
 * wait that keeps the event loop running. Most tests go through a table of inputs and expected
 * results. The fixture loads a configuration first, since telling a tag such as <b> from a gap
 * such as <went> depends on it.
 */
#include "course/markup/narzedzia.h"

#include "course/core/konfiguracja.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The tag list comes with the configuration.
class Markup : public ::testing::Test {
protected:
    void SetUp() override
    {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
        WczytajKonfiguracje();
    }
    TempInstall install;
    ScriptedMessages messages;
};

}  // namespace

TEST_F(Markup, FirstWordIsTheTextBeforeTheFirstBlank)
{
    // Only a blank ends the word: a tab stays inside it, and a leading blank gives an empty word.
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"abc def", u"abc"}, {u"abc", u"abc"}, {u" abc", u""}, {u"", u""}, {u"a\tb c", u"a\tb"}};
    for (auto [text, first] : cases)
        EXPECT_EQ(PierwszeSlowo(text), QString::fromUtf16(first));
}

TEST_F(Markup, GluedTagsBecomeTokensOfTheirOwn)
{
    // A blank is added only where one is missing, so neighbouring tags share one and the ends of
    // the text get none.
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"<b>Title</b><br>Text", u"<b> Title </b> <br> Text"},
        {u"<B>Title</B><BR>Text", u"<B> Title </B> <BR> Text"},
        {u"a<EXA>b</EXA>c", u"a <EXA> b </EXA> c"},
        {u"a <i>b</i> c", u"a <i> b </i> c"},
        {u"<i>", u"<i>"},
        {u"already <b> apart </b>", u"already <b> apart </b>"},
        {u"x<br><br>y", u"x <br> <br> y"},
        {u"<answer>here", u"<answer>here"},  // gaps are not tags
    };
    for (auto [text, separated] : cases)
        EXPECT_EQ(OddzielZnaczniki(text), QString::fromUtf16(separated))
            << QString::fromUtf16(text).toStdString();
}

TEST_F(Markup, TokensOfGapTexts)
{
    // The length is how much of the text the token uses up. A word or tag includes the blank after
    // it ("word rest" gives 5), while a gap stops at its ">" ("<went> to school" gives 6, not 7).
    struct Case {
        const char16_t *text;
        const char16_t *token;
        int length;
    };
    const Case cases[] = {
        {u"<went> to school", u"$went", 6},
        {u"<went>", u"$went", 6},
        {u"<two words> rest", u"$two words", 11},
        {u"<b> bold", u"<b>", 4},  // a recognised tag runs to the blank like a word
        {u"<BR>", u"<BR>", 4},
        {u"word rest", u"word", 5},
        {u"word", u"word", 4},
        {u" lead", u"", 1},
    };
    for (const Case &c : cases) {
        const WycietyToken wynik = WytnijToken(c.text, u"$");
        EXPECT_EQ(wynik.token, QString::fromUtf16(c.token))
            << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(wynik.dlugosc, c.length) << QString::fromUtf16(c.text).toStdString();
    }
    EXPECT_TRUE(messages.texts().isEmpty());

    // Without a closing ">" the whole rest becomes the token, with its "<" kept and no "$" put in
    // front, and a message is shown.
    const WycietyToken otwarty = WytnijToken(u"<never closed", u"$");
    EXPECT_EQ(otwarty.token, "<never closed");
    EXPECT_EQ(otwarty.dlugosc, 13);
    EXPECT_EQ(messages.texts(), QStringList{"Nie domknieto znacznika '<'!!!"});
}

TEST_F(Markup, BracketsAndRecordingPaths)
{
    EXPECT_EQ(UsunNawiasy(u"<a> b <<c>>"), "a b c");
    EXPECT_EQ(SciezkaNagraniaSlowa(u"apple"), "D_ap\\dd_app\\apple.wav");
    // The folders take the first two and first three letters; a two-letter word fills both with
    // all it has.
    EXPECT_EQ(SciezkaNagraniaSlowa(u"go"), "D_go\\dd_go\\go.wav");
    EXPECT_EQ(SciezkaNagraniaSlowa(u"żółw"), "D_żó\\dd_żół\\żółw.wav");
}

TEST_F(Markup, WaitingKeepsHandlingEvents)
{
    bool fired = false;
    // The timer can fire only if events are handled during the wait.
    QTimer::singleShot(20, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    Czekaj(120);
    EXPECT_TRUE(fired);
    EXPECT_GE(clock.elapsed(), 115);
}
