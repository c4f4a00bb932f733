/*
 * Describes the gap-fill text engine to the registry, for typing (code 6) and choice (code 50).
 * Both the check and the trial read the exercise's block from cw\kurs.wyb with the same notation
 * and row limit as the screen, so they see the text the learner would get.
 */
#include "course/exercises/typing/wpis/opis.h"

#include "course/exercises/typing/wpis/tekst_wpisu.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TCW_WpisForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::btn_sprawdz,
        .rozszerzenieObrazka = QStringLiteral(".jpg"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dial_tlo.bmp"),
        // The text is one block, named by the exercise's single id.
        .pojemnosc = 1,
        .pojemnoscSprawdzana = false,
        .panelBoczny = true,
        .przyciskListening = true,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Dymek,
        .komentarz = false,
        .altF4 = WartosciRamki::AltF4::Przepuszcza,
        .udzialWTescie = true,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &)
{
    ZglosBrakiBloku(s, c,
                    CzytajTekstZLukami(s, c, u"cw\\kurs.wyb", ZapisWpisu(), MaksWierszyWpisu));
}

void proba(const ProbaCwiczenia &c)
{
    TokenyLuk tekst = TokenyBloku(QStringLiteral("cw\\kurs.wyb"), c.elementy, ZapisWpisu(), MaksWierszyWpisu);
    const bool wybor = c.kod == 50;
    // Field 5 equal to 1 asks for alphabetical order; another value gives the random one. It is
    // settled before the layouts and the answer check, which then work on the final order.
    if (wybor)
        UporzadkujAlternatywy(tekst.tokeny, PoleLiczba(5, c.liczby) == 1);
    // Laid out first as an unchecked text in the narrow column, then below as a checked one over
    // the full width and scrolled, so both states and both widths are gone through.
    UlozWpis(tekst.tokeny, {wybor, false, uklad_wpisu::tekstWaski.width(), 0, 17});
    SprawdzLukiProby(tekst, [wybor](const TokenLuki &l, const QString &o) {
        return PoprawnaWpisu(l, o, wybor);
    });
    UlozWpis(tekst.tokeny, {wybor, true, uklad_wpisu::tekstPelny.width(), 3, 17});
    for (const TokenLuki &t : tekst.tokeny)
        if (t.luka)
            DrukLukiWpisu(t);
}

}  // namespace

const OpisSilnika &OpisSilnika_wpis()
{
    // There is no loader here, unlike an engine with a Plik source: the text is read as a block
    // when an exercise needs it.
    static const OpisSilnika opis{
        .nazwa = "wpis",
        .kody = {6, 50},
        .zrodlo = OpisSilnika::Zrodlo::Blok,
        .plik = u"cw\\kurs.wyb",
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
