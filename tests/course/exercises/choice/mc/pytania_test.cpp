/*
 * Checks how multiple-choice text becomes questions and how answers become marks, with plain
 * function calls and no screen. TekstPytanMC joins the records of the wanted ids into one text,
 * PytaniaMC splits that text into stems, options and the index of the correct option, OcenMC
 * scores the chosen indexes, and PunktyTestuMC turns marks into mock-test points or into nothing.
 * The cases are mostly table rows, and the equality and printing of PytanieMC defined first serve
 * the comparisons of whole lists.
 */
#include "course/exercises/choice/mc/pytania.h"

#include <gtest/gtest.h>

#include <ostream>

// Must stay outside the unnamed namespace: comparing two vectors of questions finds this operator
// through the type of its arguments.
bool operator==(const PytanieMC &a, const PytanieMC &b)
{
    return a.Tresc == b.Tresc && a.Opcje == b.Opcje && a.Poprawna == b.Poprawna;
}

// GoogleTest calls this to show a question when a comparison fails.
void PrintTo(const PytanieMC &p, std::ostream *os)
{
    *os << "{\"" << p.Tresc.toStdString() << "\" [";
    // Quotes around each option make empty ones and outer blanks visible.
    for (const QString &opcja : p.Opcje)
        *os << '"' << opcja.toStdString() << "\" ";
    *os << "] " << p.Poprawna << '}';
}

namespace {

using Pytania = std::vector<PytanieMC>;

QString powtorz(const QString &pytanie, int razy)
{
    QString tekst;
    for (int i = 0; i < razy; ++i)
        tekst += pytanie;
    return tekst;
}

}  // namespace

