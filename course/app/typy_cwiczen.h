#pragma once

#include <QList>

class EkranCwiczenia;

// The engine that runs an exercise type code; nothing for a code without an engine.
EkranCwiczenia *SilnikTypu(int kod);
// The type codes that have an engine, in the table's order.
QList<int> KodyTypow();
// Every engine screen of the table, each once, in the table's order.
QList<EkranCwiczenia *> WszystkieEkranyCwiczen();
