#include "course/exercises/choice/ustawianie/ustawianie.h"

#include "course/core/tresc.h"

#include "common/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

QStringList slowa(const QList<WyrazUstawiania> &wyrazy)
{
    QStringList s;
    for (const WyrazUstawiania &w : wyrazy)
        s << w.slowo;
    return s;
}

// Widest left word 100, widest right word 80, five left words and three right ones, text 13
// pixels high: the left column 110 wide, the right one 95, the paint box 365 × 180.
const UkladUstawiania piecNaTrzy(100, 80, 5, 3, 13);

}  // namespace

TEST(PraweWyrazy, EntriesUpToEachStarTheWordBeforeTheHash)
{
    const struct {
        QString tekst;
        QStringList slowa;
        QStringList reszty;
    } cases[] = {
        {"a mistake#błąd*homework#zadanie domowe*", {"a mistake", "homework"}, {"błąd", "zadanie domowe"}},
        // The last entry's star may be missing.
        {"cat#kot*dog#pies", {"cat", "dog"}, {"kot", "pies"}},
        // An entry without "#" has no word; a second "#" belongs to the rest.
        {"cat#kot*bare*a#b#c*", {"cat", "", "a"}, {"kot", "bare", "b#c"}},
        {"#only the rest*", {""}, {"only the rest"}},
        {"", {}, {}},
    };
    for (const auto &c : cases) {
        const QList<WyrazUstawiania> w = PraweWyrazy(c.tekst);
        EXPECT_EQ(slowa(w), c.slowa) << c.tekst.toStdString();
        QStringList reszty;
        for (const WyrazUstawiania &x : w)
            reszty << x.reszta;
        EXPECT_EQ(reszty, c.reszty) << c.tekst.toStdString();
    }
}

TEST(LeweWyrazy, TheLastRecordOfEachIdInTheOrderOfTheIdsAndAMissingOneGivesNothing)
{
    const QList<_Ustawiania> tabela = {
        {"US001", "make#robić", 1},   {"US002", "do#robić", 2},
        {"US001", "make#tworzyć", 3}, {"US003", "take", 4},
        {"us004", "lower case", 5},   {"US005", "catch#łapać#chwytać", 6},
    };
    const QList<WyrazUstawiania> w =
        LeweWyrazy({"US002", "US001", "US004", "US003", "US005"}, tabela);
    ASSERT_EQ(w.size(), 4);
    const struct {
        QString slowo, reszta;
        int cel;
    } expected[] = {
        {"do", "robić", 2},
        {"make", "tworzyć", 3},  // the later record of US001
        {"", "take", 4},         // without "#": no word, as in the right column
        {"catch", "łapać#chwytać", 6},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w[i].slowo, expected[i].slowo) << i;
        EXPECT_EQ(w[i].reszta, expected[i].reszta) << i;
        EXPECT_EQ(w[i].cel, expected[i].cel) << i;
    }
}

// n exchanges of two different places: two words always come back to their order, three never
// do; every word reaches every place, and a word keeps its right word.
TEST(PotasujWyrazy, ExchangesTwoDifferentPlacesAsOftenAsThereAreWords)
{
    auto kolumna = [](int n) {
        QList<WyrazUstawiania> w;
        for (int i = 1; i <= n; ++i)
            w.append({QString::number(i), QString(), 10 + i});
        return w;
    };
    std::set<QString> pierwsze;
    for (quint32 seed = 1; seed <= 60; ++seed) {
        platform::seedRandom(seed);
        for (int n : {0, 1, 2}) {
            QList<WyrazUstawiania> w = kolumna(n);
            PotasujWyrazy(w);
            EXPECT_EQ(slowa(w), slowa(kolumna(n))) << n << " words, seed " << seed;
        }
        QList<WyrazUstawiania> trzy = kolumna(3);
        PotasujWyrazy(trzy);
        EXPECT_NE(slowa(trzy), slowa(kolumna(3))) << "seed " << seed;
        QList<WyrazUstawiania> piec = kolumna(5);
        PotasujWyrazy(piec);
        QStringList posortowane = slowa(piec);
        posortowane.sort();
        EXPECT_EQ(posortowane, slowa(kolumna(5)));
        for (const WyrazUstawiania &x : piec)
            EXPECT_EQ(x.cel, 10 + x.slowo.toInt());
        pierwsze.insert(piec[0].slowo);
    }
    EXPECT_EQ(pierwsze.size(), 5u);
}

