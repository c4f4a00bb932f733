#pragma once

// Creating and destroying the trainer's screens, in their fixed order.

#include <QString>

// The configuration is read first, for the program folder given (as creating the main screen
// does); false when the program must end at once (voc.ini missing).
bool UtworzEkranyTrenera(const QString &katalogProgramu);
void ZwolnijEkranyTrenera();
