#include "trainer/review/fsrs.h"

#include "common/platform/text.h"

#include <algorithm>
#include <cmath>

namespace fsrs {

namespace {

constexpr const std::array<double, 21> &w = Parametry;

double ocena(Ocena o)
{
    return double(static_cast<int>(o));
}

double wPrzedziale(double d)
{
    return std::clamp(d, 1.0, 10.0);
}

// D0(G) = w4 − e^(w5·(G−1)) + 1, kept within 1..10.
double trudnoscPoczatkowa(Ocena o)
{
    return wPrzedziale(w[4] - std::exp(w[5] * (ocena(o) - 1)) + 1);
}

double czynnik()
{
    return std::pow(0.9, -1 / w[20]) - 1;
}

// The difficulty moves by −w6·(G−3), less the nearer it is to 10, and is pulled a little (w7)
// towards the first difficulty of an Easy answer.
double nowaTrudnosc(double d, Ocena o)
{
    const double zmiana = -w[6] * (ocena(o) - 3);
    const double stlumiona = d + zmiana * (10 - d) / 9;
    return wPrzedziale(w[7] * trudnoscPoczatkowa(Ocena::Easy) + (1 - w[7]) * stlumiona);
}

// A recall after days: S·(1 + e^w8·(11−D)·S^(−w9)·(e^(w10·(1−R)) − 1)·penalty·bonus).
double poPrzypomnieniu(const Pamiec &p, double r, Ocena o)
{
    const double kara = o == Ocena::Hard ? w[15] : 1;
    const double premia = o == Ocena::Easy ? w[16] : 1;
    const double s = p.Stabilnosc;
    return s * (1 + std::exp(w[8]) * (11 - p.Trudnosc) * std::pow(s, -w[9]) *
                        (std::exp(w[10] * (1 - r)) - 1) * kara * premia);
}

// A lapse: w11·D^(−w12)·((S+1)^w13 − 1)·e^(w14·(1−R)), never above S/e^(w17·w18).
double poZapomnieniu(const Pamiec &p, double r)
{
    const double s = p.Stabilnosc;
    const double dlugo = w[11] * std::pow(p.Trudnosc, -w[12]) * (std::pow(s + 1, w[13]) - 1) *
                         std::exp(w[14] * (1 - r));
    return std::min(dlugo, s / std::exp(w[17] * w[18]));
}

// The same day: S·e^(w17·(G−3+w18))·S^(−w19); Good and Easy never lower it.
double tegoSamegoDnia(const Pamiec &p, Ocena o)
{
    const double s = p.Stabilnosc;
    const double nowa = s * std::exp(w[17] * (ocena(o) - 3 + w[18])) * std::pow(s, -w[19]);
    return o >= Ocena::Good ? std::max(nowa, s) : nowa;
}

}  // namespace

double Przypominalnosc(double dni, double stabilnosc)
{
    const double s = std::max(stabilnosc, MinStabilnosc);
    return std::pow(1 + czynnik() * std::max(dni, 0.0) / s, -w[20]);
}

double Odstep(double stabilnosc, double pamiec)
{
    return std::max(stabilnosc, MinStabilnosc) / czynnik() * (std::pow(pamiec, -1 / w[20]) - 1);
}

int OdstepDni(double stabilnosc, double pamiec)
{
    const double dni = std::min(Odstep(stabilnosc, pamiec), double(MaksOdstep));
    return std::clamp(platform::roundHalfEven(dni), 1, MaksOdstep);
}

Pamiec PierwszaOdpowiedz(Ocena o)
{
    return {std::max(w[size_t(static_cast<int>(o) - 1)], MinStabilnosc), trudnoscPoczatkowa(o)};
}

Pamiec KolejnaOdpowiedz(const Pamiec &p, int dni, Ocena o)
{
    double s = 0;
    if (dni < 1)
        s = tegoSamegoDnia(p, o);
    else if (const double r = Przypominalnosc(dni, p.Stabilnosc); o == Ocena::Again)
        s = poZapomnieniu(p, r);
    else
        s = poPrzypomnieniu(p, r, o);
    return {std::max(s, MinStabilnosc), nowaTrudnosc(p.Trudnosc, o)};
}

}  // namespace fsrs
