#pragma once

// The engines' screens, one for each row of the registry (Silniki()) at the same index.

#include "course/exercises/opis_silnika.h"

#include <span>

class EkranCwiczenia;

std::span<EkranCwiczenia *(*const)()> EkranySilnikow();
