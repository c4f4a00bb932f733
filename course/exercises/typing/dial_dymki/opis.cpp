/*
 * Describes the bubble dialogue engine to the rest of the program: its type codes, data file,
 * loader, frame settings and checks. OpisSilnika_dial_dymki gathers these into one record;
 * TDialDymkiForm takes its frame from it, and sprawdzUzyty reads the type codes back from it.
 */
#include "course/exercises/typing/dial_dymki/opis.h"

#include "course/exercises/typing/dial_dymki/dymki.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    // Built on the first call and kept, so the reference handed out stays valid. The capacity is
    // the dialogue's limit of 25 lines.
    static const WartosciRamki wartosci{
        .klasa = "TDialDymkiForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QStringLiteral(".bmp"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dymki_tlo.bmp"),
        .pojemnosc = MaksLiniiDymkow,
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

// Runs the dialogue's text functions over one exercise in both variants and drops the results; it
// shows that they get through the data, not that the values are right.
void proba(const ProbaCwiczenia &c)
{
    const QList<LiniaDymka> linie = LinieDymkow(c.ids, Tresc().Dialogi.lista());
    int wyboru = 0;
    for (const LiniaDymka &l : linie) {
        for (const bool zLukami : {false, true}) {
            const QString pokazany = TekstDymka(l.tekst, zLukami);
            const MiejsceDymka m = MiejsceDymkaLinii(l.rola, pokazany);
            const UkladDymka u = UlozDymek(pokazany, m.szerokoscTekstu, szerokosc, zLukami);
            OdpowiedzLuki(u.slowoLuki);
        }
        wyboru += MaLuke(l.tekst);
    }
    ProcentDymkow(wyboru, 1, wyboru);
    UstaDoDzialu(PoleLiczba(1, c.liczby));
    UstaWDziale(c.kod);
}

// The bubbles, and the speakers of every section that holds a bubble dialogue.
void sprawdzUzyty(KontekstSprawdzania &s)
{
    // These names must match the ones PokazLinie puts together for small and big bubbles.
    for (const char *dymek : {"1", "2", "1_big", "2_big"})
        s.wymagajPliku(QStringLiteral("Gfx\\tla\\chmurka_%1.bmp").arg(QLatin1String(dymek)),
                       "the bubble dialogues show it");
    const TresciKursu &t = Tresc();
    for (int dzial = 1; dzial <= t.Units.count(); ++dzial)
        for (int e = 1; e <= t.Units[dzial].Liczba; ++e)
            if (OpisSilnika_dial_dymki().kody.contains(
                    t.Units[dzial].Pozycje[e].mid(4, 2).toInt())) {
                const UstaDzialu usta = UstaDoDzialu(dzial);
                s.wymagajPliku(usta.lewe, "the bubble dialogues of a section show it");
                s.wymagajPliku(usta.prawe, "the bubble dialogues of a section show it");
                // One bubble dialogue is enough to need the section's mouths, so the search goes
                // on with the next section.
                break;
            }
}

}  // namespace

const OpisSilnika &OpisSilnika_dial_dymki()
{
    static const OpisSilnika opis{
        .nazwa = "dial_dymki",
        .kody = {40, 41},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.dia",
        .wczytaj = WczytajKursDia,
        .ramka = ramka,
        .sprawdz = NagraniaDialogu,
        .sprawdzUzyty = sprawdzUzyty,
        .proba = proba,
    };
    return opis;
}
