#pragma once

// Every screen of the course player, created once at start-up in a fixed order and kept until
// the program ends; code reaches each screen here. The start screen comes first: it is the main
// window. The screens are created and destroyed by the program's start-up.

class TStartForm;
class TPodkladForm;
class TForm5;
class TForm9;
class TForm10;

struct EkranyKursu {
    TStartForm *StartForm = nullptr;
    TPodkladForm *PodkladForm = nullptr;
    TForm5 *Form5 = nullptr;
    TForm9 *Form9 = nullptr;    // login
    TForm10 *Form10 = nullptr;  // new learner
};

EkranyKursu &Ekrany();
