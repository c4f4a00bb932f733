/*
 * Checks how rows of the word table become the lines of the list and how a point is matched to a
 * line's box. SlowaListy pairs ids with rows, and UlozListe fills in the boxes from the font's
 * metrics; SlowoPod needs those boxes to answer with an index, or -1.
 */
#include "course/exercises/vocabulary/slowka/lista_slow.h"

#include "course/core/tresc.h"

#include "common/platform/fonts.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

TEST(WordList, WordsTheirLinesAndBoxes)
{
    const QList<_Slowka> rows{{"SL1", "old", "stary", "old"}, {"SL2", "dog", "pies", "dog"},
                              {"SL1", "cat", "kot", "cat"}};
    // SL1 has two rows and the later one wins, so the first line reads cat - kot.
    QList<SlowoListy> w = SlowaListy({"SL1", "SL2", "SL9"}, rows);
    ASSERT_EQ(w.size(), 3);
    EXPECT_EQ(w[0].tekst(), QStringLiteral("cat - kot"));
    EXPECT_EQ(w[0].nagranie, QStringLiteral("cat"));
    EXPECT_EQ(w[2].tekst(), QStringLiteral(" - "));  // an id without its row

    platform::registerFontSubstitutions();
    const QFontMetrics m(platform::fontPt("Arial", 12));
    UlozListe(w, m);
    EXPECT_EQ(w[1].pole, QRect(26, 23, m.horizontalAdvance("dog - pies"), m.height()));
    // Strictly inside: the box's own edges do not count.
    const QRect b = w[1].pole;
    EXPECT_EQ(SlowoPod(w, b.center()), 1);
    EXPECT_EQ(SlowoPod(w, QPoint(b.left(), b.center().y())), -1);
    EXPECT_EQ(SlowoPod(w, QPoint(b.center().x(), b.top())), -1);
    EXPECT_EQ(SlowoPod(w, QPoint(b.left() + 1, b.top() + 1)), 1);
    EXPECT_EQ(SlowoPod(w, {500, 300}), -1);
    // Twenty words: the last two start below the list's 393 pixels.
    EXPECT_LT(GoraWiersza(17), 393);
    EXPECT_GT(GoraWiersza(18), 393);
}
