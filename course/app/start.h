#pragma once

#include "common/platform/display.h"

// Start-up of the course player up to the event loop: screens, display checks, backdrop,
// configuration, content and the login. Returns false when the program must end instead of going
// on.
bool PrzygotujProgram(const platform::DisplayMetrics &ekran);

// The whole program: start-up, then the start screen until it is closed. Returns the exit code.
int UruchomProgram();
