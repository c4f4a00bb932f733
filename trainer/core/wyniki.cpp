/*
 * Keeps the learner's results in one object shared through Wyniki() and moves them between memory
 * and a text file with fields parted by "=". Loading fills the table; each finished run then
 * updates the table and, separately, Niezapisane, which holds this visit's additions. Saving does
 * not write the table: it reads the file again, adds Niezapisane to what it finds, writes that and
 * makes it the new table. Runs for the history file wait in a list of their own until they can be
 * appended.
 */
#include "trainer/core/wyniki.h"

#include "common/platform/filelock.h"
#include "common/platform/messages.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"
#include "common/platform/paths.h"
#include "common/users/uzytkownicy.h"

#include <QFileInfo>

#include <algorithm>

WynikiUcznia &Wyniki()
{
    static WynikiUcznia wyniki;
    return wyniki;
}

int WczytajWierszeWynikow(const QStringList &wiersze, WynikiUcznia &w)
{
    w.Wyniki.clear();
    w.Nadmiar.clear();
    int bezLiczby = 0;
    for (const QString &wiersz : wiersze) {
        if (wiersz.startsWith(u'/'))
            continue;
        // Each field runs up to the next "="; a missing one is empty.
        QStringView reszta(wiersz);
        // Cuts the text before the next "=" off reszta. With "=12=3=2024-05-01=80==" the six calls
        // give "", "12", "3", "2024-05-01", "80" and "". The calls must stay in the order of the
        // fields.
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
        // The file's words for "not practised" become an empty date, which sorts before every real
        // one, so any dated run replaces it in dodajWyniki.
        if (wynik.Data == u"nie rozwiązywano")
            wynik.Data.clear();
        wynik.Wynik = platform::toInt(pole()).value_or(0);
        wynik.Pole5 = pole();
        if (!w.Wyniki.isFull())
            w.Wyniki.append(std::move(wynik));
        else
            w.Nadmiar.append(std::move(wynik));
    }
    return bezLiczby;
}

namespace {

// Adds runs to the record of their list, appending one when it has none. The record takes their
// date and result unless its own date is the later one ("yyyy-mm-dd" sorts as text).
void dodajWyniki(WynikiUcznia &w, const _Wynik &wyniki)
{
    if (_Wynik *wynik = w.Znajdz(wyniki.Klucz)) {
        wynik->Ile = platform::addSaturated(wynik->Ile, wyniki.Ile);
        // On equal dates the incoming run wins, so a second run on the same day replaces the
        // percentage.
        if (wynik->Data <= wyniki.Data) {
            wynik->Data = wyniki.Data;
            wynik->Wynik = wyniki.Wynik;
        }
        return;
    }
    _Wynik nowy{QString(), wyniki.Klucz, wyniki.Ile, wyniki.Data, wyniki.Wynik, QString()};
    if (!w.Wyniki.isFull())
        w.Wyniki.append(std::move(nowy));
    else
        w.Nadmiar.append(std::move(nowy));
}

}  // namespace

void WczytajWyniki(const QString &sciezka)
{
    WynikiUcznia &w = Wyniki();
    w.Wyniki.clear();
    w.Nadmiar.clear();
    // The waiting runs are dropped as well: they belong to the learner loaded before, so they must
    // have been saved by now.
    w.Niezapisane.clear();
    w.NiezapisanaHistoria.clear();
    const std::optional<QStringList> wiersze = platform::readTextLines(sciezka);
    if (!wiersze)
        return;
    const int bezLiczby = WczytajWierszeWynikow(*wiersze, w);
    if (bezLiczby > 0)
        platform::Komunikat(QStringLiteral("Plik wyników %1 zawiera wiersze, w których liczba "
                                           "powtórzeń nie jest liczbą (%2); przyjęto w nich 0.")
                                .arg(sciezka)
                                .arg(bezLiczby));
}

// A linear search that returns the first match. The pointer leads into the table or Nadmiar, so do
// not keep it across an append or a save.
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

QString PlikHistoriiWynikow()
{
    const QString &katalog = Uzytkownicy().KatalogUzytkownika;
    if (katalog.isEmpty())
        return {};
    return platform::resolvePath(katalog, QStringView(historia::NazwaPliku));
}

