/*
 * Checks the text side of the description panel in three stages: SlowaZBloku splits a block of
 * lines into words and tags, UlozOpis gives each visible word a position and a font, and
 * MaksPrzewinieciaOpisu derives the furthest scroll step from the y of the last line. Most layout
 * checks replace the font measure with fixed character widths, so the expected positions can be
 * worked out by hand. Lines are 17 pixels apart, and one scroll step moves the text by one line.
 */
#include "course/exercises/choice/tekst_opis/tekst_opis.h"

#include <gtest/gtest.h>

namespace {

// Six pixels a character, seven in bold: positions come out as plain sums.
int miara(QStringView tekst, const QFont &czcionka)
{
    return int(tekst.size()) * (czcionka.bold() ? 7 : 6);
}

// The default width of 341 goes with the panel height of 429 used in the scroll checks; the
// narrower widths in the cases are there to force wrapping.
UkladOpisu uloz(const QStringList &slowa, int szerokosc = 341, int przewiniecie = 0)
{
    return UlozOpis(slowa, szerokosc, przewiniecie, miara);
}

// A laid-out word reduced to what the checks compare: of its font just the bold and italic
// switches count.
struct Slowo {
    QString tekst;
    QPoint pozycja;
    bool pogrubienie = false;
    bool kursywa = false;
};

std::vector<Slowo> slowa(const UkladOpisu &uklad)
{
    std::vector<Slowo> wynik;
    for (const SlowoOpisu &s : uklad.slowa)
        wynik.push_back({s.tekst, s.pozycja, s.czcionka.bold(), s.czcionka.italic()});
    return wynik;
}

void expectSlowa(const UkladOpisu &uklad, const std::vector<Slowo> &oczekiwane)
{
    const std::vector<Slowo> s = slowa(uklad);
    // A difference in length leaves this helper at once, because the loop below indexes both lists
    // with the same i.
    ASSERT_EQ(s.size(), oczekiwane.size());
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].tekst, oczekiwane[i].tekst) << i;
        EXPECT_EQ(s[i].pozycja, oczekiwane[i].pozycja) << s[i].tekst.toStdString();
        EXPECT_EQ(s[i].pogrubienie, oczekiwane[i].pogrubienie) << s[i].tekst.toStdString();
        EXPECT_EQ(s[i].kursywa, oczekiwane[i].kursywa) << s[i].tekst.toStdString();
    }
}

}  // namespace

TEST(DescriptionWords, TheBlockIsSplitAtBlanksLineByLine)
{
    struct Case {
        QStringList wiersze;
        QStringList slowa;
    } cases[] = {
        {{"Read the text.", "Then answer."}, {"Read", "the", "text.", "Then", "answer."}},
        // Two blanks leave an empty word, drawn as one blank; blanks at a line's end none.
        {{"a  b   "}, {"a", "", "b"}},
        {{"  a"}, {"", "", "a"}},
        {{"<B>Title</B> <BR>", "", "[TAB=120] x"}, {"<B>Title</B>", "<BR>", "[TAB=120]", "x"}},
        {{"NULL"}, {}},
        {{" null ", ""}, {}},
        {{"Null", "text"}, {"Null", "text"}},
        {{}, {}},
    };
    // A lone null, in capitals or small letters and with blanks around it, stands for an empty
    // block. With other text after it, as in the case of Null and text, it is a word like the
    // others. An empty line adds no word, although blanks before a word do.
    for (const Case &c : cases) {
        const SlowaOpisu s = SlowaZBloku(c.wiersze);
        EXPECT_EQ(s.slowa, c.slowa) << c.wiersze.join('|').toStdString();
        EXPECT_EQ(s.pominiete, 0);
    }
}

TEST(DescriptionWords, WordsBeyondTheCapacityAreLeftOutAndCounted)
{
    QStringList wiersze;
    for (int i = 1; i <= 501; ++i)
        wiersze << QStringLiteral("w%1 x").arg(i);
    wiersze << "last";
    const SlowaOpisu s = SlowaZBloku(wiersze);
    ASSERT_EQ(s.slowa.size(), MaksSlowOpisu);
    EXPECT_EQ(s.slowa.first(), "w1");
    EXPECT_EQ(s.slowa.last(), "x");
    EXPECT_EQ(s.pominiete, 3);
}

