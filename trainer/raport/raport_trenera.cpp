/*
 * Builds the class report by pointing the trainer's global settings at another folder and running
 * the trainer's own loaders over it. The settings come first, then the word base, then the section
 * lists, because the lists are cut from the loaded base. Each learner's results are then matched
 * against those lists. Trouble in one learner's files becomes a remark in the report, while a
 * missing voc.ini or an unreadable learner list ends the read with a text in blad.
 */
#include "trainer/raport/raport_trenera.h"

#include "trainer/core/baza_slow.h"
#include "trainer/core/mainform.h"
#include "trainer/core/postepy_trenera.h"
#include "trainer/core/ustawienia.h"
#include "trainer/core/wyniki.h"

#include "common/platform/paths.h"
#include "common/platform/textfile.h"

#include <QDir>

std::optional<raport::Raport> CzytajRaportTrenera(const QString &katalog, QString *blad,
                                                  int czekajMs)
{
    const QString folder = platform::withTrailingSlash(QDir(katalog).absolutePath());
    // The word base as the trainer reads it, without its start-up (which writes settings).
    UstawieniaTrenera &t = Trener();
    // A fresh record, so that nothing set for an earlier folder survives. These settings are
    // shared by the whole process and are not put back at the end.
    t = UstawieniaTrenera{};
    t.KatalogProgramu = folder;
    // Only the success of this read counts; the lines are dropped.
    if (!platform::readTextLines(SciezkaTrenera(u"voc.ini"))) {
        if (blad)
            *blad = QStringLiteral("nie ma tu instalacji trenera (brak voc.ini)");
        return std::nullopt;
    }
    t.KatalogCD = platform::withTrailingSlash(SciezkaTrenera(u"On_Cd_v"));
    WczytajProfil();
    WczytajGrupy();
    WczytajBazeSlow();
    const BazaTrenera &b = Baza();
    std::array<SekcjaList, 4> sekcje;
    // The entries are numbered through both files: with 3000 in the first, this call takes 1 to
    // 3000 and the next starts at 3001.
    ZbudujListy(1, b.LiczbaHaselPierwszegoPliku, 1, 3, sekcje);
    ZbudujListy(b.LiczbaHaselPierwszegoPliku + 1, b.LiczbaHasel(), 2, 4, sekcje);
    const QList<historia::Grupa> grupy = GrupyTrenera(sekcje);

    raport::Raport r;
    r.Tytul = QStringLiteral("ORL & UMB Vocabulary Trainer – raport klasy");
    r.Katalog = folder;
    r.Kiedy = QDateTime::currentDateTime();
    r.NazwaGrup = QStringLiteral("Dział");
    r.NazwyGrup = NazwySekcjiTrenera();
    r.Skroty = {QStringLiteral("ORL sł."), QStringLiteral("ORL zd."), QStringLiteral("UMB sł."),
                QStringLiteral("UMB zd.")};
    // The hundreds of an Id give its section: 203 / 100 - 1 = 1, the second name. An Id below 100
    // would index before the list.
    for (const historia::Grupa &g : grupy)
        for (const historia::Pozycja &p : g.Pozycje)
            r.NazwyPozycji.insert(p.Id, r.NazwyGrup[p.Id.toInt() / 100 - 1] + QStringLiteral(": ") +
                                            p.Nazwa);

    const std::optional<QList<raport::UczenListy>> uczniowie =
        raport::CzytajListeUczniow(folder, czekajMs, r.Uwagi);
    if (!uczniowie) {
        if (blad)
            *blad = QStringLiteral("nie można odczytać listy uczniów usr.t");
        return std::nullopt;
    }
    for (const raport::UczenListy &u : *uczniowie) {
        const QString jego = platform::withTrailingSlash(
            platform::resolvePath(folder, QString::number(u.Numer)));
        raport::UczenRaportu uczen{u.Numer, u.Nazwa, {}, {}};
        const QString plikWynikow = platform::resolvePath(jego, u"stat.txt");
        const raport::Odczyt stat = raport::CzytajWspolny(plikWynikow, czekajMs);
        if (!stat.Uwaga.isEmpty())
            r.Uwagi << stat.Uwaga;
        // An unreadable file does not drop the learner, who still gets a place in the report.
        if (!stat.Czytelny)
            r.Uwagi << plikWynikow + QStringLiteral(": nie można odczytać; uczeń bez wyników");
        WynikiUcznia wyniki;
        const QByteArrayView dane = platform::withoutByteOrderMark(stat.Dane);
        QStringList wiersze;
        for (const QByteArrayView wiersz : platform::splitByteLines(dane))
            wiersze << platform::decode(wiersz);
        if (WczytajWierszeWynikow(wiersze, wyniki) > 0)
            r.Uwagi << plikWynikow + QStringLiteral(": wiersze z liczbą powtórzeń, która nie jest "
                                                    "liczbą; przyjęto w nich 0");
        QHash<QString, historia::Ostatni> ostatnie;
        // The first result met for a key wins, so Wyniki go in before Nadmiar and a key repeated
        // there changes nothing.
        const auto dodaj = [&ostatnie](const _Wynik &w) {
            if (!ostatnie.contains(w.Klucz))
                ostatnie.insert(w.Klucz, {w.Wynik, w.Ile,
                                          QDate::fromString(w.Data, QStringLiteral("yyyy-MM-dd")), true});
        };
        for (const _Wynik &w : wyniki.Wyniki)
            dodaj(w);
        for (const _Wynik &w : wyniki.Nadmiar)
            dodaj(w);
        uczen.Grupy = historia::Zestawienie(grupy, ostatnie);

        uczen.Historia = raport::CzytajHistorieUcznia(jego, czekajMs, r.Uwagi);
        r.Uczniowie.append(std::move(uczen));
    }
    return r;
}
