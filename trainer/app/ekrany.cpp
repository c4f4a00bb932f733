#include "trainer/core/postepy_trenera.h"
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

template <typename Ekran> void zwolnij(platform::OnDemand<Ekran> &ekran)
{
    delete ekran.release();
}

}  // namespace

// The screens in the order of their creation: TMain_Form (creating it reads the configuration),
// TPodkladForm, TForm20, TForm5, TForm4, TForm6, TForm50, TForm10, TForm9, TQuestionForm,
// TAnimkaForm. The screens of the way to the login are made here in that order; the drill, its
// answer window, the list, the new-learner window, the exit question and the character are made
// the first time the program reaches them, which no learner can tell apart.
bool UtworzEkranyTrenera(const QString &katalogProgramu)
{
    if (!KonfiguracjaStartowa(katalogProgramu))
        return false;
    EkranyWordelle &e = EkranyTrenera();
    e.Main_Form.prepare([] { return new TMain_Form; }, true);
    e.PodkladForm.prepare(
        [] { return new TPodkladForm(QStringLiteral("ORL & UMB Vocabulary Trainer")); }, true);
    e.Form20.prepare([] { return new TForm20; }, true);
    e.Form5.prepare([] { return new TForm5; }, true);
    e.Form4.prepare([] { return new TForm4; });
    // A window of the drill screen.
    e.Form6.prepare([] { return new TForm6(EkranyTrenera().Form4); });
    e.Form50.prepare([] { return new TForm50; });
    // A double click on a list of the main screen opens it on the list screen.
    UstawOtwieranieListy([] { EkranyTrenera().Form50->exec(); });
    const WariantLogowania logowanie = WariantLogowaniaTrenera();
    e.Form10.prepare([logowanie] { return new TForm10(logowanie); });
    e.Form9.prepare([logowanie] { return new TForm9(logowanie); }, true);
    e.Form9->setForm10([] { return EkranyTrenera().Form10.get(); });
    e.QuestionForm.prepare([] { return new TQuestionForm; });
    e.AnimkaForm.prepare([] { return new TAnimkaForm; });
    e.PostepyForm.prepare([] {
        auto *form =
            new TPostepyForm(QStringLiteral("ORL & UMB Vocabulary Trainer"), QColor(84, 98, 124));
        form->Drukuj = DrukujStroneTrenera;
        return form;
    });
    return true;
}

void ZwolnijEkranyTrenera()
{
    EkranyWordelle &e = EkranyTrenera();
    zwolnij(e.PostepyForm);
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
