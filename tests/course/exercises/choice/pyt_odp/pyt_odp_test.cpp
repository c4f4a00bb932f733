/*
 * Checks how PytaniaOdpowiedzi joins a list of ids with a record table. The ids set the outer
 * order and the table the order within one id, so P1 comes before both P2 records, and P9, which
 * has no record, adds nothing.
 */
#include "course/exercises/choice/pyt_odp/pyt_odp.h"

#include "course/core/tresc.h"

#include <gtest/gtest.h>

TEST(QuestionAndAnswer, EveryRecordOfAnIdAddsAQuestionInIdThenTableOrder)
{
    const QList<_PytOdp> table{{"P2", "1", "Second?", "Two."},
                               {"P1", "1", "First?", "One."},
                               {"P2", "2", "Second again?", "Two again."}};
    const QList<PytanieOdpowiedz> q = PytaniaOdpowiedzi({"P1", "P9", "P2"}, table);
    ASSERT_EQ(q.size(), 3);
    EXPECT_EQ(q[0].pytanie, QStringLiteral("First?"));
    EXPECT_EQ(q[0].odpowiedz, QStringLiteral("One."));
    EXPECT_EQ(q[1].pytanie, QStringLiteral("Second?"));
    EXPECT_EQ(q[2].odpowiedz, QStringLiteral("Two again."));
}
