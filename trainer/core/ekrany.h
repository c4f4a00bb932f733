#pragma once

// Every screen of the vocabulary trainer, created once at start-up in a fixed order and kept until
// the program ends; code reaches each screen here. The program's start-up creates and destroys
// them.

class TPodkladForm;
class TForm20;
class TForm5;
class TForm9;
class TForm10;

struct EkranyWordelle {
    TPodkladForm *PodkladForm = nullptr;
    TForm20 *Form20 = nullptr;  // the message box
    TForm5 *Form5 = nullptr;
    TForm10 *Form10 = nullptr;  // new learner
    TForm9 *Form9 = nullptr;    // login
};

EkranyWordelle &EkranyTrenera();
