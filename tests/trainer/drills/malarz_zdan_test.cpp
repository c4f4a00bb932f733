/*
 * Checks the path from sentence text to drawn elements: the text is cut into tokens, and the
 * tokens are placed in a box of a given width with line breaks and the gap coloured. Expected
 * positions are computed from the same font metrics instead of fixed pixels. The table of accented
 * letters is checked separately.
 */
#include "trainer/drills/form4.h"
#include "trainer/drills/malarz_zdan.h"

#include "common/platform/fonts.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

TEST(TokenyZdania, WordsAndTheSixMarksOnTheirOwn)
{
    EXPECT_EQ(TokenyZdania("  I <have  been>, 50% @ done^ "),
              (QStringList{"I", "<", "have", "been", ">", ",", "50", "%", "@", "done", "^"}));
    // Sixty one-letter words go in, and the token list stops at its limit.
    EXPECT_EQ(TokenyZdania(QString(60, u'a').split(QString()).join(u' ')).size(),
              MaksTokenowZdania);
}

TEST(UlozZdanie, KeepsPunctuationOnItsWordBreaksAtAtAndColoursTheGap)
{
    platform::registerFontSubstitutions();
    QFont font = platform::fontPt(QStringLiteral("Verdana"), 11);
    font.setBold(true);
    const QFontMetrics m(font);
    const UkladZdania u = UlozZdanie(TokenyZdania("Well , I <go> home @ now"), font, 600, true);
    QStringList texts;
    for (const ElementZdania &e : u.elementy)
        texts << e.tekst;
    // No blank before the comma; the gap markers are not drawn.
    EXPECT_EQ(texts, (QStringList{"Well", ", ", "I ", "go ", "home ", "now "}));
    EXPECT_TRUE(u.elementy[3].niebieski);
    EXPECT_FALSE(u.elementy[4].niebieski);
    EXPECT_EQ(u.elementy[1].pozycja.x(), m.horizontalAdvance("Well"));
    // "@" starts a new line.
    EXPECT_EQ(u.elementy[5].pozycja, QPoint(0, m.boundingRect("Wy").height()));
    // Without highlighting the markers are drawn like words.
    EXPECT_EQ(UlozZdanie(TokenyZdania("I <go>"), font, 600, false).elementy.size(), 4);
    // A narrow box wraps before a word that would pass its width less 4.
    const UkladZdania narrow =
        UlozZdanie(TokenyZdania("one two"), font, m.horizontalAdvance("one two ") + 3, false);
    // The box is 3 wider than both words; less 4 that is one too few, so "two" starts a new line.
    EXPECT_EQ(narrow.elementy[1].pozycja.x(), 0);
}

TEST(ZnakAkcentowany, LettersOfEachLanguage)
{
    // Languages 1 and 6 and the unassigned key B give a null character, which means no accented
    // letter.
    const struct {
        int jezyk, klawisz;
        bool wielka;
        QChar znak;
    } cases[] = {
        {2, Qt::Key_A, false, u'ä'},    {2, Qt::Key_S, true, u'ß'},
        {3, Qt::Key_R, true, u'É'},     {4, Qt::Key_N, false, u'ñ'},
        {4, Qt::Key_W, false, u'¿'},    {5, Qt::Key_W, true, u'É'},
        {1, Qt::Key_A, false, QChar()}, {6, Qt::Key_A, false, QChar()},
        {2, Qt::Key_B, false, QChar()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZnakAkcentowany(c.jezyk, c.klawisz, c.wielka), c.znak)
            << c.jezyk << ' ' << c.klawisz;
}
