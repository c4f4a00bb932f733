/*
 * Keeps a learner's review schedule in two text files, one with the present memory state of each
 * entry and one with the history of answers. An answer changes the state in memory and joins a
 * queue; a save takes both locks, reads the schedule again, applies the queue to it and writes the
 * schedule, then the history. A schedule that is missing or has damaged lines is rebuilt by
 * replaying the history. Ustaw has to name the files before anything can be saved. Messages are
 * gathered while the locks are held and shown afterwards.
 */
#include "trainer/review/harmonogram.h"

#include "common/platform/filelock.h"
#include "common/platform/messages.h"
#include "common/platform/paths.h"
#include "common/platform/safefile.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Whole seconds, without a time zone. Neither format contains "=", which separates the fields of a
// line.
const QString formatCzasu = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
const QString formatDnia = QStringLiteral("yyyy-MM-dd");

// The profile's code in the files' names, by Jezyk.
QString kodJezyka(int jezyk)
{
    // A number outside 1..6 takes the nearest code: 0 gives "en", 9 gives "ru".
    static const char *const kody[] = {"en", "de", "fr", "es", "it", "ru"};
    return QString::fromLatin1(kody[std::clamp(jezyk, 1, 6) - 1]);
}

// The fields of a line, each closed by "="; nothing when the line does not end with one.
std::optional<QList<QStringView>> pola(QStringView wiersz, qsizetype ile)
{
    if (!wiersz.endsWith(u'='))
        return std::nullopt;
    // The closing "=" is cut off before the split, so "a=b=c=" gives three fields and not a
    // fourth, empty one.
    QList<QStringView> wynik = wiersz.left(wiersz.size() - 1).split(u'=');
    if (wynik.size() != ile)
        return std::nullopt;
    return wynik;
}

std::optional<double> liczba(QStringView tekst)
{
    bool ok = false;
    const double d = tekst.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// "3, 7, 12" (and "…" past ten).
QString numeryWierszy(const QList<int> &numery)
{
    QStringList teksty;
    for (qsizetype i = 0; i < std::min<qsizetype>(numery.size(), 10); ++i)
        teksty.append(QString::number(numery[i]));
    if (numery.size() > 10)
        teksty.append(QStringLiteral("…"));
    return teksty.join(QStringLiteral(", "));
}

// The replaceable clock of the reviews; while it is empty, TerazPowtorek uses the system time.
std::function<QDateTime()> &zegar()
{
    static std::function<QDateTime()> z;
    return z;
}

// Takes the schedule's lock, then the answers'; what failed, empty when both are held.
QString zablokuj(platform::SharedFileLock &harmonogram, platform::SharedFileLock &odpowiedzi)
{
    // Loading and saving both take the locks through here, in this one order. With different
    // orders two instances could each hold one lock and wait for the other.
    if (!harmonogram.lock())
        return harmonogram.failureText();
    if (!odpowiedzi.lock())
        return odpowiedzi.failureText();
    return {};
}

// The schedule written to its file by a safe write.
bool zapiszHarmonogram(const QString &plik, const StanyPowtorek &stany, QString *blad)
{
    QStringList wiersze;
    for (const _Powtorka &p : stany)
        wiersze.append(WierszHarmonogramu(p));
    return platform::writeTextLines(plik, wiersze, platform::CodePage::Windows1250, blad);
}

}  // namespace

// Easy is never given. An earlier mistake matters only when the answer is right; a wrong one is
// Again either way.
fsrs::Ocena OcenaOdpowiedzi(bool dobrze, bool bylBlad)
{
    if (!dobrze)
        return fsrs::Ocena::Again;
    return bylBlad ? fsrs::Ocena::Hard : fsrs::Ocena::Good;
}

