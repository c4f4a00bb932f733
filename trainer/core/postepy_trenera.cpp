/*
 * Gathers what the learner's progress screen shows and prints its page. The lists already built
 * for the main screen become groups keyed by list number, the results held in memory are reduced
 * to one per key, and both are joined into a summary. The history is read from its file and
 * completed with the entries still waiting in memory. The sections must have been filled by
 * ZbudujListy beforehand, otherwise the groups come out empty.
 */
#include "trainer/core/postepy_trenera.h"

#include "trainer/core/ustawienia.h"
#include "trainer/core/wyniki.h"

#include "common/platform/messages.h"
#include "common/platform/printing.h"
#include "common/users/uzytkownicy.h"

// The order is that of the sections: the main screen and GrupyTrenera index it with s - 1.
QStringList NazwySekcjiTrenera()
{
    return {QStringLiteral("ORL – słówka"), QStringLiteral("ORL – zdania"),
            QStringLiteral("UMB – słówka"), QStringLiteral("UMB – zdania")};
}

QList<historia::Grupa> GrupyTrenera(const std::array<SekcjaList, 4> &sekcje)
{
    const QStringList nazwy = NazwySekcjiTrenera();
    QList<historia::Grupa> grupy;
    for (int s = 1; s <= 4; ++s) {
        historia::Grupa grupa;
        grupa.Nazwa = nazwy[s - 1];
        const QStringList &listy = sekcje[size_t(s - 1)].Listy;
        // The key must equal the one pbClick builds for the same row, or the list would find no
        // result: the third list of section 2 has i = 2 and the key "203".
        for (qsizetype i = 0; i < listy.size(); ++i)
            grupa.Pozycje.append({QString::number(100 * s + 1 + i), listy[i]});
        grupy.append(std::move(grupa));
    }
    return grupy;
}

DanePostepow DanePostepowTrenera(const std::array<SekcjaList, 4> &sekcje)
{
    WynikiUcznia &w = Wyniki();
    QHash<QString, historia::Ostatni> ostatnie;
    const auto dodaj = [&ostatnie](const _Wynik &wynik) {
        if (!ostatnie.contains(wynik.Klucz))  // the first record of a key is the one found
            ostatnie.insert(wynik.Klucz,
                            {wynik.Wynik, wynik.Ile,
                             QDate::fromString(wynik.Data, QStringLiteral("yyyy-MM-dd")), true});
    };
    // Wyniki goes before Nadmiar, so for a key present in both the record in Wyniki stays.
    for (const _Wynik &wynik : w.Wyniki)
        dodaj(wynik);
    for (const _Wynik &wynik : w.Nadmiar)
        dodaj(wynik);

    DanePostepow dane;
    dane.Uczen = Uzytkownicy().NazwaUzytkownika;
    dane.NazwaGrup = QStringLiteral("Dział i lista");
    dane.Grupy = historia::Zestawienie(GrupyTrenera(sekcje), ostatnie);
    dane.Skroty = {QStringLiteral("ORL sł."), QStringLiteral("ORL zd."), QStringLiteral("UMB sł."),
                   QStringLiteral("UMB zd.")};
    dane.PlikHistorii = PlikHistoriiWynikow();
    if (!dane.PlikHistorii.isEmpty()) {
        // With no history file named, the damage and readability fields keep their defaults and
        // the history holds just the entries from memory.
        historia::Historia h = historia::CzytajHistorie(dane.PlikHistorii);
        dane.Historia = std::move(h.Wpisy);
        dane.UszkodzoneWiersze = std::move(h.UszkodzoneWiersze);
        dane.HistoriaNieczytelna = !h.Czytelna;
    }
    dane.Historia += w.NiezapisanaHistoria;
    return dane;
}

void DrukujStroneTrenera(QTextDocument &dokument)
{
    // Without a learner's folder the program folder is used instead.
    const QString &katalog = Uzytkownicy().KatalogUzytkownika;
    const platform::PrintOutcome wynik = platform::printDocument(
        dokument, 1, 999, katalog.isEmpty() ? Trener().KatalogProgramu : katalog);
    platform::reportPrintOutcome(wynik, QStringLiteral("Strona została wysłana do drukarki."));
}
