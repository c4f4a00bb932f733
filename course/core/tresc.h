#pragma once

// The course content: every table filled from the files of cw\ and slowka.txt at start-up, and the
// accessors that read the parameter lines of an exercise.

#include "common/platform/table.h"
#include "common/platform/threadoverride.h"

#include <QString>
#include <QStringList>

#include <memory>

// Exercise catalogue record (cw\kurs.kor).
struct _Cwiczenia {
    QString Id;  // characters 1-4: picture name; 5-6: the type code
    QString Liczby;
    QString Teksty;
    QString Elementy;
};

// A section of the course (cw\kurs.uni).
struct _1Unit {
    int Liczba = 0;
    QString Tytul;
    platform::FixedTable<QString, 60> Pozycje;  // Liczba is the count that matters
};

// An instruction (cw\kurs.pol).
struct _TPolecenia {
    int Numer = 0;
    QString Tekst;
    QString Tekst2;
    QString Kod;
};

struct _MCRozum {  // cw\kurs.rmc
    QString Id, Tresc;
};
struct _TFRozum {  // cw\kurs.rtf
    QString Id, Tresc;
};
struct _TDefRozum {  // cw\kurs.rdf
    QString Id, Pole1, Pole2;
};
struct _TDDRozum {  // cw\kurs.rdd
    QString Id, Tresc;
    int Liczba = 0;
};
struct _Ustawiania {  // cw\kurs.ust
    QString Id, Tresc;
    int Liczba = 0;
};
struct _TWpisTab {  // cw\kurs.wpt
    QString Id, Tresc;
};
struct _ZdaniaNagrywanie {  // cw\kurs.zdn
    QString Id, Pole1, Pole2;
};
struct _PytOdp {  // cw\kurs.pod
    QString Id, Pole1, Pole2, Pole3;
};
struct _Bady {  // cw\kurs.bad
    QString Id, Pole1, Pole2;
    int Liczba = 0;
};
struct _Krzyzowki {  // cw\kurs.krz
    QString Pole1;
    int Liczba = 0;
    QString Pole3, Pole4;
};
struct _Slowka {  // slowka.txt
    QString Pole1, Pole2, Pole3, Pole7;
};
struct _Zdania {  // cw\kurs.zd1
    QString Pole1, Pole3, Pole4, Pole2;
};
struct _ZdaniaNowe {  // cw\kurs.zd2
    QString Pole1, Pole3, Pole4, Pole2, Pole5, Pole6, Pole7;
};
struct _Akapity {  // cw\kurs.add
    QString Pole1, Pole2;
};
struct _Dialogi {  // cw\kurs.dia
    QString Pole1, Pole2;
    int Liczba3 = 0;
    QString Pole4, Pole5, Pole6;
    int Liczba7 = 0;
};
struct _Rozumienia {  // cw\kurs.roz
    QString Pole1, Pole2, Pole3, Pole4;
    QString Odpowiedzi[4];  // fields 5-7 fill the first three; the fourth stays empty
};
struct _Prezentacje {  // cw\kurs.pre
    QString Pole1, Pole2, Pole3, Pole4, Pole5;
    int Liczba6 = 0, Liczba7 = 0, Liczba8 = 0, Liczba9 = 0, Liczba10 = 0, Liczba11 = 0;
};

struct TresciKursu {
    platform::FixedTable<_1Unit, 40> Units;
    platform::FixedTable<_Cwiczenia, 300> Cwiczenia;
    platform::FixedTable<_TPolecenia, 200> Polecenia;
    platform::FixedTable<_MCRozum, 400> MCRozum;
    platform::FixedTable<_TFRozum, 500> TFRozum;
    platform::FixedTable<_TDefRozum, 300> DefRozum;
    platform::FixedTable<_TDDRozum, 300> DDRozum;
    platform::FixedTable<_Ustawiania, 200> Ustawiania;
    platform::FixedTable<_TWpisTab, 300> WpisTab;
    platform::FixedTable<_ZdaniaNagrywanie, 300> ZdaniaNagrywanie;
    platform::FixedTable<_PytOdp, 300> PytOdp;
    platform::FixedTable<_Bady, 400> Bady;
    platform::FixedTable<_Krzyzowki, 50> Krzyzowki;
    platform::FixedTable<_Slowka, 15000> Slowka;
    platform::FixedTable<_Zdania, 1200> Zdania;
    platform::FixedTable<_ZdaniaNowe, 1200> ZdaniaNowe;
    platform::FixedTable<_Akapity, 100> Akapity;
    platform::FixedTable<_Dialogi, 50> Dialogi;
    platform::FixedTable<_Rozumienia, 50> Rozumienia;
    platform::FixedTable<_Prezentacje, 40> Prezentacje;
};

// The one set of course content of the program; on a thread that reads into tables of its own
// (a TresciWatku lives there), those.
TresciKursu &Tresc();
using TresciWatku = platform::ThreadOverride<TresciKursu>::Scope;
// Makes the given tables the program's content (a complete read-ahead taken over at once).
void PrzejmijTresci(std::unique_ptr<TresciKursu> tresci);

// Loads the twenty content files, in the start-up order, into their tables.
void WczytajTresciKursu();

// The loaders, one per file; each empties its table and fills it.
void WczytajKursUni();
void WczytajKursKor();
void WczytajSlowka();
void WczytajKursPre();
void WczytajKursRoz();
void WczytajKursDia();
void WczytajKursZd1();
void WczytajKursZd2();
void WczytajKursKrz();
void WczytajKursRmc();
void WczytajKursRtf();
void WczytajKursRdf();
void WczytajKursRdd();
void WczytajKursWpt();
void WczytajKursUst();
void WczytajKursAdd();
void WczytajKursBad();
void WczytajKursPod();
void WczytajKursZdn();
void WczytajKursPol();

// 1-based position of the first occurrence of pattern in text at or after start; -1 when there
// is none, when either text is empty or when start lies outside the text.
int Szukaj(int start, QStringView text, QStringView pattern);
// Field n (1-based) of a line of "="-closed fields as an integer, untrimmed; -1 when the line
// has fewer than n closed fields, 0 when the field holds no decimal integer.
int PoleLiczba(int n, QStringView line);
// Field n trimmed; empty when the line has fewer than n closed fields.
QString PoleTekst(int n, QStringView line);
// Tekst / Tekst2 of the first instruction with this number; "Nie znalazlem polecenia" if none.
QString Polecenie(int numer);
QString Polecenie2(int numer);
// The item ids of an exercise's Elementy, cut at every "="; a last id without its "=" counts too.
QStringList PodzielElementy(QStringView Elementy);
// The lines of the block that Elementy names in a block file (cw\kurs.wyb, cw\kurs.rwp,
// cw\kurs.fre; the name is relative to the program folder). Empty when there is no such block.
QStringList CzytajBlok(const QString &plik, QStringView Elementy);
// The translation a dictation block of cw\kurs.rwp carries: the lines after its "<TLUMACZENIE:>"
// up to the next block, joined without a separator. Empty when the block has none.
QString CzytajTlumaczenieBloku(const QString &plik, QStringView Elementy);