// Moves one entry's state on by one answer; loading, saving and rebuilding all go through here. A
// first answer rated Good gives a stability of 2.3065 days, which rounds to 2, so the entry falls
// due two days later. The interval is at least one day, and the line reader relies on that when it
// demands a due day after the last answer.
void Zastosuj(_Powtorka &p, const _Odpowiedz &o)
{
    // The record may have just been created by stany[o.Id], so its number is filled in here.
    p.Id = o.Id;
    // A count of zero marks an entry without any memory yet, which the model starts instead of
    // updating.
    if (p.Odpowiedzi == 0) {
        p.Pamiec = fsrs::PierwszaOdpowiedz(o.Ocena);
    } else {
        // An answer timed before the last one (another window's clock) counts as the same day.
        const qint64 dni = std::max<qint64>(0, p.Ostatnia.date().daysTo(o.Czas.date()));
        // The cap of 1048576 days keeps the conversion to int in range, whatever dates the file
        // held.
        p.Pamiec = fsrs::KolejnaOdpowiedz(p.Pamiec, int(std::min<qint64>(dni, 1 << 20)), o.Ocena);
    }
    if (!p.Ostatnia.isValid() || p.Ostatnia < o.Czas)
        p.Ostatnia = o.Czas;
    // From the latest answer: one timed earlier (another window's clock) never moves the due
    // day before it.
    p.Termin = p.Ostatnia.date().addDays(fsrs::OdstepDni(p.Pamiec.Stabilnosc));
    // The counters stop at their limit instead of wrapping round. Pomylki grows only together with
    // Odpowiedzi, so it cannot exceed it, which the line reader also checks.
    p.Odpowiedzi = platform::addSaturated(p.Odpowiedzi, 1);
    if (o.Ocena == fsrs::Ocena::Again)
        p.Pomylki = platform::addSaturated(p.Pomylki, 1);
}

// Replays the answers in the order of the list, without sorting them by time. The order matters,
// since each answer starts from the memory the previous one left.
StanyPowtorek Odbuduj(const QList<_Odpowiedz> &odpowiedzi)
{
    StanyPowtorek stany;
    for (const _Odpowiedz &o : odpowiedzi)
        Zastosuj(stany[o.Id], o);
    return stany;
}

QString WierszHarmonogramu(const _Powtorka &p)
{
    // The shortest digits that give the same number back when the line is read.
    const auto liczba = [](double d) {
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    };
    // The order and the number of fields must match CzytajWierszHarmonogramu, which expects seven.
    // With another field added to both, lines already on disk would count as damaged.
    return QString::number(p.Id) + u'=' + liczba(p.Pamiec.Stabilnosc) + u'=' +
           liczba(p.Pamiec.Trudnosc) + u'=' + p.Ostatnia.toString(formatCzasu) + u'=' +
           p.Termin.toString(formatDnia) + u'=' + QString::number(p.Odpowiedzi) + u'=' +
           QString::number(p.Pomylki) + u'=';
}

std::optional<_Powtorka> CzytajWierszHarmonogramu(QStringView wiersz)
{
    const auto p = pola(wiersz, 7);
    if (!p)
        return std::nullopt;
    const std::optional<int> id = platform::toInt((*p)[0]);
    const std::optional<double> s = liczba((*p)[1]);
    const std::optional<double> d = liczba((*p)[2]);
    const QDateTime ostatnia = QDateTime::fromString((*p)[3].toString(), formatCzasu);
    const QDate termin = QDate::fromString((*p)[4].toString(), formatDnia);
    const std::optional<int> odpowiedzi = platform::toInt((*p)[5]);
    const std::optional<int> pomylki = platform::toInt((*p)[6]);
    // Each value is tested for presence before it is read. The limits are those that Zastosuj
    // keeps: difficulty 1 to 10, at least one answer, no more lapses than answers, and a due day
    // later than the last answer.
    if (!id || *id < 1 || !s || *s < fsrs::MinStabilnosc || !d || *d < 1 || *d > 10 ||
        !ostatnia.isValid() || !termin.isValid() || termin <= ostatnia.date() || !odpowiedzi ||
        *odpowiedzi < 1 || !pomylki || *pomylki < 0 || *pomylki > *odpowiedzi)
        return std::nullopt;
    return _Powtorka{*id, {*s, *d}, ostatnia, termin, *odpowiedzi, *pomylki};
}

// An answer rated Good to entry 120 becomes its time followed by "=120=3=".
QString WierszOdpowiedzi(const _Odpowiedz &o)
{
    return o.Czas.toString(formatCzasu) + u'=' + QString::number(o.Id) + u'=' +
           QString::number(static_cast<int>(o.Ocena)) + u'=';
}

