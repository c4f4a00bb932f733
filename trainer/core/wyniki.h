#pragma once

// The learner's results: per list how often it was practised, when last and with what
// percentage. Loaded from stat.txt at login, updated after every drill, written back when the
// learner leaves.

#include "common/historia/historia.h"
#include "common/platform/table.h"

#include <QDate>
#include <QList>
#include <QString>

struct _Wynik {
    QString Pole0;  // kept as read
    QString Klucz;  // the list number of the main screen
    int Ile = 0;
    QString Data;  // yyyy-mm-dd
    int Wynik = 0;
    QString Pole5;  // kept as read
};

inline constexpr int MaksWynikow = 600;

struct WynikiUcznia {
    platform::FixedTable<_Wynik, MaksWynikow> Wyniki;
    // Records past the table's capacity, from the file or from this visit: found, updated and
    // written back after the table like the others, so that no result is ever dropped.
    QList<_Wynik> Nadmiar;
    // This visit's runs, one entry per list (Ile counts them, Data and Wynik are the last one's):
    // they are in the table already, and writing the file merges them into it as it is then.
    QList<_Wynik> Niezapisane;
    // Runs the learner's history (historia.txt) could not take yet, in the order they came.
    QList<historia::Wpis> NiezapisanaHistoria;
    int LiczbaWynikow() const { return Wyniki.count(); }
    // The record of a list, in the table or past it; none for a list not practised yet.
    _Wynik *Znajdz(const QString &klucz);
};

WynikiUcznia &Wyniki();

// Empties the table and loads the file when it exists. Lines beginning with "/" are skipped; a
// line whose count is not a number keeps its list with the count 0 (reported once).
void WczytajWyniki(const QString &sciezka);
// Fills a table from the lines of a results file, as loading does; returns how many lines had a
// count that is not a number (their count is taken as 0).
int WczytajWierszeWynikow(const QStringList &wiersze, WynikiUcznia &w);
// Records a run of the list: one more time, today, with this percentage. A list that is not in
// the table yet is appended (past a full table, to the records beyond it). The run, with its
// drill type, is appended at once to the logged-in learner's history; when the history cannot
// take it, that is reported and it waits for the next run or the end of the visit.
void ZapiszWynik(const QString &klucz, int procent, const QDate &dzis = QDate::currentDate(),
                 int rodzajCwiczenia = 0);
// The logged-in learner's history file, beside stat.txt; empty before the login.
QString PlikHistoriiWynikow();
// Appends the runs the history has not taken yet; false (reported) when it cannot.
bool ZapiszHistorieWynikow();
// "Last time " + date + ", result: " + percentage + " %"; empty for a list without a record.
QString OpisWyniku(const QString &klucz);
// Writes this visit's runs to the file, safely. Another instance of the learner may have written
// it since the login, so under the file's lock it is read again, this visit's runs are merged in
// (counts add up; the later date and its result win; lists new to it are appended) and the file
// is rewritten; the table then holds what the file holds. A file busy for longer than the wait,
// unreadable or unwritable is reported, nothing is lost from memory and false is returned. Runs
// still waiting for the history are appended to it first.
bool ZapiszWynikiDoPliku(const QString &sciezka);
