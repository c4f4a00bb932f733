#pragma once

// The learner's own recording of a line or a sentence, as both recording screens keep it.

#include <QString>

class RejestratorGlosu;

// Stops the recorder and keeps what it recorded as sciezka + ".Wav" (a real path without the
// extension) when it lasts at least najkrotsze milliseconds. A shorter recording is thrown away
// with the message that tells the learner to hold the button, and the earlier file stays; a
// recorder that failed says why. True when the new recording was kept.
bool ZachowajNagranie(RejestratorGlosu &rejestrator, const QString &sciezka, int najkrotsze);