std::optional<_Odpowiedz> CzytajWierszOdpowiedzi(QStringView wiersz)
{
    const auto p = pola(wiersz, 3);
    if (!p)
        return std::nullopt;
    const QDateTime czas = QDateTime::fromString((*p)[0].toString(), formatCzasu);
    const std::optional<int> id = platform::toInt((*p)[1]);
    const std::optional<int> ocena = platform::toInt((*p)[2]);
    // The rating is checked against 1..4 before the cast, so that only the four named values of
    // Ocena come out of a file.
    if (!czas.isValid() || !id || *id < 1 || !ocena || *ocena < 1 || *ocena > 4)
        return std::nullopt;
    return _Odpowiedz{czas, *id, static_cast<fsrs::Ocena>(*ocena)};
}

namespace {

// Sorts the entry least likely to be recalled first; equal chances go by the lower number, so the
// order is the same on each call.
struct DoPowtorzenia {
    double r;
    int id;
    bool operator<(const DoPowtorzenia &o) const { return r < o.r || (r == o.r && id < o.id); }
};

}  // namespace

// Chooses at most ile due entries, the most nearly forgotten first. Words and sentences are not
// mixed: sentences come only when no word is due. With 3 words and 20 sentences due and ile = 10,
// the result is the 3 words.
std::vector<int> DoPowtorki(const StanyPowtorek &stany, const QDate &dzien,
                            const std::function<bool(int)> &wBazie, int ile)
{
    std::vector<DoPowtorzenia> slowa, zdania;
    for (const _Powtorka &p : stany) {
        if (p.Termin > dzien || !wBazie(p.Id))
            continue;
        // A last answer dated after dzien counts as zero days ago.
        const double dni = double(std::max<qint64>(0, p.Ostatnia.date().daysTo(dzien)));
        (p.Id < ZdaniaOd ? slowa : zdania)
            .push_back({fsrs::Przypominalnosc(dni, p.Pamiec.Stabilnosc), p.Id});
    }
    std::vector<DoPowtorzenia> &wybrane = slowa.empty() ? zdania : slowa;
    // A negative ile is taken as 0 and gives an empty list.
    const size_t n = std::min(wybrane.size(), size_t(std::max(ile, 0)));
    // Only the first n places need to be in order; the rest are not returned.
    std::partial_sort(wybrane.begin(), wybrane.begin() + qsizetype(n), wybrane.end());
    std::vector<int> wynik;
    wynik.reserve(n);
    for (size_t i = 0; i < n; ++i)
        wynik.push_back(wybrane[i].id);
    return wynik;
}

// Counts words and sentences together, so the number can be larger than what DoPowtorki returns
// for the same day.
int LiczbaDoPowtorki(const StanyPowtorek &stany, const QDate &dzien,
                     const std::function<bool(int)> &wBazie)
{
    return int(std::count_if(stany.begin(), stany.end(), [&](const _Powtorka &p) {
        return p.Termin <= dzien && wBazie(p.Id);
    }));
}

// --- HarmonogramPowtorek ----------------------------------------------------------------------

void HarmonogramPowtorek::Ustaw(const QString &katalogUcznia, int jezyk)
{
    const QString kod = kodJezyka(jezyk);
    const QString harmonogram = QStringLiteral("powtorki_%1.txt").arg(kod);
    const QString odpowiedzi = QStringLiteral("odpowiedzi_%1.txt").arg(kod);
    // What a save killed halfway left behind.
    platform::removeLeftoverTemporaries(katalogUcznia, {harmonogram, odpowiedzi});
    m_harmonogram = platform::resolvePath(katalogUcznia, harmonogram);
    m_odpowiedzi = platform::resolvePath(katalogUcznia, odpowiedzi);
    // Emptied before Wczytaj, which would otherwise apply the answers still waiting from the
    // former profile to this one.
    m_niezapisane.clear();
    m_zgloszono = false;
    Wczytaj();
}

// Leaves no profile open. With the file name empty, Zapisz refuses and later answers stay in
// memory only, until the next Ustaw drops them.
void HarmonogramPowtorek::Wyczysc()
{
    m_harmonogram.clear();
    m_odpowiedzi.clear();
    m_stany.clear();
    m_niezapisane.clear();
    m_zgloszono = false;
}

namespace {

// Reports collected while the locks were held, shown once they are let go (a message box must
// not keep other instances waiting).
void pokaz(const QStringList &komunikaty)
{
    for (const QString &k : komunikaty)
        platform::Komunikat(k);
}

}  // namespace

