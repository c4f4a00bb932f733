#pragma once

// The spoken comments on a result of the trainer and the short buzz of a wrong answer.

#include "demo/voices.h"

namespace demo {

// The comments on a drill's result below Wav/Pl/ ("Bad_1m.wav", "Ok_2w.wav" …) from
// komentarze.txt, each in a man's and a woman's voice; and zla.wav, the low buzz of a wrong
// answer.
void writeWordelleSounds(DemoFolder &out, const Voices &voices);

}  // namespace demo
