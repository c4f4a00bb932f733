#include "course/app/ekrany.h"
#include "course/app/otoczenie_kursu.h"
#include "common/postepy/postepyform.h"

#include "common/widgets/podklad.h"
#include "course/core/postepy.h"
#include "course/exercises/choice/bady/badyform.h"
#include "course/exercises/choice/dd/ddform.h"
#include "course/exercises/choice/def/defform.h"
#include "course/exercises/choice/dialogi_dd/dialogiddform.h"
#include "course/exercises/choice/dialogi_odp/dialogiodpform.h"
#include "course/exercises/choice/mc/mcform.h"
#include "course/exercises/choice/odkrywanie/odkrywanieform.h"
#include "course/exercises/choice/pyt_odp/pytodpform.h"
#include "course/exercises/choice/rozumienie/rozumienieform.h"
#include "course/exercises/choice/tekst_opis/tekstopisform.h"
#include "course/exercises/choice/tf/tfform.h"
#include "course/exercises/choice/ustawianie/ustawianieform.h"
#include "course/exercises/choice/zdania_pyt/zdaniapytform.h"
#include "course/exercises/typing/dial_dymki/dialdymkiform.h"
#include "course/exercises/typing/dialogi/dialogiform.h"
#include "course/exercises/typing/wpis/wpisform.h"
#include "course/exercises/typing/wpis_tab/wpistabform.h"
#include "course/exercises/typing/wpisywanie1/wpisywanie1form.h"
#include "course/exercises/typing/zdania/zdaniaform.h"
#include "course/exercises/typing/zdania_nagrywanie/zdanianagrywanieform.h"
#include "course/exercises/vocabulary/gramatyka/gramatykaform.h"
#include "course/exercises/vocabulary/krzyzowka/krzyzowkaform.h"
#include "course/exercises/vocabulary/memory/memoryform.h"
#include "course/exercises/vocabulary/prezentacje/prezentacjeform.h"
#include "course/exercises/vocabulary/slowka/slowkaform.h"
#include "course/exercises/vocabulary/wisielec/wisielecform.h"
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

template <typename Ekran> void zwolnij(platform::OnDemand<Ekran> &ekran)
{
    delete ekran.release();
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
// The screens of the way to the login (the start screen, the backdrop, the hub with the icons,
// the login window and the information window) are made here in that order; every other screen
// is made the first time the program reaches it, which no learner can tell apart.
void UtworzEkrany()
{
    EkranyKursu &e = Ekrany();
    // The exercise screens reach the menus, the hub and the launcher through their environment.
    UstawOtoczenieRamki(&OtoczenieKursu());
    e.StartForm.prepare([] { return new TStartForm; }, true);
    e.MainForm.prepare([] { return new TMainForm; });
    e.PodkladForm.prepare([] { return new TPodkladForm(QStringLiteral("ORL & UMB Course")); },
                          true);
    e.Form5.prepare([] { return new TForm5; }, true);
    e.Prezentacje_Form.prepare([] { return new TPrezentacje_Form; });
    e.OdkrywanieForm.prepare([] { return new TOdkrywanieForm; });
    e.RozumienieForm.prepare([] { return new TRozumienieForm; });
    e.Dialogi_Form.prepare([] { return new TDialogi_Form; });
    e.CW_WpisForm.prepare([] { return new TCW_WpisForm; });
    e.SlowkaForm.prepare([] { return new TSlowkaForm; });
    e.ZdaniaForm.prepare([] { return new TZdaniaForm; });
    e.Cw3Form.prepare([] { return new TCw3Form; });
    e.C_MC_Form.prepare([] { return new TC_MC_Form; });
    e.C_TF_Form.prepare([] { return new TC_TF_Form; });
    e.CW_Wpisywanie1Form.prepare([] { return new TCW_Wpisywanie1Form; });
    e.C_DefForm.prepare([] { return new TC_DefForm; });
    e.C_DDForm.prepare([] { return new TC_DDForm; });
    e.MultimediaForm.prepare([] { return new TMultimediaForm; });
    e.DialogiDD_Form.prepare([] { return new TDialogiDD_Form; });
    e.UstawianieForm.prepare([] { return new TUstawianieForm; });
    e.Gramatyka_Form.prepare([] { return new TGramatyka_Form; });
    e.WisielecForm.prepare([] { return new TWisielecForm; });
    // The recording spots of the side texts open the media window as a recording player.
    UstawOtwieranieNagrania([](const QString &sciezka) { PokazMultimedia(2, sciezka); });

    // The configuration is read after the screens are made; the program folder is the current
    // directory all the same.
    WariantLogowania logowanie =
        WariantLernika(platform::withTrailingSlash(QDir::currentPath()), e.Form5->MyImageList1, {});
    logowanie.Zaloguj = [](const _Uzytkownik &uczen) { return ZalogujUzytkownika(uczen.Numer); };
    e.SecondForm.prepare([] { return new TSecondForm; });
    e.MemoryForm.prepare([] { return new TMemoryForm; });
    e.ZdaniaPytForm.prepare([] { return new TZdaniaPytForm; });
    e.DialDymkiForm.prepare([] { return new TDialDymkiForm; });
    e.Form9.prepare([logowanie] { return new TForm9(logowanie); }, true);
    e.Form10.prepare([logowanie] { return new TForm10(logowanie); });
    e.Form9->setForm10([] { return Ekrany().Form10.get(); });
    e.DialogiOdpowiedziForm.prepare([] { return new TDialogiOdpowiedziForm; });
    e.AboutForm.prepare([] { return new TAboutForm; });
    e.TlumaczenieForm.prepare([] { return new TTlumaczenieForm; });
    e.InfoForm.prepare([] { return new TInfoForm; }, true);
    e.Film_tlumaczenieForm.prepare([] { return new TFilm_tlumaczenieForm; });
    // The short messages of the course come in the information window from now on.
    UstawOknoInformacji([](const QString &tekst) { Ekrany().InfoForm->Pokaz(tekst); });
    e.ScoreForm.prepare([] { return new TScoreForm; });
    e.CW_WpisTabForm.prepare([] { return new TCW_WpisTabForm; });
    e.TekstOpisForm.prepare([] { return new TTekstOpisForm; });
    e.BadyForm.prepare([] { return new TBadyForm; });
    e.PytOdpForm.prepare([] { return new TPytOdpForm; });
    e.ListeningForm.prepare([] { return new TListeningForm; });
    e.WybTestForm.prepare([] { return new TWybTestForm; });
    e.ZdaniaNagrywanieForm.prepare([] { return new TZdaniaNagrywanieForm; });
    e.OEgzForm.prepare([] { return new TOEgzForm; });
    e.TimerForm.prepare([] { return new TTimerForm; });
    e.WybFilmForm.prepare([] { return new TWybFilmForm; });
    e.TestWynikForm.prepare([] { return new TTestWynikForm; });
    e.UmbInfoForm.prepare([] { return new TUmbInfoForm; });
    e.PostepyForm.prepare([] {
        auto *form = new TPostepyForm(QStringLiteral("ORL & UMB Course"), QColor(31, 122, 128));
        form->Drukuj = [](QTextDocument &dokument) { DrukujDokument(dokument); };
        return form;
    });
}

void ZwolnijEkrany()
{
    EkranyKursu &e = Ekrany();
    zwolnij(e.PostepyForm);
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
    UstawOtoczenieRamki(nullptr);
}
