#include "course/core/ekrany.h"

EkranyKursu &Ekrany()
{
    static EkranyKursu ekrany;
    return ekrany;
}
