#pragma once

class EkranCwiczenia;

// The engine that runs an exercise type code; nothing for a code without an engine.
EkranCwiczenia *SilnikTypu(int kod);
