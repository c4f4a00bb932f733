/*
 * Shares the screens through one struct of raw pointers, reached by calling Ekrany(). Screen
 * classes are only named here, so including this header does not pull in their definitions; a
 * source that calls a method on a screen must also include the header defining that class. The
 * pointers start null and stay so until start-up code assigns them, so a screen's constructor that
 * looks up another screen depends on the creation order.
 */
#pragma once

// Every screen of the course player, created once at start-up in a fixed order and kept until
// the program ends; code reaches each screen here. The start screen comes first: it is the main
// window. The screens are created and destroyed by the program's start-up.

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

// Plain pointers: destroying this struct destroys no screen, and deleting a screen does not reset
// its pointer here. Code that deletes one needs the full class, because deleting through a merely
// declared type does not reliably run its destructor.
struct EkranyKursu {
    // The null initialisers make a screen that has not been created yet testable, where an
    // uninitialised pointer would not be.
    TStartForm *StartForm = nullptr;
    TMainForm *MainForm = nullptr;
    TPodkladForm *PodkladForm = nullptr;
    TForm5 *Form5 = nullptr;
    TPrezentacje_Form *Prezentacje_Form = nullptr;
    TOdkrywanieForm *OdkrywanieForm = nullptr;
    TRozumienieForm *RozumienieForm = nullptr;
    TDialogi_Form *Dialogi_Form = nullptr;
    TCW_WpisForm *CW_WpisForm = nullptr;
    TSlowkaForm *SlowkaForm = nullptr;
    TZdaniaForm *ZdaniaForm = nullptr;
    TCw3Form *Cw3Form = nullptr;
    TC_MC_Form *C_MC_Form = nullptr;
    TC_TF_Form *C_TF_Form = nullptr;
    TCW_Wpisywanie1Form *CW_Wpisywanie1Form = nullptr;
    TC_DefForm *C_DefForm = nullptr;
    TC_DDForm *C_DDForm = nullptr;
    TMultimediaForm *MultimediaForm = nullptr;
    TDialogiDD_Form *DialogiDD_Form = nullptr;
    TUstawianieForm *UstawianieForm = nullptr;
    TGramatyka_Form *Gramatyka_Form = nullptr;
    TWisielecForm *WisielecForm = nullptr;
    TMemoryForm *MemoryForm = nullptr;
    TSecondForm *SecondForm = nullptr;
    TZdaniaPytForm *ZdaniaPytForm = nullptr;
    TDialDymkiForm *DialDymkiForm = nullptr;
    TForm9 *Form9 = nullptr;    // login
    TForm10 *Form10 = nullptr;  // new learner
    TDialogiOdpowiedziForm *DialogiOdpowiedziForm = nullptr;
    TAboutForm *AboutForm = nullptr;
    TTlumaczenieForm *TlumaczenieForm = nullptr;
    TInfoForm *InfoForm = nullptr;
    TFilm_tlumaczenieForm *Film_tlumaczenieForm = nullptr;
    TScoreForm *ScoreForm = nullptr;
    TCW_WpisTabForm *CW_WpisTabForm = nullptr;
    TTekstOpisForm *TekstOpisForm = nullptr;
    TBadyForm *BadyForm = nullptr;
    TPytOdpForm *PytOdpForm = nullptr;
    TListeningForm *ListeningForm = nullptr;
    TWybTestForm *WybTestForm = nullptr;
    TZdaniaNagrywanieForm *ZdaniaNagrywanieForm = nullptr;
    TOEgzForm *OEgzForm = nullptr;
    TTimerForm *TimerForm = nullptr;
    TWybFilmForm *WybFilmForm = nullptr;
    TTestWynikForm *TestWynikForm = nullptr;
    TUmbInfoForm *UmbInfoForm = nullptr;
};

// Returns a reference so that start-up can fill in the pointers through it. Keep the reference or
// call again: a copy of the struct taken early would hold on to its nulls.
EkranyKursu &Ekrany();
