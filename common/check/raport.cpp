/*
 * Collects findings about the files of an installation folder, prints them, and turns them into a
 * process exit status. A check run builds one report for the folder, hands it to a check function
 * that adds findings, then prints it and asks for its error count. The helpers for encoding and
 * file lookup write their findings into that same report. Paths in findings are relative to the
 * folder, which is put in front only when a line is printed or a file opened.
 */
#include "common/check/raport.h"

#include "common/platform/paths.h"
#include "common/platform/textfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace sprawdzanie {

// The folder is kept twice: as given, for the messages, and as an absolute path, for opening
// files. Trailing slashes go, so "kurs//" becomes "kurs" and joining with '/' doubles nothing, but
// a lone "/" stays, since an empty string would no longer name the root.
Raport::Raport(QString katalog) : m_katalog(std::move(katalog))
{
    while (m_katalog.size() > 1 && m_katalog.endsWith(u'/'))
        m_katalog.chop(1);
    m_sciezka = QFileInfo(m_katalog).absoluteFilePath();
}

void Raport::blad(const QString &plik, int wiersz, const QString &tekst)
{
    dodaj({Waga::Blad, plik, wiersz, tekst});
}

void Raport::ostrzezenie(const QString &plik, int wiersz, const QString &tekst)
{
    dodaj({Waga::Ostrzezenie, plik, wiersz, tekst});
}

// Findings are the same when file, line and text all match. A repeat adds no entry and can only
// raise a warning to an error, so the order in which checks run does not change the verdict.
void Raport::dodaj(Uwaga uwaga)
{
    // One finding has one verdict: found again (by another exercise that uses the same line),
    // it is an error when either time was.
    for (Uwaga &u : m_uwagi)
        if (u.plik == uwaga.plik && u.wiersz == uwaga.wiersz && u.tekst == uwaga.tekst) {
            if (uwaga.waga == Waga::Blad)
                u.waga = Waga::Blad;
            return;
        }
    m_uwagi.append(std::move(uwaga));
}

// Keeps each name once, so a file read for several exercises counts once in the summary.
void Raport::przeczytany(const QString &plik)
{
    if (!m_pliki.contains(plik))
        m_pliki.append(plik);
}

int Raport::bledy() const
{
    return int(std::count_if(m_uwagi.begin(), m_uwagi.end(),
                             [](const Uwaga &u) { return u.waga == Waga::Blad; }));
}

int Raport::ostrzezenia() const
{
    // Whatever is not an error counts as a warning, as in the printed line.
    return int(m_uwagi.size()) - bledy();
}

QString Raport::wiersz(const Uwaga &uwaga) const
{
    QString miejsce = m_katalog + u'/' + uwaga.plik;
    // A line number of 0 or less means the finding concerns the whole file, and the path is then
    // printed without a number.
    if (uwaga.wiersz > 0)
        miejsce += u':' + QString::number(uwaga.wiersz);
    return miejsce + (uwaga.waga == Waga::Blad ? u": error: " : u": warning: ") + uwaga.tekst;
}

namespace {

QString liczba(int n, const char *jedna, const char *wiele)
{
    return QString::number(n) + u' ' + QLatin1String(n == 1 ? jedna : wiele);
}

}  // namespace

// Quiet mode drops the warnings and the summary, leaving no output at all when there are no
// errors.
void Raport::wypisz(QTextStream &wyjscie, const QString &program, bool cicho) const
{
    QList<Uwaga> kolejne = m_uwagi;
    // The sort works on a copy, by file without regard to letter case, then by line. Being stable,
    // it leaves findings on the same line in the order they were added.
    std::stable_sort(kolejne.begin(), kolejne.end(), [](const Uwaga &a, const Uwaga &b) {
        const int p = a.plik.compare(b.plik, Qt::CaseInsensitive);
        return p != 0 ? p < 0 : a.wiersz < b.wiersz;
    });
    for (const Uwaga &u : kolejne)
        if (!cicho || u.waga == Waga::Blad)
            wyjscie << wiersz(u) << '\n';
    if (!cicho)
        wyjscie << program << ": " << liczba(bledy(), "error", "errors") << ", "
                << liczba(ostrzezenia(), "warning", "warnings") << " in "
                << liczba(int(m_pliki.size()), "file", "files") << " of " << m_katalog << '\n';
    wyjscie.flush();
}

