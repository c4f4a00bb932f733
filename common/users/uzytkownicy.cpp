/*
 * Keeps the learners in one state for the whole process and stores them in usr.t as lines of
 * number=name. Loading replaces the list in memory and sets aside the numbered-looking lines it
 * could not take in, which saving writes back. Adding is one step under a file lock: reread, check
 * for room and for the name, choose a number, append and save, with the append undone if the save
 * fails. Logging in makes the folder named by the learner's number and records it in the same
 * state.
 */
#include "common/users/uzytkownicy.h"

#include "common/platform/codepage.h"
#include "common/platform/filelock.h"
#include "common/platform/messages.h"
#include "common/platform/paths.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

QString plikUzytkownikow(const QString &katalogProgramu)
{
    return platform::resolvePath(katalogProgramu, u"usr.t");
}

// The name as it comes back from usr.t: one line, trimmed, in the file's code page.
QString nazwaDoZapisu(const QString &nazwa)
{
    QString jednaLinia = nazwa;
    // Turns line breaks and tabs into blanks, as a line break inside a name would split its entry
    // in two.
    for (QChar &c : jednaLinia)
        if (c < u' ')
            c = u' ';
    return platform::trimmed(platform::decode(platform::encode(jednaLinia)));
}

}  // namespace

StanUzytkownikow &Uzytkownicy()
{
    static StanUzytkownikow stan;
    return stan;
}

bool WczytajUzytkownikow(const QString &katalogProgramu)
{
    StanUzytkownikow &s = Uzytkownicy();
    // Emptied before the file is read, so a failed call leaves no learners; a caller that needs
    // the old list must copy it first, as DodajUzytkownika does.
    s.Lista.clear();
    s.ZachowaneWiersze.clear();
    const QString sciezka = plikUzytkownikow(katalogProgramu);
    const auto wiersze = platform::readTextLines(sciezka);
    // No file is the normal state before the first learner is added and counts as success; a file
    // that exists but cannot be read is the failure.
    if (!wiersze)
        return !QFileInfo::exists(sciezka);
    for (const QString &wiersz : *wiersze) {
        const QString linia = platform::trimmed(wiersz);
        const qsizetype rownasie = linia.indexOf(u'=');
        // A line without "=" is not set aside either, so the next save leaves it out.
        if (rownasie < 0)
            continue;
        // Splits at the first "=", so "7=Anna=Maria" is number 7 with the name "Anna=Maria".
        const std::optional<int> numer = platform::toInt(QStringView(linia).first(rownasie));
        // The line is kept as it was read, untrimmed, when its number is unreadable or the list
        // refuses the entry.
        if (!numer ||
            !s.Lista.append({*numer, platform::trimmed(QStringView(linia).sliced(rownasie + 1))}))
            s.ZachowaneWiersze.append(wiersz);
    }
    return true;
}

QString TekstNieczytelnejListy(const QString &katalogProgramu)
{
    return QStringLiteral("Nie można odczytać listy uczniów z pliku ") +
           plikUzytkownikow(katalogProgramu) +
           QStringLiteral(" (to nie jest zwykły plik albo brak prawa do jego odczytu), więc "
                          "nikt nie może się teraz zalogować ani dodać nowego ucznia. Lista nie "
                          "została zmieniona. Zamknij program i przywróć plik usr.t albo jego "
                          "prawo odczytu (w pracowni poproś o to opiekuna), potem uruchom program "
                          "ponownie.");
}

bool ZapiszUzytkownikow(const QString &katalogProgramu)
{
    const StanUzytkownikow &s = Uzytkownicy();
    QStringList wiersze;
    for (const _Uzytkownik &u : s.Lista)
        wiersze.append(QString::number(u.Numer) + u'=' + u.Nazwa);
    // The lines set aside go after all the learners, wherever they stood before.
    wiersze += s.ZachowaneWiersze;
    const QString sciezka = plikUzytkownikow(katalogProgramu);
    QString blad;
    if (platform::writeTextLines(sciezka, wiersze, platform::CodePage::Windows1250, &blad))
        return true;
    // The failure is reported here, so callers only need to undo their change.
    platform::Komunikat(QStringLiteral("Nie udało się zapisać listy uczniów w pliku ") + sciezka +
                            u": " + blad,
                        platform::Buttons::Ok, platform::Icon::Error);
    return false;
}

