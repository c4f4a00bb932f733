#pragma once

#include "common/platform/ondemand.h"

// Every screen of the vocabulary trainer, each made once and kept until the program ends; code
// reaches each screen here. The program's start-up makes the screens of the way to the login in a
// fixed order and says how the others are made the first time code reaches them; it destroys
// them at the end.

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
class TPostepyForm;

struct EkranyWordelle {
    platform::OnDemand<TMain_Form> Main_Form;
    platform::OnDemand<TPodkladForm> PodkladForm;
    platform::OnDemand<TForm20> Form20;  // the message box
    platform::OnDemand<TForm5> Form5;
    platform::OnDemand<TForm4> Form4;                // the drill
    platform::OnDemand<TForm6> Form6;                // the answer window
    platform::OnDemand<TForm50> Form50;              // the list
    platform::OnDemand<TForm10> Form10;              // new learner
    platform::OnDemand<TForm9> Form9;                // login
    platform::OnDemand<TQuestionForm> QuestionForm;  // the exit question
    platform::OnDemand<TAnimkaForm> AnimkaForm;      // the result's character
    platform::OnDemand<TPostepyForm> PostepyForm;    // the learner's progress
};

EkranyWordelle &EkranyTrenera();