TEST(UkladUstawiania, WordsDotsAndRectanglesOfBothColumns)
{
    const UkladUstawiania &u = piecNaTrzy;
    EXPECT_EQ(u.Rozmiar(), QSize(365, 180));
    EXPECT_EQ(u.Wiersze(), 5);
    EXPECT_EQ(u.TekstLewy(1), QPoint(30, 30));
    EXPECT_EQ(u.TekstLewy(5), QPoint(30, 126));
    EXPECT_EQ(u.KropkaLewa(2), QPoint(137, 55));
    EXPECT_EQ(u.Lewy(2), QRect(QPoint(28, 52), QPoint(153, 69)));
    EXPECT_EQ(u.PoczatekLinii(2), QPoint(143, 60));
    // The shorter right column stands one row lower, in the middle of the left one.
    EXPECT_EQ(u.TekstPrawy(1), QPoint(250, 54));
    EXPECT_EQ(u.TekstPrawy(3), QPoint(250, 102));
    EXPECT_EQ(u.KropkaPrawa(1), QPoint(233, 55));
    EXPECT_EQ(u.Prawy(1), QRect(QPoint(228, 51), QPoint(368, 70)));
    // A line ends at the left edge of its right word's dot, level with the left dots.
    EXPECT_EQ(u.KoniecLinii(1), QPoint(233, 60));
    EXPECT_EQ(u.KoniecLinii(1).y(), u.PoczatekLinii(2).y());

    // A longer right column starts at the top like the left one.
    const UkladUstawiania dluzszaPrawa(40, 40, 2, 4, 13);
    EXPECT_EQ(dluzszaPrawa.TekstPrawy(1).y(), 30);
    EXPECT_EQ(dluzszaPrawa.Rozmiar(), QSize(265, 156));
    EXPECT_EQ(UkladUstawiania(0, 0, 0, 0, 13).Rozmiar(), QSize(185, 60));
}

