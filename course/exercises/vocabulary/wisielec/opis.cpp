/*
 * Describes the hangman engine to the rest of the program: its code, its table and loader, its
 * frame settings, and its check and trial functions. Both functions choose words with the same
 * routine as the screen, so they meet the same words and omissions as the learner.
 */
#include "course/exercises/vocabulary/wisielec/opis.h"

#include "course/exercises/vocabulary/wisielec/wisielec.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TWisielecForm",
        .sprawdzanie = WartosciRamki::Sprawdzanie::Brak,
        .rozszerzenieObrazka = QString(),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\wisielec_tlo.bmp"),
        .pojemnosc = MaksSlowWisielca,
        .komunikatPojemnosci = QStringLiteral("Za duzo slowek w cwiczeniu!!!"),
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
    // Only the omissions are of interest here; the screen reports the same ids in a message when
    // the exercise opens.
    const SlowaWisielca slowa = SlowaDoGry(ids, Tresc().Slowka.lista());
    if (!slowa.pominiete.isEmpty())
        s.blad(c, QStringLiteral("words without a record in slowka.txt or longer than %1 letters "
                                 "are left out: %2")
                      .arg(MaksLiterWisielca)
                      .arg(slowa.pominiete.join(QStringLiteral(", "))));
}

void proba(const ProbaCwiczenia &c)
{
    const SlowaWisielca slowa = SlowaDoGry(c.ids, Tresc().Slowka.lista());
    for (const QString &slowo : slowa.slowa) {
        // Plays each word through by pressing its own letters in order. A letter that occurs twice
        // is pressed twice, so the second press covers the case where nothing is left to reveal.
        GraWisielec gra(slowo);
        const QString wielkie = WielkieLitery(slowo);
        for (QChar z : wielkie)
            if (MaPrzycisk(z))
                gra.Nacisnij(z);
        for (int i = 0; i < gra.Dlugosc(); ++i)
            gra.Pokazana(i);
        gra.Zgadniete();
    }
}

}  // namespace

const OpisSilnika &OpisSilnika_wisielec()
{
    static const OpisSilnika opis{
        .nazwa = "wisielec",
        .kody = {31},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"slowka.txt",
        .wczytaj = WczytajSlowka,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
