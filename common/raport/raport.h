#pragma once

// The class report: every learner of an installation folder (a school's shared folder), his
// figures per group (a paper of a level, a section of lists), his results over time and the
// exercises or lists the class failed most often; written as one self-contained HTML page with
// its charts as inline SVG, and as a CSV of a row per learner.
//
// The report only reads. Each shared file is read while its lock is held, as the programs hold
// it for their writes, so a result being saved is either wholly in the report or not at all and
// nobody at work waits longer than one read.

#include "common/historia/zestawienie.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace raport {

struct Odczyt {
    QByteArray Dane;
    bool Jest = false;       // the file is there
    bool Czytelny = true;    // false: it is there but could not be read
    QString Uwaga;           // set when it was read without its lock, and why
};

// Reads a shared file while its lock is held. When the lock cannot be had (a folder the reader
// may not write in, or a lock held beyond the wait), the file is read all the same: the programs
// replace it whole, by a rename, so any read sees one whole version; Uwaga says so.
Odczyt CzytajWspolny(const QString &sciezka, int czekajMs);

struct UczenListy {
    int Numer = 0;
    QString Nazwa;
};
// usr.t of the folder ("number=name" a line; lines whose number is not a number are left out).
// Nothing when usr.t cannot be read; an empty list when there is none.
std::optional<QList<UczenListy>> CzytajListeUczniow(const QString &katalog, int czekajMs,
                                                    QStringList &uwagi);

// The history of a learner's folder (ending in a separator), read as CzytajWspolny reads; what
// the reading met goes to uwagi.
QList<historia::Wpis> CzytajHistorieUcznia(const QString &folderUcznia, int czekajMs,
                                           QStringList &uwagi);

struct UczenRaportu {
    int Numer = 0;
    QString Nazwa;
    QList<historia::WierszGrupy> Grupy;
    QList<historia::Wpis> Historia;
};

struct Raport {
    QString Tytul;                 // "Lernika – raport klasy"
    QString Katalog;               // the folder read
    QDateTime Kiedy;               // when it was made
    QString NazwaGrup;             // "Część egzaminu", "Dział"
    QStringList NazwyGrup, Skroty;
    QList<UczenRaportu> Uczniowie;
    QHash<QString, QString> NazwyPozycji;  // an exercise's title or a list's label, by key
    QStringList Uwagi;             // what the reading met (damaged lines, files read unlocked)
};

// The class's average per group: of its learners' averages, each learner weighing the same.
QList<std::optional<int>> SrednieKlasy(const Raport &raport);

// The average result of each day that has results, at noon of that day, in the order of the days.
QList<historia::Wpis> SrednieDni(const QList<historia::Wpis> &wpisy);

// "Numer;Uczeń;<group>: zrobione (z N);<group>: średnia;…;Wyniki w historii;Ostatnio", a row per
// learner; semicolons, fields with a semicolon, quote or line break quoted; UTF-8 with a byte
// order mark and CR LF, as spreadsheets read it.
QByteArray Csv(const Raport &raport);
QByteArray Html(const Raport &raport);

// The charts, as SVG elements of the given size.
QString SvgWynikiWCzasie(const QList<historia::Wpis> &wpisy, int szerokosc, int wysokosc);
QString SvgSlupki(const QList<std::optional<int>> &wartosci, const QStringList &podpisy,
                  int szerokosc, int wysokosc);

// The command line of both report tools: `<program> DIR [OUTPUT]` writes OUTPUT.html and
// OUTPUT.csv (by default `domyslnaNazwa` in the current folder). `czytaj` reads the folder into a
// report, or says in *blad why it cannot. Returns the exit status: 0 written, 1 the folder could
// not be read or the report not written, 2 a wrong command line.
int Uruchom(const QStringList &argumenty, const QString &domyslnaNazwa,
            const std::function<std::optional<Raport>(const QString &katalog, QString *blad)> &czytaj);

}  // namespace raport
