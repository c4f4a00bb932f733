#pragma once

// What the installation checkers found, as lines a text editor can jump to:
// "<folder>/<file>:<line>: error: <text>" (or "warning:"); a finding about a whole file has no
// line.

#include "common/platform/codepage.h"

#include <QList>
#include <QString>
#include <QTextStream>

#include <optional>

namespace sprawdzanie {

enum class Waga { Blad, Ostrzezenie };

struct Uwaga {
    Waga waga = Waga::Blad;
    QString plik;    // relative to the installation folder, with "/"
    int wiersz = 0;  // 1-based; 0: the whole file
    QString tekst;
};

class Raport {
public:
    // The folder as the author named it; every place is printed below it.
    explicit Raport(QString katalog);

    const QString &katalog() const { return m_katalog; }
    // The folder's absolute path, which stays right when the current directory changes.
    const QString &sciezka() const { return m_sciezka; }
    void blad(const QString &plik, int wiersz, const QString &tekst);
    void ostrzezenie(const QString &plik, int wiersz, const QString &tekst);
    void dodaj(Uwaga uwaga);
    // A file read, for the summary.
    void przeczytany(const QString &plik);

    const QList<Uwaga> &uwagi() const { return m_uwagi; }
    int bledy() const;
    int ostrzezenia() const;
    // One finding as it is printed.
    QString wiersz(const Uwaga &uwaga) const;
    // The findings, file by file and line by line; warnings and the summary line only when not
    // quiet.
    void wypisz(QTextStream &wyjscie, const QString &program, bool cicho) const;

private:
    QString m_katalog;
    QString m_sciezka;
    QList<Uwaga> m_uwagi;
    QStringList m_pliki;
};

// Bytes that are not text in the code page: the code page's unused bytes, a UTF-8 byte-order
// mark, and lines an editor saved in UTF-8 (they show as garbage on the learner's screen).
// A file whose lines mix two code pages field by field (the trainer's word bases: the foreign
// fields in the profile's, the Polish ones in Windows-1250) gives the second one too: a byte
// counts as unused only when neither code page has a character for it.
void SprawdzKodowanie(Raport &raport, const QString &plik, QByteArrayView bajty,
                      platform::CodePage kodowanie,
                      std::optional<platform::CodePage> drugie = std::nullopt);

// A file named by the installation (Windows-style, any letter case) below a folder (relative to
// the installation folder, "" for the folder itself): its real name relative to the installation
// folder, or nothing when it does not exist. A name that matches only when letter case is ignored
// gets a warning at the place that names it, since the files may one day sit on a disk that
// tells the cases apart.
std::optional<QString> ZnajdzPlik(Raport &raport, const QString &folder, const QString &nazwa,
                                  const QString &plikOdwolania, int wiersz);

// Reads a file of the installation; nothing when it cannot be read.
std::optional<QByteArray> CzytajBajty(const Raport &raport, const QString &plik);

// Reads the command line of a checker (QCoreApplication::arguments(): "[--quiet] DIR"), runs
// the check and prints the result;
// the exit status is 1 when there are errors, 2 when the command line is wrong.
int UruchomSprawdzanie(const QString &program, void (*sprawdz)(Raport &raport));

}  // namespace sprawdzanie
