/*
 * Reads the trainer's settings from small text files in the program folder into the one object
 * that Trener() returns. KonfiguracjaStartowa drives the start: it sets the folder that paths are
 * resolved against, then the language profile, then the files that depend on it. Files are read by
 * line position, and each reader has its own answer to a missing file: some end the start, others
 * fall back to defaults. Help pages are adapted to the chosen language from the same profile
 * table.
 */
#include "trainer/core/ustawienia.h"

#include "trainer/core/baza_slow.h"

#include "common/platform/messages.h"
#include "common/platform/paths.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"
#include "common/users/uzytkownicy.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Line n of a file read by position: a file that ends before it gives the last line it has.
QString wiersz(const QStringList &wiersze, int n)
{
    if (n <= wiersze.size())
        return wiersze[n - 1];
    return wiersze.isEmpty() ? QString() : wiersze.last();
}

}  // namespace

// The table is indexed by number, so a profile's place must stay its Jezyk less one. Outside 1 to
// 6 the result is null. The table is static: the pointers stay valid and can be compared, as
// PomocDlaJezyka does.
const ProfilJezyka *Profil(int jezyk)
{
    using platform::CodePage;
    static const ProfilJezyka profile[] = {
        {1,
         QStringLiteral("Verdana"),
         0,
         {"b_sb_orl_umb.txt", "sb_orl_umb.txt"},
         CodePage::Windows1252,
         QStringLiteral("angielsk")},
        {2,
         QStringLiteral("Verdana"),
         0,
         {"zdn_bru30.txt", "sbn_bru30.txt"},
         CodePage::Windows1252,
         QStringLiteral("niemieck")},
        {3,
         QStringLiteral("Arial"),
         0,
         {"zdf_bru30.txt", "sbf_bru30.txt"},
         CodePage::Windows1252,
         QStringLiteral("francusk")},
        {4,
         QStringLiteral("Arial"),
         0,
         {"zdh_bru30.txt", "sbh_bru30.txt"},
         CodePage::Windows1252,
         QStringLiteral("hiszpańsk")},
        {5,
         QStringLiteral("Arial"),
         0,
         {"zdw_bru30.txt", "sbw_bru30.txt"},
         CodePage::Windows1252,
         QStringLiteral("włosk")},
        {6,
         QStringLiteral("Arial"),
         204,
         {"zdr_bru30.txt", "sbr_bru30.txt"},
         CodePage::Windows1251,
         QStringLiteral("rosyjsk")},
    };
    if (jezyk < 1 || jezyk > 6)
        return nullptr;
    return &profile[jezyk - 1];
}

QString PomocDlaJezyka(const QString &strona)
{
    const ProfilJezyka *profil = Profil(Trener().Jezyk);
    const ProfilJezyka *angielski = Profil(1);
    if (!profil || profil == angielski)
        return strona;
    // Only the stem inside a marked span is exchanged and the ending is kept, so "angielskiego"
    // becomes "niemieckiego". The Unicode option lets \w match Polish letters in endings such as
    // "angielską".
    static const QRegularExpression slowo(
        QStringLiteral("(<span class=\"jezyk\">)%1(\\w*</span>)").arg(angielski->RdzenNazwy),
        QRegularExpression::UseUnicodePropertiesOption);
    QString wynik = strona;
    wynik.replace(slowo, QStringLiteral("\\1") + profil->RdzenNazwy + QStringLiteral("\\2"));
    return wynik;
}

UstawieniaTrenera &Trener()
{
    static UstawieniaTrenera ustawienia;
    return ustawienia;
}

QString SciezkaTrenera(QStringView nazwa)
{
    return platform::resolvePath(Trener().KatalogProgramu, nazwa);
}

QString SciezkaCDTrenera(QStringView nazwa)
{
    return platform::resolvePath(Trener().KatalogCD, nazwa);
}

// Failure is told by ZakonczProgram alone: KonfiguracjaStartowa goes on and still returns true, so
// its caller has to look at the flag.
void WczytajProfil()
{
    UstawieniaTrenera &t = Trener();
    const QString sciezka = SciezkaTrenera(u"prof_vc.txt");
    const std::optional<QStringList> wiersze = platform::readTextLines(sciezka);
    if (!wiersze) {
        platform::Komunikat(QStringLiteral("Brak plików systemowych programu!"));
        t.ZakonczProgram = true;
        return;
    }
    const QString numer = platform::trimmed(wiersz(*wiersze, 2));
    const std::optional<int> jezyk = numer.isEmpty() ? 1 : platform::toInt(numer);
    // An empty line and 0 both mean profile 1. Text that is no number becomes 0 only here, after
    // that test, so it finds no profile and is reported like an unknown number such as 7.
    const ProfilJezyka *profil = Profil(jezyk == 0 ? 1 : jezyk.value_or(0));
    if (!profil) {
        platform::Komunikat(
            QStringLiteral("Plik %1 podaje w wierszu 2 nieznany numer języka: \"%2\" (znane "
                           "są numery od 1 do 6). Proszę powtórzyć instalację programu.")
                .arg(sciezka, numer));
        t.ZakonczProgram = true;
        return;
    }
    t.Jezyk = profil->Jezyk;
    t.CzcionkaJezyka = profil->CzcionkaJezyka;
    t.ZestawZnakowJezyka = profil->ZestawZnakowJezyka;
    t.StronaKodowa = profil->StronaKodowa;
}

