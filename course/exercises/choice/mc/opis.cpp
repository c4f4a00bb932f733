/*
 * Describes the multiple-choice engine for exercise code 15: its data file and loader, the frame
 * values of its screen, a check of the course data and a trial run. The check reads the raw rows
 * for recordings and the loaded table for questions, cutting the text as PytaniaMC does but
 * without its limits, so that it can count what the screen would leave out. The trial sends the
 * same questions through parsing, layout and scoring with no screen open.
 */
#include "course/exercises/choice/mc/opis.h"

#include "course/exercises/choice/mc/pytania.h"
#include "course/exercises/choice/mc/uklad_pytan.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

#include <QRegularExpression>
#include <QSet>

using namespace sprawdzanie_silnika;
using namespace proba_silnika;

namespace {

const WartosciRamki &ramka()
{
    static const WartosciRamki wartosci{
        .klasa = "TC_MC_Form",
        .sprawdzanie = WartosciRamki::Sprawdzanie::btn_ok,
        .rozszerzenieObrazka = QStringLiteral(".jpg"),
        .domyslneTlo = QStringLiteral("Gfx\\tla\\mc_tlo.bmp"),
        .pojemnosc = MaksPytanMC,
        .panelBoczny = true,
        .przyciskListening = true,
        .tlumaczenie = WartosciRamki::Tlumaczenie::Dymek,
        .komentarz = false,
        .altF4 = WartosciRamki::AltF4::Przepuszcza,
        .udzialWTescie = true,
    };
    return wartosci;
}

void sprawdz(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &ids)
{
    static const QRegularExpression spot(QStringLiteral("\\[HS_WAV_([^\\]]+)\\]"));
    PlikTresci &p = s.plik(u"cw\\kurs.rmc");
    for (qsizetype i = 0; i < p.wiersze.size(); ++i) {
        const QString &w = p.wiersze[i];
        // A row belongs to the exercise when its first five characters are one of the ids.
        if (!ids.contains(w.left(5)))
            continue;
        // A tag such as [HS_WAV_abc] requires abc.wav among the samples; the row is reported
        // counting from 1.
        for (const auto &m : spot.globalMatch(w))
            s.wymagaj(QStringLiteral("on_cd\\Sample"), m.captured(1) + u".wav", p.miejsce,
                      int(i + 1), "recording");
    }
    // An item's lines join into its text: each question ends with "#", "=" parts the stem from
    // the options, and "T_" marks the right one.
    int pytania = 0;
    QSet<QString> sprawdzone;
    for (const QString &id : ids) {
        // An id listed twice is examined once, so its errors are not reported again.
        if (sprawdzone.contains(id))
            continue;
        sprawdzone.insert(id);
        const int nr = p.wierszKlucza.value(id);
        const QStringList czesci = TekstPytanMC({id}, Tresc().MCRozum).split(u'#');
        for (qsizetype k = 0; k < czesci.size(); ++k) {
            // The closing "#" leaves an empty last piece, which is no question. An empty piece
            // between two "#" does count, as PytaniaMC makes a question of it.
            if (czesci[k].trimmed().isEmpty() && k + 1 == czesci.size())
                break;
            ++pytania;
            QStringList opcje = czesci[k].split(u'=');
            opcje.removeFirst();
            // A "=" right before the "#" adds no option in PytaniaMC, so its empty piece is taken
            // off here too.
            if (!opcje.isEmpty() && opcje.last().isEmpty())
                opcje.removeLast();
            if (opcje.size() > MaksOpcjiMC)
                s.blad(p.miejsce, nr,
                       QStringLiteral("item %1: question %2 has %3 options; the screen shows "
                                      "%4")
                           .arg(id)
                           .arg(k + 1)
                           .arg(opcje.size())
                           .arg(MaksOpcjiMC));
            // Parsing one piece yields at most one question, and none if the piece is blank, hence
            // the test before front(). A "T_" on an option past the limit is not seen and counts
            // as no right option.
            const std::vector<PytanieMC> pytanie = PytaniaMC(czesci[k]);
            if (!pytanie.empty() && pytanie.front().Poprawna < 0)
                s.blad(p.miejsce, nr,
                       QStringLiteral("item %1: question %2 has no right option (marked "
                                      "\"T_\"); no answer to it counts")
                           .arg(id)
                           .arg(k + 1));
        }
    }
    if (pytania > MaksPytanMC)
        s.blad(c, QStringLiteral("%1 questions; the screen shows %2, the rest are left out")
                      .arg(pytania)
                      .arg(MaksPytanMC));
}

void proba(const ProbaCwiczenia &c)
{
    const std::vector<PytanieMC> pytania = PytaniaMC(c.ids, Tresc().MCRozum);
    // The first layout, unscrolled, gives the end of the text, from which the second takes the
    // furthest scroll.
    const UkladPytanMC uklad = UlozPytaniaMC(pytania, czcionka(), 341, 0, QSize(16, 16));
    UlozPytaniaMC(pytania, czcionka(), 341, MaksPrzewinieciaMC(uklad.koncoweY, 437), QSize(16, 16));
    std::vector<int> wybory;
    // Chooses the last option of each question; one without options gives -1, which OcenMC takes
    // as unanswered.
    for (const PytanieMC &p : pytania)
        wybory.push_back(int(p.Opcje.size()) - 1);
    OcenMC(pytania, wybory);
}

}  // namespace

const OpisSilnika &OpisSilnika_mc()
{
    static const OpisSilnika opis{
        .nazwa = "mc",
        .kody = {15},
        .zrodlo = OpisSilnika::Zrodlo::Plik,
        .plik = u"cw\\kurs.rmc",
        .wczytaj = WczytajKursRmc,
        .ramka = ramka,
        .sprawdz = sprawdz,
        .proba = proba,
    };
    return opis;
}
