/*
 * Tests the table exercise's data without a window: reading cells from text, building the table,
 * checking answers, moving between input cells and measuring the column width. Records reach
 * ZbudujTabele through a function that looks up an id, so small lambdas replace the course files.
 * The first id names the header and the later ones the rows. Cells are addressed by column and
 * then row, both from 0, and the check writes its result back into the cells.
 */
#include "course/exercises/typing/wpis_tab/tabela.h"

#include "common/platform/fonts.h"

#include <QFontMetrics>
#include <QMap>

#include <gtest/gtest.h>

namespace {

TabelaWpisu verbs()
{
    // A piece starting with $ is an input cell and * parts its accepted answers. That gives six
    // input cells: two in each row, with the first column an input only in the last row. The lone
    // $ at the end accepts just an empty answer.
    const QMap<QString, QString> records{{"H", "Inf=Past=PP="},
                                         {"R1", "go=$went*gone=$gone="},
                                         {"R2", "be=$was*were=$been="},
                                         {"R3", "$write=wrote=$="}};
    return ZbudujTabele({"H", "R1", "R2", "R3"}, 3, 3,
                        [&](const QString &id) { return records.value(id); });
}

}  // namespace

TEST(TableFillIn, CellsAreReadFromTheirPieces)
{
    struct Case {
        const char *piece;
        int count;
        QStringList answers;
    } cases[] = {
        {"go", 0, {"go"}},
        {" $went*gone ", 2, {"went", "gone"}},
        {"$", 1, {""}},
        {"$a*", 2, {"a", ""}},
        {"$ a b ", 1, {" a b"}},  // answers are not trimmed
    };
    for (const Case &c : cases) {
        const _Komorka k = KomorkaZKawalka(c.piece);
        EXPECT_EQ(k.liczbaOdpowiedzi, c.count) << c.piece;
        EXPECT_EQ(k.odpowiedzi, c.answers) << c.piece;
    }
    int dropped = 0;
    EXPECT_EQ(KomorkaZKawalka("$a*b*c*d*e", &dropped).odpowiedzi, (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(dropped, 1);

    // A piece counts only when an = closes it: "c" has none, so the third place comes back empty.
    EXPECT_EQ(KawalkiRekordu("a=b=c", 3), (QStringList{"a", "b", ""}));
    EXPECT_EQ(KawalkiRekordu("a=b=", 2), (QStringList{"a", "b"}));
}

TEST(TableFillIn, TheTableTakesTheHeaderAndItsRowsAndReportsWhatItCannotHold)
{
    const TabelaWpisu t = verbs();
    EXPECT_EQ(t.naglowki, (QStringList{"Inf", "Past", "PP"}));
    EXPECT_FALSE(t.komorka(0, 0).wejscie());
    EXPECT_TRUE(t.komorka(1, 0).wejscie());
    EXPECT_EQ(t.komorka(2, 2).odpowiedzi, QStringList{""});

    BrakiTabeli braki;
    // Seven columns and two rows are asked for. Five columns fit, so two are reported, and four
    // row ids leave two records over. Each kept row offers five answers, b to f, and keeps four.
    const TabelaWpisu big = ZbudujTabele({"H", "R1", "R2", "R3", "R4"}, 7, 2,
                                         [](const QString &) { return QString("a=$b*c*d*e*f="); },
                                         &braki);
    EXPECT_EQ(big.kolumny, 5);
    EXPECT_EQ(braki.kolumny, 2);
    EXPECT_EQ(braki.rekordy, 2);
    EXPECT_EQ(braki.odpowiedzi, 2);  // one answer too many in each of the two rows
    // A row no id names stays empty.
    const TabelaWpisu few = ZbudujTabele({"H"}, 2, 2, [](const QString &) { return QString("x=y="); });
    EXPECT_FALSE(few.komorka(0, 1).wejscie());
    // value(0) gives an empty string for an empty list too, so this holds whether the cell has one
    // empty text or none.
    EXPECT_TRUE(few.komorka(0, 1).odpowiedzi.value(0).isEmpty());
}

TEST(TableFillIn, TheCheckComparesExactly)
{
    TabelaWpisu t = verbs();
    t.komorka(1, 0).wpisane = "gone";
    t.komorka(2, 0).wpisane = "gone ";
    t.komorka(1, 1).wpisane = "Were";
    t.komorka(2, 1).wpisane = "been";
    t.komorka(0, 2).wpisane = "write";
    // (2, 2) left empty: its only answer is empty.
    const WynikTabeli w = SprawdzTabele(t);
    // Right are "gone", "been", "write" and the untouched empty cell. "gone " fails on its
    // trailing blank and "Were" on its capital.
    EXPECT_EQ(w.dobre, 4);
    EXPECT_EQ(w.wszystkie, 6);
    // Matched answers are numbered from 1, so "gone" is the second of went*gone.
    EXPECT_EQ(t.komorka(1, 0).dopasowana, 2);
    EXPECT_TRUE(t.komorka(2, 0).bledna());
    EXPECT_TRUE(t.komorka(1, 1).bledna());
    EXPECT_FALSE(t.komorka(2, 2).bledna());

    TabelaWpisu plain = ZbudujTabele({"H", "R"}, 1, 1, [](const QString &) { return QString("a="); });
    const WynikTabeli none = SprawdzTabele(plain);
    EXPECT_EQ(none.dobre, 0);
    EXPECT_EQ(none.wszystkie, 0);
}

TEST(TableFillIn, TheBoxVisitsInputCellsInReadingOrderAndRoundAgain)
{
    const TabelaWpisu t = verbs();
    EXPECT_EQ(PierwszaKomorka(t), QPoint(1, 0));
    EXPECT_EQ(NastepnaKomorka(t, 1, 0), QPoint(2, 0));
    // The step skips (0, 1), the plain cell "be".
    EXPECT_EQ(NastepnaKomorka(t, 2, 0), QPoint(1, 1));
    EXPECT_EQ(NastepnaKomorka(t, 2, 1), QPoint(0, 2));
    EXPECT_EQ(NastepnaKomorka(t, 2, 2), QPoint(1, 0));
    const TabelaWpisu one = ZbudujTabele({"H", "R1", "R2"}, 2, 2, [](const QString &id) {
        return id == "R1" ? QString("a=b=") : QString("c=$d=");
    });
    EXPECT_FALSE(PierwszaKomorka(one));  // the first row has no input cell
    EXPECT_EQ(NastepnaKomorka(one, 1, 1), QPoint(1, 1));  // alone, it stays

    platform::registerFontSubstitutions();
    const QFontMetrics m(platform::fontPt("Verdana", 8));
    QFont bold = platform::fontPt("Verdana", 8);
    bold.setBold(true);
    const QFontMetrics b(bold);
    int widest = 0;
    for (const char *word : {"go", "went", "gone", "be", "was", "were", "been", "write", "wrote"})
        widest = std::max(widest, m.horizontalAdvance(word));
    for (const char *title : {"Inf", "Past", "PP"})
        widest = std::max(widest, b.horizontalAdvance(title));
    // One width serves all columns: the widest text, alternatives included and titles measured in
    // bold, plus 36. An empty table gets the 36 alone.
    EXPECT_EQ(SzerokoscKolumny(t, m, b), widest + 36);
    EXPECT_EQ(SzerokoscKolumny(ZbudujTabele({}, 1, 1, [](const QString &) { return QString(); }), m, b), 36);
}