namespace {

const char *nazwaKodowania(platform::CodePage kodowanie)
{
    switch (kodowanie) {
    case platform::CodePage::Windows1250:
        return "Windows-1250";
    case platform::CodePage::Windows1251:
        return "Windows-1251";
    case platform::CodePage::Windows1252:
        return "Windows-1252";
    }
    return "";
}

// The bytes a code page leaves without a character.
QByteArrayView nieuzywane(platform::CodePage kodowanie)
{
    switch (kodowanie) {
    case platform::CodePage::Windows1250:
        return "\x81\x83\x88\x90\x98";
    case platform::CodePage::Windows1251:
        return "\x98";
    case platform::CodePage::Windows1252:
        return "\x81\x8d\x8f\x90\x9d";
    }
    return {};
}

bool jestUtf8(QByteArrayView wiersz)
{
    // Plain ASCII reads the same in UTF-8 and in the code pages, so it proves nothing and is not
    // counted.
    if (std::all_of(wiersz.begin(), wiersz.end(), [](char c) { return uchar(c) < 0x80; }))
        return false;
    // Stateless makes a sequence cut off at the end of the line an error instead of keeping it for
    // a next call. Decoding happens on the assignment to the QString, so hasError() has to be
    // asked after it.
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = dekoder(wiersz);
    return !dekoder.hasError() && !tekst.isEmpty();
}

}  // namespace

void SprawdzKodowanie(Raport &raport, const QString &plik, QByteArrayView bajty,
                      platform::CodePage kodowanie, std::optional<platform::CodePage> drugie)
{
    QString strona = QLatin1String(nazwaKodowania(kodowanie));
    if (drugie && *drugie != kodowanie)
        strona += QStringLiteral(" (Windows-1250 in the Polish fields)");
    // With a second code page, a byte is reported only if neither page has a character for it. For
    // Windows-1252 with Windows-1250 that leaves 0x81 and 0x90.
    QByteArray bezZnaku;
    for (char c : nieuzywane(kodowanie))
        if (!drugie || nieuzywane(*drugie).contains(c))
            bezZnaku.append(c);
    if (bajty.startsWith("\xef\xbb\xbf")) {
        raport.blad(plik, 1,
                    QStringLiteral("the file begins with a UTF-8 byte order mark; save it in %1 "
                                   "without one")
                        .arg(strona));
        // The mark is itself valid UTF-8, so left in place it would make an otherwise plain first
        // line count as UTF-8 and be reported twice.
        bajty = bajty.sliced(3);
    }
    const QList<QByteArrayView> wiersze = platform::splitByteLines(bajty);
    int pierwszyUtf8 = 0, liczbaUtf8 = 0;
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        const QByteArrayView w = wiersze[i];
        // UTF-8 lines are counted for one error per file, placed at the first of them. They skip
        // the byte test, because the second byte of a letter such as "Ł" (C5 81) would be reported
        // as having no character.
        if (jestUtf8(w)) {
            if (liczbaUtf8++ == 0)
                pierwszyUtf8 = int(i + 1);
            continue;
        }
        for (char c : w)
            if (bezZnaku.contains(c)) {
                raport.blad(plik, int(i + 1),
                            QStringLiteral("byte 0x%1 is no character in %2")
                                .arg(uchar(c), 2, 16, QLatin1Char('0'))
                                .arg(strona));
                // One such byte per line is enough.
                break;
            }
    }
    if (liczbaUtf8 > 0)
        raport.blad(plik, pierwszyUtf8,
                    QStringLiteral("the line is UTF-8 text, but the program reads %1, so its "
                                   "letters come out wrong (%2 of the file); save the file in %1")
                        .arg(strona,
                             liczbaUtf8 == 1 ? QStringLiteral("1 line")
                                             : QStringLiteral("%1 lines").arg(liczbaUtf8)));
}

