/*
 * Turns history entries into text lines and back, and reads and extends the file that holds them.
 * ZakodujWpis and OdkodujWpis put the same limits on key, percent and kind, so a change to one
 * needs the same change in the other. Reading takes no lock and goes from bytes to lines to
 * entries, noting the numbers of lines that do not parse. Appending encodes the new entries first,
 * then reads the old bytes under the lock and writes old and new together, without parsing the old
 * lines.
 */
#include "common/historia/historia.h"

#include "common/platform/codepage.h"
#include "common/platform/filelock.h"
#include "common/platform/safefile.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace historia {

namespace {

// Used for writing only; czytajCzas has the same layout built in as fixed positions, so the two
// must change together.
const QString formatCzasu = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// "yyyy-mm-dd hh:mm:ss" exactly, read digit by digit (a history of a whole class is read at once:
// the general date parser would take most of the time).
QDateTime czytajCzas(QStringView t)
{
    // The length is tested first, which keeps the fixed indexes here and below inside the view.
    if (t.size() != 19 || t[4] != u'-' || t[7] != u'-' || t[10] != u' ' || t[13] != u':' ||
        t[16] != u':')
        return {};
    // The flag is only ever cleared, so one variable gathers the verdict of all the calls, and a
    // number made from a wrong character is thrown away later.
    const auto cyfry = [t](int od, int ile, bool &dobre) {
        int n = 0;
        for (int i = od; i < od + ile; ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9')
                dobre = false;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    bool dobre = true;
    const QDate data(cyfry(0, 4, dobre), cyfry(5, 2, dobre), cyfry(8, 2, dobre));
    const int godzina = cyfry(11, 2, dobre), minuta = cyfry(14, 2, dobre),
              sekunda = cyfry(17, 2, dobre);
    if (!dobre || !data.isValid() || !QTime::isValid(godzina, minuta, sekunda))
        return {};
    return QDateTime(data, QTime(godzina, minuta, sekunda));
}

}  // namespace

// An exercise id or list key a line can hold: not empty, no "=" and no control character.
bool dobryKlucz(QStringView klucz)
{
    if (klucz.isEmpty())
        return false;
    // An "=" would add a field to the line, and a CR or LF would break it in two.
    for (const QChar znak : klucz)
        if (znak == u'=' || znak.unicode() < 0x20)
            return false;
    return true;
}

std::optional<QString> ZakodujWpis(const Wpis &wpis)
{
    if (!wpis.Kiedy.isValid() || !dobryKlucz(wpis.Co) || wpis.Procent < 0 || wpis.Procent > 100 ||
        wpis.Rodzaj < 0)
        return std::nullopt;
    return wpis.Kiedy.toString(formatCzasu) + u'=' + wpis.Co + u'=' +
           QString::number(wpis.Procent) + u'=' + QString::number(wpis.Rodzaj) + u'=';
}

std::optional<Wpis> OdkodujWpis(QStringView wiersz)
{
    // Four fields, each closed by "=", and nothing after the last.
    if (!wiersz.endsWith(u'='))
        return std::nullopt;
    // The closing "=" is cut off before the split, or it would yield a fifth, empty field:
    // "a=b=c=d=" becomes "a=b=c=d", four fields.
    const QList<QStringView> pola = wiersz.first(wiersz.size() - 1).split(u'=');
    if (pola.size() != 4)
        return std::nullopt;
    Wpis wpis;
    wpis.Kiedy = czytajCzas(pola[0]);
    wpis.Co = pola[1].toString();
    const std::optional<int> procent = platform::toInt(pola[2]);
    const std::optional<int> rodzaj = platform::toInt(pola[3]);
    if (!wpis.Kiedy.isValid() || !dobryKlucz(wpis.Co) || !procent || *procent < 0 ||
        *procent > 100 || !rodzaj || *rodzaj < 0)
        return std::nullopt;
    wpis.Procent = *procent;
    wpis.Rodzaj = *rodzaj;
    return wpis;
}

Historia CzytajHistorieZDanych(QByteArrayView dane)
{
    Historia historia;
    const QList<QByteArrayView> wiersze =
        platform::splitByteLines(platform::withoutByteOrderMark(dane));
    historia.Wpisy.reserve(wiersze.size());
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        // Blank lines are neither entries nor damage, but they still count in i, so the reported
        // numbers match what an editor shows.
        if (platform::trimmedBytes(wiersze[i]).isEmpty())
            continue;
        if (std::optional<Wpis> wpis = OdkodujWpis(platform::decode(wiersze[i])))
            historia.Wpisy.append(std::move(*wpis));
        else
            historia.UszkodzoneWiersze.append(static_cast<int>(i + 1));
    }
    return historia;
}

Historia CzytajHistorie(const QString &sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        Historia brak;
        // A file that does not exist counts as readable and empty; one that exists but will not
        // open does not.
        brak.Czytelna = !plik.exists();
        return brak;
    }
    const QByteArray dane = plik.readAll();
    Historia historia = CzytajHistorieZDanych(dane);
    // After a read error the entries obtained so far are still returned, with Czytelna false.
    historia.Czytelna = plik.error() == QFileDevice::NoError;
    return historia;
}

bool DopiszWpisy(const QString &sciezka, const QList<Wpis> &wpisy, int czekajMs, QString *blad)
{
    const auto zawiedz = [blad](const QString &powod) {
        if (blad)
            *blad = powod;
        return false;
    };
    // All entries are encoded before the lock is taken, so one bad entry fails the call with the
    // file untouched.
    QByteArray nowe;
    for (const Wpis &wpis : wpisy) {
        const std::optional<QString> wiersz = ZakodujWpis(wpis);
        if (!wiersz)
            return zawiedz(QStringLiteral("wyniku ćwiczenia \"%1\" nie można zapisać w historii")
                               .arg(wpis.Co));
        nowe += platform::encode(*wiersz) + "\r\n";
    }
    if (nowe.isEmpty())
        return true;

    // The old content must be read after the lock is held; lines another window added between an
    // earlier read and this write would be lost.
    platform::SharedFileLock blokada(sciezka);
    if (!blokada.lock(czekajMs))
        return zawiedz(blokada.failureText());
    QByteArray dane;
    QFile plik(sciezka);
    if (plik.open(QIODevice::ReadOnly)) {
        dane = plik.readAll();
        if (plik.error() != QFileDevice::NoError)
            return zawiedz(QStringLiteral("nie można odczytać historii wyników"));
        plik.close();
    } else if (plik.exists()) {
        // Going on with empty data here would replace the whole history with just the new lines.
        // Only a file that does not exist may start empty.
        return zawiedz(QStringLiteral("nie można odczytać historii wyników"));
    }
    // A last line without its end (the file edited by hand) keeps its own line.
    if (!dane.isEmpty() && !dane.endsWith('\n') && !dane.endsWith('\r'))
        dane += "\r\n";
    dane += nowe;
    QString powod;
    if (!platform::writeFileAtomically(sciezka, dane, &powod))
        return zawiedz(powod);
    return true;
}

QString ListaWierszy(const QList<int> &wiersze)
{
    QStringList teksty;
    for (const int wiersz : wiersze)
        teksty.append(QString::number(wiersz));
    return teksty.join(QStringLiteral(", "));
}

}  // namespace historia
