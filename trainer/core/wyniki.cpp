#include "trainer/core/wyniki.h"

#include "common/platform/messages.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"

WynikiUcznia &Wyniki()
{
    static WynikiUcznia wyniki;
    return wyniki;
}

void WczytajWyniki(const QString &sciezka)
{
    WynikiUcznia &w = Wyniki();
    w.Wyniki.clear();
    const std::optional<QStringList> wiersze = platform::readTextLines(sciezka);
    if (!wiersze)
        return;
    int bezLiczby = 0;
    bool przepelniony = false;
    for (const QString &wiersz : *wiersze) {
        if (wiersz.startsWith(u'/'))
            continue;
        // Each field runs up to the next "="; a missing one is empty.
        QStringView reszta(wiersz);
        const auto pole = [&reszta] {
            const qsizetype rowna = reszta.indexOf(u'=');
            const QStringView tekst = rowna < 0 ? reszta : reszta.left(rowna);
            reszta = rowna < 0 ? QStringView() : reszta.mid(rowna + 1);
            return tekst.toString();
        };
        _Wynik wynik;
        wynik.Pole0 = pole();
        wynik.Klucz = pole();
        const QString ile = pole();
        const std::optional<int> liczba = platform::toInt(ile);
        if (!liczba)
            ++bezLiczby;
        wynik.Ile = liczba.value_or(0);
        wynik.Data = pole();
        if (wynik.Data == u"nie rozwiązywano")
            wynik.Data.clear();
        wynik.Wynik = platform::toInt(pole()).value_or(0);
        wynik.Pole5 = pole();
        if (!w.Wyniki.append(std::move(wynik))) {
            przepelniony = true;
            break;
        }
    }
    if (bezLiczby > 0)
        platform::Komunikat(QStringLiteral("Plik wyników %1 zawiera wiersze, w których liczba "
                                           "powtórzeń nie jest liczbą (%2); przyjęto w nich 0.")
                                .arg(sciezka)
                                .arg(bezLiczby));
    if (przepelniony)
        platform::Komunikat(QStringLiteral("Plik wyników %1 zawiera więcej list, niż program może "
                                           "przyjąć (%2). Wczytano tylko te, które się zmieściły.")
                                .arg(sciezka)
                                .arg(MaksWynikow));
}

void ZapiszWynik(const QString &klucz, int procent, const QDate &dzis)
{
    WynikiUcznia &w = Wyniki();
    const QString data = platform::formatDate(dzis);
    for (_Wynik &wynik : w.Wyniki) {
        if (wynik.Klucz == klucz) {
            ++wynik.Ile;
            wynik.Data = data;
            wynik.Wynik = procent;
            return;
        }
    }
    // A full table takes no new lists.
    w.Wyniki.append({QString(), klucz, 1, data, procent, QString()});
}

QString OpisWyniku(const QString &klucz)
{
    for (const _Wynik &wynik : Wyniki().Wyniki)
        if (wynik.Klucz == klucz)
            return QStringLiteral("Last time ") + wynik.Data + QStringLiteral(", result: ") +
                   QString::number(wynik.Wynik) + QStringLiteral(" %");
    return {};
}

bool ZapiszWynikiDoPliku(const QString &sciezka)
{
    QStringList wiersze;
    for (const _Wynik &w : Wyniki().Wyniki)
        wiersze.append(w.Pole0 + u'=' + w.Klucz + u'=' + QString::number(w.Ile) + u'=' + w.Data +
                       u'=' + QString::number(w.Wynik) + u'=' + w.Pole5 + u'=');
    QString blad;
    if (platform::writeTextLines(sciezka, wiersze, platform::CodePage::Windows1250, &blad))
        return true;
    platform::Komunikat(
        QStringLiteral("Nie można zapisać wyników do pliku %1: %2").arg(sciezka, blad));
    return false;
}
