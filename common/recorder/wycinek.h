#pragma once

// Which of the frames a sound device delivered belong to the time a recording ran.
//
// A device's sound runs at its rate but comes in pieces, each holding the sound up to about the
// moment it came. What the device has delivered beyond the time that has passed is its lead: it
// is above zero when the first piece brings sound from before the start (what the device had
// buffered), below zero when the device began late. Every piece gives a bound on the lead (a
// piece that came late only lowers it); the largest bound is taken. The sound of a moment t after
// the start is then at frame (t + lead) × rate.

#include <QList>
#include <QtGlobal>

// One piece from the device: when it came, in nanoseconds after the recording began, and how many
// frames (one sample of every channel) had come by then in all.
struct Dostawa {
    qint64 czasNs;
    qint64 ramki;
};

// The recording of the time from its start to its end: `cisza` frames of silence where the device
// had no sound yet, then `ile` delivered frames from frame `od` on.
struct WycinekNagrania {
    qint64 cisza = 0;
    qint64 od = 0;
    qint64 ile = 0;
};

// The lead in nanoseconds; 0 when nothing has come.
qint64 WyprzedzenieNs(const QList<Dostawa> &dostawy, int czestotliwosc);

// Whether the sound up to koniecNs has come.
bool DostarczonoDo(const QList<Dostawa> &dostawy, int czestotliwosc, qint64 koniecNs);

// The part of what came that is the time from the start to koniecNs, as much of it as has come.
// Nothing when nothing has come.
WycinekNagrania WytnijNagranie(const QList<Dostawa> &dostawy, int czestotliwosc, qint64 koniecNs);
