#pragma once

// The learners of both programs: the list kept in usr.t in the program folder, and the learner
// who logged in, with the folder that holds his progress files.

#include "common/platform/table.h"

#include <QString>
#include <QStringList>

struct _Uzytkownik {
    int Numer = 0;  // unique; names the learner's folder
    QString Nazwa;  // as typed, trimmed
};

// The most learners a list can hold; each program may allow fewer (WariantLogowania::Pojemnosc).
inline constexpr int NajwiecejUzytkownikow = 100;

struct StanUzytkownikow {
    platform::FixedTable<_Uzytkownik, NajwiecejUzytkownikow> Lista;  // in file order
    // Lines of usr.t that are not listed: the text before "=" is not a number, or the table was
    // already full. They are written back as they were, after the list, so no learner is lost.
    QStringList ZachowaneWiersze;
    QString NazwaUzytkownika;    // the learner who logged in, trimmed; empty before the login
    QString KatalogUzytkownika;  // his folder, a real path ending in "/"; empty before the login
};

StanUzytkownikow &Uzytkownicy();

// Reads usr.t of the program folder into the list; a missing file gives an empty list. Lines are
// trimmed; a line without "=" is ignored; the number is the text before the first "=" and the
// name the rest, trimmed (it may itself hold "="). False, with an empty list, when usr.t exists
// but cannot be read.
bool WczytajUzytkownikow(const QString &katalogProgramu);
// What the login says at once when usr.t is there but cannot be read (a folder in its place, no
// right to read it): which file, and what to do. Nothing is written to it meanwhile.
QString TekstNieczytelnejListy(const QString &katalogProgramu);
// Rewrites usr.t from the list ("Numer=Nazwa", one learner a line), safely: a failed write is
// reported, leaves the old file as it was and returns false.
bool ZapiszUzytkownikow(const QString &katalogProgramu);

enum class WynikDodania { Dodano, Duplikat, PelnaLista, BladZapisu };

// Appends a learner with the next free number (the highest listed + 1, 1 for the first; a number
// whose folder exists already is skipped) and rewrites usr.t. Several instances may share the
// folder: all of it happens under the lock of usr.t, on the list as it is on disk then, which
// also becomes the list in memory. Refuses a name listed already (letter case aside) and a list
// holding `pojemnosc` learners, storing nothing. When usr.t is busy for longer than the wait or
// cannot be written, that is reported and nothing is stored. The name is stored trimmed, as
// usr.t will give it back.
WynikDodania DodajUzytkownika(const QString &katalogProgramu, const QString &nazwa, int pojemnosc);
// "Osiągnięto największą liczbę uczniów (100)."
QString TekstPelnejListy(int pojemnosc);

// Removes from the folder the temporary files that saves killed halfway left behind (the files
// both programs write: usr.t, orl.ini, ini.ini, stat.t, stat.txt, usr_ini.ini and recordings),
// never one that another instance is writing. Done for the program folder at start and for the
// learner's folder at his login. Returns how many were removed.
int UsunPozostalosciZapisow(const QString &katalog);

// KatalogUzytkownika := the program folder + the number + "/", creating the folder when it does
// not exist. A folder that cannot be created is reported; the value is then left unchanged and
// false returned.
bool UstawKatalogUzytkownika(const QString &katalogProgramu, int numer);
