#include "course/exercises/vocabulary/krzyzowka/krzyzowka.h"

#include "course/core/tresc.h"

#include <gtest/gtest.h>

namespace {

using Wpisy = QList<WpisKrzyzowki>;

}  // namespace

TEST(CzytajElementy, EmptyRowsGoToTheNextWord)
{
    const struct {
        const char *elementy;
        Wpisy wpisy;
    } przypadki[] = {
        {"KR001=KR002=", {{"KR001", 0}, {"KR002", 0}}},
        {"999999=999999=KR001=KR002=", {{"KR001", 2}, {"KR002", 0}}},
        {"KR001=999999=KR002=999999=KR003=", {{"KR001", 0}, {"KR002", 1}, {"KR003", 1}}},
        // Empty rows after the last word lead nowhere; blanks end the list; a last id without
        // its "=" still counts.
        {"KR001=999999=  ", {{"KR001", 0}}},
        {"KR001= KR002", {{"KR001", 0}, {"KR002", 0}}},
        {"", {}},
    };
    for (const auto &p : przypadki) {
        const ElementyKrzyzowki e = CzytajElementy(QString::fromUtf8(p.elementy));
        EXPECT_EQ(e.wpisy, p.wpisy) << p.elementy;
        EXPECT_FALSE(e.zaDuzo) << p.elementy;
    }
}

TEST(CzytajElementy, FifteenWordsFitAndTheSixteenthIsTooMany)
{
    QString lista;
    for (int i = 1; i <= 15; ++i)
        lista += QStringLiteral("999999=W%1=").arg(i);
    ElementyKrzyzowki e = CzytajElementy(lista);
    EXPECT_EQ(e.wpisy.size(), 15);
    EXPECT_FALSE(e.zaDuzo);  // the empty rows do not count against the rows of words
    EXPECT_EQ(e.wpisy.last(), (WpisKrzyzowki{"W15", 1}));

    e = CzytajElementy(lista + QStringLiteral("W16="));
    EXPECT_EQ(e.wpisy.size(), 15);
    EXPECT_TRUE(e.zaDuzo);
}

TEST(UlozKrzyzowke, KeyLettersShareOneColumnAndEmptyRowsPushRowsDown)
{
    // The first record of an id counts; KR009 has none; KR010's answer has 16 letters; the keys
    // of KR012 to KR014 are not letters of their answers (the last would overflow the layout).
    const QList<_Krzyzowki> tabela{{"KR001", 3, "TEACHER", "nauczyciel"},
                                   {"KR002", 5, "SCHOOL", "szkoła"},
                                   {"KR001", 1, "LATER", "później"},
                                   {"KR003", 1, "EXAM", "egzamin"},
                                   {"KR010", 1, "ABCDEFGHIJKLMNOP", "za długie"},
                                   {"KR011", 2, "ABCDEFGHIJKLMNO", "piętnaście"},
                                   {"KR012", 0, "ZERO", "zero"},
                                   {"KR013", 5, "FOUR", "cztery"},
                                   {"KR014", 2147483647, "HUGE", "ogromny"}};
    const Krzyzowka k = UlozKrzyzowke(
        {{"KR001", 0}, {"KR002", 2}, {"KR009", 1}, {"KR010", 0}, {"KR003", 0}, {"KR011", 0},
         {"KR012", 0}, {"KR013", 0}, {"KR014", 0}},
        tabela);
    EXPECT_EQ(k.pominiete, (QStringList{"KR009", "KR010", "KR012", "KR013", "KR014"}));
    ASSERT_EQ(k.slowa.size(), 4);
    EXPECT_EQ(k.najszerszyKlucz, 5);
    const struct {
        QString id, odpowiedz, opis;
        int klucz, puste;
        QPoint pozycja;
    } oczekiwane[] = {
        // Key 3 against the widest key 5: two cells (42 pixels) to the right.
        {"KR001", "TEACHER", "nauczyciel", 3, 0, {40 + 42, 101}},
        // Two empty rows: 42 pixels further down than the row count alone.
        {"KR002", "SCHOOL", "szkoła", 5, 2, {40, 80 + 42 + 42}},
        // KR009's empty row passes to the next word that is laid out.
        {"KR003", "EXAM", "egzamin", 1, 1, {40 + 84, 80 + 63 + 63}},
        {"KR011", "ABCDEFGHIJKLMNO", "piętnaście", 2, 0, {40 + 63, 80 + 84 + 63}},
    };
    for (int i = 0; i < 4; ++i) {
        const SlowoKrzyzowki &s = k.slowa[i];
        const auto &o = oczekiwane[i];
        EXPECT_EQ(s.id, o.id);
        EXPECT_EQ(s.odpowiedz, o.odpowiedz) << i;
        EXPECT_EQ(s.opis, o.opis) << i;
        EXPECT_EQ(s.klucz, o.klucz) << i;
        EXPECT_EQ(s.pusteWiersze, o.puste) << i;
        EXPECT_EQ(s.pozycja, o.pozycja) << i;
        // Every key cell starts at one x on the screen.
        EXPECT_EQ(s.pozycja.x() + uklad_krzyzowki::LewaKratki(s.klucz), 40 + 4 * 21) << i;
    }
}

