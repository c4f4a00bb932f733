/*
 * Holds the single set of screens, built on first call.
 */
#include "course/menus/ekrany.h"

EkranyKursu &Ekrany()
{
    static EkranyKursu ekrany;
    return ekrany;
}
