#pragma once

#include "course/exercises/frame/otoczenie_ramki.h"

// The exercise screens' environment in the course player: the screens of the holder.
OtoczenieRamki &OtoczenieKursu();
