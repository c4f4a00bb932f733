#pragma once

// Every screen of the vocabulary trainer, created once at start-up in a fixed order and kept until
// the program ends; code reaches each screen here. The program's start-up creates and destroys
// them.

class TMain_Form;
class TPodkladForm;
class TQuestionForm;
class TAnimkaForm;
class TForm20;
class TForm5;
class TForm9;
class TForm10;
class TForm4;
class TForm6;
class TForm50;

struct EkranyWordelle {
    TMain_Form *Main_Form = nullptr;
    TPodkladForm *PodkladForm = nullptr;
    TForm20 *Form20 = nullptr;  // the message box
    TForm5 *Form5 = nullptr;
    TForm4 *Form4 = nullptr;                // the drill
    TForm6 *Form6 = nullptr;                // the answer window
    TForm50 *Form50 = nullptr;              // the list
    TForm10 *Form10 = nullptr;              // new learner
    TForm9 *Form9 = nullptr;                // login
    TQuestionForm *QuestionForm = nullptr;  // the exit question
    TAnimkaForm *AnimkaForm = nullptr;      // the result's character
};

EkranyWordelle &EkranyTrenera();
