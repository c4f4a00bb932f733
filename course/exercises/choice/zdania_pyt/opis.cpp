/*
 * Describes the sentence question engine to the rest of the program as one table: its type codes,
 * its content file and the functions to load, check and try it out. The form takes its frame
 * values through the same table. The check looks for exercises with few options and for the
 * recordings they need, while the trial runs the question logic without a screen.
 */
#include "course/exercises/choice/zdania_pyt/opis.h"

#include "course/exercises/choice/zdania_pyt/zdania_pyt.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    // Built at the first call and kept, so the returned reference stays valid. The named fields
    // must keep the order of their declaration.
    static const WartosciRamki wartosci{
        .klasa = "TZdaniaPytForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QStringLiteral(".bmp"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dial_tlo.bmp"),
        .pojemnosc = MaksZdanPyt,
        .panelBoczny = false,
        .przyciskListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Dymek,
        .komentarz = false,
        .altF4 = WartosciRamki::AltF4::Przepuszcza,
        .udzialWTescie = false,
        .jeszczeRaz = true,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &ids)
{
    // Characters 5 and 6 of the id are the type code: "120736" gives 36. Text that is no number
    // gives 0, which TrybTypu treats like 35.
    const int kod = c.id.mid(4, 2).toInt();
    // In type 35 three items leave two options and bring the warning, four items leave three and
    // do not. Type 36 warns when there are fewer than three items.
    const int opcje = LiczbaOpcji(TrybTypu(kod), int(ids.size()));
    if (opcje < 3)
        s.ostrzezenie(s.plik(u"cw\\kurs.kor").miejsce, c.wierszElementow(),
                      QStringLiteral("exercise %1: with %2 each question offers %3")
                          .arg(c.id, policz(ids.size(), "item", "items"),
                               policz(opcje, "option", "options")));
    PlikTresci &p = s.plik(u"cw\\kurs.zd2");
    const bool repliki = c.id.mid(4, 2) == u"36";
    for (const QString &id : ids) {
        const _ZdaniaNowe *z = rekord(Tresc().ZdaniaNowe, id, &_ZdaniaNowe::Pole1);
        // Without a record there are no recording names to look for.
        if (!z)
            continue;
        const int nr = p.wierszKlucza.value(id);
        // Each item needs the recording of its question; type 36 also plays the reply, so its file
        // is required too.
        QStringList nagrania{z->Pole2};
        if (repliki)
            nagrania.append(z->Pole7);
        for (const QString &n : nagrania)
            s.wymagaj(QStringLiteral("on_cd\\ZdaniaNew_wav"), n + u".wav", p.miejsce, nr,
                      "recording");
    }
}

// Draws the rows of every question in both modes, whatever the exercise's own type, and throws the
// texts away: the calls themselves are the trial. Four items give three options per mode, so 4 × 3
// rows are read twice, 24 in all.
void proba(const ProbaCwiczenia &c)
{
    QList<ZdaniePyt> zdania = ZdaniaPytania(c.ids, Tresc().ZdaniaNowe.lista());
    if (zdania.size() > MaksZdanPyt)
        zdania.resize(MaksZdanPyt);
    for (const TrybZdanPyt tryb : {TrybZdanPyt::Odpowiedzi, TrybZdanPyt::Repliki}) {
        const int opcje = LiczbaOpcji(tryb, int(zdania.size()));
        for (int i = 1; i <= zdania.size(); ++i) {
            const OpcjePytania o = LosujOpcje(i, int(zdania.size()), opcje);
            for (int w : o.wiersze) {
                // Rows name items from 1. value() returns an empty item for an index outside the
                // list instead of failing.
                TekstOpcji(zdania.value(w - 1), tryb);
                TlumaczenieOpcji(zdania.value(w - 1), tryb);
            }
        }
    }
    TrybTypu(c.kod);
}

}  // namespace

const OpisSilnika &OpisSilnika_zdania_pyt()
{
    // One table for the whole run. The frame values enter as a function, so they are built when
    // first asked for.
    static const OpisSilnika opis{
        .nazwa = "zdania_pyt",
        .kody = {35, 36},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.zd2",
        .wczytaj = WczytajKursZd2,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
