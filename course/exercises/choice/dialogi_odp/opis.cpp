/*
 * Describes the dialogue-answers engine for exercise code 42: its data file and loader, the frame
 * values of its screen, a check of the course data and a trial run without the screen. The check
 * and the trial both build their lines with LinieOdpowiedzi from the loaded dialogue table, so
 * that table has to be filled first.
 */
#include "course/exercises/choice/dialogi_odp/opis.h"

#include "course/exercises/choice/dialogi_odp/odpowiedzi.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TDialogiOdpowiedziForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QStringLiteral(".bmp"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dialodp_tlo.bmp"),
        .pojemnosc = MaksLiniiOdpowiedzi,
        .komunikatPojemnosci = QStringLiteral("Za dlugi dialog!!!"),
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
    NagraniaDialogu(s, c, ids);
    int pominiete = 0;
    // The built lines are dropped here; the call is made for its count of surplus options, so a
    // line offering five adds 2.
    LinieOdpowiedzi(ids, Tresc().Dialogi.lista(), &pominiete);
    if (pominiete > 0)
        s.blad(c, QStringLiteral("a choice line offers more answers than the screen shows; %1 "
                                 "left out")
                      .arg(pominiete));
}

void proba(const ProbaCwiczenia &c)
{
    int pominiete = 0;
    QList<LiniaOdpowiedzi> linie = LinieOdpowiedzi(c.ids, Tresc().Dialogi.lista(), &pominiete);
    if (linie.size() > MaksLiniiOdpowiedzi)
        linie.resize(MaksLiniiOdpowiedzi);
    // Step 0 is the dialogue not yet started. Choices are still open in this loop, so a layout
    // stops before the first of them.
    for (int i = 0; i <= linie.size(); ++i)
        UlozOdpowiedzi(linie, i, uklad_odpowiedzi::dialog.width(), 20, 20, szerokosc);
    // Closes the open choices with whichever option the shuffle put first, right or wrong, so that
    // the layout below can run to the last line.
    for (LiniaOdpowiedzi &l : linie)
        if (CzekaNaWybor(l)) {
            const QList<OpcjaWyboru> opcje = PotasujOpcje(l.opcje);
            l.tekst = opcje.isEmpty() ? ZnacznikZlej : opcje.first().tekst;
        }
    UlozOdpowiedzi(linie, int(linie.size()), uklad_odpowiedzi::dialog.width(), 20, 20, szerokosc);
}

}  // namespace

const OpisSilnika &OpisSilnika_dialogi_odp()
{
    static const OpisSilnika opis{
        .nazwa = "dialogi_odp",
        .kody = {42},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.dia",
        .wczytaj = WczytajKursDia,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