// Reads the schedule and repairs it from the history where needed. The caller must hold both
// locks, because a repair writes the schedule file. On false the reason is in blad and stany must
// not be used.
bool HarmonogramPowtorek::czytajPodBlokada(StanyPowtorek &stany, QString &blad)
{
    QStringList raport;
    stany.clear();
    const bool jestHarmonogram = QFileInfo::exists(m_harmonogram);
    const bool saOdpowiedzi = QFileInfo::exists(m_odpowiedzi);
    QList<int> uszkodzone;
    if (jestHarmonogram) {
        const std::optional<QStringList> wiersze = platform::readTextLines(m_harmonogram);
        if (!wiersze) {
            blad = QStringLiteral("nie można odczytać pliku ") + m_harmonogram;
            return false;
        }
        for (qsizetype i = 0; i < wiersze->size(); ++i) {
            const std::optional<_Powtorka> p = CzytajWierszHarmonogramu((*wiersze)[i]);
            // A second line for the same entry counts as damaged; the first one stays.
            if (!p || stany.contains(p->Id))
                uszkodzone.append(int(i) + 1);
            else
                stany.insert(p->Id, *p);
        }
    }
    // An intact schedule is used as it is. With neither file present this is a new learner: the
    // schedule is empty and nothing is reported.
    if (uszkodzone.isEmpty() && (jestHarmonogram || !saOdpowiedzi))
        return true;

    // Rebuilt from the answers; an intact line that knows more answers than they do (the
    // answer file lost some) is kept.
    QList<_Odpowiedz> odpowiedzi;
    QList<int> zleOdpowiedzi;
    if (saOdpowiedzi) {
        const std::optional<QStringList> wiersze = platform::readTextLines(m_odpowiedzi);
        if (!wiersze) {
            blad = QStringLiteral("nie można odczytać pliku ") + m_odpowiedzi;
            return false;
        }
        // A damaged answer line is skipped and its number reported, so one bad line does not cost
        // the rest of the history.
        for (qsizetype i = 0; i < wiersze->size(); ++i) {
            if (const std::optional<_Odpowiedz> o = CzytajWierszOdpowiedzi((*wiersze)[i]))
                odpowiedzi.append(*o);
            else
                zleOdpowiedzi.append(int(i) + 1);
        }
    }
    StanyPowtorek odbudowane = Odbuduj(odpowiedzi);
    // An intact line with 12 answers replaces a rebuilt state with 9; at equal counts the rebuilt
    // state stays.
    for (const _Powtorka &p : stany)
        if (const auto it = odbudowane.constFind(p.Id);
            it == odbudowane.cend() || it->Odpowiedzi < p.Odpowiedzi)
            odbudowane.insert(p.Id, p);
    if (!zleOdpowiedzi.isEmpty())
        raport.append(QStringLiteral("W historii odpowiedzi %1 pominięto uszkodzone wiersze: %2.")
                          .arg(m_odpowiedzi, numeryWierszy(zleOdpowiedzi)));
    // The rebuilt schedule is written at once, so that the next read finds a whole file and does
    // not repair it again.
    if (QString bladZapisu; !zapiszHarmonogram(m_harmonogram, odbudowane, &bladZapisu)) {
        blad = bladZapisu;
        m_raport += raport;
        return false;
    }
    raport.append(jestHarmonogram
                      ? QStringLiteral("Plik powtórek %1 był uszkodzony (wiersze: %2). Odtworzono "
                                       "go z historii odpowiedzi %3.")
                            .arg(m_harmonogram, numeryWierszy(uszkodzone), m_odpowiedzi)
                      : QStringLiteral("Brak pliku powtórek %1. Odtworzono go z historii "
                                       "odpowiedzi %2.")
                            .arg(m_harmonogram, m_odpowiedzi));
    // Only added to the collected messages here, as the locks are still held.
    m_raport += raport;
    stany = std::move(odbudowane);
    return true;
}

bool HarmonogramPowtorek::Wczytaj()
{
    m_raport.clear();
    // The locks live in the block below and end with it, before pokaz opens a message box.
    bool ok = false;
    {
        platform::SharedFileLock blokadaHarmonogramu(m_harmonogram);
        platform::SharedFileLock blokadaOdpowiedzi(m_odpowiedzi);
        QString blad = zablokuj(blokadaHarmonogramu, blokadaOdpowiedzi);
        if (StanyPowtorek stany; blad.isEmpty() && czytajPodBlokada(stany, blad)) {
            // Answers of this visit not saved yet stay on top of what the files hold.
            for (const _Odpowiedz &o : m_niezapisane)
                Zastosuj(stany[o.Id], o);
            m_stany = std::move(stany);
            ok = true;
        }
        if (!ok)
            m_raport.append(QStringLiteral("Nie można wczytać harmonogramu powtórek %1: %2")
                                .arg(m_harmonogram, blad));
    }
    pokaz(std::exchange(m_raport, {}));
    return ok;
}