// Finds a file that content refers to and returns its path relative to the installation folder. An
// empty name or a missing file gives nullopt without a finding, so reporting that is left to the
// caller.
std::optional<QString> ZnajdzPlik(Raport &raport, const QString &folder, const QString &nazwa,
                                  const QString &plikOdwolania, int wiersz)
{
    QString napisana = nazwa;
    napisana.replace(u'\\', u'/');
    // A leading slash would make the name absolute; without it the name is looked up below the
    // folder.
    while (napisana.startsWith(u'/'))
        napisana.remove(0, 1);
    if (napisana.isEmpty())
        return std::nullopt;
    const QString korzen = raport.sciezka() + u'/';
    const QString podFolderem = folder.isEmpty() ? korzen : platform::resolvePath(korzen, folder);
    const QString sciezka = platform::resolvePath(podFolderem, napisana);
    if (!QFileInfo(sciezka).isFile())
        return std::nullopt;
    // The tail of the resolved path, as long as the written name, is compared with it:
    // "Img/Kot.bmp" against "img/kot.bmp" gives a warning, yet the file counts as found. The case
    // of `folder` is not compared.
    const QString naDysku = sciezka.right(napisana.size());
    if (naDysku != napisana)
        raport.ostrzezenie(plikOdwolania, wiersz,
                           QStringLiteral("\"%1\" is \"%2\" on the disk: only the letter case "
                                          "differs")
                               .arg(napisana, naDysku));
    return sciezka.mid(korzen.size());
}

// An empty file gives an empty array, and nullopt means it could not be opened. The report is not
// changed, so the caller has to record the file as read.
std::optional<QByteArray> CzytajBajty(const Raport &raport, const QString &plik)
{
    QFile f(raport.sciezka() + u'/' + plik);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// Needs the QCoreApplication to exist already, as the arguments come from it. Returns 0 without
// errors, even with warnings, 1 when the check found errors, and 2 for wrong usage.
int UruchomSprawdzanie(const QString &program, void (*sprawdz)(Raport &raport))
{
    QTextStream wyjscie(stdout);
    QTextStream bledy(stderr);
    const QStringList argumenty = QCoreApplication::arguments().mid(1);
    bool cicho = false;
    QString katalog;
    for (const QString &a : argumenty) {
        if (a == u"--quiet" || a == u"-q") {
            cicho = true;
        } else if (a == u"--help" || a == u"-h") {
            wyjscie << "usage: " << program << " [--quiet] DIR\n";
            return 0;
        } else if (a == u"--version") {
            wyjscie << program << " " << ORL_VERSION << "\n";
            // Arguments are taken in order, so help or version ends the run before the folder is
            // looked at, but not before an earlier wrong argument is refused.
            return 0;
        } else if (a.startsWith(u'-') || !katalog.isEmpty()) {
            bledy << "usage: " << program << " [--quiet] DIR\n";
            return 2;
        } else {
            katalog = a;
        }
    }
    if (katalog.isEmpty() || !QFileInfo(katalog).isDir()) {
        bledy << program << ": "
              << (katalog.isEmpty() ? QStringLiteral("no installation folder given")
                                    : QStringLiteral("no folder ") + katalog)
              << "\nusage: " << program << " [--quiet] DIR\n";
        return 2;
    }
    Raport raport(katalog);
    sprawdz(raport);
    raport.wypisz(wyjscie, program, cicho);
    return raport.bledy() > 0 ? 1 : 0;
}

}  // namespace sprawdzanie
