#pragma once

// The word base of the trainer: every word, phrase and sentence of the installed language with
// its Polish translation, alternatives, distractors and recording; the named word groups; the
// set of entries of the list the learner opened; and the text helpers the drills compare
// answers with.

#include "common/platform/codepage.h"
#include "common/platform/table.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

struct _Haslo {
    int Grupa = 0;
    int RodzajNagrania = 0;  // 1: a named file in Nagrania\; otherwise a numbered recording
    int Id = 0;              // 60000 and above: a sentence
    int Klasa = 4;           // 3: a verb
    QString Obcy;            // the foreign text; a sentence marks its gaps with "<" and ">"
    QString Polski;
    QString Pole3;
    QString Alternatywy;  // further accepted answers, separated by "/"
    QString Komentarz;
    QString Nagranie;     // a file name (kind 1) or a record number
    QString Dystraktory;  // wrong answers of the sentence choice, separated by "/"
    QString TlumaczenieZdania;
    int Poziom = 0;      // 1: ORL; any other value: UMB
    int NumerListy = 0;  // the main screen's list the entry belongs to
    QString UwagaUzytkownika;
};

struct _GrupaSlow {
    int Numer = 0;
    QString Nazwa;
};

// One position of the opened list: the entry's Id and its place in BazaSlow (0: no such entry).
struct _PozycjaZestawu {
    int Id = 0;
    int Pozycja = 0;
};

inline constexpr int MaksHasel = 15000;

struct BazaTrenera {
    platform::FixedTable<_Haslo, MaksHasel> BazaSlow;
    int LiczbaHaselPierwszegoPliku = 0;
    platform::FixedTable<_GrupaSlow, 100> GrupySlow;
    platform::FixedTable<_PozycjaZestawu, 300> ZestawCwiczenia;

    int LiczbaHasel() const { return BazaSlow.count(); }
};

BazaTrenera &Baza();

// Reads one line of a word base: the foreign fields (1, 4, 5 and 8) in the given code page, the
// Polish ones in Windows-1250. Nothing for a line that holds no entry: shorter than 8 characters
// once trimmed, a group or entry number that is not a number, or an entry number below 1.
std::optional<_Haslo> WczytajHaslo(QByteArrayView wiersz, platform::CodePage obca);

// Loads the two files of the profile into BazaSlow (at most MaksHasel entries). A file that does
// not exist is skipped; lines whose group or entry number is not a number are left out and
// reported once per file.
void WczytajBazeSlow();
// The same load on a thread of its own, for the start of the program: the files are read while
// the first screens and the login are made. BazaSlow holds the new entries from the next use of
// Baza() on, which waits for the thread when it has not finished; the reports of left-out lines
// wait for PokazKomunikatyBazy().
void ZacznijWczytywanieBazy();
// Shows the reports of the last load that have not been shown (after waiting for it).
void PokazKomunikatyBazy();

// Loads GrupySlow from gt_s.txt when the file exists.
void WczytajGrupy();
// The name of the first group with that number; empty when there is none.
QString NazwaGrupy(int numer);

// The real path of entry n's recording, or empty when it has none.
QString SciezkaNagrania(int n);
// The same recording as the base names it, Windows-style: the folder the program reads it from
// (relative to the program folder: "Nagrania" or the media root "On_Cd_v") and its name below
// it. Empty when the entry names none.
struct NazwaNagrania {
    QString folder;
    QString nazwa;
};
NazwaNagrania NagranieHasla(int n);
// The place in BazaSlow of the first entry with that Id; 0 when there is none.
int PozycjaWBazie(int id);

// The text rebuilt around one separator: no blank before a punctuation mark and exactly one
// after it; runs of blanks collapse to one.
QString PoprawOdstepy(const QString &s, const QString &sep);
// The normal form in which typed answers are compared.
QString NormalizujTekst(const QString &s);
// The text without "<" and ">", its blanks tidied.
QString UsunZnaczniki(const QString &s);