// Needs StronaKodowa, so the profile must be read first. A missing file leaves the pairs empty
// without a message.
void WczytajPary()
{
    UstawieniaTrenera &t = Trener();
    t.Pary.clear();
    // The pairs are foreign text: they are in the profile's code page.
    const std::optional<QStringList> wiersze =
        platform::readTextLines(SciezkaTrenera(u"ss.t"), t.StronaKodowa);
    if (!wiersze)
        return;
    for (const QString &w : *wiersze) {
        const qsizetype rowna = w.indexOf(u'=');
        if (rowna < 0)
            continue;
        // The first "=" divides, so "a=b=c" gives "a" and "b=c"; spaces are kept. Reading stops
        // when the list takes no more.
        if (!t.Pary.append({w.left(rowna), w.mid(rowna + 1)}))
            break;
    }
}

// Announcing the results is on when the file is missing, but with a file only the value 1 turns it
// on; an empty line counts as 0, and text that is no number is reported and turns it off.
void WczytajUstaw()
{
    UstawieniaTrenera &t = Trener();
    const QString sciezka = SciezkaTrenera(u"ustaw.txt");
    const std::optional<QStringList> wiersze = platform::readTextLines(sciezka);
    if (!wiersze) {
        t.PokazWynik = true;
        return;
    }
    const QString tekst = platform::trimmed(wiersz(*wiersze, 35));
    const std::optional<int> wartosc = tekst.isEmpty() ? 0 : platform::toInt(tekst);
    if (!wartosc)
        platform::Komunikat(QStringLiteral("Plik %1 ma w wierszu 35 wartość \"%2\" zamiast liczby. "
                                           "Wyniki ćwiczeń nie będą ogłaszane.")
                                .arg(sciezka, tekst));
    t.PokazWynik = wartosc == 1;
}

void WczytajIni()
{
    UstawieniaTrenera &t = Trener();
    const QString sciezka = SciezkaTrenera(u"ini.ini");
    std::optional<QStringList> wiersze = platform::readTextLines(sciezka);
    if (!wiersze) {
        // The defaults, voice on and figure off, are used even when they cannot be written; the
        // learner is told and the start goes on.
        wiersze = QStringList{QStringLiteral("1"), QStringLiteral("0")};
        QString blad;
        if (!platform::writeTextLinesLocked(sciezka, *wiersze, platform::CodePage::Windows1250, &blad))
            platform::Komunikat(
                QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezka, blad));
    }
    // Anything but "0" means on, and so does a line the file lacks. The helper wiersz is not used
    // here, because it would repeat the last line: a file holding just "0" would then switch off
    // both.
    const auto wlaczony = [&](int n) {
        return n > wiersze->size() || platform::trimmed((*wiersze)[n - 1]) != u"0";
    };
    t.GlosWlaczony = wlaczony(1);
    t.PostacWlaczona = wlaczony(2);
}

bool KonfiguracjaStartowa(const QString &katalogProgramu)
{
    UstawieniaTrenera &t = Trener();
    // Settings of an earlier call are dropped, and the program folder is set before the first use
    // of SciezkaTrenera, which builds its paths on it.
    t = UstawieniaTrenera{};
    t.KatalogProgramu = platform::withTrailingSlash(katalogProgramu);
    if (!QDir::setCurrent(t.KatalogProgramu))
        platform::Komunikat(QStringLiteral("Cannot find directory"), platform::Buttons::Ok,
                            platform::Icon::Warning);

    // Only whether the file can be read matters here; its lines are not used. Without it the start
    // ends with false before any other setting is read.
    if (!platform::readTextLines(SciezkaTrenera(u"voc.ini"))) {
        platform::Komunikat(
            QStringLiteral("Brak plików systemowych, proszę powtórzyć instalację programu!"));
        return false;
    }
    t.KatalogCD = platform::withTrailingSlash(SciezkaTrenera(u"On_Cd_v"));

    WczytajProfil();
    WczytajGrupy();
    WczytajPary();
    // Dates "yyyy-mm-dd" and the decimal point whatever the system's language.
    QLocale::setDefault(QLocale::c());
    WczytajUstaw();
    // The word base is read while the screens and the login are made.
    ZacznijWczytywanieBazy();
    UsunPozostalosciZapisow(t.KatalogProgramu);
    WczytajIni();
    return true;
}