TEST(PytaniaMC, FollowTheGrammarOfQuestionsAndOptions)
{
    // The first = ends the stem, each later one ends an option, and # ends the question. The
    // number is the zero-based index of the T_ option, or -1 without one: "Q=a=T_b=#" gives the
    // options a and b with 1. The empty piece between the last = and # is not an option, but an
    // empty piece between two = signs is.
    const struct {
        const char *opis;
        QString tekst;
        Pytania pytania;
    } cases[] = {
        {"closed by = and #", "Q=a=T_b=#", {{"Q", {"a", "b"}, 1}}},
        {"closed by # alone", "Q=a=T_b#", {{"Q", {"a", "b"}, 1}}},
        {"last T_ wins, all lose it", "Q=T_a=T_b=c#", {{"Q", {"a", "b", "c"}, 1}}},
        {"no T_, no correct option", "Q=a=b#", {{"Q", {"a", "b"}, -1}}},
        {"T_ only at the very start of an option", "Q= T_a=bT_#", {{"Q", {" T_a", "bT_"}, -1}}},
        {"the stem keeps T_", "T_Q=T_a#", {{"T_Q", {"a"}, 0}}},
        {"entries untrimmed", " Q <b>x</b> = a =T_b #", {{" Q <b>x</b> ", {" a ", "b "}, 1}}},
        {"an empty option between two signs", "Q==T_b#", {{"Q", {"", "b"}, 1}}},
        {"a stem alone", "Q#", {{"Q", {}, -1}}},
        {"= after the # belongs to the next question", "Q#a=b", {{"Q", {}, -1}, {"a", {"b"}, -1}}},
        {"questions follow directly", "A=T_x#B=y=T_z=#", {{"A", {"x"}, 0}, {"B", {"y", "z"}, 1}}},
        {"blanks between questions start the next stem",
         "A=T_x# B=T_y#",
         {{"A", {"x"}, 0}, {" B", {"y"}, 0}}},
        {"a blank rest ends the text", "A=T_x#  \r\n\t", {{"A", {"x"}, 0}}},
        {"a last question without #", "A=T_x#B=T_y", {{"A", {"x"}, 0}, {"B", {"y"}, 0}}},
        {"empty text", "", {}},
        {"blank text", " \n ", {}},
        {"a fifth option is dropped with its mark",
         "Q=a=b=c=d=T_e#",
         {{"Q", {"a", "b", "c", "d"}, -1}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PytaniaMC(c.tekst), c.pytania) << c.opis;
}

TEST(PytaniaMC, KeepsAtMostElevenQuestions)
{
    // Exactly at the limit nothing is lost; one question more is dropped without an error, and the
    // count stays the same.
    EXPECT_EQ(PytaniaMC(powtorz("Q=T_a#", MaksPytanMC)).size(), size_t(MaksPytanMC));
    EXPECT_EQ(PytaniaMC(powtorz("Q=T_a#", MaksPytanMC + 1)).size(), size_t(MaksPytanMC));
}

TEST(TekstPytanMC, JoinsTheRecordsOfEachIdDirectlyInIdOrder)
{
    platform::FixedTable<_MCRozum, 400> rekordy;
    // The records are out of order on purpose, and the two of MC001 have others between them, so
    // joining has to gather by id and keep the table's order within an id.
    rekordy.append({"MC002", "X=T_y#"});
    rekordy.append({"MC001", "Where is=T_"});
    rekordy.append({"MC003", "never=T_asked#"});
    rekordy.append({"MC001", "the park=a#"});

    // mc003 finds nothing because case counts, and MC009 has no record; both are passed over
    // without a gap in the text.
    const QString tekst = TekstPytanMC({"MC001", "mc003", "MC009", "MC002"}, rekordy);

    // Nothing is put between records, so the T_ that ends one joins "the park" at the start of the
    // next and marks it as correct.
    EXPECT_EQ(tekst, "Where is=T_the park=a#X=T_y#");
    // A question that begins in one record ends in the next.
    EXPECT_EQ(PytaniaMC(tekst), (Pytania{{"Where is", {"the park", "a"}, 0}, {"X", {"y"}, 0}}));
}

TEST(OcenMC, GivesOneMarkPerCorrectAnswerAndMarksWrongChoices)
{
    // The correct indexes are 1, 0 and none. The third question can never be won, so two marks are
    // the best result.
    const Pytania pytania = {
        {"A", {"a", "b"}, 1}, {"B", {"a", "b", "c"}, 0}, {"C", {"a", "b"}, -1}};
    const struct {
        const char *opis;
        // Chosen option per question, -1 for none; questions beyond the end of the list count as
        // unanswered.
        std::vector<int> wybory;
        int zdobyte;
        // The chosen option where it was wrong, and -1 where the answer was right or missing.
        std::vector<int> bledne;
    } cases[] = {
        {"nothing chosen", {}, 0, {-1, -1, -1}},
        {"nothing chosen, said so", {-1, -1, -1}, 0, {-1, -1, -1}},
        {"all that can be right", {1, 0, -1}, 2, {-1, -1, -1}},
        {"wrong choices and a question without a correct option", {0, 2, 1}, 0, {0, 2, 1}},
        {"fewer choices than questions", {1}, 1, {-1, -1, -1}},
    };
    for (const auto &c : cases) {
        const OcenaMC ocena = OcenMC(pytania, c.wybory);
        EXPECT_EQ(ocena.Zdobyte, c.zdobyte) << c.opis;
        // Each question counts towards the possible marks, even the one without a correct option.
        EXPECT_EQ(ocena.Mozliwe, 3) << c.opis;
        EXPECT_EQ(ocena.Bledne, c.bledne) << c.opis;
    }
    const OcenaMC pusta = OcenMC({}, {});
    EXPECT_EQ(pusta.Zdobyte, 0);
    EXPECT_EQ(pusta.Mozliwe, 0);
}

TEST(PunktyTestuMC, DoubleInReadingTestTabTwoPlainInUseTestTabOneAtBothLevelsElseNothing)
{
    const struct {
        int dzial, zakladka, zdobyte;
        // No value means that nothing is to be stored, which is not the same as 0 points: in
        // section 6, tab 2, 3 marks give 6 and 0 marks give 0, while tab 1 gives no value at all.
        std::optional<int> punkty;
    } cases[] = {
        {6, 2, 3, 6},
        {6, 2, 0, 0},
        {9, 1, 3, 3},
        {6, 1, 3, std::nullopt},
        {9, 2, 3, std::nullopt},
        {16, 2, 3, 6},
        {19, 1, 4, 4},
        {16, 1, 3, std::nullopt},
        {19, 2, 3, std::nullopt},
        {20, 1, 3, std::nullopt},
        {1, 2, 3, std::nullopt},
        {11, 2, 3, std::nullopt},
        {0, 2, 3, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PunktyTestuMC(c.dzial, c.zakladka, c.zdobyte), c.punkty)
            << c.dzial << " tab " << c.zakladka;
}
