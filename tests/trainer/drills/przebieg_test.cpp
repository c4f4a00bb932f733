/*
 * Checks the logic of a drill run without any screen: the order of questions, the checking of
 * typed answers, the choice of options and the parsing of gaps. Each test fills the global base
 * and exercise set with made-up entries, then either starts a run or calls one step of it, and
 * reads the outcome from the shared run object. Fixed seeds make the random draws repeatable.
 */
#include "trainer/core/baza_slow.h"
#include "trainer/core/ustawienia.h"
#include "trainer/drills/przebieg.h"

#include "common/platform/random.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace {

// Builds an entry without an id; fillBase numbers it.
_Haslo word(int group, int klasa, const QString &obcy, const QString &polski,
            const QString &alternatywy = {})
{
    _Haslo h;
    h.Grupa = group;
    h.Klasa = klasa;
    h.Obcy = obcy;
    h.Polski = polski;
    h.Alternatywy = alternatywy;
    return h;
}

// Replaces the base and puts all of it into the exercise set, so entry i has id i and position i.
// The language and the answer pairs are reset as well, because they are globals that another test
// may have changed.
void fillBase(const QList<_Haslo> &entries)
{
    BazaTrenera &b = Baza();
    b.BazaSlow.clear();
    int id = 1;
    for (_Haslo h : entries) {
        h.Id = h.Id ? h.Id : id;
        ++id;
        b.BazaSlow.append(h);
    }
    b.ZestawCwiczenia.clear();
    for (int i = 1; i <= b.LiczbaHasel(); ++i)
        b.ZestawCwiczenia.append({b.BazaSlow[i].Id, i});
    Trener().Jezyk = 1;
    Trener().Pary.clear();
}

// Starts a run of the whole base in a drill type and asks its first question.
void start(int typ)
{
    // Clears the counters by hand and does not call RozpocznijPrzebieg, which shuffles. The
    // entries are thus asked in the order given, starting from position 0 with the first step
    // forward.
    UstawPrzebieg(typ);
    Przebieg().LiczbaDobrych = Przebieg().LiczbaBlednych = 0;
    Przebieg().PozycjaBiezaca = 0;
    ASSERT_TRUE(NastepnePytanie());
}

}  // namespace

