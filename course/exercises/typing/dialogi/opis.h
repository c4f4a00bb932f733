#pragma once

#include "course/exercises/opis_silnika.h"

// The engine's row of the registry.
const OpisSilnika &OpisSilnika_dialogi();
