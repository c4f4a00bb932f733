#pragma once

// Turning a catalogue index into a running exercise: the type code picks the engine, the engine
// loads its screen, and the screen is swapped in for the one that showed before.

#include "course/core/stan_uruchamiania.h"

#include <QList>
#include <QString>

class TnaviPanel;

// The engine of a type code (characters 5 and 6 of an exercise id); nothing for a code without
// one. The program installs its table of types at start-up.
using TablicaTypow = EkranCwiczenia *(*)(int kod);
void UstawTabliceTypow(TablicaTypow tablica);
// Every exercise screen, each once (their navigation strips are prepared together).
using ListaEkranow = QList<EkranCwiczenia *> (*)();
void UstawEkranyCwiczen(ListaEkranow lista);
QList<EkranCwiczenia *> EkranyCwiczen();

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