TEST(Przebieg, ShufflesFromFivePositionsOnAndKeepsEachEntryWithItsCount)
{
    // Pairs of position count and number of swaps: one and four positions are left in order, five
    // and eight both get five swaps.
    const std::pair<int, int> swaps[] = {{1, 0}, {4, 0}, {5, 5}, {8, 5}, {10, 6}, {22, 13}};
    for (auto [positions, n] : swaps)
        EXPECT_EQ(LiczbaZamian(positions), n) << positions;

    platform::seedRandom(7);
    QList<_Haslo> entries;
    for (int i = 1; i <= 9; ++i)
        entries << word(1, 1, QString("w%1").arg(i), QString("s%1").arg(i));
    fillBase(entries);
    Baza().ZestawCwiczenia[3].Pozycja = 0;  // an id the base lacks
    UstawPrzebieg(RozumienieTekstu);
    RozpocznijPrzebieg();
    const PrzebiegCwiczenia &p = Przebieg();
    // A multiset compares the shuffled positions whatever their order and would show a lost or
    // doubled one. The missing id appears as 0 in place of 3.
    std::multiset<int> seen;
    for (int i = 1; i <= 9; ++i) {
        seen.insert(p.PozycjeHasel[size_t(i)]);
        // An entry that exists is to be answered once; the missing one has a count of 0 and so is
        // never asked.
        EXPECT_EQ(p.Pozostalo[size_t(i)], p.PozycjeHasel[size_t(i)] > 0 ? 1 : 0);
    }
    EXPECT_EQ(seen, (std::multiset<int>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
}

TEST(Przebieg, AsksUntilEveryEntryWasAnsweredRightOnce)
{
    fillBase({word(1, 1, "a", "A"), word(1, 1, "b", "B"), word(1, 1, "c", "C")});
    // "B" becomes an id the base lacks: it is skipped, but its position still counts in the
    // result.
    Baza().ZestawCwiczenia[2].Pozycja = 0;
    start(WpisywanieTlumaczenia);
    PrzebiegCwiczenia &p = Przebieg();
    QStringList asked;
    // The first question was already asked by start, so the loop answers before it moves on.
    do {
        asked << p.Pytanie;
        // The first answer to "A" is wrong, so "A" comes back after "C".
        SprawdzWpisane(p.Pytanie == u"A" && p.LiczbaBlednych == 0 ? QString("x")
                                                                  : p.Pytanie.toLower());
    } while (NastepnePytanie());
    EXPECT_EQ(asked, (QStringList{"A", "C", "A"}));
    EXPECT_EQ(p.LiczbaDobrych, 2);
    EXPECT_EQ(p.LiczbaBlednych, 1);
    // 2 right of 3 positions plus 1 wrong answer: 50 %.
    EXPECT_EQ(LiniaWyniku(), QStringLiteral("Ok: 2 - Bad: 1 -  Result: 50 %"));
    EXPECT_EQ(p.WynikProcent, 50);
}

TEST(SprawdzWpisane, NormalisesBlanksKeepsCaseAndAcceptsVerbsWithTo)
{
    // Entry 1 has class 3 and an alternative, so "to" in front is accepted for both words. In
    // entry 2 extra blanks and those around the comma are evened out, while a missing comma makes
    // the answer wrong.
    fillBase({word(1, 3, "go", "iść", "walk"), word(1, 1, "to go, home", "do domu")});
    const struct {
        int entry;
        const char *typed;
        const char *verdict;
    } cases[] = {
        {1, "go", "Very good!"},
        {1, "walk", "Accepted!"},
        {1, "to go", "Accepted!"},
        {1, "to walk", "Accepted!"},
        {1, "Go", "Correct:"},
        {1, "", "Correct:"},
        {2, "  to  go ,home ", "Very good!"},
        {2, "to go home", "Correct:"},
    };
    for (const auto &c : cases) {
        Baza().ZestawCwiczenia.clear();
        // A set of one entry makes sure that the question asked is the one the case is about.
        Baza().ZestawCwiczenia.append({c.entry, c.entry});
        start(WpisywanieTlumaczenia);
        SprawdzWpisane(c.typed);
        EXPECT_EQ(Przebieg().Werdykt, QString(c.verdict)) << c.typed;
    }
    EXPECT_EQ(LiczbaLiter("cat"), QStringLiteral(" (3 litery)"));
    EXPECT_EQ(LiczbaLiter("a"), QStringLiteral(" (1 litery)"));
    EXPECT_EQ(LiczbaLiter("house"), QStringLiteral(" (5 liter)"));
}

TEST(WariantyOdpowiedzi, ReplaceTheFirstKeyAndThenAnotherOneFurtherOn)
{
    fillBase({word(1, 1, "x", "y")});
    Trener().Pary.append({"don't", "do not"});
    Trener().Pary.append({"I'm", "I am"});
    // The list is compared in order and with its repetition: the text with only "don't" replaced
    // appears twice. When no key occurs, the result is empty and does not contain the text itself.
    EXPECT_EQ(WariantyOdpowiedzi("I'm sure I don't know"),
              (QStringList{"I'm sure I do not know", "I am sure I don't know",
                           "I'm sure I do not know", "I am sure I do not know"}));
    EXPECT_EQ(WariantyOdpowiedzi("nothing here"), QStringList{});
}

TEST(BudujOpcjeRozumienia, FourDifferentOptionsOneOfThemCorrectAndTheWholeBaseForASmallGroup)
{
    platform::seedRandom(3);
    QList<_Haslo> entries;
    for (int i = 1; i <= 6; ++i)
        entries << word(1, 1, QString("w%1").arg(i), QString("s%1").arg(i));
    entries << word(2, 1, "lonely", "samotny") << word(2, 1, "alone", "sam");
    for (int i = 1; i <= 200; ++i)
        entries << word(3, 1, QString("x%1").arg(i), QString("b%1").arg(i));
    fillBase(entries);
    // Entry 1 is from a group of six and entry 7 from a group of two, so both the sufficient and
    // the too small group are tried. Twenty rounds vary the draws.
    for (int n : {1, 7}) {
        for (int round = 0; round < 20; ++round) {
            BudujPuleDystraktorow(n);
            BudujOpcjeRozumienia(Baza().BazaSlow[n].Polski);
            const PrzebiegCwiczenia &p = Przebieg();
            const std::set<QString> distinct(p.Opcje.begin(), p.Opcje.end());
            EXPECT_EQ(distinct.size(), size_t(4));
            EXPECT_EQ(p.Opcje[size_t(p.NumerPoprawnej - 1)], Baza().BazaSlow[n].Polski);
            EXPECT_FALSE(distinct.count(QString()));
        }
    }
    // A small group is scanned again, twice over; its two texts cannot fill three slots, so
    // the whole base fills the rest.
    BudujPuleDystraktorow(7);
    EXPECT_EQ(Przebieg().PulaDystraktorow,
              (QStringList{"samotny", "sam", "samotny", "sam", "samotny", "sam"}));
}

TEST(BudujOpcjeRozumienia, AGroupOfOneWordDrawsFromTheWholeBase)
{
    QList<_Haslo> entries{word(1, 1, "one", "jeden")};
    for (int i = 1; i <= 170; ++i)
        entries << word(2, 1, QString("x%1").arg(i), QString("b%1").arg(i));
    fillBase(entries);
    BudujPuleDystraktorow(1);
    // The group's only text is the right answer itself, so the pool offers no distractor and all
    // three must come from the base.
    EXPECT_EQ(Przebieg().PulaDystraktorow, (QStringList{"jeden", "jeden", "jeden"}));
    BudujOpcjeRozumienia("jeden");
    // Entries 1..(171 - 161) of the base: "jeden" and b1..b9.
    for (const QString &option : Przebieg().Opcje)
        EXPECT_TRUE(option == u"jeden" || QRegularExpression("^b[1-9]$").match(option).hasMatch())
            << option.toStdString();
}

TEST(BudujOpcjeRozumienia, APoorBaseLeavesSlotsEmptyInsteadOfDrawingForever)
{
    fillBase({word(1, 1, "a", "same"), word(1, 1, "b", "same")});
    BudujPuleDystraktorow(1);
    BudujOpcjeRozumienia("same");
    const PrzebiegCwiczenia &p = Przebieg();
    // Reaching this line already shows that the drawing ended, although no text differs from the
    // right answer.
    EXPECT_EQ(p.Opcje[size_t(p.NumerPoprawnej - 1)], QStringLiteral("same"));
}

TEST(ParsujLuke, OneOrTwoGapsOrNone)
{
    // Two gaps give one answer, joined by " ... ". An opening mark without its closing one is no
    // gap: the text stays as it is and the answer is empty.
    const struct {
        const char *obcy, *pytanie, *odpowiedz;
    } cases[] = {
        {"I <have been> here.", "I ... here.", "have been"},
        {"If I <had> known, I <would have> come.", "If I ... known, I ... come.",
         "had ... would have"},
        {"No gap here.", "No gap here.", ""},
        {"Open <gap only", "Open <gap only", ""},
    };
    for (const auto &c : cases) {
        const Luka l = ParsujLuke(c.obcy);
        EXPECT_EQ(l.pytanie, QString(c.pytanie)) << c.obcy;
        EXPECT_EQ(l.odpowiedz, QString(c.odpowiedz)) << c.obcy;
    }
}

TEST(BudujOpcjeZdania, TheAnswerAndTheDistractorsWithTheEmptySlotLast)
{
    // Thirty seeds put the answer in varying places; its number must follow it each time.
    for (quint32 seed = 1; seed <= 30; ++seed) {
        platform::seedRandom(seed);
        BudujOpcjeZdania("went/goes/gone", "go");
        const PrzebiegCwiczenia &p = Przebieg();
        EXPECT_EQ(std::set<QString>(p.Opcje.begin(), p.Opcje.end()),
                  (std::set<QString>{"go", "went", "goes", "gone"}));
        EXPECT_EQ(p.Opcje[size_t(p.NumerPoprawnej - 1)], QStringLiteral("go"));

        // Two distractors and the answer fill three of the four slots. The answer also gets its
        // blanks evened out around the dots.
        BudujOpcjeZdania("a/b", "c ...d");
        EXPECT_EQ(p.Opcje[3], QString());  // the empty slot goes last
        EXPECT_EQ(p.Opcje[size_t(p.NumerPoprawnej - 1)], QStringLiteral("c ... d"));
    }
    // A sentence without a gap: the empty answer among the distractors.
    BudujOpcjeZdania("x/y/z", "");
    // The number of the right option then points at an empty text.
    const PrzebiegCwiczenia &p = Przebieg();
    EXPECT_EQ(p.Opcje[size_t(p.NumerPoprawnej - 1)], QString());
}
