/*
 * Collects the report of one course folder into a single raport::Raport. The course and the
 * learner list are required, and without either of them there is no report, only a reason in blad.
 * Trouble with a learner's stat.t becomes a note in Uwagi and the learner stays in the report. The
 * groups built from the course serve twice: they name the entries and they frame each learner's
 * results.
 */
#include "course/raport/raport_kursu.h"

#include "course/zestawienie/grupy_kursu.h"

#include "common/platform/paths.h"

#include <QDir>

std::optional<raport::Raport> CzytajRaportKursu(const QString &katalog, QString *blad, int czekajMs)
{
    const QString folder = platform::withTrailingSlash(QDir(katalog).absolutePath());
    const std::optional<KursDoZestawienia> kurs = CzytajKursDoZestawienia(folder);
    if (!kurs) {
        // blad may be null when the caller wants no reason.
        if (blad)
            *blad = QStringLiteral("nie ma tu kursu (brak cw/kurs.uni albo cw/kurs.kor)");
        return std::nullopt;
    }
    raport::Raport r;
    r.Tytul = QStringLiteral("ORL & UMB Course – raport klasy");
    r.Katalog = folder;
    r.Kiedy = QDateTime::currentDateTime();
    r.NazwaGrup = QStringLiteral("Część egzaminu");
    r.NazwyGrup = NazwyCzesci();
    r.Skroty = SkrotyCzesci();
    const QList<historia::Grupa> grupy = GrupyKursu(kurs->Dzialy, kurs->Cwiczenia);
    for (const historia::Grupa &g : grupy)
        for (const historia::Pozycja &p : g.Pozycje)
            r.NazwyPozycji.insert(p.Id, p.Nazwa);

    const std::optional<QList<raport::UczenListy>> uczniowie =
        raport::CzytajListeUczniow(folder, czekajMs, r.Uwagi);
    // Only an unreadable list ends the report; a list that was read but is empty gives a report
    // without learners.
    if (!uczniowie) {
        if (blad)
            *blad = QStringLiteral("nie można odczytać listy uczniów usr.t");
        return std::nullopt;
    }
    for (const raport::UczenListy &u : *uczniowie) {
        // A learner's files lie in a subfolder named by number: learner 7 has 7 below the course
        // folder.
        const QString jego = platform::withTrailingSlash(
            platform::resolvePath(folder, QString::number(u.Numer)));
        raport::UczenRaportu uczen{u.Numer, u.Nazwa, {}, {}};
        const raport::Odczyt stat = raport::CzytajWspolny(platform::resolvePath(jego, u"stat.t"), czekajMs);
        if (!stat.Uwaga.isEmpty())
            r.Uwagi << stat.Uwaga;
        // An unreadable file and one that does not end on a record boundary each add a note, and
        // the learner still goes through the decoding below.
        if (!stat.Czytelny)
            r.Uwagi << jego + QStringLiteral("stat.t: nie można odczytać; uczeń bez wyników");
        else if (stat.Dane.size() % RozmiarRekorduPostepu != 0)
            r.Uwagi << jego + QStringLiteral("stat.t: ostatni rekord jest niepełny i został pominięty");
        uczen.Grupy = historia::Zestawienie(grupy, OstatnieWyniki(OdkodujPostepy(stat.Dane)));

        uczen.Historia = raport::CzytajHistorieUcznia(jego, czekajMs, r.Uwagi);
        // Exercises recorded at launch have no score: no result to draw or to fail.
        uczen.Historia.removeIf([](const historia::Wpis &w) { return BezWyniku(w.Co); });
        r.Uczniowie.append(std::move(uczen));
    }
    return r;
}
