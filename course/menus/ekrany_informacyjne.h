#pragma once

#include <QString>

// The information, test and film screens the menus open.

// The about screen with its background and HTML page (both Windows-style names below the
// program folder).
void PokazOProgramie(const QString &tlo, const QString &strona);
void PokazWyborTestu();
void PokazWyborFilmu();
void PokazInformacjeOEgzaminie();
