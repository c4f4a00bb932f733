/*
 * One shared set of screens, constructed at the first call.
 */
#include "trainer/core/ekrany.h"

EkranyWordelle &EkranyTrenera()
{
    static EkranyWordelle ekrany;
    return ekrany;
}
