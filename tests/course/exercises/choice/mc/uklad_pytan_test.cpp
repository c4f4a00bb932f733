/*
 * Checks the layout of question text as pure geometry: where words, option marks, click boxes and
 * recording spots fall for a font, a panel width and a scroll step, and how far a text may scroll.
 * lay() places a single question, and the tests compare the result with widths measured in the
 * same font, so no letter width is written down here. Lines are 24 pixels apart and the first one
 * starts at y = 24.
 */
#include "course/exercises/choice/mc/uklad_pytan.h"

#include "common/platform/fonts.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// Size handed to the layout for the loudspeaker. A spot takes exactly this size, and the next word
// starts 5 pixels past its width.
const QSize speaker(20, 16);

QFont font()
{
    // Substitutions are registered before the font is made, so that the layout and width() measure
    // with the same face.
    platform::registerFontSubstitutions();
    return platform::fontPt(QStringLiteral("Verdana"), 8);
}

// Bold words are wider, so they have to be measured in bold to predict where the next word starts.
int width(const QString &text, bool bold = false)
{
    QFont f = font();
    f.setBold(bold);
    return QFontMetrics(f).horizontalAdvance(text);
}

// The correct option is fixed at 0, even for a stem without options, as these tests look only at
// positions.
UkladPytanMC lay(const QString &stem, const QStringList &options, int panelWidth = 337,
                 int scroll = 0)
{
    return UlozPytaniaMC({PytanieMC{stem, options, 0}}, font(), panelWidth, scroll, speaker);
}

// The words come back with the blank that follows them, so expectations read "first " rather than
// "first".
QStringList words(const UkladPytanMC &layout)
{
    QStringList list;
    for (const auto &w : layout.slowa)
        list << w.tekst;
    return list;
}

}  // namespace

TEST(UlozPytaniaMC, PlacesStemAndOptionsOnLinesOf24WithBoxesFromTheMark)
{
    const UkladPytanMC u = lay("Stem", {"first", "second"});
    ASSERT_EQ(u.slowa.size(), 3);
    EXPECT_EQ(u.slowa[0].pozycja, QPoint(0, 24));
    EXPECT_EQ(u.slowa[1].pozycja, QPoint(40, 48));
    EXPECT_EQ(u.slowa[2].pozycja, QPoint(40, 72));
    ASSERT_EQ(u.znaki.size(), 2);
    EXPECT_EQ(u.znaki[1].y, 72);
    // The box runs from the mark to the end of the option's words, 25 pixels down.
    EXPECT_EQ(u.pola[0][0], QRect(QPoint(15, 48), QPoint(40 + width("first ") - 1, 48 + 24)));
    // One line per entry, then a blank line after the question.
    EXPECT_EQ(u.koncoweY, 72 + 24 + 24);
}

TEST(UlozPytaniaMC, WrapsAt40AndTheBoxTakesEveryLine)
{
    QString longOption;
    for (int i = 0; i < 12; ++i)
        longOption += QStringLiteral("word%1 ").arg(i);
    const UkladPytanMC u = lay("Stem", {longOption.trimmed()}, 200);
    int lastY = 0;
    // Skips the stem, which starts at 0; the words of the option must all lie at 40 or further
    // right, on whichever line they fall.
    for (const auto &w : u.slowa.mid(1)) {
        EXPECT_TRUE(w.pozycja.x() == 40 || w.pozycja.x() > 40) << w.tekst.toStdString();
        EXPECT_LE(w.pozycja.x() + width(w.tekst), 200) << w.tekst.toStdString();
        lastY = w.pozycja.y();
    }
    // Proves that the text wrapped at all; on a single line the box checks below would show
    // nothing about several lines.
    EXPECT_GT(lastY, 48);
    EXPECT_EQ(u.pola[0][0].top(), 48);
    EXPECT_EQ(u.pola[0][0].bottom(), lastY + 24);
    // A new line is forced by <BR> the same way.
    const UkladPytanMC br = lay("One <BR> two", {});
    // The stem too continues at 40, not at 0, on its second line.
    EXPECT_EQ(br.slowa[1].pozycja, QPoint(40, 48));
}

TEST(UlozPytaniaMC, ReadsBoldTagsIgnoresOtherTagsAndPlacesRecordingSpots)
{
    const UkladPytanMC u = lay("a <B> bold </b> <i> <font=x> [HS_XYZ] plain", {});
    // Tags give no words of their own, and bold is switched by <B> as well as by </b>, so the case
    // of the letter does not matter there.
    EXPECT_EQ(words(u), (QStringList{"a ", "bold ", "plain "}));
    EXPECT_TRUE(u.slowa[1].pogrubione);
    EXPECT_FALSE(u.slowa[2].pogrubione);
    // The ignored tags take up no room: "plain " follows directly after the bold word.
    EXPECT_EQ(u.slowa[2].pozycja.x(), width("a ") + width("bold ", true));
    // "<br>" in small letters is not a line break: it is an ignored tag.
    EXPECT_EQ(lay("x <br> y", {}).slowa[1].pozycja.y(), 24);

    const UkladPytanMC spot = lay("Listen [HS_WAV_bell] now", {});
    ASSERT_EQ(spot.spoty.size(), 1);
    EXPECT_EQ(spot.spoty[0].nazwa, QStringLiteral("bell"));
    // The spot starts where the text before it ends, with its top on the line's own y.
    EXPECT_EQ(spot.spoty[0].pole, QRect(QPoint(width("Listen "), 24), speaker));
    // The next word starts past the loudspeaker, measured from the left edge.
    EXPECT_EQ(spot.slowa[1].pozycja, QPoint(speaker.width() + 5, 24));
}

TEST(UlozPytaniaMC, ScrolledLinesAboveThePanelAreNotDrawnButKeepTheirPlace)
{
    const UkladPytanMC top = lay("Stem", {"first", "second"});
    // Two steps are 48 pixels: the stem moves from 24 to -24 and is left out, while "first " moves
    // from 48 to 0 and is still drawn.
    const UkladPytanMC scrolled = lay("Stem", {"first", "second"}, 337, 2);
    EXPECT_EQ(words(scrolled), (QStringList{"first ", "second "}));
    EXPECT_EQ(scrolled.slowa[0].pozycja.y(), 0);
    EXPECT_EQ(scrolled.pola[0][1].top(), top.pola[0][1].top() - 48);
    EXPECT_EQ(scrolled.koncoweY, top.koncoweY - 48);
}

TEST(MaksPrzewinieciaMC, ScrollsJustFarEnoughToShowTheWholeLastLine)
{
    // finalY lies one blank line of 24 below the end of the text, so the steps are (finalY - 24 -
    // height) / 24 rounded up, and never below 0. With a height of 437, 461 gives 0, 462 gives 1,
    // 485 still gives 1 because 24 / 24 is exact, and 486 gives 2.
    const struct {
        int finalY, height, expected;
    } cases[] = {{400, 437, 0},   {461, 437, 0},   {462, 437, 1},   {485, 437, 1},  {486, 437, 2},
                 {1344, 437, 37}, {2461, 437, 84}, {2460, 437, 84}, {2437, 437, 83}};
    for (const auto &c : cases) {
        const int steps = MaksPrzewinieciaMC(c.finalY, c.height);
        EXPECT_EQ(steps, c.expected) << c.finalY;
        // At the last step the last line's bottom lies inside the panel.
        EXPECT_LE(c.finalY - WierszPytanMC - WierszPytanMC * steps, c.height) << c.finalY;
    }
}
