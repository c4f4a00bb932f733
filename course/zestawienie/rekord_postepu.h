#pragma once

// The byte layout of a record of the learner's stat.t: the program's progress table and the class
// report read it alike.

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

constexpr int RozmiarRekorduPostepu = 164;
// Records keep at most this many characters of an exercise id.
constexpr int DlugoscIdPostepu = 8;

QByteArray ZakodujPostep(const _Postep &postep);
_Postep OdkodujPostep(QByteArrayView rekord);
// The whole records of a file's bytes; a short last record (a file cut off) is left out.
QList<_Postep> OdkodujPostepy(QByteArrayView dane);