TEST(Dozwolony, LettersOfTheCodePageAndTheHyphen)
{
    for (const QChar c : QStringLiteral("azAZ-ąćęłńóśźżĄĆĘŁŃÓŚŹŻäöüßéčřőű"))
        EXPECT_TRUE(Dozwolony(c)) << QString(c).toStdString();
    // Digits, blanks, punctuation, signs of the code page that are no letters, letters it lacks.
    for (const QChar c : QStringLiteral("09 '.,_=×÷¸§ñøæЖ€"))
        EXPECT_FALSE(Dozwolony(c)) << QString(c).toStdString();
}

TEST(Dozwolony, AnAnswersOwnBlankAndApostropheAreTakenForIt)
{
    EXPECT_TRUE(DozwolonyW(u' ', QStringLiteral("ICE CREAM")));
    EXPECT_TRUE(DozwolonyW(u'\'', QStringLiteral("o'clock")));
    EXPECT_TRUE(DozwolonyW(u'a', QStringLiteral("DOG")));
    EXPECT_FALSE(DozwolonyW(u' ', QStringLiteral("DOG")));
    EXPECT_FALSE(DozwolonyW(u'\'', QStringLiteral("ICE CREAM")));
}

TEST(PoprawneSlowo, OnlyTheLettersAToZAreRaised)
{
    EXPECT_EQ(WielkieAZ(QStringLiteral("teacher-ąŻ")), QStringLiteral("TEACHER-ąŻ"));
    const struct {
        const char *wpisane, *odpowiedz;
        bool dobrze;
    } przypadki[] = {
        {"TEACHER", "teacher", true},
        {"TEACHER", "Teacher", true},
        {"TEACHER", "TEACHES", false},
        {"ŻÓŁW", "żółw", false},  // an accented letter must be typed as the answer has it
        {"żóŁW", "żółw", false},
        {"żóŁW", "żółW", false},
        {"żóŁW", "żóŁw", true},
        {"WELL-KNOWN", "well-known", true},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(PoprawneSlowo(QString::fromUtf8(p.wpisane), QString::fromUtf8(p.odpowiedz)),
                  p.dobrze)
            << p.wpisane << " / " << p.odpowiedz;
}

TEST(NastepnyWiersz, BelowFirstThenFromTheTop)
{
    const struct {
        QList<bool> rozwiazane;
        int biezacy, nastepny;
    } przypadki[] = {
        {{true, false, false}, 1, 2},      {{false, true, false, true}, 2, 3},
        {{false, false, true}, 3, 1},  // none below: the first unsolved from the top
        {{true, false, true, true}, 4, 2}, {{true, true, true}, 2, 0},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(NastepnyWiersz(p.rozwiazane, p.biezacy), p.nastepny) << p.biezacy;
}
