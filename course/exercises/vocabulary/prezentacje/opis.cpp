/*
 * Describes the presentation engine, which serves exercise codes 1 to 4 from one descriptor, with
 * its word table read from a file of its own. The check looks for the picture and the words'
 * recordings, while the trial runs the word functions one after another without opening a screen.
 */
#include "course/exercises/vocabulary/prezentacje/opis.h"

#include "course/exercises/vocabulary/prezentacje/prezentacja.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TPrezentacje_Form",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QString(),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\Prez_tlo.bmp"),
        .pojemnosc = MaksSlowPrezentacji,
        .panelBoczny = false,
        .przyciskListening = false,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Podpowiedz,
        .komentarz = true,
        .altF4 = WartosciRamki::AltF4::Przepuszcza,
        .udzialWTescie = false,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &ids)
{
    // The picture's file name is the first field of the exercise's texts.
    s.wymagaj(QStringLiteral("gfx\\prezentacje"), PoleTekst(1, c.teksty),
              s.plik(u"cw\\kurs.kor").miejsce, c.wiersz + 2, "picture");
    NagraniaSlow(s, u"cw\\kurs.pre", Tresc().Prezentacje, &_Prezentacje::Pole3, ids);
}

void proba(const ProbaCwiczenia &c)
{
    // The list is cut to the 20 words the screen has labels for; a longer one loses its tail.
    QList<SlowoPrezentacji> slowa = SlowaPrezentacji(c.ids, Tresc().Prezentacje.lista());
    if (slowa.size() > MaksSlowPrezentacji)
        slowa.resize(MaksSlowPrezentacji);
    PotasujSlowa(slowa);
    for (int k = 1; k <= slowa.size(); ++k) {
        MiejsceWPanelu(k, k % 2 == 0);
        SlowoWSpocie(slowa, slowa[k - 1].spot.center());
        PoprawneSlowo(slowa[k - 1], slowa[k - 1].slowo);
        // Marked before the search, so that the last pass, with every word solved, also tries the
        // case where none is left.
        slowa[k - 1].rozwiazane = true;
        NastepneNierozwiazane(slowa, k);
    }
    KolejnoscSluchania(int(slowa.size()));
}

}  // namespace

const OpisSilnika &OpisSilnika_prezentacje()
{
    static const OpisSilnika opis{
        .nazwa = "prezentacje",
        .kody = {1, 2, 3, 4},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.pre",
        .wczytaj = WczytajKursPre,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