TEST(UkladUstawiania, ClicksCountStrictlyInsideAWord)
{
    const struct {
        QPoint p;
        int lewy, prawy;
    } cases[] = {
        {{29, 29}, 1, 0},  {{28, 40}, 0, 0},   {{152, 68}, 2, 0},  {{153, 60}, 0, 0},
        {{100, 51}, 0, 0}, {{100, 53}, 2, 0},  {{229, 52}, 0, 1},  {{367, 69}, 0, 1},
        {{300, 70}, 0, 0}, {{300, 100}, 0, 3}, {{190, 60}, 0, 0},  {{300, 140}, 0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(piecNaTrzy.LewyPod(c.p), c.lewy) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(piecNaTrzy.PrawyPod(c.p), c.prawy) << c.p.x() << "," << c.p.y();
    }
}

// The line's end snaps to a right word's dot once the mouse is more than 10 pixels into the
// word, stays between the columns of dots and above the bottom of the columns.
TEST(UkladUstawiania, TheLineEndFollowsTheMouse)
{
    const struct {
        QPoint mysz, koniec;
    } cases[] = {
        {{200, 100}, {200, 100}},
        {{50, 40}, {143, 40}},     // left of the left dots
        {{300, 85}, {233, 84}},    // over right word 2
        {{360, 56}, {233, 60}},    // over right word 1, at its far end
        {{238, 85}, {238, 85}},    // 10 pixels into word 2: not yet
        {{239, 85}, {233, 84}},    // 11 pixels
        {{340, 40}, {238, 40}},    // right of the right dots, above the column
        {{200, 150}, {200, 150}},  // the lowest point that is not held
        {{200, 151}, {200, 142}},
        {{20, 170}, {143, 142}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(piecNaTrzy.KoniecZaMysza(c.mysz), c.koniec) << c.mysz.x() << "," << c.mysz.y();
}

TEST(LaczenieWyrazow, SelectingConnectingReplacingAndDroppingLines)
{
    LaczenieWyrazow l(piecNaTrzy, 5);
    using N = LaczenieWyrazow::Nacisk;
    const QPoint lewy1(60, 36), lewy2(60, 60), prawy1(300, 60), prawy2(300, 84), prawy3(300, 108);

    EXPECT_EQ(l.Nacisnij(prawy1), N::Nic);  // nothing selected: a right word does nothing
    EXPECT_EQ(l.Nacisnij({190, 60}), N::Nic);
    EXPECT_EQ(l.Nacisnij(lewy1), N::Wybrano);
    EXPECT_EQ(l.Wybrany(), 1);
    EXPECT_EQ(l.LiniaWyrazu(1).poczatek, QPoint(143, 36));
    EXPECT_FALSE(l.LiniaWyrazu(1).widoczna());  // no length yet
    EXPECT_TRUE(l.Przesun({200, 90}));
    EXPECT_FALSE(l.Przesun({200, 90}));
    EXPECT_EQ(l.LiniaWyrazu(1).koniec, QPoint(200, 90));
    EXPECT_TRUE(l.LiniaWyrazu(1).widoczna());

    // A second left word drops the first one's line.
    EXPECT_EQ(l.Nacisnij(lewy2), N::Wybrano);
    EXPECT_EQ(l.Wybrany(), 2);
    EXPECT_EQ(l.LiniaWyrazu(1).poczatek, QPoint(-1, -1));
    EXPECT_EQ(l.LiniaWyrazu(1).prawy, -1);
    l.Przesun({235, 100});  // short of word 3's snapping
    EXPECT_EQ(l.Nacisnij({235, 100}), N::Polaczono);
    EXPECT_EQ(l.OstatniPolaczony(), 2);
    EXPECT_EQ(l.Wybrany(), 0);
    // Connected, the line ends at the word's dot wherever the click was.
    EXPECT_EQ(l.LiniaWyrazu(2).koniec, QPoint(233, 108));
    EXPECT_EQ(l.LiniaWyrazu(2).prawy, 3);
    EXPECT_FALSE(l.Przesun({200, 20}));  // nothing selected: nothing follows the mouse

    // Connecting again replaces the connection; two words may share a right word.
    l.Nacisnij(lewy2);
    EXPECT_EQ(l.LiniaWyrazu(2).prawy, -1);
    l.Nacisnij(prawy1);
    EXPECT_EQ(l.LiniaWyrazu(2).prawy, 1);
    EXPECT_EQ(l.LiniaWyrazu(2).koniec, QPoint(233, 60));
    l.Nacisnij(lewy1);
    l.Nacisnij(prawy1);
    EXPECT_EQ(l.LiniaWyrazu(1).prawy, 1);

    // Leaving the paint box drops the pending line only.
    EXPECT_FALSE(l.Opusc());
    l.Nacisnij({60, 84});
    l.Przesun(prawy2);
    EXPECT_TRUE(l.Opusc());
    EXPECT_EQ(l.Wybrany(), 0);
    EXPECT_EQ(l.LiniaWyrazu(3).poczatek, QPoint(-1, -1));
    EXPECT_EQ(l.LiniaWyrazu(3).prawy, -1);
    EXPECT_EQ(l.LiniaWyrazu(1).prawy, 1);
    EXPECT_EQ(l.LiniaWyrazu(2).prawy, 1);
    EXPECT_EQ(l.Nacisnij(prawy3), N::Nic);
}

// Right connections keep their lines; every other word's line runs to its own right word.
TEST(LaczenieWyrazow, TheCheckMarksEachWordAndDrawsTheWrongOnesToTheirWord)
{
    LaczenieWyrazow l(piecNaTrzy, 5);
    const QList<WyrazUstawiania> lewe = {
        {"a", "", 1}, {"b", "", 2}, {"c", "", 3}, {"d", "", 7}, {"e", "", -1},
    };
    auto polacz = [&](int lewy, int prawy) {
        l.Nacisnij({60, 12 + 24 * lewy});
        l.Nacisnij({300, 36 + 24 * prawy});
    };
    polacz(1, 1);  // right
    polacz(2, 3);  // wrong
    polacz(4, 2);  // its right word is not on the screen
    l.Nacisnij({60, 12 + 24 * 5});  // selected, not connected, when the check comes
    const Linia prawa = l.LiniaWyrazu(1);

    const OcenaUstawiania o = l.Sprawdz(lewe, 3);
    EXPECT_EQ(o.poprawne, 1);
    EXPECT_EQ(o.wszystkie, 5);
    EXPECT_EQ(o.wyniki, (std::vector<int>{0, 3, -1, 2, -1}));
    EXPECT_EQ(l.Wybrany(), 0);
    EXPECT_EQ(l.LiniaWyrazu(1).poczatek, prawa.poczatek);
    EXPECT_EQ(l.LiniaWyrazu(1).koniec, prawa.koniec);
    const struct {
        int lewy;
        QPoint koniec;
    } doCelu[] = {{2, {233, 84}}, {3, {233, 108}}};
    for (const auto &c : doCelu) {
        EXPECT_EQ(l.LiniaWyrazu(c.lewy).poczatek, piecNaTrzy.PoczatekLinii(c.lewy)) << c.lewy;
        EXPECT_EQ(l.LiniaWyrazu(c.lewy).koniec, c.koniec) << c.lewy;
    }
    // No right word to point to: no line.
    EXPECT_FALSE(l.LiniaWyrazu(4).widoczna());
    EXPECT_FALSE(l.LiniaWyrazu(5).widoczna());

    LaczenieWyrazow pusta(UkladUstawiania(0, 0, 0, 0, 13), 0);
    const OcenaUstawiania zero = pusta.Sprawdz({}, 0);
    EXPECT_EQ(zero.poprawne, 0);
    EXPECT_EQ(zero.wszystkie, 0);
}