// The positions follow from the fixed widths. Read takes 24 pixels and its blank 6, so the next
// word begins at 30. In the wrapping case efghi also begins at 30, and its 30 pixels reach the
// width of 60, so it moves down. A blank is as wide as the font of the word before it: Bold takes
// 28 + 7, which puts the next word at 35.
TEST(DescriptionLayout, WordsTagsTabsBreaksAndWrapping)
{
    struct Case {
        const char *nazwa;
        QStringList slowa;
        int szerokosc;
        int przewiniecie;
        std::vector<Slowo> oczekiwane;
        // The y of the last line after scrolling, which is the input for the scroll range. It is
        // 17 even when no word is drawn, as in the NULL case.
        int koncoweY;
    } cases[] = {
        {"words follow with a blank, the first line one line down",
         {"Read", "it."},
         341,
         0,
         {{"Read", {0, 17}}, {"it.", {30, 17}}},
         17},
        {"a tab continues the line at its position",
         {"Name:", "[TAB=120]", "Tom"},
         341,
         0,
         {{"Name:", {0, 17}}, {"Tom", {120, 17}}},
         17},
        {"a tab in lower case, with a tab character after it",
         {"a", "[tab=120]\t", "b"},
         341,
         0,
         {{"a", {0, 17}}, {"b", {120, 17}}},
         17},
        {"a break starts a new line, in any letter case",
         {"one", "<BR>", "two", "<br>", "<Br>", "three"},
         341,
         0,
         {{"one", {0, 17}}, {"two", {0, 34}}, {"three", {0, 68}}},
         68},
        {"a word reaching the right edge wraps",
         {"abcd", "efghi"},
         60,
         0,
         {{"abcd", {0, 17}}, {"efghi", {0, 34}}},
         34},
        {"a word ending one pixel short of the edge stays",
         {"abcd", "efgh"},
         61,
         0,
         {{"abcd", {0, 17}}, {"efgh", {30, 17}}},
         17},
        {"a word wider than the panel stands alone on its line",
         {"a", "abcdefghijklmnop", "b"},
         60,
         0,
         {{"a", {0, 17}}, {"abcdefghijklmnop", {0, 34}}, {"b", {0, 51}}},
         51},
        {"bold and italic switch on and off, any case, blanks around",
         {"<b>", "Bold", "</B>", "<I>", "it", "<b>", "both", "</i> ", "</b>", "plain"},
         341,
         0,
         {{"Bold", {0, 17}, true},
          {"it", {35, 17}, false, true},
          {"both", {53, 17}, true, true},
          {"plain", {88, 17}}},
         17},
        {"scrolled by two lines the text starts a line above the panel",
         {"one", "<BR>", "two"},
         341,
         2,
         {{"one", {0, -17}}, {"two", {0, 0}}},
         0},
        {"a NULL block draws nothing", SlowaZBloku({"NULL"}).slowa, 341, 0, {}, 17},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nazwa);
        // Scrolling is subtracted from y: two steps take off 34, so the first line goes from 17 to
        // -17 and the second from 34 to 0. Words above the panel stay in the result.
        const UkladOpisu uklad = uloz(c.slowa, c.szerokosc, c.przewiniecie);
        expectSlowa(uklad, c.oczekiwane);
        EXPECT_EQ(uklad.koncoweY, c.koncoweY);
    }
}

TEST(DescriptionLayout, WithoutAMeasureTheFontMeasures)
{
    // A longer word, and a bold one, push the next word further.
    const auto second = [](const QStringList &slowa) {
        // The x of the last word shows how much room the words before it took. Real font widths
        // differ between machines, so the checks below compare two layouts instead of naming
        // pixels.
        return UlozOpis(slowa, 341, 0).slowa.last().pozycja.x();
    };
    EXPECT_GT(second({"abcdef", "x"}), second({"ab", "x"}));
    EXPECT_GT(second({"<B>", "abcdef", "x"}), second({"abcdef", "x"}));
}

// The last line's bottom is its y plus 17, and each pixel below the panel's 429 calls for a
// further step, rounded up to whole lines. 413 ends at 430, one pixel too low, and needs 1 step;
// 430 ends at 447, 18 too low, and needs 2. A y measured while scrolled is first put back: 362 at
// step 3 is 362 + 51 = 413.
TEST(DescriptionScroll, TheRangeBringsTheLastLineFullyIntoThePanel)
{
    struct Case {
        int koncoweY;
        int przewiniecie;
        int maks;
    } cases[] = {
        {17, 0, 0},                // one line
        {412, 0, 0},               // the last line's bottom on the panel's bottom
        {413, 0, 1},               // one pixel below it
        {420, 0, 1},               // the last line begins inside the panel but is cut
        {429, 0, 1},               // a whole line below
        {430, 0, 2}, {362, 3, 1},  // measured while scrolled: the same text as 413 unscrolled
    };
    for (const Case &c : cases) {
        UkladOpisu uklad;
        uklad.koncoweY = c.koncoweY;
        EXPECT_EQ(MaksPrzewinieciaOpisu(uklad, c.przewiniecie, 429), c.maks)
            << c.koncoweY << " at " << c.przewiniecie;
    }
    // For texts of every length: scrolled to the end, the last line is whole and the one before
    // the end still cuts it.
    for (int wiersze = 1; wiersze <= 40; ++wiersze) {
        QStringList slowa;
        for (int w = 1; w <= wiersze; ++w)
            slowa << QStringLiteral("line%1").arg(w) << "<BR>";
        // A break after the last word would open one more empty line, and the range would then be
        // measured to that line instead of to the last word.
        slowa.removeLast();
        const int maks = MaksPrzewinieciaOpisu(uloz(slowa), 0, 429);
        // With 40 lines the last one begins at 680 and ends 268 pixels below the panel, which
        // gives 16 steps. Its bottom is then 697 - 272 = 425, while at 15 steps it would be 442
        // and still cut.
        const int dol = uloz(slowa, 341, maks).slowa.last().pozycja.y() + WierszOpisu;
        EXPECT_LE(dol, 429) << wiersze;
        // Up to 24 lines fit without scrolling, since the last one ends at 425, and then there is
        // no earlier step to compare with.
        if (maks > 0) {
            EXPECT_GT(uloz(slowa, 341, maks - 1).slowa.last().pozycja.y() + WierszOpisu, 429)
                << wiersze;
        }
    }
}
