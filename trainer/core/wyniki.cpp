#include "trainer/core/wyniki.h"

#include "common/platform/messages.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"

#include <limits>

WynikiUcznia &Wyniki()
{
    static WynikiUcznia wyniki;
    return wyniki;
}

void WczytajWyniki(const QString &sciezka)
{
    WynikiUcznia &w = Wyniki();
    w.Wyniki.clear();
    w.Nadmiar.clear();
    const std::optional<QStringList> wiersze = platform::readTextLines(sciezka);
    if (!wiersze)
        return;
    int bezLiczby = 0;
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
        if (!w.Wyniki.isFull())
            w.Wyniki.append(std::move(wynik));
        else
            w.Nadmiar.append(std::move(wynik));
    }
    if (bezLiczby > 0)
        platform::Komunikat(QStringLiteral("Plik wyników %1 zawiera wiersze, w których liczba "
                                           "powtórzeń nie jest liczbą (%2); przyjęto w nich 0.")
                                .arg(sciezka)
                                .arg(bezLiczby));
}

_Wynik *WynikiUcznia::Znajdz(const QString &klucz)
{
    for (_Wynik &wynik : Wyniki)
        if (wynik.Klucz == klucz)
            return &wynik;
    for (_Wynik &wynik : Nadmiar)
        if (wynik.Klucz == klucz)
            return &wynik;
    return nullptr;
}

void ZapiszWynik(const QString &klucz, int procent, const QDate &dzis)
{
    WynikiUcznia &w = Wyniki();
    const QString data = platform::formatDate(dzis);
    if (_Wynik *wynik = w.Znajdz(klucz)) {
        // A damaged count at the largest number stays there.
        if (wynik->Ile < std::numeric_limits<int>::max())
            ++wynik->Ile;
        wynik->Data = data;
        wynik->Wynik = procent;
        return;
    }
    _Wynik nowy{QString(), klucz, 1, data, procent, QString()};
    if (!w.Wyniki.isFull())
        w.Wyniki.append(std::move(nowy));
    else
        w.Nadmiar.append(std::move(nowy));
}

QString OpisWyniku(const QString &klucz)
{
    if (const _Wynik *wynik = Wyniki().Znajdz(klucz))
        return QStringLiteral("Last time ") + wynik->Data + QStringLiteral(", result: ") +
               QString::number(wynik->Wynik) + QStringLiteral(" %");
    return {};
}

bool ZapiszWynikiDoPliku(const QString &sciezka)
{
    QStringList wiersze;
    const auto wiersz = [&wiersze](const _Wynik &w) {
        wiersze.append(w.Pole0 + u'=' + w.Klucz + u'=' + QString::number(w.Ile) + u'=' + w.Data +
                       u'=' + QString::number(w.Wynik) + u'=' + w.Pole5 + u'=');
    };
    for (const _Wynik &w : Wyniki().Wyniki)
        wiersz(w);
    for (const _Wynik &w : Wyniki().Nadmiar)
        wiersz(w);
    QString blad;
    if (platform::writeTextLines(sciezka, wiersze, platform::CodePage::Windows1250, &blad))
        return true;
    platform::Komunikat(
        QStringLiteral("Nie można zapisać wyników do pliku %1: %2\nProgram nie zostanie zamknięty: "
                       "zwolnij miejsce na dysku lub popraw folder i zamknij program ponownie.")
            .arg(sciezka, blad));
    return false;
}
