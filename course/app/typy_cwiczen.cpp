#include "course/app/typy_cwiczen.h"

#include "course/core/ekrany.h"
#include "course/exercises/choice/mc/mcform.h"
#include "course/exercises/choice/def/defform.h"
#include "course/exercises/choice/tf/tfform.h"
#include "course/launcher/uruchamianie.h"

#include <vector>

namespace {

struct TypCwiczenia {
    std::vector<int> kody;
    EkranCwiczenia *(*silnik)();
};

// Type codes and the engine screen each one opens; a code without a row launches nothing.
const std::vector<TypCwiczenia> &typy()
{
    static const std::vector<TypCwiczenia> tablica{
        {{15}, []() -> EkranCwiczenia * { return Ekrany().C_MC_Form; }},
        {{16}, []() -> EkranCwiczenia * { return Ekrany().C_TF_Form; }},
        {{18}, []() -> EkranCwiczenia * { return Ekrany().C_DefForm; }},
    };
    return tablica;
}

}  // namespace

EkranCwiczenia *SilnikTypu(int kod)
{
    for (const TypCwiczenia &typ : typy())
        for (int k : typ.kody)
            if (k == kod)
                return typ.silnik();
    return nullptr;
}

QList<EkranCwiczenia *> WszystkieEkranyCwiczen()
{
    QList<EkranCwiczenia *> ekrany;
    for (const TypCwiczenia &typ : typy())
        if (EkranCwiczenia *ekran = typ.silnik(); !ekrany.contains(ekran))
            ekrany.append(ekran);
    return ekrany;
}