// Records an answer at once in memory and then tries to save it. On false the answer still counts
// in m_stany and waits in the queue for the next save. The id must be at least 1, or the line
// reader would call the saved line damaged.
bool HarmonogramPowtorek::Odpowiedz(int id, fsrs::Ocena ocena, const QDateTime &czas)
{
    const _Odpowiedz o{czas, id, ocena};
    m_niezapisane.append(o);
    Zastosuj(m_stany[id], o);
    return Zapisz();
}

bool HarmonogramPowtorek::Zapisz()
{
    // Nothing waiting counts as a success, even when no profile is open.
    if (m_niezapisane.isEmpty())
        return true;
    if (m_harmonogram.isEmpty())
        return false;
    m_raport.clear();
    QString blad;
    bool zapisane = false;
    {
        platform::SharedFileLock blokadaHarmonogramu(m_harmonogram);
        platform::SharedFileLock blokadaOdpowiedzi(m_odpowiedzi);
        StanyPowtorek stany;
        blad = zablokuj(blokadaHarmonogramu, blokadaOdpowiedzi);
        // The queue is applied to what the file holds now, not to m_stany. Another instance may
        // have saved since the last read, and m_stany already includes the queued answers, so
        // applying them there would count them twice.
        if (blad.isEmpty() && czytajPodBlokada(stany, blad)) {
            for (const _Odpowiedz &o : m_niezapisane)
                Zastosuj(stany[o.Id], o);
            if (zapiszHarmonogram(m_harmonogram, stany, &blad)) {
                // The schedule holds the answers now: they are not saved again whatever happens
                // to the answer file.
                zapisane = true;
                QByteArray dane;
                QFile plik(m_odpowiedzi);
                // A history that exists but cannot be opened is left alone; going on would replace
                // it with the new answers only.
                if (plik.exists() && !plik.open(QIODevice::ReadOnly)) {
                    blad = plik.errorString();
                } else {
                    if (plik.isOpen())
                        dane = plik.readAll();
                    // Closes a last line that lacks its line end, so that the first new answer
                    // does not run into it.
                    if (!dane.isEmpty() && !dane.endsWith('\n'))
                        dane += "\r\n";
                    for (const _Odpowiedz &o : m_niezapisane)
                        dane += WierszOdpowiedzi(o).toLatin1() + "\r\n";
                    // Closed before the write below replaces the file, which Windows can refuse
                    // while it is open.
                    plik.close();
                    if (platform::writeFileAtomically(m_odpowiedzi, dane, &blad))
                        blad.clear();
                }
                if (!blad.isEmpty())
                    m_raport.append(QStringLiteral("Nie można dopisać odpowiedzi do historii %1: "
                                                   "%2\nHarmonogram powtórek je zapamiętał.")
                                        .arg(m_odpowiedzi, blad));
                // Memory takes over the merged state, including answers other instances have
                // saved.
                m_stany = std::move(stany);
                m_niezapisane.clear();
            }
        }
    }
    // A failing save is reported once; further failures stay silent until a save succeeds, so the
    // learner does not get a message after each answer.
    if (!zapisane && !m_zgloszono) {
        m_zgloszono = true;
        m_raport.append(QStringLiteral("Nie można zapisać harmonogramu powtórek %1: %2\n"
                                       "Odpowiedzi poczekają w pamięci na następny zapis.")
                            .arg(m_harmonogram, blad));
    }
    // True also when only the history could not be written, since the schedule already holds the
    // answers.
    if (zapisane)
        m_zgloszono = false;
    pokaz(std::exchange(m_raport, {}));
    return zapisane;
}

// The one schedule shared by the whole program, created at the first call.
HarmonogramPowtorek &Powtorki()
{
    static HarmonogramPowtorek harmonogram;
    return harmonogram;
}

QDateTime TerazPowtorek()
{
    return zegar() ? zegar()() : QDateTime::currentDateTime();
}

// Sets the clock TerazPowtorek reads; an empty function brings back the system time.
void UstawZegarPowtorek(std::function<QDateTime()> z)
{
    zegar() = std::move(z);
}
