/*
 * Gathers the course's sections, the learner's last results and his history into one value and
 * passes it to the progress screen, reading everything afresh at each call.
 */
#include "course/menus/postepy_ucznia.h"

#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/menus/ekrany.h"
#include "course/zestawienie/grupy_kursu.h"

#include "common/users/uzytkownicy.h"

DanePostepow DanePostepowUcznia()
{
    const TresciKursu &tresc = Tresc();
    QList<DzialKursu> dzialy;
    for (const _1Unit &unit : tresc.Units) {
        DzialKursu dzial;
        // Positions count from 1. Both limits hold, so a Liczba of 12 over 10 stored positions
        // copies 10.
        for (int i = 1; i <= unit.Liczba && i <= unit.Pozycje.count(); ++i)
            dzial.Pozycje.append(unit.Pozycje[i]);
        dzialy.append(std::move(dzial));
    }
    QList<CwiczenieKursu> cwiczenia;
    for (const _Cwiczenia &c : tresc.Cwiczenia)
        cwiczenia.append({c.Id, PoleTekst(7, c.Teksty)});

    const PostepyUcznia &p = Postepy();
    QList<_Postep> postepy(p.Postepy.begin(), p.Postepy.end());
    // The surplus records are kept encoded; they are decoded and appended so that OstatnieWyniki
    // weighs them with the regular ones.
    for (const QByteArray &rekord : p.Nadmiar)
        postepy.append(OdkodujPostep(rekord));

    DanePostepow dane;
    dane.Uczen = Uzytkownicy().NazwaUzytkownika;
    dane.NazwaGrup = QStringLiteral("Część egzaminu");
    dane.Grupy = historia::Zestawienie(GrupyKursu(dzialy, cwiczenia), OstatnieWyniki(postepy));
    dane.Skroty = SkrotyCzesci();
    dane.PlikHistorii = PlikHistorii();
    historia::Historia h = historia::CzytajHistorie(dane.PlikHistorii);
    // The entries are moved out first and the waiting ones added next, so the filter for entries
    // without a score covers both.
    dane.Historia = std::move(h.Wpisy);
    // Results that waited for a busy history are the learner's all the same.
    dane.Historia += p.NiezapisanaHistoria;
    // Exercises recorded at launch have no score to draw.
    dane.Historia.removeIf([](const historia::Wpis &w) { return BezWyniku(w.Co); });
    dane.UszkodzoneWiersze = std::move(h.UszkodzoneWiersze);
    dane.HistoriaNieczytelna = !h.Czytelna;
    return dane;
}

void PokazPostepyUcznia()
{
    Ekrany().PostepyForm->Pokaz(DanePostepowUcznia());
}
