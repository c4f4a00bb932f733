#pragma once

#include <QString>

// The information and test screens the menus open. Until those screens exist, each of these tells
// the learner that the part is not in this version yet.

// The about screen with its background and HTML page (both Windows-style names below the
// program folder).
void PokazOProgramie(const QString &tlo, const QString &strona);
void PokazWyborTestu();
void PokazWyborFilmu();
void PokazInformacjeOEgzaminie();
