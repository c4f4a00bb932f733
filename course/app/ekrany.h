#pragma once

#include "course/menus/ekrany.h"

// Creates every screen in its order.
void UtworzEkrany();
// Destroys the screens: the exercise screens first, then the others, the last created first.
void ZwolnijEkrany();
