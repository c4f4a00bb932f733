#include "course/exercises/choice/dialogi_odp/opis.h"

#include "course/exercises/choice/dialogi_odp/odpowiedzi.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;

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
    LinieOdpowiedzi(ids, Tresc().Dialogi.lista(), &pominiete);
    if (pominiete > 0)
        s.blad(c, QStringLiteral("a choice line offers more answers than the screen shows; %1 "
                                 "left out")
                      .arg(pominiete));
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
    };
    return opis;
}
