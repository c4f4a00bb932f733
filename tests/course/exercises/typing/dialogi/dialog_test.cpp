/*
 * Checks the logic behind the dialogue exercises without opening a screen: rows become lines,
 * bracketed words become marked gaps, lines are picked and laid out, and role play is broken into
 * steps. The tests build their lines by hand, pass them to free functions and compare what comes
 * back. UlozDialog returns a layout and also writes rectangles into the lines it is given, so
 * tests read both. Random choices run under fixed seeds. Line numbers in results count from 1,
 * while list indexes count from 0.
 */
#include "course/exercises/typing/dialogi/dialog.h"

#include "course/core/tresc.h"

#include "common/platform/fonts.h"
#include "common/platform/random.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>

namespace {

// A missing translation falls back to the text, so lines with different texts also differ in
// translation. WybierzDoRozpoznania needs that, as it does not pick two lines translated alike.
LiniaDialogu line(int role, const QString &text, const QString &translation = {})
{
    LiniaDialogu l;
    l.rola = role;
    l.tekst = text;
    l.tlumaczenie = translation.isEmpty() ? text : translation;
    return l;
}

QList<LiniaDialogu> roles(std::initializer_list<int> list)
{
    QList<LiniaDialogu> lines;
    for (int r : list)
        lines << line(r, QString("line %1").arg(lines.size() + 1));
    return lines;
}

// Finds the first text element that equals the word once trimmed, so a word drawn together with
// its comma is not found by the word alone. The pointer leads into u.elementy and lasts no longer
// than that layout; null means the word is not drawn.
const ElementDialogu *drawn(const UkladDialogu &u, const QString &word)
{
    for (const ElementDialogu &e : u.elementy)
        if (e.rodzaj == ElementDialogu::Rodzaj::Tekst && e.tekst.trimmed() == word)
            return &e;
    return nullptr;
}

}  // namespace

TEST(Dialogue, ALineIsBuiltFromItsRow)
{
    struct Case {
        const char16_t *speaker, *text;
        bool gaps;
        const char16_t *label, *said;
    } cases[] = {
        {u"Waiter", u"Good <morning>. Coffee?", false, u"Waiter:", u"Good morning. Coffee?"},
        {u"Kate", u"Where <were> you?", true, u"Kate:", u"Where <were> you?"},
        {u"Clerk", u"[WYBIERZ]Second class.#Second classes.#Class.", false, u"Clerk:",
         u"Second class."},
        // No speaker: a colon in the text still splits the label off.
        {u"", u"Note: this is it", false, u"Note:", u"this is it"},
        {u"", u"No colon here", false, u"", u"No colon here"},
    };
    for (const Case &c : cases) {
        const _Dialogi row{"DI001", "di001", 2, QString::fromUtf16(c.speaker),
                           QString::fromUtf16(c.text), "Tłumaczenie", 0};
        // With c.gaps false the angle brackets are dropped; with true they stay, ready for
        // ZaznaczLuki. In the [WYBIERZ] row only the first of the alternatives split by # is kept.
        const LiniaDialogu l = LiniaZWiersza("DI001", &row, c.gaps);
        EXPECT_EQ(l.mowca, QString::fromUtf16(c.label)) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(l.tekst, QString::fromUtf16(c.said)) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(l.rola, 2);
        EXPECT_EQ(l.odtwarzanie, QStringLiteral("di001"));
        EXPECT_EQ(l.lektor, QStringLiteral("di001"));
        EXPECT_EQ(l.status, 1);
    }
    // A null row must give an empty line, not be dereferenced.
    EXPECT_TRUE(LiniaZWiersza("DI404", nullptr, false).tekst.isEmpty());
}

