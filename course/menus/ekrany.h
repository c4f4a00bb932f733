#pragma once

#include "common/platform/ondemand.h"

// The screens of the course player's menus and of the way to the login, each made once and kept
// until the program ends; code reaches each screen here. The program's start-up says how each is
// made, in a fixed order, and makes the screens of the way to the login at once (the start screen
// first: it is the main window); any other screen is made the first time code reaches it. The
// start-up destroys them. The exercise screens are the engines' own
// (course/exercises/ekrany_silnikow.h).

class TStartForm;
class TMainForm;
class TSecondForm;
class TUmbInfoForm;
class TPodkladForm;
class TForm5;
class TForm9;
class TForm10;
class TAboutForm;
class TInfoForm;
class TScoreForm;
class TListeningForm;
class TWybTestForm;
class TOEgzForm;
class TTimerForm;
class TTestWynikForm;
class TMultimediaForm;
class TWybFilmForm;
class TTlumaczenieForm;
class TFilm_tlumaczenieForm;
class TPostepyForm;

struct EkranyKursu {
    platform::OnDemand<TStartForm> StartForm;
    platform::OnDemand<TMainForm> MainForm;
    platform::OnDemand<TPodkladForm> PodkladForm;
    platform::OnDemand<TForm5> Form5;
    platform::OnDemand<TMultimediaForm> MultimediaForm;
    platform::OnDemand<TSecondForm> SecondForm;
    platform::OnDemand<TForm9> Form9;    // login
    platform::OnDemand<TForm10> Form10;  // new learner
    platform::OnDemand<TAboutForm> AboutForm;
    platform::OnDemand<TTlumaczenieForm> TlumaczenieForm;
    platform::OnDemand<TInfoForm> InfoForm;
    platform::OnDemand<TFilm_tlumaczenieForm> Film_tlumaczenieForm;
    platform::OnDemand<TScoreForm> ScoreForm;
    platform::OnDemand<TListeningForm> ListeningForm;
    platform::OnDemand<TWybTestForm> WybTestForm;
    platform::OnDemand<TOEgzForm> OEgzForm;
    platform::OnDemand<TTimerForm> TimerForm;
    platform::OnDemand<TWybFilmForm> WybFilmForm;
    platform::OnDemand<TTestWynikForm> TestWynikForm;
    // The learner's progress (not one of the course's original screens: made after them).
    platform::OnDemand<TPostepyForm> PostepyForm;
    platform::OnDemand<TUmbInfoForm> UmbInfoForm;
};

EkranyKursu &Ekrany();
