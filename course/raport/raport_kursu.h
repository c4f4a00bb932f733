#pragma once

// The class report of a course installation: its learners (usr.t), each one's stat.t and history,
// the ten papers of both levels. Reads only, each shared file under its lock.

#include "common/platform/filelock.h"
#include "common/raport/raport.h"

#include <optional>

std::optional<raport::Raport> CzytajRaportKursu(const QString &katalog, QString *blad,
                                                int czekajMs = platform::lockWaitMs);
