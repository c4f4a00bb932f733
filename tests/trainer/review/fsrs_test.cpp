// The memory model against the values published for FSRS-6 with its default parameters.

#include "trainer/review/fsrs.h"
#include "trainer/review/harmonogram.h"

#include <gtest/gtest.h>

#include <cmath>

using fsrs::Ocena;

namespace {

constexpr Ocena A = Ocena::Again, H = Ocena::Hard, G = Ocena::Good, E = Ocena::Easy;

}  // namespace

// The reference scheduler's test of a card answered Good six times, Again twice and Good five
// times, each answer when the last one said (2022-11-29 12:30 first), gives the intervals
// 0, 2, 11, 46, 163, 497, 0, 0, 2, 4, 7, 12, 20 days. Its zeros are its minute steps after a new
// card's first answer (10 minutes) and after a lapse (10 minutes, twice): the same-day answers
// here, timed as it times them. Every other interval must come out to the day.
TEST(Fsrs, PublishedIntervalsOfGoodSixTimesAgainTwiceGoodFiveTimes)
{
    struct Krok {
        Ocena ocena;
        int odstep;  // days to the next answer; 0: ten minutes later, the same day
    };
    const Krok kroki[] = {{G, 0}, {G, 2}, {G, 11}, {G, 46}, {G, 163}, {G, 497}, {A, 0},
                          {A, 0}, {G, 2}, {G, 4},  {G, 7},  {G, 12},  {G, 20}};
    _Powtorka p;
    QDateTime czas(QDate(2022, 11, 29), QTime(12, 30));
    for (size_t i = 0; i < std::size(kroki); ++i) {
        Zastosuj(p, {czas, 7, kroki[i].ocena});
        if (kroki[i].odstep > 0) {
            EXPECT_EQ(czas.date().daysTo(p.Termin), kroki[i].odstep) << "answer " << i + 1;
            czas = czas.addDays(kroki[i].odstep);
        } else {
            czas = czas.addSecs(600);
        }
    }
}

// The reference scheduler's memory test: Again, then Good on the same day and after 1, 3, 8 and
// 21 days, then Good once more on that day, gives stability 53.3825 and difficulty 6.3809.
TEST(Fsrs, PublishedMemoryAfterAgainAndSixGood)
{
    _Powtorka p;
    QDateTime czas(QDate(2022, 11, 29), QTime(12, 30));
    const int dni[] = {0, 0, 1, 3, 8, 21, 0};
    const Ocena oceny[] = {A, G, G, G, G, G, G};
    for (size_t i = 0; i < std::size(dni); ++i) {
        czas = czas.addDays(dni[i]);
        Zastosuj(p, {czas, 7, oceny[i]});
    }
    EXPECT_NEAR(p.Pamiec.Stabilnosc, 53.3825, 5e-5);
    EXPECT_NEAR(p.Pamiec.Trudnosc, 6.3809, 5e-5);
    EXPECT_EQ(p.Odpowiedzi, 7);
    EXPECT_EQ(p.Pomylki, 1);
}

// The first answer's memory is the published parameters themselves: S = w0..w3, D = w4 −
// e^(w5·(G−1)) + 1 within 1..10, and the first interval is S rounded, at least a day.
TEST(Fsrs, FirstAnswerTakesTheParametersOfItsRating)
{
    struct Przypadek {
        Ocena ocena;
        double s, d;
        int dni;
    };
    const Przypadek przypadki[] = {
        {A, 0.212, 6.4133, 1},
        {H, 1.2931, 6.4133 - std::exp(0.8334) + 1, 1},
        {G, 2.3065, 6.4133 - std::exp(2 * 0.8334) + 1, 2},
        {E, 8.2956, 1.0, 8},  // below 1 without the bound
    };
    for (const Przypadek &p : przypadki) {
        const fsrs::Pamiec m = fsrs::PierwszaOdpowiedz(p.ocena);
        EXPECT_DOUBLE_EQ(m.Stabilnosc, p.s) << int(p.ocena);
        EXPECT_DOUBLE_EQ(m.Trudnosc, p.d) << int(p.ocena);
        EXPECT_EQ(fsrs::OdstepDni(m.Stabilnosc), p.dni) << int(p.ocena);
    }
}

TEST(Fsrs, RetrievabilityIsNinetyPercentAfterTheStabilityAndIntervalsFollowTheRetention)
{
    for (const double s : {0.5, 2.3065, 10.0, 300.0}) {
        EXPECT_NEAR(fsrs::Przypominalnosc(s, s), 0.9, 1e-12) << s;
        EXPECT_NEAR(fsrs::Odstep(s), s, 1e-9 * s) << s;
        EXPECT_DOUBLE_EQ(fsrs::Przypominalnosc(0, s), 1.0);
        // A higher retention asks for an earlier review, a lower one for a later.
        EXPECT_LT(fsrs::Odstep(s, 0.95), s);
        EXPECT_GT(fsrs::Odstep(s, 0.8), s);
        EXPECT_NEAR(fsrs::Przypominalnosc(fsrs::Odstep(s, 0.8), s), 0.8, 1e-12);
    }
    EXPECT_EQ(fsrs::OdstepDni(1e9), fsrs::MaksOdstep);
    EXPECT_EQ(fsrs::OdstepDni(2.5), 2);  // halves to even
    EXPECT_EQ(fsrs::OdstepDni(3.5), 4);
}

// The trainer's answers as ratings, and what each does to a word learnt ten days ago.
TEST(Fsrs, TrainerAnswersMapToRatingsThatOrderTheNextReview)
{
    struct Przypadek {
        bool dobrze, bylBlad;
        Ocena ocena;
    };
    const Przypadek mapa[] = {
        {true, false, G},   // right at the first try
        {true, true, H},    // right after a wrong answer in the same run
        {false, false, A},  // wrong
        {false, true, A},   // wrong again
    };
    for (const Przypadek &p : mapa)
        EXPECT_EQ(OcenaOdpowiedzi(p.dobrze, p.bylBlad), p.ocena) << p.dobrze << p.bylBlad;

    const fsrs::Pamiec slowo{10, 5};
    const fsrs::Pamiec again = fsrs::KolejnaOdpowiedz(slowo, 10, A);
    const fsrs::Pamiec hard = fsrs::KolejnaOdpowiedz(slowo, 10, H);
    const fsrs::Pamiec good = fsrs::KolejnaOdpowiedz(slowo, 10, G);
    EXPECT_LT(again.Stabilnosc, slowo.Stabilnosc);
    EXPECT_GT(hard.Stabilnosc, slowo.Stabilnosc);
    EXPECT_GT(good.Stabilnosc, hard.Stabilnosc);
    EXPECT_GT(again.Trudnosc, hard.Trudnosc);
    EXPECT_GT(hard.Trudnosc, good.Trudnosc);
    // The same day: a wrong answer lowers the stability, a right one never does.
    EXPECT_LT(fsrs::KolejnaOdpowiedz(slowo, 0, A).Stabilnosc, slowo.Stabilnosc);
    EXPECT_GE(fsrs::KolejnaOdpowiedz(slowo, 0, G).Stabilnosc, slowo.Stabilnosc);
}
