#pragma once

// The state of launching exercises that the menus, the launcher and the exercise screens share:
// what the learner chose, the exercises of the section, the screen on show and the marks of a
// running mock test; and what the launcher needs of an exercise screen. No widget here: a screen
// is only named.

#include "common/platform/table.h"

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

// The type code of an exercise id; 0 when characters 5 and 6 are not a number.
int KodTypu(const QString &id);
