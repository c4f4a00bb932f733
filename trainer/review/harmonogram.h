#pragma once

// The learner's review schedule: the memory of every entry he has answered (FSRS-6, fsrs.h) and
// the day it is due again. It lives in two files of the learner's folder, one pair per language
// profile (the entry numbers are the profile's word base's):
//
//   powtorki_<code>.txt    the schedule, one entry a line, in entry order:
//                          entry=stability=difficulty=last answer=due=answers=lapses=
//                          e.g. "10=2.3065=2.118103970459015=2027-01-04T14:20:56=2027-01-06=1=0="
//   odpowiedzi_<code>.txt  every answer ever given, in the order they were recorded:
//                          time=entry=rating=   e.g. "2027-01-04T14:20:56=10=3="
//
// with <code> en, de, fr, es, it or ru. Times are local, "yyyy-MM-ddTHH:mm:ss"; the due day is
// "yyyy-MM-dd"; ratings are 1 Again, 2 Hard, 3 Good, 4 Easy. The schedule is what the answers
// give when applied in order, so a damaged schedule is rebuilt from the answers. Both files are
// changed only while their locks are held (the schedule's first), each by a safe write.

#include "trainer/review/fsrs.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// One entry's memory.
struct _Powtorka {
    int Id = 0;
    fsrs::Pamiec Pamiec;
    QDateTime Ostatnia;  // the last answer
    QDate Termin;        // due on this day
    int Odpowiedzi = 0;  // answers so far
    int Pomylki = 0;     // of them Again
};

// One answer.
struct _Odpowiedz {
    QDateTime Czas;
    int Id = 0;
    fsrs::Ocena Ocena = fsrs::Ocena::Good;
};

using StanyPowtorek = QMap<int, _Powtorka>;  // by entry number

// The trainer's answers as ratings: right at the first try of the run Good; right after a wrong
// answer to the entry in the same run Hard; wrong Again.
fsrs::Ocena OcenaOdpowiedzi(bool dobrze, bool bylBlad);

// An answer applied to the entry's memory (a first answer when it has none yet). The days
// between answers are the calendar days between their dates; the next review is due the
// interval's days after the day of the latest answer.
void Zastosuj(_Powtorka &powtorka, const _Odpowiedz &odpowiedz);
// The schedule the answers give, applied in order.
StanyPowtorek Odbuduj(const QList<_Odpowiedz> &odpowiedzi);

// The file lines; a line that does not hold a whole valid record gives nothing.
QString WierszHarmonogramu(const _Powtorka &p);
std::optional<_Powtorka> CzytajWierszHarmonogramu(QStringView wiersz);
QString WierszOdpowiedzi(const _Odpowiedz &o);
std::optional<_Odpowiedz> CzytajWierszOdpowiedzi(QStringView wiersz);

// The entry numbers of the entries due on the day (due on it or before) that the word base
// holds (`wBazie`), the most forgotten first (the lowest retrievability on that day; then by
// number), at most `ile`. Words (numbers below 60000) come first: sentences only when no word
// is due, so that one list is drilled by one kind of drill.
inline constexpr int ZdaniaOd = 60000;
std::vector<int> DoPowtorki(const StanyPowtorek &stany, const QDate &dzien,
                            const std::function<bool(int)> &wBazie, int ile);
// How many entries (words and sentences) the base holds that are due on the day.
int LiczbaDoPowtorki(const StanyPowtorek &stany, const QDate &dzien,
                     const std::function<bool(int)> &wBazie);

// The schedule of one learner in one profile, as loaded and kept up to date by this instance.
class HarmonogramPowtorek {
public:
    // The files in the learner's folder for the profile (Jezyk 1..6); loads them.
    void Ustaw(const QString &katalogUcznia, int jezyk);
    // Empty (no learner).
    void Wyczysc();
    // Reads the schedule under its lock. A schedule with damaged lines (or none beside an answer
    // file) is rebuilt from the answers, keeping any intact line that knows more answers than
    // the answer file, written back and reported; damaged answer lines are reported and skipped.
    bool Wczytaj();
    // Records an answer: applied to the file as it is now, under the lock, and appended to the
    // answers. An answer that cannot be saved (a file busy for more than the wait, a write that
    // fails) is reported once and waits in memory for the next save.
    bool Odpowiedz(int id, fsrs::Ocena ocena, const QDateTime &czas);
    // Saves the answers waiting in memory; true when none is left.
    bool Zapisz();

    const StanyPowtorek &Stany() const { return m_stany; }
    const QString &PlikHarmonogramu() const { return m_harmonogram; }
    const QString &PlikOdpowiedzi() const { return m_odpowiedzi; }
    const QList<_Odpowiedz> &Niezapisane() const { return m_niezapisane; }

private:
    // Reads the schedule (rebuilding it when damaged) while both locks are held; false, with a
    // reason, when a file cannot be read or the rebuilt one written.
    bool czytajPodBlokada(StanyPowtorek &stany, QString &blad);

    QString m_harmonogram;
    QString m_odpowiedzi;
    StanyPowtorek m_stany;
    QList<_Odpowiedz> m_niezapisane;
    QStringList m_raport;      // what to tell the learner once the locks are let go
    bool m_zgloszono = false;  // a failed save was reported and none succeeded since
};

// The logged-in learner's schedule.
HarmonogramPowtorek &Powtorki();

// The clock of the answers and the due days: the system's, unless a test sets another.
QDateTime TerazPowtorek();
void UstawZegarPowtorek(std::function<QDateTime()> zegar);
