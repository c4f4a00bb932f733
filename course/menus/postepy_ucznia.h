#pragma once

// What the learner's progress screen shows in the course: the ten papers of both levels with
// their exercises, his last results (stat.t) and his history.

#include "common/postepy/postepyform.h"

DanePostepow DanePostepowUcznia();
// Opens the progress screen of the learner logged in.
void PokazPostepyUcznia();
