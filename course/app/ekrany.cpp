#include "course/app/ekrany.h"

#include "common/widgets/podklad.h"
#include "course/core/postepy.h"
#include "course/exercises/choice/mc/mcform.h"
#include "course/exercises/choice/dd/ddform.h"
#include "course/exercises/choice/def/defform.h"
#include "course/exercises/choice/dialogi_dd/dialogiddform.h"
#include "course/exercises/choice/dialogi_odp/dialogiodpform.h"
#include "course/exercises/choice/odkrywanie/odkrywanieform.h"
#include "course/exercises/choice/bady/badyform.h"
#include "course/exercises/choice/pyt_odp/pytodpform.h"
#include "course/exercises/vocabulary/gramatyka/gramatykaform.h"
#include "course/exercises/vocabulary/memory/memoryform.h"
#include "course/exercises/vocabulary/wisielec/wisielecform.h"
#include "course/exercises/vocabulary/krzyzowka/krzyzowkaform.h"
#include "course/exercises/choice/rozumienie/rozumienieform.h"
#include "course/exercises/choice/tekst_opis/tekstopisform.h"
#include "course/exercises/choice/tf/tfform.h"
#include "course/exercises/choice/ustawianie/ustawianieform.h"
#include "course/exercises/choice/zdania_pyt/zdaniapytform.h"
#include "course/exercises/typing/dial_dymki/dialdymkiform.h"
#include "course/exercises/typing/dialogi/dialogiform.h"
#include "course/exercises/typing/wpis/wpisform.h"
#include "course/exercises/typing/wpis_tab/wpistabform.h"
#include "course/exercises/typing/zdania/zdaniaform.h"
#include "course/exercises/typing/wpisywanie1/wpisywanie1form.h"
#include "course/exercises/typing/zdania_nagrywanie/zdanianagrywanieform.h"
#include "course/exercises/vocabulary/prezentacje/prezentacjeform.h"
#include "course/exercises/vocabulary/slowka/slowkaform.h"
#include "course/hub/hub.h"
#include "course/markup/tekstboczny.h"
#include "course/menus/aboutform.h"
#include "course/menus/filmtlumaczenieform.h"
#include "course/menus/infoform.h"
#include "course/menus/listeningform.h"
#include "course/menus/mainform.h"
#include "course/menus/mediaform.h"
#include "course/menus/oegzform.h"
#include "course/menus/scoreform.h"
#include "course/menus/secondform.h"
#include "course/menus/startform.h"
#include "course/menus/testwynikform.h"
#include "course/menus/timerform.h"
#include "course/menus/tlumaczenieform.h"
#include "course/menus/umbinfoform.h"
#include "course/menus/wybfilmform.h"
#include "course/menus/wybtestform.h"

#include "common/platform/paths.h"
#include "common/users/logowanie.h"

#include <QDir>

namespace {

template <typename Ekran> void zwolnij(Ekran *&ekran)
{
    delete ekran;
    ekran = nullptr;
}

}  // namespace

