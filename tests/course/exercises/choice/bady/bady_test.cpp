/*
 * Tests the rules of the extra-word exercise without a window. Records picked by id become lines,
 * the next line to answer is found among them, and each answer is marked against its line. The
 * shared lines stand for the kinds the rules tell apart: an example, a line with an extra word,
 * and a correct line, whose extra word is empty.
 */
#include "course/exercises/choice/bady/bady.h"

#include "course/core/tresc.h"

#include <gtest/gtest.h>

namespace {

const LiniaBadu przyklad{"I have been lived here.", "been", true};
const LiniaBadu zbedne{"We stayed at in a hotel.", "at", false};
const LiniaBadu poprawna{"The sun was shining.", "", false};

}  // namespace

TEST(LinieBadow, EveryRecordOfAnIdInIdOrderThenTableOrder)
{
    // B2 has two records with B1 between them, yet both come first because B2 is asked for first.
    // B9 has no record and adds nothing.
    const QList<_Bady> tabela{{"B2", "Second.", "", 0},
                              {"B1", "First one.", "one", 1},
                              {"B3", "Not listed.", "", 0},
                              {"B2", "Second again.", "again", 0}};
    // Starts at -1, so the 0 below proves that the call wrote the count; an id without a record is
    // not counted as dropped.
    int pominiete = -1;
    const QList<LiniaBadu> linie = LinieBadow({"B2", "B1", "B9"}, tabela, &pominiete);
    const QList<LiniaBadu> oczekiwane{{"Second.", "", false},
                                      {"Second again.", "again", false},
                                      {"First one.", "one", true}};
    EXPECT_EQ(linie, oczekiwane);
    EXPECT_EQ(pominiete, 0);
}

TEST(LinieBadow, LinesPastTheRowsAreDroppedAndCounted)
{
    QList<_Bady> tabela;
    // 22 lines for 19 rows: the first 19 are kept and 3 are counted.
    for (int i = 0; i < MaksLiniiBadow + 3; ++i)
        tabela.append({"B1", QStringLiteral("Line %1.").arg(i + 1), "", 0});
    int pominiete = 0;
    const QList<LiniaBadu> linie = LinieBadow({"B1"}, tabela, &pominiete);
    ASSERT_EQ(linie.size(), MaksLiniiBadow);
    EXPECT_EQ(linie.last().tekst, QStringLiteral("Line 19."));
    EXPECT_EQ(pominiete, 3);
}

TEST(SlowaNaglowka, TagsSwitchBoldAndItalicInAnyCase)
{
    // A tag gives no entry and only changes the style of the words after it; the double blank
    // before "home" gives no empty word.
    const QList<SlowoNaglowka> slowa = SlowaNaglowka("A <b> holiday </B> <I> postcard </i>  home");
    const QList<SlowoNaglowka> oczekiwane{{"A", false, false},
                                          {"holiday", true, false},
                                          {"postcard", false, true},
                                          {"home", false, false}};
    EXPECT_EQ(slowa, oczekiwane);
    EXPECT_TRUE(SlowaNaglowka("").isEmpty());
}

TEST(NastepnaLiniaBadu, SkipsExamplesAndGoesRound)
{
    const QList<LiniaBadu> linie{przyklad, zbedne, przyklad, poprawna};
    // Line numbers count from 1. From 2 the search passes the example at 3 and stops at 4; from 4
    // it wraps, passes the example at 1 and stops at 2.
    EXPECT_EQ(NastepnaLiniaBadu(linie, 2), 4);
    EXPECT_EQ(NastepnaLiniaBadu(linie, 4), 2);
    EXPECT_EQ(NastepnaLiniaBadu(linie, 1), 2);
    EXPECT_EQ(NastepnaLiniaBadu({przyklad, zbedne}, 2), 2);  // the only one: stays
    EXPECT_EQ(NastepnaLiniaBadu({przyklad}, 1), std::nullopt);
}

