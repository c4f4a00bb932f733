#pragma once

// The trainer checker: reads an installation folder of the vocabulary trainer with the
// program's own loaders and reports what would break: the profile, the word bases by their
// column layout, the group names, the recordings, the code pages and the small files.

#include "common/check/raport.h"

// Checks the installation folder the report names; writes nothing into it.
void SprawdzTrenera(sprawdzanie::Raport &raport);
