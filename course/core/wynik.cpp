#include "course/core/wynik.h"

#include "common/platform/text.h"

int ProcentWyniku(int dobre, int wszystkie)
{
    if (wszystkie <= 0)
        return 0;
    // Multiplying first keeps the quotient exact enough that a true half stays a half.
    return platform::roundHalfEven(dobre * 100.0 / wszystkie);
}
