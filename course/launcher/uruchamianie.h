#pragma once

// Turning a catalogue index into a running exercise: the type code picks the engine, the engine
// loads its screen, and the screen is swapped in for the one that showed before.

#include "common/platform/table.h"

#include <QList>
#include <QString>

#include <array>

class QWidget;
class TnaviPanel;

// What the launcher needs of an exercise screen.
class EkranCwiczenia {
public:
    virtual ~EkranCwiczenia() = default;
    virtual QWidget &ekran() = 0;
    virtual TnaviPanel &naviPanel1() = 0;
    // Fills the screen from the exercise Cwiczenia[index] without showing it.
    virtual void Wczytaj(int index) = 0;
    // Runs after the screen has been shown for a launch.
    virtual void PoUruchomieniu() {}
};

struct StanUruchamiania {
    int AktualneCwiczenie = 0;                // index in Cwiczenia of the last launch
    EkranCwiczenia *AktualnyEkran = nullptr;  // the exercise screen shown now
    TnaviPanel *AktualnyPanel = nullptr;      // that screen's navigation strip
    // The exercises of the current section, in its order: their indices in Cwiczenia and titles.
    platform::FixedTable<int, 60> ListaCwiczen;
    platform::FixedTable<QString, 60> TytulyCwiczen;
    int IleCwiczenWLekcji() const { return ListaCwiczen.count(); }

    // The menus' choice: the level, the section of Units the browser lists (1 to 5 the papers,
    // 6 to 10 their mock tests, 10 more for UMB), and whether a mock test runs.
    bool PoziomUmb = false;
    int AktualnyDzial = 0;
    bool TrybTestu = false;
    int IleCwiczenWTescie = 0;  // the length of the mock test's list, for its result
    // The marks of the running mock test, one slot per tab of its list (1-based).
    std::array<int, 60> WynikiTestu{};
    int &WynikTestu(int zakladka) { return WynikiTestu.at(size_t(zakladka - 1)); }
};

StanUruchamiania &Uruchamianie();

// The engine of a type code (characters 5 and 6 of an exercise id); nothing for a code without
// one. The program installs its table of types at start-up.
using TablicaTypow = EkranCwiczenia *(*)(int kod);
void UstawTabliceTypow(TablicaTypow tablica);
// Every exercise screen, each once (their navigation strips are prepared together).
using ListaEkranow = QList<EkranCwiczenia *> (*)();
void UstawEkranyCwiczen(ListaEkranow lista);
QList<EkranCwiczenia *> EkranyCwiczen();

// The type code of an exercise id; 0 when characters 5 and 6 are not a number.
int KodTypu(const QString &id);

// Whether the exercise Cwiczenia[index] has a screen in this program.
bool MaEkran(int index);
// Tells the learner that the part of the course he chose has no screen yet.
void ZglosBrakEkranu();

// Launches the exercise Cwiczenia[index] and tells whether its screen is shown. An index outside
// the catalogue changes nothing; an exercise whose type has no screen changes nothing either
// (the exercise on screen stays, with its strip, side text and records) and the learner is told
// so once.
bool UruchomCwiczenie(int index);

// Carries the strip's state from the screen that showed to the one that comes: the selected tab
// and the scroll. Without a previous strip the first tab is selected.
void KopiujNawigacje(const TnaviPanel *zrodlo, TnaviPanel &cel);
