/*
 * Describes the dictation engine to the rest of the program through one OpisSilnika: its frame
 * settings, a content check and a trial run. Both sprawdz and proba read the text with the same
 * notation and token limit and find loudspeakers with GlosnikZTokenu, but the check reports
 * missing or surplus material while the trial drives layout, answers and playback rules without a
 * screen.
 */
#include "course/exercises/typing/wpisywanie1/opis.h"

#include "course/exercises/typing/wpisywanie1/tekst_dyktanda.h"

// The checker holds a dictation to the gap texts' limit of lines.
#include "course/exercises/typing/wpis/tekst_wpisu.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    // A static local, so the returned reference stays valid after the call.
    static const WartosciRamki wartosci{
        .klasa = "TCW_Wpisywanie1Form",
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
        .altF4 = WartosciRamki::AltF4::Polyka,
        .udzialWTescie = true,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &)
{
    // Held to the lines the screen reads, as the screen itself is.
    TekstBloku t = CzytajTekstZLukami(s, c, u"cw\\kurs.rwp", ZapisDyktanda(), MaksTokenowDyktanda);
    // Runs before the surplus loudspeakers are dropped, so their recordings are required too. Gaps
    // are passed over, as a gap's text is never a loudspeaker.
    for (const TokenLuki &token : t.tekst.tokeny)
        if (!token.luka)
            if (const std::optional<_HS_Glosniki> g = GlosnikZTokenu(token.tekst)) {
                s.wymagaj(QStringLiteral("on_cd\\Sample"), g->nagranie + u".wav", t.plik->miejsce,
                          t.naglowek, "recording");
            }
    // The note has to join t.braki before ZglosBrakiBloku is called with the block.
    if (const int pominiete = PrzytnijGlosniki(t.tekst.tokeny); pominiete > 0)
        t.braki << QStringLiteral("%1 loudspeakers over %2").arg(pominiete).arg(MaksGlosnikow);
    ZglosBrakiBloku(s, c, t);
}

void proba(const ProbaCwiczenia &c)
{
    TokenyLuk tekst = TokenyBloku(QStringLiteral("cw\\kurs.rwp"), c.elementy, ZapisDyktanda(),
                                  MaksTokenowDyktanda);
    // Trimming comes first here, so the list below holds only the loudspeakers that are kept.
    PrzytnijGlosniki(tekst.tokeny);
    QList<_HS_Glosniki> glosniki;
    for (const TokenLuki &t : tekst.tokeny)
        if (!t.luka)
            if (const std::optional<_HS_Glosniki> g = GlosnikZTokenu(t.tekst))
                glosniki.append(*g);
    CzytajTlumaczenieBloku(QStringLiteral("cw\\kurs.rwp"), c.elementy);
    // Two states are laid out: unchecked in the narrow area, 349 wide and not scrolled, then
    // checked at the full 741 with a scroll of 2. The gaps are tested in between.
    UlozDyktando(tekst.tokeny, {false, uklad_dyktanda::tekstWaski.width(), 0, QSize(16, 16)});
    SprawdzLukiProby(tekst, PoprawnaDyktanda);
    UlozDyktando(tekst.tokeny, {true, uklad_dyktanda::tekstPelny.width(), 2, QSize(16, 16)});
    // No gap is passed, which fits the checked state, where a loudspeaker plays whatever its gap
    // holds.
    for (const _HS_Glosniki &g : glosniki)
        GlosnikGra(g, nullptr, true);
}

}  // namespace

const OpisSilnika &OpisSilnika_wpisywanie1()
{
    static const OpisSilnika opis{
        .nazwa = "wpisywanie1",
        .kody = {17},
        .zrodlo = OpisSilnika::Zrodlo::Blok,
        .plik = u"cw\\kurs.rwp",
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