// The order in which the screens are created. The screens that are still to come take their
// places in this list: TStartForm, TMainForm, TPodkladForm, TPrezentacje_Form, TForm5,
// TOdkrywanieForm, TRozumienieForm, TDialogi_Form, TCW_WpisForm, TSlowkaForm, TZdaniaForm,
// TCw3Form, TC_MC_Form, TC_TF_Form, TCW_Wpisywanie1Form, TC_DefForm, TC_DDForm, TMultimediaForm,
// TDialogiDD_Form, TUstawianieForm, TGramatyka_Form, TWisielecForm, TZdaniaNewForm, TSecondForm,
// TMemoryForm, TZdaniaPytForm, TDialWybForm, TDialDymkiForm, TForm9, TForm10,
// TDialogiOdpowiedziForm, TAboutForm, TTlumaczenieForm, TInfoForm, TFilm_tlumaczenieForm,
// TScoreForm, TCW_WpisTabForm, TTekstOpisForm, TBadyForm, TPytOdpForm, TListeningForm,
// TWybTestForm, TZdaniaNagrywanieForm, TOEgzForm, TTimerForm, TWybFilmForm, TTestWynikForm,
// TUmbInfoForm.
void UtworzEkrany()
{
    EkranyKursu &e = Ekrany();
    e.StartForm = new TStartForm;
    e.MainForm = new TMainForm;
    e.PodkladForm = new TPodkladForm(QStringLiteral("ORL & UMB Course"));
    e.Form5 = new TForm5;
    e.Prezentacje_Form = new TPrezentacje_Form;
    e.OdkrywanieForm = new TOdkrywanieForm;
    e.RozumienieForm = new TRozumienieForm;
    e.Dialogi_Form = new TDialogi_Form;
    e.CW_WpisForm = new TCW_WpisForm;
    e.SlowkaForm = new TSlowkaForm;
    e.ZdaniaForm = new TZdaniaForm;
    e.Cw3Form = new TCw3Form;
    e.C_MC_Form = new TC_MC_Form;
    e.C_TF_Form = new TC_TF_Form;
    e.CW_Wpisywanie1Form = new TCW_Wpisywanie1Form;
    e.C_DefForm = new TC_DefForm;
    e.C_DDForm = new TC_DDForm;
    e.MultimediaForm = new TMultimediaForm;
    e.DialogiDD_Form = new TDialogiDD_Form;
    e.UstawianieForm = new TUstawianieForm;
    e.Gramatyka_Form = new TGramatyka_Form;
    e.WisielecForm = new TWisielecForm;
    // The recording spots of the side texts open the media window as a recording player.
    UstawOtwieranieNagrania([](const QString &sciezka) { PokazMultimedia(2, sciezka); });

    // The configuration is read after the screens are made; the program folder is the current
    // directory all the same.
    WariantLogowania logowanie =
        WariantLernika(platform::withTrailingSlash(QDir::currentPath()), e.Form5->MyImageList1, {});
    logowanie.Zaloguj = [](const _Uzytkownik &uczen) { return ZalogujUzytkownika(uczen.Numer); };
    e.SecondForm = new TSecondForm;
    e.MemoryForm = new TMemoryForm;
    e.ZdaniaPytForm = new TZdaniaPytForm;
    e.DialDymkiForm = new TDialDymkiForm;
    e.Form9 = new TForm9(logowanie);
    e.Form10 = new TForm10(logowanie);
    e.Form9->setForm10(e.Form10);
    e.DialogiOdpowiedziForm = new TDialogiOdpowiedziForm;
    e.AboutForm = new TAboutForm;
    e.TlumaczenieForm = new TTlumaczenieForm;
    e.InfoForm = new TInfoForm;
    e.Film_tlumaczenieForm = new TFilm_tlumaczenieForm;
    // The short messages of the course come in the information window from now on.
    UstawOknoInformacji([](const QString &tekst) { Ekrany().InfoForm->Pokaz(tekst); });
    e.ScoreForm = new TScoreForm;
    e.CW_WpisTabForm = new TCW_WpisTabForm;
    e.TekstOpisForm = new TTekstOpisForm;
    e.BadyForm = new TBadyForm;
    e.PytOdpForm = new TPytOdpForm;
    e.ListeningForm = new TListeningForm;
    e.WybTestForm = new TWybTestForm;
    e.ZdaniaNagrywanieForm = new TZdaniaNagrywanieForm;
    e.OEgzForm = new TOEgzForm;
    e.TimerForm = new TTimerForm;
    e.WybFilmForm = new TWybFilmForm;
    e.TestWynikForm = new TTestWynikForm;
    e.UmbInfoForm = new TUmbInfoForm;
}

void ZwolnijEkrany()
{
    EkranyKursu &e = Ekrany();
    zwolnij(e.UmbInfoForm);
    zwolnij(e.TestWynikForm);
    zwolnij(e.WybFilmForm);
    zwolnij(e.TimerForm);
    zwolnij(e.OEgzForm);
    zwolnij(e.ZdaniaNagrywanieForm);
    zwolnij(e.WybTestForm);
    zwolnij(e.ListeningForm);
    zwolnij(e.PytOdpForm);
    zwolnij(e.BadyForm);
    zwolnij(e.TekstOpisForm);
    zwolnij(e.CW_WpisTabForm);
    zwolnij(e.ScoreForm);
    zwolnij(e.Film_tlumaczenieForm);
    UstawOknoInformacji({});
    zwolnij(e.InfoForm);
    zwolnij(e.TlumaczenieForm);
    zwolnij(e.AboutForm);
    zwolnij(e.DialogiOdpowiedziForm);
    zwolnij(e.Form10);
    zwolnij(e.Form9);
    zwolnij(e.DialDymkiForm);
    zwolnij(e.ZdaniaPytForm);
    zwolnij(e.MemoryForm);
    zwolnij(e.SecondForm);
    zwolnij(e.WisielecForm);
    zwolnij(e.Gramatyka_Form);
    zwolnij(e.UstawianieForm);
    zwolnij(e.DialogiDD_Form);
    zwolnij(e.MultimediaForm);
    UstawOtwieranieNagrania({});
    zwolnij(e.C_DDForm);
    zwolnij(e.C_DefForm);
    zwolnij(e.CW_Wpisywanie1Form);
    zwolnij(e.C_TF_Form);
    zwolnij(e.C_MC_Form);
    zwolnij(e.Cw3Form);
    zwolnij(e.ZdaniaForm);
    zwolnij(e.SlowkaForm);
    zwolnij(e.CW_WpisForm);
    zwolnij(e.Dialogi_Form);
    zwolnij(e.RozumienieForm);
    zwolnij(e.OdkrywanieForm);
    zwolnij(e.Prezentacje_Form);
    zwolnij(e.Form5);
    zwolnij(e.PodkladForm);
    zwolnij(e.MainForm);
    zwolnij(e.StartForm);
}