TEST(OcenBady, EachAnswerAgainstItsLine)
{
    struct Przypadek {
        const char *opis;
        LiniaBadu linia;
        OdpowiedzBadu odpowiedz;
        WynikBadu wynik;  // dobra, znak, podpowiedz, pole, tak
    };
    // A tick wins over typed text, and typed text must match exactly. For a wrong answer
    // podpowiedz keeps what was given, with OK for a tick; pole and tak hold the solution whatever
    // the answer was.
    const Przypadek przypadki[] = {
        {"a correct line ticked", poprawna, {true, ""}, {true, false, "", "", true}},
        {"a correct line ticked over a typed word", poprawna, {true, "sun"},
         {true, false, "", "", true}},
        {"the extra word typed", zbedne, {false, "at"}, {true, false, "", "at", false}},
        {"a line with an extra word ticked", zbedne, {true, ""}, {false, true, "OK", "at", false}},
        {"the extra word in another letter case", zbedne, {false, "At"},
         {false, true, "At", "at", false}},
        {"the extra word with a blank", zbedne, {false, "at "}, {false, true, "at ", "at", false}},
        {"another word typed", zbedne, {false, "in"}, {false, true, "in", "at", false}},
        {"a correct line left empty", poprawna, {false, ""}, {false, true, "", "", true}},
        {"a word typed on a correct line", poprawna, {false, "sun"},
         {false, true, "sun", "", true}},
    };
    for (const Przypadek &p : przypadki) {
        const OcenaBadow ocena = OcenBady({p.linia}, {p.odpowiedz});
        // Stops the test on a wrong size, so linie[0] is not read from an empty list.
        ASSERT_EQ(ocena.linie.size(), 1) << p.opis;
        const WynikBadu &w = ocena.linie[0];
        EXPECT_EQ(w.dobra, p.wynik.dobra) << p.opis;
        EXPECT_EQ(w.znak, p.wynik.znak) << p.opis;
        EXPECT_EQ(w.podpowiedz, p.wynik.podpowiedz) << p.opis;
        EXPECT_EQ(w.pole, p.wynik.pole) << p.opis;
        EXPECT_EQ(w.tak, p.wynik.tak) << p.opis;
        EXPECT_EQ(ocena.poprawne, p.wynik.dobra ? 1 : 0) << p.opis;
        EXPECT_EQ(ocena.wszystkie, 1) << p.opis;
    }
}

TEST(OcenBady, ExamplesEarnNoMarksAndKeepTheirSolution)
{
    const LiniaBadu poprawnyPrzyklad{"It was fine.", "", true};
    // Four lines give two marks, as examples count for nothing. The first has an empty answer that
    // does not match "been" and still gets no sign.
    const OcenaBadow ocena = OcenBady({przyklad, poprawnyPrzyklad, zbedne, poprawna},
                                      {{}, {}, {false, "at"}, {false, ""}});
    EXPECT_EQ(ocena.wszystkie, 2);
    EXPECT_EQ(ocena.poprawne, 1);
    EXPECT_FALSE(ocena.linie[0].znak);
    EXPECT_EQ(ocena.linie[0].pole, QStringLiteral("been"));
    EXPECT_TRUE(ocena.linie[1].tak);
    EXPECT_TRUE(ocena.linie[3].znak);
}

TEST(PunktyTestuBadow, OnlyTheFourthTabOfTheTestSection)
{
    // Both numbers must match: 8 with 4 passes the 5 marks through, while another tab or section
    // gives nullopt, not 0.
    EXPECT_EQ(PunktyTestuBadow(8, 4, 5), 5);
    EXPECT_EQ(PunktyTestuBadow(8, 3, 5), std::nullopt);
    EXPECT_EQ(PunktyTestuBadow(9, 4, 5), std::nullopt);
    EXPECT_EQ(PunktyTestuBadow(18, 4, 5), std::nullopt);
}
