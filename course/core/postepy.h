#pragma once

// The learner's progress: per exercise the last result, how many results were recorded and when;
// kept in the learner's stat.t.

#include "common/historia/historia.h"
#include "course/zestawienie/rekord_postepu.h"
#include "common/platform/filelock.h"
#include "common/platform/table.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct PostepyUcznia {
    platform::FixedTable<_Postep, 300> Postepy;
    // Records of stat.t past the table's capacity: kept as they are and written back after it.
    QList<QByteArray> Nadmiar;
    bool ZgloszonoPelnaTabele = false;
    // This visit's results that stat.t does not hold yet, one entry per exercise: Liczba counts
    // them, Data and Wynik are the last one's. They are in the table already; each save merges
    // them into the file as it is then, and they are dropped once written.
    QList<_Postep> Niezapisane;
    // This visit's results that the learner's history (historia.txt) does not hold yet, in the
    // order they came; appended at each save and dropped once written.
    QList<historia::Wpis> NiezapisanaHistoria;
};

PostepyUcznia &Postepy();

// Empties the table and reads the learner's stat.t, whole records only.
void WczytajPostepy();
// Records a result (percent) for the catalogue exercise index and saves it.
void ZapiszWynik(int index, int wynik);
// The learner's history file, beside stat.t.
QString PlikHistorii();
// Saves the results not written yet. Their lines are appended to the learner's history (under its
// own lock). Other instances of the learner may have saved results since the table was read, so
// under the lock of stat.t the file is read again, this visit's results
// are merged in (counts add up; the later date and its result win) and the file is rewritten;
// the table then holds the file's records. A file busy for longer than the wait, unreadable or
// unwritable is reported; what it did not take stays in memory for the next save, and false is
// returned.
bool ZapiszPostepy(int czekajMs = platform::lockWaitMs);
// Saves what is still unsaved before the program ends, waiting long enough for a lock left by
// a program that died on another computer to count as abandoned.
bool ZapiszPostepyNaKoniec();
// "Result: 75, done: 2, last: 2026-12-15" ("Done: 3, last: ..." for exercises recorded at
// launch); empty when the exercise has no record.
QString OpisPostepu(int index);
bool CzyWykonane(int index);

// Logs the learner with this number in: his folder (created when missing) and his progress.
// False, with the reason reported, when the folder cannot be made.
bool ZalogujUzytkownika(int numer);
