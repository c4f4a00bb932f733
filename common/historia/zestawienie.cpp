/*
 * Computes the progress figures from data already in memory and words them for display.
 * Zestawienie joins the groups with the last results by item key and keeps the order of groups and
 * items, while NajczesciejNieudane works on the full history instead. The Tekst functions turn
 * single figures into text, with a dash for a missing one.
 */
#include "common/historia/zestawienie.h"

#include "common/platform/text.h"

#include <QMap>

#include <algorithm>

namespace historia {

QList<WierszGrupy> Zestawienie(const QList<Grupa> &grupy, const QHash<QString, Ostatni> &ostatnie)
{
    QList<WierszGrupy> wiersze;
    for (const Grupa &grupa : grupy) {
        WierszGrupy wiersz;
        wiersz.Nazwa = grupa.Nazwa;
        wiersz.Wszystkie = static_cast<int>(grupa.Pozycje.size());
        qint64 suma = 0;
        int zWynikiem = 0;
        for (const Pozycja &pozycja : grupa.Pozycje) {
            WierszPozycji p{pozycja.Id, pozycja.Nazwa, 0, std::nullopt, QDate()};
            const auto ostatni = ostatnie.constFind(pozycja.Id);
            // A stored result with a count of 0 is treated like no result at all.
            if (ostatni != ostatnie.constEnd() && ostatni->Ile > 0) {
                p.Ile = ostatni->Ile;
                p.Data = ostatni->Data;
                ++wiersz.Wykonane;
                // An item without a score raises Wykonane but stays out of the average. Scores of
                // 80 and 85 plus one such item give 3 done and an average of 82.5, rounded to the
                // even 82.
                if (ostatni->ZWynikiem) {
                    p.Procent = ostatni->Procent;
                    suma += ostatni->Procent;
                    ++zWynikiem;
                }
                if (ostatni->Data.isValid() &&
                    (!wiersz.Ostatnio.isValid() || ostatni->Data > wiersz.Ostatnio))
                    wiersz.Ostatnio = ostatni->Data;
            }
            wiersz.Pozycje.append(std::move(p));
        }
        if (zWynikiem > 0)
            wiersz.Srednia = platform::roundHalfEven(static_cast<double>(suma) / zWynikiem);
        wiersze.append(std::move(wiersz));
    }
    return wiersze;
}

QList<Niepowodzenie> NajczesciejNieudane(const QList<Wpis> &wpisy, int ile)
{
    // QMap runs through its keys in order, and the stable sort below keeps that order among equal
    // counts.
    QMap<QString, Niepowodzenie> wedlugId;
    for (const Wpis &wpis : wpisy) {
        Niepowodzenie &n = wedlugId[wpis.Co];
        n.Id = wpis.Co;
        ++n.Wszystkie;
        // Exactly 50 percent is not a failure; 49 is.
        if (wpis.Procent < ProgNiepowodzenia)
            ++n.Nieudane;
    }
    QList<Niepowodzenie> lista;
    for (const Niepowodzenie &n : std::as_const(wedlugId))
        if (n.Nieudane > 0)
            lista.append(n);
    std::stable_sort(lista.begin(), lista.end(), [](const Niepowodzenie &a, const Niepowodzenie &b) {
        return a.Nieudane > b.Nieudane;
    });
    if (lista.size() > ile)
        lista.resize(ile);
    return lista;
}

QString TekstWykonanych(const WierszGrupy &wiersz)
{
    return QString::number(wiersz.Wykonane) + QStringLiteral(" z ") +
           QString::number(wiersz.Wszystkie);
}

QString TekstSredniej(const std::optional<int> &srednia)
{
    return srednia ? QString::number(*srednia) + QStringLiteral(" %") : QStringLiteral("–");
}

QString TekstDaty(const QDate &data)
{
    return data.isValid() ? platform::formatDate(data) : QStringLiteral("–");
}

}  // namespace historia
