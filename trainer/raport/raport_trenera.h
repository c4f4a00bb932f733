#pragma once

// The class report of a trainer installation: its learners (usr.t), each one's stat.txt and
// history, the four sections' lists as the main screen numbers them. Reads only, each shared
// file under its lock.

#include "common/platform/filelock.h"
#include "common/raport/raport.h"

#include <optional>

std::optional<raport::Raport> CzytajRaportTrenera(const QString &katalog, QString *blad,
                                                  int czekajMs = platform::lockWaitMs);
