/*
 * Keeps the learners in one in-memory state and mirrors them in usr.t, one "number=name" line
 * each. WczytajUzytkownikow must run first: ZapiszUzytkownikow rewrites the whole file from
 * memory, so adding to a list that was not loaded would lose what the file held. DodajUzytkownika
 * picks a number, appends and saves, and UstawKatalogUzytkownika makes the folder named by a
 * learner's number the current one.
 */
#include "common/users/uzytkownicy.h"

#include "common/platform/codepage.h"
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
    // Control characters become blanks, since a line break pasted into the name would split its
    // line in usr.t.
    QString jednaLinia = nazwa;
    for (QChar &c : jednaLinia)
        if (c < u' ')
            c = u' ';
    // Encoding and decoding gives the name the form the next load will give it, so duplicates are
    // compared like with like.
    return platform::trimmed(platform::decode(platform::encode(jednaLinia)));
}

}  // namespace

StanUzytkownikow &Uzytkownicy()
{
    static StanUzytkownikow stan;
    return stan;
}

void WczytajUzytkownikow(const QString &katalogProgramu)
{
    StanUzytkownikow &s = Uzytkownicy();
    s.Lista.clear();
    s.ZachowaneWiersze.clear();
    const auto wiersze = platform::readTextLines(plikUzytkownikow(katalogProgramu));
    if (!wiersze)
        return;
    for (const QString &wiersz : *wiersze) {
        const QString linia = platform::trimmed(wiersz);
        // The first '=' divides the line: "3=A=B" is number 3 with the name "A=B".
        const qsizetype rownasie = linia.indexOf(u'=');
        if (rownasie < 0)
            continue;
        const std::optional<int> numer = platform::toInt(QStringView(linia).first(rownasie));
        // A line whose number cannot be read, or that Lista refuses, is kept as it came, and
        // ZapiszUzytkownikow writes it back after the learners.
        if (!numer ||
            !s.Lista.append({*numer, platform::trimmed(QStringView(linia).sliced(rownasie + 1))}))
            s.ZachowaneWiersze.append(wiersz);
    }
}

bool ZapiszUzytkownikow(const QString &katalogProgramu)
{
    const StanUzytkownikow &s = Uzytkownicy();
    QStringList wiersze;
    for (const _Uzytkownik &u : s.Lista)
        wiersze.append(QString::number(u.Numer) + u'=' + u.Nazwa);
    wiersze += s.ZachowaneWiersze;
    const QString sciezka = plikUzytkownikow(katalogProgramu);
    QString blad;
    if (platform::writeTextLines(sciezka, wiersze, platform::CodePage::Windows1250, &blad))
        return true;
    platform::Komunikat(QStringLiteral("Nie udało się zapisać listy uczniów w pliku ") + sciezka +
                            u": " + blad,
                        platform::Buttons::Ok, platform::Icon::Error);
    return false;
}

WynikDodania DodajUzytkownika(const QString &katalogProgramu, const QString &nazwa, int pojemnosc)
{
    StanUzytkownikow &s = Uzytkownicy();
    if (s.Lista.count() >= std::min(pojemnosc, NajwiecejUzytkownikow))
        return WynikDodania::PelnaLista;
    const QString nowa = nazwaDoZapisu(nazwa);
    // Case is ignored: "ANNA" is refused when "Anna" exists.
    const QString szukana = nowa.toLower();
    int najwyzszy = 0;
    for (const _Uzytkownik &u : s.Lista) {
        if (u.Nazwa.toLower() == szukana)
            return WynikDodania::Duplikat;
        najwyzszy = std::max(najwyzszy, u.Numer);
    }
    // One above the highest, with gaps left unused: 1, 2 and 7 give 8, an empty list gives 1. At
    // the largest int nothing is added, because that would overflow.
    int numer = najwyzszy + (najwyzszy < std::numeric_limits<int>::max() ? 1 : 0);
    if (numer == najwyzszy) {
        // No number follows the highest: the smallest free one from 1 (the list is never so
        // long that none is left).
        numer = 1;
        while (std::any_of(s.Lista.begin(), s.Lista.end(),
                           [numer](const _Uzytkownik &u) { return u.Numer == numer; }))
            ++numer;
    }
    // Put back if the save fails, so that memory does not show a learner the file lacks.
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

bool UstawKatalogUzytkownika(const QString &katalogProgramu, int numer)
{
    const QString katalog = platform::resolvePath(katalogProgramu, QString::number(numer));
    // A folder that already exists is taken as it is, and KatalogUzytkownika changes only once the
    // folder is there.
    if (!QFileInfo(katalog).isDir() && !QDir().mkpath(katalog)) {
        platform::Komunikat(QStringLiteral("Nie udało się utworzyć katalogu ucznia ") + katalog,
                            platform::Buttons::Ok, platform::Icon::Error);
        return false;
    }
    Uzytkownicy().KatalogUzytkownika = platform::withTrailingSlash(katalog);
    return true;
}
