#pragma once

// The memory model that spaces the reviews: FSRS-6 (the Free Spaced Repetition Scheduler,
// version 6) with its published default parameters. An entry's memory is its stability S (the
// days after which it is recalled with probability 0.9) and its difficulty D (1 to 10); the
// probability of recall t days after the last review is its retrievability R(t, S). Each answer
// is a rating (Again, Hard, Good, Easy) that moves S and D; the next review comes when R falls
// to the desired retention, here 0.9, so the interval in days is S rounded.

#include <array>

namespace fsrs {

enum class Ocena { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// w0 … w20 as published for FSRS-6: w0–w3 the first stability per rating, w4–w7 difficulty,
// w8–w10 stability after a recall, w11–w14 after a lapse, w15 the Hard penalty, w16 the Easy
// bonus, w17–w19 reviews on the same day, w20 the decay of the forgetting curve.
inline constexpr std::array<double, 21> Parametry = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};

inline constexpr double PozadanaPamiec = 0.9;  // desired retention
inline constexpr double MinStabilnosc = 0.001;
inline constexpr int MaksOdstep = 36500;  // days

struct Pamiec {
    double Stabilnosc = 0;  // S, days
    double Trudnosc = 0;    // D, 1..10
};

// R(t, S) = (1 + F·t/S)^(−w20), F = 0.9^(−1/w20) − 1: 0.9 when t = S.
double Przypominalnosc(double dni, double stabilnosc);
// The days after which R falls to the retention: S/F · (r^(−1/w20) − 1).
double Odstep(double stabilnosc, double pamiec = PozadanaPamiec);
// That interval in whole days as the schedule uses it: rounded (halves to even), at least 1,
// at most MaksOdstep.
int OdstepDni(double stabilnosc, double pamiec = PozadanaPamiec);

// The memory after the first answer to an entry.
Pamiec PierwszaOdpowiedz(Ocena ocena);
// The memory after an answer `dni` whole days after the last one (0: the same day).
Pamiec KolejnaOdpowiedz(const Pamiec &pamiec, int dni, Ocena ocena);

}  // namespace fsrs
