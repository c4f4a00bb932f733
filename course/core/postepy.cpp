/*
 * Keeps a learner's exercise results in memory, in stat.t and in a history file. ZapiszWynik
 * updates the table in memory and queues the same result in Niezapisane and NiezapisanaHistoria,
 * then saves. ZapiszPostepy does not write the memory table out: under a lock it rereads stat.t,
 * adds the queued results and makes the merged state the new memory state. A failed save leaves
 * its queue for the next attempt, the last being ZapiszPostepyNaKoniec. The learner's folder must
 * be set before WczytajPostepy, as ZalogujUzytkownika does.
 */
#include "course/core/postepy.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"

#include "common/platform/codepage.h"
#include "common/platform/messages.h"
#include "common/platform/paths.h"
#include "common/platform/filelock.h"
#include "common/platform/safefile.h"
#include "common/platform/text.h"
#include "common/users/uzytkownicy.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>

PostepyUcznia &Postepy()
{
    static PostepyUcznia postepy;
    return postepy;
}

namespace {

// Ids are cut to this length both when stored and when looked up; cutting on one side only would
// make longer ids miss their records.
constexpr int dlugoscId = DlugoscIdPostepu;

// Built anew on each call because the folder changes with the learner who logs in.
QString plikPostepow()
{
    return platform::resolvePath(Uzytkownicy().KatalogUzytkownika, u"stat.t");
}

}  // namespace

namespace {

// Reads stat.t into `p`: whole records only. A short last record (a file cut off) is left out;
// the file itself is not touched until the next result rewrites it. False when the file exists
// but cannot be read.
bool czytajPlik(const QString &sciezka, PostepyUcznia &p)
{
    p.Postepy.clear();
    p.Nadmiar.clear();
    QFile plik(sciezka);
    // A missing file counts as success with no results, which is the state of a new learner.
    if (!plik.open(QIODevice::ReadOnly))
        return !plik.exists();
    const QByteArray dane = plik.readAll();
    // With records of N bytes, a file of 2N + 5 gives offsets 0 and N; at 2N the sum passes the
    // end and the last 5 bytes are skipped.
    for (qsizetype od = 0; od + RozmiarRekorduPostepu <= dane.size(); od += RozmiarRekorduPostepu) {
        const QByteArrayView rekord(dane.constData() + od, RozmiarRekorduPostepu);
        // Records beyond the table's capacity are kept as raw bytes, so that a save can write them
        // back unchanged.
        if (!p.Postepy.append(OdkodujPostep(rekord)))
            p.Nadmiar.append(rekord.toByteArray());
    }
    return plik.error() == QFileDevice::NoError;
}

// The record of an exercise id; the last one when several match.
_Postep *znajdz(PostepyUcznia &p, const QString &id)
{
    auto &tabela = p.Postepy;
    for (int i = tabela.count(); i >= 1; --i)
        if (tabela[i].Cwiczenie == id)
            return &tabela[i];
    return nullptr;
}

// Merging queued results into the disk's records goes by date. A result just recorded wins
// regardless, so a clock set back does not hide it.
enum class Pierwszenstwo { PozniejszaData, NowyWynik };

// Adds results to the record of their exercise in `p`, appending one when it has none. The
// record takes their date and result when theirs is the later date, or always for a result just
// recorded. False when the table is full and has no record for it.
bool dodajWyniki(PostepyUcznia &p, const _Postep &wyniki, Pierwszenstwo pierwszenstwo = Pierwszenstwo::PozniejszaData)
{
    _Postep *postep = znajdz(p, wyniki.Cwiczenie);
    if (!postep) {
        if (!p.Postepy.append(_Postep{}))
            return false;
        postep = &p.Postepy[p.Postepy.count()];
        postep->Cwiczenie = wyniki.Cwiczenie;
    }
    postep->Zastrzezone.clear();
    postep->Liczba = platform::addSaturated(postep->Liczba, wyniki.Liczba);
    // A damaged date on disk (not a number) loses to any.
    if (pierwszenstwo == Pierwszenstwo::NowyWynik || !(postep->Data > wyniki.Data)) {
        // Equal dates get here too, so the incoming result replaces one stored with the same date.
        postep->Data = wyniki.Data;
        postep->Wynik = wyniki.Wynik;
    }
    return true;
}

// Null means either an index outside 1..count or an exercise without a record. The pointer leads
// into the shared table, which a save or login replaces, so do not keep it across either.
const _Postep *postepCwiczenia(int index)
{
    const auto &cwiczenia = Tresc().Cwiczenia;
    if (index < 1 || index > cwiczenia.count())
        return nullptr;
    return znajdz(Postepy(), cwiczenia[index].Id.left(dlugoscId));
}

// The flag is set on the first call, so later calls on the same state stay silent until
// WczytajPostepy clears it.
void zglosPelnaTabele(PostepyUcznia &p)
{
    if (!std::exchange(p.ZgloszonoPelnaTabele, true))
        platform::Komunikat(
            QStringLiteral("Nie można zapamiętać wyniku: zapisano już wyniki 300 ćwiczeń."));
}

}  // namespace

