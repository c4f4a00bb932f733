#pragma once

// The one pseudo-random generator of both programs, seeded from the clock at its first use.
// Tests may seed it to get a fixed sequence.

#include <QtGlobal>

namespace platform {

// A uniform draw from lo to hi, both included.
int randomInt(int lo, int hi);

void seedRandom(quint32 seed);

}  // namespace platform
