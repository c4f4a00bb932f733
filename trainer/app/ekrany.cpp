#include "trainer/app/ekrany.h"

#include "trainer/app/logowanie.h"
#include "trainer/core/animka.h"
#include "trainer/core/ekrany.h"
#include "trainer/core/form20.h"
#include "trainer/core/form5.h"
#include "trainer/core/mainform.h"
#include "trainer/core/ustawienia.h"
#include "trainer/drills/form4.h"
#include "trainer/drills/form50.h"

#include "common/users/logowanie.h"
#include "common/widgets/podklad.h"

#include <QString>

namespace {

template <typename Ekran> void zwolnij(Ekran *&ekran)
{
    delete ekran;
    ekran = nullptr;
}

}  // namespace

// The screens in the order of their creation: TMain_Form (creating it reads the configuration),
// TPodkladForm, TForm20, TForm5, TForm4, TForm6, TForm50, TForm10, TForm9, TQuestionForm,
// TAnimkaForm.
bool UtworzEkranyTrenera(const QString &katalogProgramu)
{
    if (!KonfiguracjaStartowa(katalogProgramu))
        return false;
    EkranyWordelle &e = EkranyTrenera();
    e.Main_Form = new TMain_Form;
    e.PodkladForm = new TPodkladForm(QStringLiteral("ORL & UMB Vocabulary Trainer"));
    e.Form20 = new TForm20;
    e.Form5 = new TForm5;
    e.Form4 = new TForm4;
    e.Form6 = new TForm6(e.Form4);  // a window of the drill screen
    e.Form50 = new TForm50;
    // A double click on a list of the main screen opens it on the list screen.
    UstawOtwieranieListy([] { EkranyTrenera().Form50->exec(); });
    const WariantLogowania logowanie = WariantLogowaniaTrenera();
    e.Form10 = new TForm10(logowanie);
    e.Form9 = new TForm9(logowanie, e.Form10);
    e.QuestionForm = new TQuestionForm;
    e.AnimkaForm = new TAnimkaForm;
    return true;
}

void ZwolnijEkranyTrenera()
{
    EkranyWordelle &e = EkranyTrenera();
    zwolnij(e.AnimkaForm);
    zwolnij(e.QuestionForm);
    zwolnij(e.Form9);
    zwolnij(e.Form10);
    UstawOtwieranieListy({});
    zwolnij(e.Form50);
    zwolnij(e.Form6);
    zwolnij(e.Form4);
    zwolnij(e.Form5);
    zwolnij(e.Form20);
    zwolnij(e.PodkladForm);
    zwolnij(e.Main_Form);
}
