/*
 * Ties exercise type codes to the screens that run them through one table, typy(), which the three
 * public functions walk. SilnikTypu finds the screen for a code, KodyTypow lists the codes and
 * WszystkieEkranyCwiczen lists the screens. The table holds functions that fetch a screen from
 * Ekrany(), not the pointers themselves, so it does not depend on when the screens are created.
 * Start-up passes SilnikTypu and WszystkieEkranyCwiczen on as functions, after UtworzEkrany.
 */
#include "course/app/typy_cwiczen.h"

#include "course/core/ekrany.h"
#include "course/exercises/choice/mc/mcform.h"
#include "course/exercises/choice/dd/ddform.h"
#include "course/exercises/choice/def/defform.h"
#include "course/exercises/choice/dialogi_dd/dialogiddform.h"
#include "course/exercises/choice/dialogi_odp/dialogiodpform.h"
#include "course/exercises/choice/odkrywanie/odkrywanieform.h"
#include "course/exercises/choice/bady/badyform.h"
#include "course/exercises/choice/pyt_odp/pytodpform.h"
#include "course/exercises/vocabulary/gramatyka/gramatykaform.h"
#include "course/exercises/vocabulary/memory/memoryform.h"
#include "course/exercises/vocabulary/wisielec/wisielecform.h"
#include "course/exercises/vocabulary/krzyzowka/krzyzowkaform.h"
#include "course/exercises/choice/rozumienie/rozumienieform.h"
#include "course/exercises/choice/tekst_opis/tekstopisform.h"
#include "course/exercises/choice/tf/tfform.h"
#include "course/exercises/choice/ustawianie/ustawianieform.h"
#include "course/exercises/choice/zdania_pyt/zdaniapytform.h"
#include "course/exercises/typing/dial_dymki/dialdymkiform.h"
#include "course/exercises/typing/dialogi/dialogiform.h"
#include "course/exercises/typing/wpis/wpisform.h"
#include "course/exercises/typing/wpis_tab/wpistabform.h"
#include "course/exercises/typing/zdania/zdaniaform.h"
#include "course/exercises/typing/wpisywanie1/wpisywanie1form.h"
#include "course/exercises/typing/zdania_nagrywanie/zdanianagrywanieform.h"
#include "course/exercises/vocabulary/prezentacje/prezentacjeform.h"
#include "course/exercises/vocabulary/slowka/slowkaform.h"
#include "course/launcher/uruchamianie.h"

#include <vector>

namespace {

// One row: the codes that share a screen, and how to get that screen.
struct TypCwiczenia {
    std::vector<int> kody;
    // Called at each lookup, so it returns the pointer Ekrany() holds at that moment. A pointer
    // stored here would keep the value it had when the table was first built.
    EkranCwiczenia *(*silnik)();
};

// Type codes and the engine screen each one opens; a code without a row launches nothing.
const std::vector<TypCwiczenia> &typy()
{
    // Built once, on the first call. The order of the rows is the order both lists return, so 30
    // comes before 28 and 29.
    static const std::vector<TypCwiczenia> tablica{
        {{1, 2, 3, 4}, []() -> EkranCwiczenia * { return Ekrany().Prezentacje_Form; }},
        {{6, 50}, []() -> EkranCwiczenia * { return Ekrany().CW_WpisForm; }},
        {{10}, []() -> EkranCwiczenia * { return Ekrany().OdkrywanieForm; }},
        {{11}, []() -> EkranCwiczenia * { return Ekrany().RozumienieForm; }},
        {{12, 13}, []() -> EkranCwiczenia * { return Ekrany().ZdaniaForm; }},
        {{14}, []() -> EkranCwiczenia * { return Ekrany().Cw3Form; }},
        {{15}, []() -> EkranCwiczenia * { return Ekrany().C_MC_Form; }},
        {{16}, []() -> EkranCwiczenia * { return Ekrany().C_TF_Form; }},
        {{17}, []() -> EkranCwiczenia * { return Ekrany().CW_Wpisywanie1Form; }},
        {{18}, []() -> EkranCwiczenia * { return Ekrany().C_DefForm; }},
        {{19}, []() -> EkranCwiczenia * { return Ekrany().C_DDForm; }},
        {{20, 21, 22, 23, 24}, []() -> EkranCwiczenia * { return Ekrany().Dialogi_Form; }},
        {{27}, []() -> EkranCwiczenia * { return Ekrany().UstawianieForm; }},
        {{30}, []() -> EkranCwiczenia * { return Ekrany().SlowkaForm; }},
        {{28, 29}, []() -> EkranCwiczenia * { return Ekrany().Gramatyka_Form; }},
        {{31}, []() -> EkranCwiczenia * { return Ekrany().WisielecForm; }},
        {{35, 36}, []() -> EkranCwiczenia * { return Ekrany().ZdaniaPytForm; }},
        {{38}, []() -> EkranCwiczenia * { return Ekrany().MemoryForm; }},
        {{40, 41}, []() -> EkranCwiczenia * { return Ekrany().DialDymkiForm; }},
        {{42}, []() -> EkranCwiczenia * { return Ekrany().DialogiOdpowiedziForm; }},
        {{47}, []() -> EkranCwiczenia * { return Ekrany().CW_WpisTabForm; }},
        {{48}, []() -> EkranCwiczenia * { return Ekrany().TekstOpisForm; }},
        {{49}, []() -> EkranCwiczenia * { return Ekrany().DialogiDD_Form; }},
        {{51}, []() -> EkranCwiczenia * { return Ekrany().BadyForm; }},
        {{52}, []() -> EkranCwiczenia * { return Ekrany().PytOdpForm; }},
        {{53}, []() -> EkranCwiczenia * { return Ekrany().ZdaniaNagrywanieForm; }},
    };
    return tablica;
}

}  // namespace

// Walks the rows and their codes in turn; the first match wins, so a code entered in two rows
// would open the earlier row's screen. For example, 50 matches in the second row and gives
// CW_WpisForm.
EkranCwiczenia *SilnikTypu(int kod)
{
    for (const TypCwiczenia &typ : typy())
        for (int k : typ.kody)
            if (k == kod)
                return typ.silnik();
    // Codes in the gaps of the table, such as 5 or 25, end here, so the caller has to test the
    // result.
    return nullptr;
}

// Reads only the codes and calls no silnik, so it works before any screen exists. The list begins
// 1, 2, 3, 4, 6, 50, 10.
QList<int> KodyTypow()
{
    QList<int> kody;
    for (const TypCwiczenia &typ : typy())
        for (int k : typ.kody)
            kody.append(k);
    return kody;
}

// Calls silnik for each row, so the result is only useful once the screens have been created.
QList<EkranCwiczenia *> WszystkieEkranyCwiczen()
{
    QList<EkranCwiczenia *> ekrany;
    // Compares pointers, so two rows that open the same screen would add it once, at the place of
    // the first.
    for (const TypCwiczenia &typ : typy())
        if (EkranCwiczenia *ekran = typ.silnik(); !ekrany.contains(ekran))
            ekrany.append(ekran);
    return ekrany;
}