// Discards both queues, so unsaved results of the previous learner must be saved before this runs.
void WczytajPostepy()
{
    PostepyUcznia &p = Postepy();
    p.ZgloszonoPelnaTabele = false;
    p.Niezapisane.clear();
    p.NiezapisanaHistoria.clear();
    // A failed read can leave the table empty, but ZapiszPostepy reads again and refuses to write
    // if that fails too.
    czytajPlik(plikPostepow(), p);
}

QString PlikHistorii()
{
    return platform::resolvePath(Uzytkownicy().KatalogUzytkownika,
                                 QStringView(historia::NazwaPliku));
}

namespace {

// Appends this visit's unwritten history lines; reported and kept for the next save when the
// history cannot take them.
bool zapiszHistorie(PostepyUcznia &p, int czekajMs)
{
    if (p.NiezapisanaHistoria.isEmpty())
        return true;
    const QString sciezka = PlikHistorii();
    QString blad;
    if (!historia::DopiszWpisy(sciezka, p.NiezapisanaHistoria, czekajMs, &blad)) {
        platform::Komunikat(QStringLiteral("Nie udało się dopisać wyników do historii ") +
                                sciezka + QStringLiteral(": ") + blad +
                                QStringLiteral("\nZostaną dopisane przy następnym wyniku albo "
                                               "przy zamykaniu programu."),
                            platform::Buttons::Ok, platform::Icon::Error);
        return false;
    }
    // Cleared only after a successful append; otherwise the next save would write the same lines
    // twice.
    p.NiezapisanaHistoria.clear();
    return true;
}

}  // namespace

bool ZapiszPostepy(int czekajMs)
{
    PostepyUcznia &p = Postepy();
    // The history goes first and on its own: its failure does not stop stat.t from being saved, it
    // only makes the result false.
    const bool historiaZapisana = zapiszHistorie(p, czekajMs);
    const QString sciezka = plikPostepow();
    const auto zglos = [&sciezka](const QString &powod) {
        platform::Komunikat(QStringLiteral("Nie udało się zapisać wyników w pliku ") + sciezka +
                                QStringLiteral(": ") + powod +
                                QStringLiteral("\nWyniki zostaną zapisane przy następnym "
                                               "wyniku albo przy zamykaniu programu."),
                            platform::Buttons::Ok, platform::Icon::Error);
        return false;
    };
    // Taken before reading and kept through the write, so that another copy of the program using
    // this lock cannot save in between and have its results overwritten.
    platform::SharedFileLock blokada(sciezka);
    if (!blokada.lock(czekajMs))
        return zglos(blokada.failureText());
    // Starts from the disk because the memory table already counts the queued results. With 3
    // attempts on disk and 1 queued, memory shows 4; adding the queue to the disk's 3 gives 4, not
    // 5.
    PostepyUcznia naDysku;
    if (!czytajPlik(sciezka, naDysku))
        return zglos(QStringLiteral("nie można odczytać zapisanych wyników"));
    naDysku.ZgloszonoPelnaTabele = p.ZgloszonoPelnaTabele;
    for (const _Postep &wyniki : p.Niezapisane)
        if (!dodajWyniki(naDysku, wyniki))
            zglosPelnaTabele(naDysku);

    QByteArray dane;
    dane.reserve((naDysku.Postepy.count() + naDysku.Nadmiar.size()) * RozmiarRekorduPostepu);
    for (const _Postep &postep : naDysku.Postepy)
        dane += ZakodujPostep(postep);
    for (const QByteArray &rekord : naDysku.Nadmiar)
        dane += rekord;
    QString blad;
    if (!platform::writeFileAtomically(sciezka, dane, &blad))
        return zglos(blad);
    // Carried over before the assignment, which would otherwise lose history lines still waiting.
    // Niezapisane is empty in the new state, so the assignment also empties that queue.
    naDysku.NiezapisanaHistoria = std::move(p.NiezapisanaHistoria);
    p = std::move(naDysku);
    return historiaZapisana;
}