bool ZapiszHistorieWynikow()
{
    WynikiUcznia &w = Wyniki();
    const QString sciezka = PlikHistoriiWynikow();
    // Having nothing to append counts as success. Without a history path the waiting runs stay in
    // their list.
    if (w.NiezapisanaHistoria.isEmpty() || sciezka.isEmpty())
        return true;
    QString blad;
    if (!historia::DopiszWpisy(sciezka, w.NiezapisanaHistoria, platform::lockWaitMs, &blad)) {
        platform::Komunikat(QStringLiteral("Nie udało się dopisać wyniku do historii %1: %2\n"
                                           "Zostanie dopisany po następnym ćwiczeniu albo przy "
                                           "zamykaniu programu.")
                                .arg(sciezka, blad));
        return false;
    }
    // Emptied only after a successful write, so a failed one is tried again with the whole list.
    w.NiezapisanaHistoria.clear();
    return true;
}

void ZapiszWynik(const QString &klucz, int procent, const QDate &dzis, int rodzajCwiczenia)
{
    WynikiUcznia &w = Wyniki();
    if (!PlikHistoriiWynikow().isEmpty()) {
        // The history gets the percentage limited to 0..100 and a drill type of at least 0; the
        // table below takes the percentage as given.
        w.NiezapisanaHistoria.append(historia::Wpis{QDateTime(dzis, QTime::currentTime()), klucz,
                                                    qBound(0, procent, 100),
                                                    qMax(0, rodzajCwiczenia)});
        ZapiszHistorieWynikow();
    }
    const QString data = platform::formatDate(dzis);
    if (_Wynik *wynik = w.Znajdz(klucz)) {
        wynik->Ile = platform::addSaturated(wynik->Ile, 1);
        wynik->Data = data;
        wynik->Wynik = procent;
    } else {
        dodajWyniki(w, _Wynik{QString(), klucz, 1, data, procent, QString()});
    }
    // Counts the run a second time, as an addition to the file. If the file said 5 at login and
    // two runs followed, the table says 7 and this entry 2; if another instance has meanwhile
    // written 6, saving gives 8.
    const auto niezapisany =
        std::find_if(w.Niezapisane.begin(), w.Niezapisane.end(),
                     [&klucz](const _Wynik &n) { return n.Klucz == klucz; });
    if (niezapisany == w.Niezapisane.end()) {
        w.Niezapisane.append(_Wynik{QString(), klucz, 1, data, procent, QString()});
    } else {
        niezapisany->Ile = platform::addSaturated(niezapisany->Ile, 1);
        niezapisany->Data = data;
        niezapisany->Wynik = procent;
    }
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
    ZapiszHistorieWynikow();
    WynikiUcznia &w = Wyniki();
    // Returns false so that the callers can report and leave in one statement.
    const auto zglos = [&sciezka](const QString &powod) {
        platform::Komunikat(QStringLiteral("Nie można zapisać wyników do pliku %1: %2\nProgram "
                                           "nie zostanie zamknięty: zwolnij miejsce na dysku lub "
                                           "popraw folder i zamknij program ponownie.")
                                .arg(sciezka, powod));
        return false;
    };
    platform::SharedFileLock blokada(sciezka);
    if (!blokada.lock()) {
        platform::Komunikat(blokada.failureText() +
                            QStringLiteral("\nWyniki nie zostały zapisane. Program nie zostanie "
                                           "zamknięty: zamknij go ponownie za chwilę."));
        return false;
    }
    WynikiUcznia naDysku;
    // A missing file means starting from nothing, but one that exists and cannot be read stops the
    // saving: writing now would replace its records with this visit's runs alone.
    if (const std::optional<QStringList> wiersze = platform::readTextLines(sciezka))
        WczytajWierszeWynikow(*wiersze, naDysku);
    else if (QFileInfo::exists(sciezka))
        return zglos(QStringLiteral("nie można odczytać zapisanych wyników"));
    for (const _Wynik &wyniki : w.Niezapisane)
        dodajWyniki(naDysku, wyniki);

    QStringList wiersze;
    // Each field, the last one too, is followed by "=", the form WczytajWierszeWynikow takes
    // apart.
    const auto wiersz = [&wiersze](const _Wynik &w) {
        wiersze.append(w.Pole0 + u'=' + w.Klucz + u'=' + QString::number(w.Ile) + u'=' + w.Data +
                       u'=' + QString::number(w.Wynik) + u'=' + w.Pole5 + u'=');
    };
    for (const _Wynik &w : naDysku.Wyniki)
        wiersz(w);
    for (const _Wynik &w : naDysku.Nadmiar)
        wiersz(w);
    QString blad;
    if (!platform::writeTextLines(sciezka, wiersze, platform::CodePage::Windows1250, &blad))
        return zglos(blad);
    // Must come before the assignment below, which would otherwise discard the runs still waiting
    // for the history. The same assignment empties Niezapisane, since naDysku has none, so a
    // second save does not add the runs twice.
    naDysku.NiezapisanaHistoria = std::move(w.NiezapisanaHistoria);
    w = std::move(naDysku);
    return true;
}
