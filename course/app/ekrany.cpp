#include "course/app/ekrany.h"
#include "course/app/otoczenie_kursu.h"
#include "common/postepy/postepyform.h"

#include "common/widgets/podklad.h"
#include "course/core/postepy.h"
#include "course/exercises/ekrany_silnikow.h"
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

// The order in which the screens are created: TStartForm, TMainForm, TPodkladForm, TForm5,
// TMultimediaForm, TSecondForm, TForm9, TForm10, TAboutForm, TTlumaczenieForm, TInfoForm,
// TFilm_tlumaczenieForm, TScoreForm, TListeningForm, TWybTestForm, TOEgzForm, TTimerForm,
// TWybFilmForm, TTestWynikForm, TUmbInfoForm. The exercise screens are the engines' own: each is
// made from its engine's factory the first time the launcher reaches it
// (course/exercises/ekrany_silnikow.h).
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
    e.MultimediaForm.prepare([] { return new TMultimediaForm; });
    // The recording spots of the side texts open the media window as a recording player.
    UstawOtwieranieNagrania([](const QString &sciezka) { PokazMultimedia(2, sciezka); });

    // The configuration is read after the screens are made; the program folder is the current
    // directory all the same.
    WariantLogowania logowanie =
        WariantLernika(platform::withTrailingSlash(QDir::currentPath()), e.Form5->MyImageList1, {});
    logowanie.Zaloguj = [](const _Uzytkownik &uczen) { return ZalogujUzytkownika(uczen.Numer); };
    e.SecondForm.prepare([] { return new TSecondForm; });
    e.Form9.prepare([logowanie] { return new TForm9(logowanie); }, true);
    e.Form10.prepare([logowanie] { return new TForm10(logowanie); });
    e.Form9->setForm10([] { return Ekrany().Form10.get(); });
    e.AboutForm.prepare([] { return new TAboutForm; });
    e.TlumaczenieForm.prepare([] { return new TTlumaczenieForm; });
    e.InfoForm.prepare([] { return new TInfoForm; }, true);
    e.Film_tlumaczenieForm.prepare([] { return new TFilm_tlumaczenieForm; });
    // The short messages of the course come in the information window from now on.
    UstawOknoInformacji([](const QString &tekst) { Ekrany().InfoForm->Pokaz(tekst); });
    e.ScoreForm.prepare([] { return new TScoreForm; });
    e.ListeningForm.prepare([] { return new TListeningForm; });
    e.WybTestForm.prepare([] { return new TWybTestForm; });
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
    PrzygotujEkranySilnikow();
}

void ZwolnijEkrany()
{
    // The exercise screens go first, while the windows they open, the hub and the environment
    // they reach them through are still there.
    ZwolnijEkranySilnikow();
    EkranyKursu &e = Ekrany();
    zwolnij(e.PostepyForm);
    zwolnij(e.UmbInfoForm);
    zwolnij(e.TestWynikForm);
    zwolnij(e.WybFilmForm);
    zwolnij(e.TimerForm);
    zwolnij(e.OEgzForm);
    zwolnij(e.WybTestForm);
    zwolnij(e.ListeningForm);
    zwolnij(e.ScoreForm);
    zwolnij(e.Film_tlumaczenieForm);
    UstawOknoInformacji({});
    zwolnij(e.InfoForm);
    zwolnij(e.TlumaczenieForm);
    zwolnij(e.AboutForm);
    zwolnij(e.Form10);
    zwolnij(e.Form9);
    zwolnij(e.SecondForm);
    zwolnij(e.MultimediaForm);
    UstawOtwieranieNagrania({});
    zwolnij(e.Form5);
    zwolnij(e.PodkladForm);
    zwolnij(e.MainForm);
    zwolnij(e.StartForm);
    UstawOtoczenieRamki(nullptr);
}
