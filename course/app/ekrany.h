#pragma once

#include "course/core/ekrany.h"

// Creates every screen in its order.
void UtworzEkrany();
// Destroys the screens, the last created first.
void ZwolnijEkrany();