TEST(Dialogue, BracketedWordsBecomeGapsAndComeOutWhenPlaced)
{
    QString text = "Where <were> you and how <are> you?";
    // The text is changed in place: both brackets around a word go and a marker is put in front of
    // it. The return value counts the markers.
    EXPECT_EQ(ZaznaczLuki(text), 2);
    EXPECT_EQ(text, QStringLiteral("Where [!!TU]were you and how [!!TU]are you?"));
    QString open = "a <b c";
    // An opening bracket with no closing one still counts as a gap.
    EXPECT_EQ(ZaznaczLuki(open), 1);
    // Beyond the gaps the screen holds, the brackets go and the word stays.
    QString many = "<a> <b> <c>";
    int dropped = 0;
    // With room for 2 gaps the third word is reported through dropped, so 2 kept and 1 dropped
    // account for the three bracketed words.
    EXPECT_EQ(ZaznaczLuki(many, 2, &dropped), 2);
    EXPECT_EQ(many, QStringLiteral("[!!TU]a [!!TU]b c"));
    EXPECT_EQ(dropped, 1);
    // A gap inside brackets or quotes is found when its word is placed.
    QString quoted = "He said (<hello>) twice.";
    ZaznaczLuki(quoted);
    EXPECT_TRUE(UsunLuke(quoted, "hello"));
    EXPECT_EQ(quoted, QStringLiteral("He said (hello) twice."));

    // SlowoLuki gives the bare word: the marker goes, and so does the punctuation after it, even
    // several signs in a row.
    EXPECT_EQ(SlowoLuki(u"[!!TU]better,"), QStringLiteral("better"));
    EXPECT_EQ(SlowoLuki(u"[!!TU]ok"), QStringLiteral("ok"));
    EXPECT_EQ(SlowoLuki(u"[!!TU]hello\")."), QStringLiteral("hello"));

    QString placed = "Yes, much [!!TU]better, thanks. [!!TU]well";
    EXPECT_TRUE(UsunLuke(placed, "better"));
    EXPECT_EQ(placed, QStringLiteral("Yes, much better, thanks. [!!TU]well"));
    EXPECT_FALSE(UsunLuke(placed, "wel"));  // a word is matched whole
    EXPECT_TRUE(UsunLuke(placed, "well"));
    EXPECT_EQ(placed, QStringLiteral("Yes, much better, thanks. well"));
    // The word is still in the text but its marker has gone, and UsunLuke matches marked words
    // only, so a second placing fails.
    EXPECT_FALSE(UsunLuke(placed, "well"));
}

TEST(Dialogue, PromptAndRecognitionNeverChooseTheLastLine)
{
    // The last line may not be chosen, so a dialogue of one line leaves nothing to pick and 0
    // stands for no line.
    EXPECT_EQ(WybierzLiniePodpowiedzi(1), 0);
    QList<LiniaDialogu> lines;
    for (int i = 1; i <= 9; ++i)
        lines << line(1 + i % 2, QString("line %1").arg(i), i == 2 || i == 4 ? "same" : "");
    for (quint32 seed = 1; seed <= 60; ++seed) {
        platform::seedRandom(seed);
        const int prompt = WybierzLiniePodpowiedzi(9);
        EXPECT_TRUE(prompt >= 1 && prompt <= 8) << prompt;
        const QList<int> chosen = WybierzDoRozpoznania(lines);
        EXPECT_EQ(chosen.size(), 3);
        EXPECT_FALSE(chosen.contains(9));
        EXPECT_FALSE(chosen.contains(2) && chosen.contains(4)) << "seed " << seed;
        EXPECT_EQ(QSet<int>(chosen.begin(), chosen.end()).size(), chosen.size());
    }
    // When the translations run out the choice ends early.
    QList<LiniaDialogu> alike;
    for (int i = 0; i < 6; ++i)
        alike << line(1, QString("l%1").arg(i), "same");
    EXPECT_EQ(WybierzDoRozpoznania(alike).size(), 1);
}

TEST(Dialogue, GapWordsAreShuffledOnlyWhenThereAreTwoOrMore)
{
    QList<QPoint> one{{646, 104}};
    PotasujLuki(one);
    EXPECT_EQ(one, (QList<QPoint>{{646, 104}}));
    // Every word keeps a place of its own.
    QList<QPoint> places;
    // Thirteen places fill a column, 30 apart: i = 12 gives (646, 464) and i = 13 starts the next
    // column at (724, 104).
    for (int i = 0; i < 20; ++i)
        places << QPoint(i < 13 ? 646 : 724, 104 + 30 * (i % 13));
    QList<QPoint> shuffled = places;
    // A shuffle can by chance return the starting order, so the seed is fixed to keep the
    // inequality below from failing now and then.
    platform::seedRandom(7);
    PotasujLuki(shuffled);
    EXPECT_NE(shuffled, places);
    EXPECT_EQ(QSet<QPoint>(shuffled.begin(), shuffled.end()), QSet<QPoint>(places.begin(), places.end()));

    // The result is the share of right tries among all tries: 3 of 4 is 75, 1 of 8 is 12.5 and
    // comes out as 12. No tries at all gives 0 instead of a division by zero.
    const std::tuple<int, int, int> results[] = {{3, 1, 75}, {0, 0, 0}, {1, 7, 12}, {6, 0, 100}};
    for (auto [right, wrong, percent] : results)
        EXPECT_EQ(ProcentLukDialogu(right, wrong), percent) << right << "/" << wrong;
}