// Waits abandonedLockMs longer than lockWaitMs, as no later save will follow. With both queues
// empty it does not touch the files.
bool ZapiszPostepyNaKoniec()
{
    if (Postepy().Niezapisane.isEmpty() && Postepy().NiezapisanaHistoria.isEmpty())
        return true;
    return ZapiszPostepy(platform::abandonedLockMs + platform::lockWaitMs);
}

void ZapiszWynik(int index, int wynik)
{
    const auto &cwiczenia = Tresc().Cwiczenia;
    if (index < 1 || index > cwiczenia.count())
        return;
    PostepyUcznia &p = Postepy();
    const _Postep nowy{cwiczenia[index].Id.left(dlugoscId),
                       platform::toDayNumber(QDateTime::currentDateTime()), wynik, 1, {}};
    // The history takes every result, even one the full table cannot.
    const QString id = platform::trimmed(cwiczenia[index].Id);
    // The history limits the score: 120 enters as 100, -5 as 0. The last value is the fifth and
    // sixth characters of the id, so "abcd21" gives 21, and 0 when they are not a number.
    p.NiezapisanaHistoria.append(historia::Wpis{
        QDateTime::currentDateTime(), id, qBound(0, wynik, 100),
        platform::toInt(QStringView(id).mid(4, 2)).value_or(0)});
    // With no room for a new exercise only the history is written.
    if (!dodajWyniki(p, nowy, Pierwszenstwo::NowyWynik)) {
        zglosPelnaTabele(p);
        zapiszHistorie(p, platform::lockWaitMs);
        return;
    }
    // One queue entry per exercise: two unsaved attempts scoring 60 and 80 become one entry with
    // count 2 and result 80.
    const auto niezapisany =
        std::find_if(p.Niezapisane.begin(), p.Niezapisane.end(),
                     [&nowy](const _Postep &w) { return w.Cwiczenie == nowy.Cwiczenie; });
    if (niezapisany == p.Niezapisane.end()) {
        p.Niezapisane.append(nowy);
    } else {
        niezapisany->Liczba = platform::addSaturated(niezapisany->Liczba, 1);
        niezapisany->Data = nowy.Data;
        niezapisany->Wynik = nowy.Wynik;
    }
    ZapiszPostepy();
}

// Empty text when there is no record. Types 21 and 40 show only the count and date, without a
// score.
QString OpisPostepu(int index)
{
    const _Postep *postep = postepCwiczenia(index);
    if (!postep)
        return {};
    const QString data = platform::formatDate(platform::fromDayNumber(postep->Data).date());
    const QString typ = postep->Cwiczenie.mid(4, 2);
    if (typ == u"21" || typ == u"40")
        return QStringLiteral("Done: ") + QString::number(postep->Liczba) +
               QStringLiteral(", last: ") + data;
    return QStringLiteral("Result: ") + QString::number(postep->Wynik) +
           QStringLiteral(", done: ") + QString::number(postep->Liczba) +
           QStringLiteral(", last: ") + data;
}

// Having a record is enough, so a result of 0 also counts as done.
bool CzyWykonane(int index)
{
    return postepCwiczenia(index) != nullptr;
}

// On failure the results in memory stay as they were.
bool ZalogujUzytkownika(int numer)
{
    if (!UstawKatalogUzytkownika(Ustawienia().KatalogProgramu, numer))
        return false;
    WczytajPostepy();
    return true;
}
