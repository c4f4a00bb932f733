#pragma once

#include "common/platform/ondemand.h"

// Every screen of the course player, each made once and kept until the program ends; code
// reaches each screen here. The program's start-up says how each is made, in a fixed order, and
// makes the screens of the way to the login at once (the start screen first: it is the main
// window); any other screen is made the first time code reaches it. The start-up destroys them.

class TStartForm;
class TMainForm;
class TSecondForm;
class TUmbInfoForm;
class TPodkladForm;
class TForm5;
class TPrezentacje_Form;
class TOdkrywanieForm;
class TRozumienieForm;
class TDialogi_Form;
class TSlowkaForm;
class TZdaniaForm;
class TCW_WpisForm;
class TCW_Wpisywanie1Form;
class TC_MC_Form;
class TC_TF_Form;
class TC_DefForm;
class TC_DDForm;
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
class TDialogiDD_Form;
class TUstawianieForm;
class TGramatyka_Form;
class TWisielecForm;
class TCw3Form;
class TMemoryForm;
class TWybFilmForm;
class TTlumaczenieForm;
class TFilm_tlumaczenieForm;
class TZdaniaNagrywanieForm;
class TCW_WpisTabForm;
class TTekstOpisForm;
class TBadyForm;
class TPytOdpForm;
class TDialogiOdpowiedziForm;
class TZdaniaPytForm;
class TDialDymkiForm;
class TPostepyForm;

struct EkranyKursu {
    platform::OnDemand<TStartForm> StartForm;
    platform::OnDemand<TMainForm> MainForm;
    platform::OnDemand<TPodkladForm> PodkladForm;
    platform::OnDemand<TForm5> Form5;
    platform::OnDemand<TPrezentacje_Form> Prezentacje_Form;
    platform::OnDemand<TOdkrywanieForm> OdkrywanieForm;
    platform::OnDemand<TRozumienieForm> RozumienieForm;
    platform::OnDemand<TDialogi_Form> Dialogi_Form;
    platform::OnDemand<TCW_WpisForm> CW_WpisForm;
    platform::OnDemand<TSlowkaForm> SlowkaForm;
    platform::OnDemand<TZdaniaForm> ZdaniaForm;
    platform::OnDemand<TCw3Form> Cw3Form;
    platform::OnDemand<TC_MC_Form> C_MC_Form;
    platform::OnDemand<TC_TF_Form> C_TF_Form;
    platform::OnDemand<TCW_Wpisywanie1Form> CW_Wpisywanie1Form;
    platform::OnDemand<TC_DefForm> C_DefForm;
    platform::OnDemand<TC_DDForm> C_DDForm;
    platform::OnDemand<TMultimediaForm> MultimediaForm;
    platform::OnDemand<TDialogiDD_Form> DialogiDD_Form;
    platform::OnDemand<TUstawianieForm> UstawianieForm;
    platform::OnDemand<TGramatyka_Form> Gramatyka_Form;
    platform::OnDemand<TWisielecForm> WisielecForm;
    platform::OnDemand<TMemoryForm> MemoryForm;
    platform::OnDemand<TSecondForm> SecondForm;
    platform::OnDemand<TZdaniaPytForm> ZdaniaPytForm;
    platform::OnDemand<TDialDymkiForm> DialDymkiForm;
    platform::OnDemand<TForm9> Form9;    // login
    platform::OnDemand<TForm10> Form10;  // new learner
    platform::OnDemand<TDialogiOdpowiedziForm> DialogiOdpowiedziForm;
    platform::OnDemand<TAboutForm> AboutForm;
    platform::OnDemand<TTlumaczenieForm> TlumaczenieForm;
    platform::OnDemand<TInfoForm> InfoForm;
    platform::OnDemand<TFilm_tlumaczenieForm> Film_tlumaczenieForm;
    platform::OnDemand<TScoreForm> ScoreForm;
    platform::OnDemand<TCW_WpisTabForm> CW_WpisTabForm;
    platform::OnDemand<TTekstOpisForm> TekstOpisForm;
    platform::OnDemand<TBadyForm> BadyForm;
    platform::OnDemand<TPytOdpForm> PytOdpForm;
    platform::OnDemand<TListeningForm> ListeningForm;
    platform::OnDemand<TWybTestForm> WybTestForm;
    platform::OnDemand<TZdaniaNagrywanieForm> ZdaniaNagrywanieForm;
    platform::OnDemand<TOEgzForm> OEgzForm;
    platform::OnDemand<TTimerForm> TimerForm;
    platform::OnDemand<TWybFilmForm> WybFilmForm;
    platform::OnDemand<TTestWynikForm> TestWynikForm;
    // The learner's progress (not one of the course's original screens: made after them).
    platform::OnDemand<TPostepyForm> PostepyForm;
    platform::OnDemand<TUmbInfoForm> UmbInfoForm;
};

EkranyKursu &Ekrany();
