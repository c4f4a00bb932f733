/*
 * Describes the dialogue engine to the registry: its type codes, its data file and loader, its
 * frame settings and two functions that work without the screen. One of them checks a catalogue
 * exercise for recordings and for more gaps than fit. The other takes an exercise through the
 * steps of a session: building the lines, laying them out twice, filling the gaps and playing the
 * sequence of each role.
 */
#include "course/exercises/typing/dialogi/opis.h"

#include "course/exercises/typing/dialogi/dialog.h"
#include "course/exercises/typing/dialogi/nagranie_ucznia.h"
#include "course/exercises/typing/dialogi/obrazki_nagrywania.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TDialogi_Form",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QStringLiteral(".bmp"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\dial_tlo.bmp"),
        .pojemnosc = MaksLiniiDialogu,
        .komunikatPojemnosci = QStringLiteral("Za dlugi dialog!!!"),
        .panelBoczny = false,
        .przyciskListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Dymek,
        .komentarz = false,
        .altF4 = WartosciRamki::AltF4::Przepuszcza,
        .udzialWTescie = false,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &ids)
{
    NagraniaDialogu(s, c, ids);
    // The type code is the two characters at index 4 of the id: an id beginning 000122 gives 22. A
    // code without a mode never equals Luki, so it leaves here too.
    if (TrybZKodu(c.id.mid(4, 2).toInt()) != TrybDialogu::Luki)
        return;
    int luki = 0, pominiete = 0;
    for (const QString &id : ids) {
        const _Dialogi *d = rekord(Tresc().Dialogi, id, &_Dialogi::Pole1);
        if (!d)
            continue;
        LiniaDialogu linia = LiniaZWiersza(id, d, true);
        // Each line is given only the room the earlier ones left, so the limit holds for the whole
        // dialogue: with a limit of 20 and 18 gaps marked, the next line may mark 2.
        luki += ZaznaczLuki(linia.tekst, MaksLiniiDialogu - luki, &pominiete);
    }
    if (pominiete > 0)
        s.blad(c, QStringLiteral("the dialogue has %1 gaps; the screen holds %2, the rest are "
                                 "left out")
                      .arg(luki + pominiete)
                      .arg(MaksLiniiDialogu));
}

void proba(const ProbaCwiczenia &c)
{
    const TrybDialogu tryb = TrybZKodu(c.kod).value_or(TrybDialogu::Sluchanie);
    QList<LiniaDialogu> linie =
        LinieDialogu(c.ids, Tresc().Dialogi.lista(), tryb == TrybDialogu::Luki);
    int pominiete = 0;
    if (tryb == TrybDialogu::Luki)
        for (LiniaDialogu &l : linie)
            ZaznaczLuki(l.tekst, MaksLiniiDialogu, &pominiete);
    WybierzLiniePodpowiedzi(int(linie.size()));
    WybierzDoRozpoznania(linie);
    ParametryDialogu p;
    p.tryb = tryb;
    // The first layout finds the gaps. The second needs them as input, with one "not used" flag
    // for each, and is done scrolled to the very end.
    const UkladDialogu pierwszy = UlozDialog(linie, p);
    p.pierwszyUklad = false;
    p.uzyteLuki = QList<bool>(pierwszy.luki.size(), false);
    p.przewiniecie = pierwszy.maksPrzewiniecie;
    UlozDialog(linie, p, pierwszy.luki);
    // The break lets a caption fill one gap only, so a word that is missing in two places needs
    // its two captions.
    for (const QString &podpis : pierwszy.podpisy)
        for (LiniaDialogu &l : linie)
            if (UsunLuke(l.tekst, podpis))
                break;
    for (int rola = 0; rola <= 3; ++rola) {
        KrokSekwencji krok = PierwszyKrok(linie, rola);
        // The step limit ends the loop even if a sequence never reaches Koniec.
        for (int i = 0; i < 2 * MaksLiniiDialogu && krok.rodzaj != KrokSekwencji::Rodzaj::Koniec;
             ++i)
            krok = NastepnyKrok(linie, rola, krok.linia);
    }
    for (const LiniaDialogu &l : linie)
        PauzaLinii(l);
}

}  // namespace

const OpisSilnika &OpisSilnika_dialogi()
{
    static const OpisSilnika opis{
        .nazwa = "dialogi",
        .kody = {20, 21, 22, 23, 24},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.dia",
        .wczytaj = WczytajKursDia,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
