#pragma once

// The learner's history: every result recorded, one line each, in the file historia.txt of his
// folder (beside stat.t or stat.txt, which keep only the last result). Lines are appended, never
// changed, each written as
//
//   yyyy-mm-dd hh:mm:ss=<exercise id or list key>=<percent>=<kind>=
//
// (local time; the kind is the exercise's two-digit type code in Lernika, the drill type in
// Wordelle), in Windows-1250 and closed by CR LF. Appending is done under the file's lock and by
// a safe write of the whole file, so another window of the same learner never loses a line and a
// crash never leaves half a file. A line that does not read so (an editor's slip, a copy cut
// short) is reported by its number and skipped, and stays in the file as it is.

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace historia {

inline constexpr char16_t NazwaPliku[] = u"historia.txt";

struct Wpis {
    QDateTime Kiedy;  // to the second
    QString Co;       // the exercise id (Lernika) or the list key (Wordelle)
    int Procent = 0;  // 0..100
    int Rodzaj = 0;   // the type code of the exercise, or the drill type

    bool operator==(const Wpis &) const = default;
};

// One line, without its line end. Nothing when the entry cannot be written as one line (no id,
// an id holding "=" or a line break, a percent outside 0..100, a negative kind).
std::optional<QString> ZakodujWpis(const Wpis &wpis);
// The entry a line holds; nothing for a damaged line.
std::optional<Wpis> OdkodujWpis(QStringView wiersz);

struct Historia {
    QList<Wpis> Wpisy;               // in file order
    QList<int> UszkodzoneWiersze;    // 1-based numbers of the lines skipped
    bool Czytelna = true;            // false when the file is there but cannot be read
};

// Reads the file; a missing file is an empty history.
Historia CzytajHistorie(const QString &sciezka);
// The same from the file's bytes.
Historia CzytajHistorieZDanych(QByteArrayView dane);

// Appends the entries while the file's lock is held. False, with the reason in *blad, when the
// lock cannot be had within the wait, the file cannot be read or written, or an entry cannot be
// written as a line; nothing is then appended.
bool DopiszWpisy(const QString &sciezka, const QList<Wpis> &wpisy, int czekajMs,
                 QString *blad = nullptr);

// "3, 7, 12" for a report of skipped lines.
QString ListaWierszy(const QList<int> &wiersze);

}  // namespace historia