TEST(Dialogue, LinesWrapUnderTheSpeakerColumnAndHiddenOnesShowTheQuestionMark)
{
    platform::registerFontSubstitutions();
    QStringList words;
    for (int i = 0; i < 30; ++i)
        words << "word";
    QList<LiniaDialogu> lines{line(1, words.join(' ')), line(2, "Short one."),
                              line(1, "Hidden.", "Ukryta.")};
    // The same flag means different things by mode: recognition hides this line behind a question
    // mark, prompt mode shows its translation.
    lines[2].wybrana = true;
    ParametryDialogu p;
    p.kolumnaMowcy = 40;
    p.tryb = TrybDialogu::Rozpoznawanie;
    const UkladDialogu u = UlozDialog(lines, p);
    // The first row lies at y = 1, so a greater y means a wrapped row. Starting from 1000 lets
    // std::min settle on the leftmost wrapped word.
    int wrapped = 0, wrappedLeft = 1000;
    for (const ElementDialogu &e : u.elementy) {
        if (e.rodzaj != ElementDialogu::Rodzaj::Tekst || e.linia != 1)
            continue;
        EXPECT_LT(e.pozycja.x(), p.obszar.width() - 30);
        if (e.pozycja.y() > 1) {
            ++wrapped;
            wrappedLeft = std::min(wrappedLeft, e.pozycja.x());
        }
    }
    EXPECT_GT(wrapped, 0);
    EXPECT_EQ(wrappedLeft, p.kolumnaMowcy + 1);
    EXPECT_EQ(u.gornaLinii[0], 1);
    EXPECT_EQ(lines[0].prostokat.top(), 1);
    EXPECT_EQ(lines[0].prostokat.left(), p.ikona.width() + 10);
    // The next line's top is reckoned from the bottom of the wrapped line, so each extra row
    // pushes the following lines down.
    EXPECT_EQ(u.gornaLinii[1], lines[0].prostokat.bottom() - 18 + KrokDialogu);
    // The hidden line is its question mark, and its words are not drawn.
    EXPECT_EQ(lines[2].prostokat, QRect(QPoint(p.ikona.width() + 10, u.gornaLinii[2]), p.pytajnik));
    EXPECT_FALSE(drawn(u, "Hidden."));

    // In prompt mode the chosen line shows its translation.
    p.tryb = TrybDialogu::Podpowiedz;
    const UkladDialogu prompt = UlozDialog(lines, p);
    EXPECT_TRUE(drawn(prompt, "Ukryta."));
    EXPECT_EQ(prompt.maksPrzewiniecie, 0);
}

TEST(Dialogue, GapsAreLaidOutInTextOrderPassingOverTheFilledOnes)
{
    platform::registerFontSubstitutions();
    QList<LiniaDialogu> lines{line(1, "Where <were> you?"), line(2, "Much <better>, <thanks>.")};
    for (LiniaDialogu &l : lines)
        ZaznaczLuki(l.tekst);
    ParametryDialogu p;
    p.tryb = TrybDialogu::Luki;
    const UkladDialogu first = UlozDialog(lines, p);
    // Gaps are numbered through the whole dialogue, not per line: "were" is 0, "better" 1 and
    // "thanks" 2.
    EXPECT_EQ(first.podpisy, (QStringList{"  were  ", "  better  ", "  thanks  "}));
    EXPECT_EQ(first.liniePodpisow, (QList<int>{1, 2, 2}));
    ASSERT_EQ(first.luki.size(), 3);
    EXPECT_EQ(first.luki[1].size(), p.pytajnik);
    EXPECT_LT(first.luki[1].right(), first.luki[2].left());
    // The comma that closed "better" stays after its gap.
    const ElementDialogu *comma = drawn(first, ",");
    ASSERT_TRUE(comma);
    EXPECT_GT(comma->pozycja.x(), first.luki[1].right());

    // A gap after an opening bracket is a gap too, the bracket drawn before it.
    QList<LiniaDialogu> bracketed{line(1, "Say (<hello>) now.")};
    ZaznaczLuki(bracketed[0].tekst);
    const UkladDialogu b = UlozDialog(bracketed, p);
    EXPECT_EQ(b.podpisy, QStringList{"  hello  "});
    EXPECT_TRUE(drawn(b, ")"));
    ASSERT_TRUE(drawn(b, "("));
    EXPECT_LT(drawn(b, "(")->pozycja.x(), b.luki[0].left());

    // "better" placed: the next marker of line 2 is gap 3 still.
    ASSERT_TRUE(UsunLuke(lines[1].tekst, "better"));
    p.pierwszyUklad = false;
    p.uzyteLuki = {false, true, false};
    const UkladDialogu later = UlozDialog(lines, p, first.luki);
    EXPECT_EQ(later.numeryLuk, (QList<int>{0, 2}));
    EXPECT_TRUE(drawn(later, "better,") || drawn(later, "better"));
    // Captions come from the first layout only, so a later one leaves the list empty.
    EXPECT_TRUE(later.podpisy.isEmpty());
}

