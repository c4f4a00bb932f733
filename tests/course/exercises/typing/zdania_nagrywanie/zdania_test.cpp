/*
 * Checks how sentences for recording are looked up by id and how their words are placed: one row
 * per sentence, 20 pixels apart, however long the sentence is.
 */
#include "course/exercises/typing/zdania_nagrywanie/zdania.h"

#include "course/core/tresc.h"

#include "common/platform/fonts.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

TEST(SentenceRecording, EachSentenceTakesTheLastRecordOfItsId)
{
    const QList<_ZdaniaNagrywanie> table{
        {"ZN001", "old", "Old text."}, {"ZN002", "m2", "Second."}, {"ZN001", "m1", "First."}};
    const QList<ZdanieDoNagrania> z = ZdaniaDoNagrania({"ZN001", "ZN002", "ZN404"}, table);
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].wzor, QStringLiteral("m1"));
    EXPECT_EQ(z[0].tekst, QStringLiteral("First."));
    EXPECT_EQ(z[1].tekst, QStringLiteral("Second."));
    // An id without a record keeps its place with an empty text, so the positions still match the
    // list of ids.
    EXPECT_TRUE(z[2].tekst.isEmpty());
    EXPECT_TRUE(z[0].wlasne.isEmpty());
}

TEST(SentenceRecording, SentencesStandARowApartAndAreNeverWrapped)
{
    platform::registerFontSubstitutions();
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << "long";
    const QList<ZdanieDoNagrania> z{{"a", "", "My name is Kasia.", ""},
                                    {"b", "", words.join(' '), ""}};
    const QFontMetrics m(platform::fontPt("Verdana", 8));
    const QList<SlowoZdania> s = UlozZdania(z, m);
    // Each word is a piece of its own, the blank after it included: 4 from the first sentence,
    // then 60 whose last one lies beyond 600 pixels on the same row.
    ASSERT_EQ(s.size(), 4 + 60);
    EXPECT_EQ(s[0].pozycja, QPoint(0, 2));
    EXPECT_EQ(s[0].tekst, QStringLiteral("My "));
    EXPECT_EQ(s[1].pozycja, QPoint(m.horizontalAdvance("My "), 2));
    EXPECT_EQ(s[4].pozycja, QPoint(0, 22));
    EXPECT_EQ(s.last().pozycja.y(), 22);
    EXPECT_GT(s.last().pozycja.x(), 600);
}
