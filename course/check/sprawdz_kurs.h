#pragma once

// The course checker: reads an installation folder of the course player with the program's own
// loaders and every engine's own parsing, and reports what a learner would meet as broken.

#include "common/check/raport.h"

// Checks the installation folder the report names. It becomes the program folder (and the
// current directory) while the check runs.
void SprawdzKurs(sprawdzanie::Raport &raport);