namespace {

// A number nobody has: not listed, and no folder of that name (a folder left by a learner whose
// line was lost would hand his progress to the newcomer). The highest listed + 1 when free, then
// the next free one; past the largest number the free ones from 1 up.
int wolnyNumer(const QString &katalogProgramu)
{
    const StanUzytkownikow &s = Uzytkownicy();
    // With 1, 2 and 5 listed the search starts at 6, and goes on to 7 if a folder "6" exists; an
    // empty list starts at 1. The loop counts in 64 bits, because adding 1 to the largest int
    // would overflow.
    int najwyzszy = 0;
    for (const _Uzytkownik &u : s.Lista)
        najwyzszy = std::max(najwyzszy, u.Numer);
    const auto wolny = [&](int numer) {
        return std::none_of(s.Lista.begin(), s.Lista.end(),
                            [numer](const _Uzytkownik &u) { return u.Numer == numer; }) &&
               !QFileInfo::exists(platform::resolvePath(katalogProgramu, QString::number(numer)));
    };
    // Each number skipped has a folder of its own, so both searches end after a few steps.
    for (qint64 numer = qint64(najwyzszy) + 1; numer <= std::numeric_limits<int>::max(); ++numer)
        if (wolny(int(numer)))
            return int(numer);
    for (int numer = 1; numer < najwyzszy; ++numer)
        if (wolny(numer))
            return numer;
    // 0 is never given to a learner by this search, so it can stand for "none free"; the caller
    // then reports a full list.
    return 0;
}

}  // namespace

WynikDodania DodajUzytkownika(const QString &katalogProgramu, const QString &nazwa, int pojemnosc)
{
    StanUzytkownikow &s = Uzytkownicy();
    const QString sciezka = plikUzytkownikow(katalogProgramu);
    // Held from before the reread until after the save. Otherwise two instances could read the
    // same list, choose the same number and overwrite each other's entry.
    platform::SharedFileLock blokada(sciezka);
    if (!blokada.lock()) {
        platform::Komunikat(blokada.failureText() +
                                QStringLiteral("\nUczeń nie został dodany. Spróbuj ponownie za "
                                               "chwilę."),
                            platform::Buttons::Ok, platform::Icon::Warning);
        return WynikDodania::BladZapisu;
    }
    // Other instances may have added learners since the list was read: the list on disk is the
    // one the newcomer joins.
    const StanUzytkownikow przeczytany = s;
    if (!WczytajUzytkownikow(katalogProgramu)) {
        // The failed read has emptied the shared list, so the copy brings back what the window was
        // showing.
        s = przeczytany;
        platform::Komunikat(QStringLiteral("Nie udało się odczytać listy uczniów z pliku ") +
                                sciezka,
                            platform::Buttons::Ok, platform::Icon::Error);
        return WynikDodania::BladZapisu;
    }
    // From here on the reread list stays in memory even when nobody is added, and the login window
    // shows it at its next refill.
    if (s.Lista.count() >= std::min(pojemnosc, NajwiecejUzytkownikow))
        return WynikDodania::PelnaLista;
    // Compared in the form the file will hold and without regard to case, so "ANNA " is a
    // duplicate of "Anna".
    const QString nowa = nazwaDoZapisu(nazwa);
    const QString szukana = nowa.toLower();
    for (const _Uzytkownik &u : s.Lista)
        if (u.Nazwa.toLower() == szukana)
            return WynikDodania::Duplikat;
    const int numer = wolnyNumer(katalogProgramu);
    if (numer == 0)
        return WynikDodania::PelnaLista;
    // Saving writes the shared list itself, so the newcomer must be in it first; this copy takes
    // him out again if the write fails.
    const auto poprzednia = s.Lista;
    s.Lista.append({numer, nowa});
    if (ZapiszUzytkownikow(katalogProgramu))
        return WynikDodania::Dodano;
    s.Lista = poprzednia;
    return WynikDodania::BladZapisu;
}

QString TekstPelnejListy(int pojemnosc)
{
    return QStringLiteral("Osiągnięto największą liczbę uczniów (") + QString::number(pojemnosc) +
           QStringLiteral(").");
}

int UsunPozostalosciZapisow(const QString &katalog)
{
    static const QStringList pliki = {
        QStringLiteral("usr.t"),   QStringLiteral("orl.ini"),  QStringLiteral("ini.ini"),
        QStringLiteral("stat.t"),  QStringLiteral("stat.txt"), QStringLiteral("usr_ini.ini"),
        QStringLiteral("ekran.txt"),
    };
    return platform::removeLeftoverTemporaries(katalog, pliki, {QStringLiteral(".wav")});
}

bool UstawKatalogUzytkownika(const QString &katalogProgramu, int numer)
{
    const QString katalog = platform::resolvePath(katalogProgramu, QString::number(numer));
    // The folder is made at the first login, not when the learner is added. A plain file of that
    // name makes mkpath fail and the login with it.
    if (!QFileInfo(katalog).isDir() && !QDir().mkpath(katalog)) {
        platform::Komunikat(QStringLiteral("Nie udało się utworzyć katalogu ucznia ") + katalog,
                            platform::Buttons::Ok, platform::Icon::Error);
        return false;
    }
    UsunPozostalosciZapisow(katalog);
    // Set only once the folder exists, so a failed login leaves the previous value in place.
    Uzytkownicy().KatalogUzytkownika = platform::withTrailingSlash(katalog);
    return true;
}
