/*
 * Describes the true-or-false engine: its frame settings, the reader of its records, a check on
 * the number of statements and a trial run. The check and the trial both build the statements with
 * StwierdzeniaTF from the loaded table Tresc().TFRozum, which must be filled first. The trial goes
 * on through the layout and the marking, so it takes the same statements from lookup to result
 * without a screen.
 */
#include "course/exercises/choice/tf/opis.h"

#include "course/exercises/choice/tf/stwierdzenia.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TC_TF_Form",
        .sprawdzanie = WartosciRamki::Sprawdzanie::btn_ok,
        .rozszerzenieObrazka = QStringLiteral(".jpg"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\roz_tf.bmp"),
        .pojemnosc = MaksStwierdzenTF,
        .panelBoczny = false,
        .przyciskListening = true,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Dymek,
        .komentarz = false,
        .altF4 = WartosciRamki::AltF4::Polyka,
        .udzialWTescie = false,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &ids)
{
    int pominiete = 0;
    // Called for its count alone: the statements returned are dropped, and pominiete receives how
    // many did not fit.
    StwierdzeniaTF(ids, Tresc().TFRozum, &pominiete);
    if (pominiete > 0)
        s.blad(c, QStringLiteral("the screen has marks for %1 statements; %2 more are left out")
                      .arg(MaksStwierdzenTF)
                      .arg(pominiete));
}

void proba(const ProbaCwiczenia &c)
{
    int pominiete = 0;
    const std::vector<StwierdzenieTF> stwierdzenia =
        StwierdzeniaTF(c.ids, Tresc().TFRozum, &pominiete);
    // The layout is made and dropped; the marking below does not depend on it.
    UlozTF(stwierdzenia, czcionka(), 500, 16);
    std::vector<WyborTF> wybory;
    for (size_t i = 0; i < stwierdzenia.size(); ++i)
        wybory.push_back(WyborTF(i % 3));
    OcenTF(stwierdzenia, wybory);
}

}  // namespace

const OpisSilnika &OpisSilnika_tf()
{
    // The functions are stored here, not called, so the frame's settings are built only when
    // someone asks for them.
    static const OpisSilnika opis{
        .nazwa = "tf",
        .kody = {16},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.rtf",
        .wczytaj = WczytajKursRtf,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
