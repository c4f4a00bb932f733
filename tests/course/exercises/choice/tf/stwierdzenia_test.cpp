/*
 * Checks the three stages of a true-or-false exercise: StwierdzeniaTF turns records into
 * statements with their right answers, UlozTF places headings, words and answer marks, and OcenTF
 * compares the user's choices with the statements. Statements, choices and results correspond by
 * index. The layout is computed from real font metrics, so the expected positions are built from
 * the same measurements and not written as fixed numbers.
 */
#include "course/exercises/choice/tf/stwierdzenia.h"

#include "common/platform/fonts.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// Builds the record table from plain UTF-8 literals, keeping their order, which decides the order
// of statements under one id.
platform::FixedTable<_TFRozum, 500> rekordy(const QList<std::pair<const char *, const char *>> &r)
{
    platform::FixedTable<_TFRozum, 500> t;
    for (const auto &[id, tresc] : r)
        t.append({QString::fromUtf8(id), QString::fromUtf8(tresc)});
    return t;
}

}  // namespace

TEST(StwierdzeniaTF, TrueOnesLoseTheirMarkAndAHashSplitsARecord)
{
    // TF002 stands first in the table but is asked for second, so its statement must come last.
    // The mark T_ is looked for in each part after a split at the hash: the second TF001 record
    // gives one false and one true statement.
    const auto t = rekordy({{"TF002", "  Second item.  "},
                            {"TF001", "T_ Marek has a dog."},
                            {"TF001", "Anna is ten.#T_Ola is eleven."},
                            {"TF003", "Not asked for."}});
    // Starts at -1 so that the final check proves the function writes the count even when nothing
    // is left out.
    int pominiete = -1;
    const std::vector<StwierdzenieTF> s = StwierdzeniaTF({"TF001", "TF002"}, t, &pominiete);
    ASSERT_EQ(s.size(), 4u);
    const std::pair<QString, bool> expected[] = {{"Marek has a dog.", true},
                                                 {"Anna is ten.", false},
                                                 {"Ola is eleven.", true},
                                                 {"Second item.", false}};
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].Tekst, expected[i].first) << i;
        EXPECT_EQ(s[i].Prawda, expected[i].second) << i;
    }
    EXPECT_EQ(pominiete, 0);
}

TEST(StwierdzeniaTF, MoreThanTheScreenHoldsAreCounted)
{
    platform::FixedTable<_TFRozum, 500> t;
    // All records share one id, so the limit applies to the statements and not to the ids.
    for (int i = 0; i < MaksStwierdzenTF + 3; ++i)
        t.append({"TF001", QString("Statement %1.").arg(i)});
    int pominiete = 0;
    EXPECT_EQ(StwierdzeniaTF({"TF001"}, t, &pominiete).size(), size_t(MaksStwierdzenTF));
    EXPECT_EQ(pominiete, 3);
}

TEST(UkladTF, HeadingsWrappedWordsAndMarksAtTheMiddleOfEachBlock)
{
    const QFont f = platform::fontPt(QStringLiteral("Verdana"), 8);
    QFont bold = f;
    bold.setBold(true);
    const QFontMetrics b(bold);
    // Both answer columns take the width of the wider heading, measured in bold because the
    // headings are drawn in bold.
    const int w = std::max(b.horizontalAdvance("True"), b.horizontalAdvance("False"));
    const int g = 2 * w + 10;
    const int left = 2 * w + 15;
    // A panel so narrow that the second statement takes two lines.
    const QFontMetrics m(f);
    // Room for two words and 2 pixels more, so the third word of the second statement has to wrap.
    const int width = left + m.horizontalAdvance("word word") + 2;
    const std::vector<StwierdzenieTF> s{{"short", true}, {"word word word", false}, {"end", true}};
    const UkladTF u = UlozTF(s, f, width, 16);

    EXPECT_EQ(u.szerokoscNaglowka, g);
    EXPECT_EQ(u.prawda, QPoint((g / 2 - b.horizontalAdvance("True")) / 2 + 1, 4));
    EXPECT_EQ(u.falsz, QPoint(g / 2 + (g / 2 - b.horizontalAdvance("False")) / 2 + 1, 4));
    EXPECT_EQ(u.srodekPrawdy, g / 4);
    // The division comes first and drops its remainder: for a heading width of 90 this is 3 * 22 =
    // 66, where 3 * 90 / 4 would give 67.
    EXPECT_EQ(u.srodekFalszu, 3 * (g / 4));

    // The three statements make 1 + 3 + 1 words. A statement's last line is followed by the next
    // statement 24 pixels lower and a wrapped line comes 17 lower, so the second block is 41 high
    // and the third begins at 50 + 41 = 91. The tops of the marks come out as 25, 57 and 90.
    ASSERT_EQ(u.slowa.size(), 5);
    EXPECT_EQ(u.slowa[0].pozycja, QPoint(left, 26));
    EXPECT_EQ(u.slowa[1].pozycja, QPoint(left, 50));  // 24 below
    EXPECT_EQ(u.slowa[2].pozycja.y(), 50);
    EXPECT_EQ(u.slowa[3].pozycja, QPoint(left, 67));  // wrapped, 17 lower
    EXPECT_EQ(u.slowa[4].pozycja, QPoint(left, 91));
    // Block heights 24, 17 + 24 and 24; marks of 16 pixels sit at their middle.
    EXPECT_EQ(u.goryZnakow, (QList<int>{26 + 12 - 13, 50 + 41 / 2 - 13, 91 + 12 - 13}));
}

// Covers both answers for both kinds of statement, and a true one left at Brak, which counts as
// wrong just like a wrong choice.
TEST(OcenTF, AStatementIsRightOnlyWithItsOwnAnswer)
{
    const std::vector<StwierdzenieTF> s{
        {"a", true}, {"b", true}, {"c", false}, {"d", false}, {"e", true}};
    const std::vector<WyborTF> w{WyborTF::Prawda, WyborTF::Falsz, WyborTF::Falsz, WyborTF::Prawda,
                                 WyborTF::Brak};
    EXPECT_EQ(OcenTF(s, w), (std::vector<bool>{true, false, true, false, false}));
}