TEST(Dialogue, ALongDialogueScrollsAndOnlyItsVisibleLinesAreDrawn)
{
    platform::registerFontSubstitutions();
    QList<LiniaDialogu> lines;
    for (int i = 0; i < 25; ++i)
        lines << line(1 + i % 2, QString("Line %1.").arg(i + 1));
    ParametryDialogu p;
    p.obszar = {540, 200};
    const UkladDialogu first = UlozDialog(lines, p);
    // Scrolling goes by whole lines: the height beyond the visible 200 is divided by the step, the
    // remainder is dropped, and 1 is added to make up for it.
    EXPECT_EQ(first.maksPrzewiniecie, (1 + 25 * KrokDialogu - 200) / KrokDialogu + 1);
    // The first layout measures all 25 lines, visible or not, because the scroll limit depends on
    // them. Later layouts stop after the lower edge.
    EXPECT_EQ(first.gornaLinii.size(), 25);
    p.pierwszyUklad = false;
    p.przewiniecie = 3;
    const UkladDialogu scrolled = UlozDialog(lines, p);
    EXPECT_EQ(scrolled.gornaLinii[3], 1);
    EXPECT_LT(scrolled.gornaLinii.size(), 25);
    EXPECT_LE(scrolled.gornaLinii.last(), 200);
    // Lines out of sight answer no pointer.
    EXPECT_TRUE(lines[24].prostokat.isNull());
    EXPECT_FALSE(lines[3].prostokat.isNull());
}

TEST(Dialogue, ARolePlaysItsLinesAndPausesForTheOthers)
{
    using R = KrokSekwencji::Rodzaj;
    // Roles count from 1, and 0 asks for the whole dialogue. The last argument of NastepnyKrok is
    // the line just finished, with 0 before the first.
    const QList<LiniaDialogu> ab = roles({1, 2, 1, 2});
    // Role A: line 1 plays, line 2 is the learner's pause of 75 ms a character, and so on.
    KrokSekwencji k = PierwszyKrok(ab, 1);
    EXPECT_EQ(k.rodzaj, R::Graj);
    EXPECT_EQ(k.linia, 1);
    k = NastepnyKrok(ab, 1, 1);
    EXPECT_EQ(k.rodzaj, R::Pauza);
    EXPECT_EQ(k.linia, 2);
    EXPECT_EQ(k.pauzaMs, 75 * int(QString("line 2").size()));
    EXPECT_EQ(NastepnyKrok(ab, 1, 2).rodzaj, R::Graj);
    EXPECT_EQ(NastepnyKrok(ab, 1, 3).rodzaj, R::Pauza);
    EXPECT_EQ(NastepnyKrok(ab, 1, 4).rodzaj, R::Koniec);
    // Role B starts with the learner's pause on line 1, then plays line 2.
    k = PierwszyKrok(ab, 2);
    EXPECT_EQ(k.rodzaj, R::Pauza);
    EXPECT_EQ(k.linia, 1);
    EXPECT_EQ(NastepnyKrok(ab, 2, 1).linia, 2);
    EXPECT_EQ(NastepnyKrok(ab, 2, 1).rodzaj, R::Graj);
    // The whole dialogue plays every line.
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(NastepnyKrok(ab, 0, n).rodzaj, R::Graj);
    // Lines before a role's first one are passed over; a role nobody speaks plays nothing.
    const QList<LiniaDialogu> ba = roles({2, 1, 2});
    EXPECT_EQ(PierwszyKrok(ba, 1).linia, 2);
    EXPECT_EQ(PierwszyKrok(ba, 2).rodzaj, R::Graj);
    EXPECT_EQ(PierwszyKrok(ab, 3).rodzaj, R::Koniec);
}
