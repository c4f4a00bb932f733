#pragma once

#include "common/platform/display.h"

#include <QString>

// The trainer's start-up for a program folder and a display: the screens and the configuration,
// the display checks, the backdrop and the login. True when the learner has logged in and the
// program goes on.
bool PrzygotujTrenera(const QString &katalogProgramu, const platform::DisplayMetrics &ekran);

// The whole program: start-up, then the main screen until the learner leaves.
int UruchomTrenera();
