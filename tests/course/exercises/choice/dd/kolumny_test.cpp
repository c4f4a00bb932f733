#include "course/exercises/choice/dd/kolumny.h"

#include <gtest/gtest.h>

namespace {

// Two columns, three word cells each; words 1 and 3 belong in column 1, 2 and 4 in column 2.
ZadanieDD fourWords()
{
    return {{"Countable", "Uncountable"}, {"apple", "rice", "chair", "milk"}, {1, 2, 1, 2}};
}

}  // namespace

TEST(ZadanieDD, HeadingsFirstThenWordsAndTheLastRecordWins)
{
    platform::FixedTable<_TDDRozum, 300> t;
    t.append({"DD001", "Nouns", 0});
    t.append({"DD002", "Verbs", 0});
    t.append({"DD003", "run", 1});
    t.append({"DD003", "run", 2});
    t.append({"DD004", "table", 1});
    const ZadanieDD z = ZadanieZPozycji({"DD001", "DD002", "DD003", "DD004"}, 2, t);
    EXPECT_EQ(z.Naglowki, (QStringList{"Nouns", "Verbs"}));
    EXPECT_EQ(z.Slowa, (QStringList{"run", "table"}));
    EXPECT_EQ(z.Kolumny, (std::vector<int>{2, 1}));
}

TEST(TabelaDD, BoxesPlacesAndTheColumnUnderAPoint)
{
    const TabelaDD t{{40, 230}, 3, 4, 60};
    EXPECT_EQ(t.Kolumna(1), QRect(QPoint(37, 230), QPoint(97, 310)));
    EXPECT_EQ(t.Kolumna(3), QRect(QPoint(157, 230), QPoint(217, 310)));
    EXPECT_EQ(t.Miejsce(2, 1, {40, 14}), QPoint(97 + 10 + 9, 230 + 20 + 3));
    EXPECT_EQ(t.KolumnaW({50, 235}), 1);  // the heading row belongs to the column
    EXPECT_EQ(t.KolumnaW({200, 300}), 3);
    EXPECT_EQ(t.KolumnaW({200, 320}), 0);
    EXPECT_EQ(t.KolumnaW({20, 250}), 0);
}

TEST(UlozPuleDD, LeftToRightAndARowDownPast760)
{
    const QList<QPoint> p = UlozPuleDD({{400, 15}, {300, 15}, {100, 15}, {50, 15}});
    EXPECT_EQ(p, (QList<QPoint>{{20, 100}, {440, 100}, {20, 115}, {140, 115}}));
}

TEST(KomorkiDD, FirstEmptyCellAndTakingOut)
{
    KomorkiDD k(2, 3);
    EXPECT_EQ(k.PierwszaWolna(1), 1);
    k.komorki[0] = {3, 0};
    EXPECT_EQ(k.PierwszaWolna(1), 2);
    k.komorki[0][1] = 4;
    EXPECT_EQ(k.PierwszaWolna(1), 0);  // full
    EXPECT_EQ(k.PierwszaWolna(5), 0);
    EXPECT_EQ(k.KolumnaEtykiety(4), 1);
    EXPECT_EQ(k.Wyjmij(3), 1);
    EXPECT_EQ(k.PierwszaWolna(1), 1);  // a word moved within its column may move up
    EXPECT_EQ(k.Wyjmij(9), 0);
}

TEST(SprawdzDD, WrongWordsLeaveSignedCellsAndEveryWordGoesToItsColumn)
{
    const ZadanieDD z = fourWords();
    {
        // "rice" in column 1 (wrong, cell 1), "apple" in column 1 (right, cell 2).
        KomorkiDD k(2, 4);
        k.komorki[0] = {2, 1, 0};
        const WynikDD w = SprawdzDD(z, k);
        EXPECT_EQ(w.poprawne, 1);
        EXPECT_EQ(w.znaki[0][0], QStringLiteral("rice"));
        // The revealed "chair" takes the freed cell 1, where the sign stays.
        EXPECT_EQ(k.komorki[0], (std::vector<int>{3, 1, 0}));
        EXPECT_EQ(k.komorki[1], (std::vector<int>{2, 4, 0}));
    }
    {
        // All in the pool: nothing right, no signs, every word in its column.
        KomorkiDD k(2, 4);
        const WynikDD w = SprawdzDD(z, k);
        EXPECT_EQ(w.poprawne, 0);
        for (const auto &column : w.znaki)
            for (const QString &s : column)
                EXPECT_TRUE(s.isEmpty());
        EXPECT_EQ(k.komorki[0], (std::vector<int>{1, 3, 0}));
        EXPECT_EQ(k.komorki[1], (std::vector<int>{2, 4, 0}));
    }
    {
        // A column with fewer cells than words: the last one stays in the pool.
        KomorkiDD k(2, 2);
        SprawdzDD(z, k);
        EXPECT_EQ(k.komorki[0], (std::vector<int>{1}));
        EXPECT_EQ(k.KolumnaEtykiety(3), 0);
    }
}
