#pragma once

// The learner's progress: per exercise the last result, how many results were recorded and when;
// kept in the learner's stat.t.

#include "common/platform/table.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One record of stat.t (164 bytes on disk).
struct _Postep {
    QString Cwiczenie;  // the exercise id, at most 8 characters
    double Data = 0;    // days since 1899-12-30, time of day as the fraction
    int Wynik = 0;      // last result in percent
    int Liczba = 0;     // results recorded
    // The bytes of the fields this program leaves alone, as read (empty: written as zeros).
    QByteArray Zastrzezone;
};

struct PostepyUcznia {
    platform::FixedTable<_Postep, 300> Postepy;
    // Records of stat.t past the table's capacity: kept as they are and written back after it.
    QList<QByteArray> Nadmiar;
    bool ZgloszonoPelnaTabele = false;
};

PostepyUcznia &Postepy();

constexpr int RozmiarRekorduPostepu = 164;

// Empties the table and reads the learner's stat.t, whole records only.
void WczytajPostepy();
// Records a result (percent) for the catalogue exercise index and rewrites stat.t.
void ZapiszWynik(int index, int wynik);
// Rewrites stat.t with every record; a failed write is reported and the old file stays.
bool ZapiszPostepy();
// "Result: 75, done: 2, last: 2026-12-15" ("Done: 3, last: ..." for exercises recorded at
// launch); empty when the exercise has no record.
QString OpisPostepu(int index);
bool CzyWykonane(int index);

// Logs the learner with this number in: his folder (created when missing) and his progress.
// False, with the reason reported, when the folder cannot be made.
bool ZalogujUzytkownika(int numer);

// The byte layout of a record.
QByteArray ZakodujPostep(const _Postep &postep);
_Postep OdkodujPostep(QByteArrayView rekord);
