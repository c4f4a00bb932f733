#pragma once

// A learner's figures as the progress screens and the class reports show them: per group (a
// paper of a level in Lernika, a section of lists in Wordelle) how many of its exercises or lists
// have a result, the average of their last results and the last day one was done; and, from the
// history, which were failed most often.

#include "common/historia/historia.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace historia {

// One exercise or list of a group.
struct Pozycja {
    QString Id;     // the key its results are kept under
    QString Nazwa;  // its title or label
};

struct Grupa {
    QString Nazwa;
    QList<Pozycja> Pozycje;
};

// The last result kept for an exercise or list (stat.t, stat.txt).
struct Ostatni {
    int Procent = 0;
    int Ile = 0;  // results recorded
    QDate Data;
    bool ZWynikiem = true;  // false: recorded at launch with no score (it counts as done only)
};

struct WierszPozycji {
    QString Id, Nazwa;
    int Ile = 0;                   // 0: not done yet
    std::optional<int> Procent;    // the last result, when it has a score
    QDate Data;
};

struct WierszGrupy {
    QString Nazwa;
    int Wykonane = 0;            // items with a result
    int Wszystkie = 0;           // items of the group
    std::optional<int> Srednia;  // of the last results that have a score, rounded half to even
    QDate Ostatnio;              // the latest of their dates
    QList<WierszPozycji> Pozycje;
};

QList<WierszGrupy> Zestawienie(const QList<Grupa> &grupy, const QHash<QString, Ostatni> &ostatnie);

// A result below this percent counts as failed.
inline constexpr int ProgNiepowodzenia = 50;

struct Niepowodzenie {
    QString Id;
    int Nieudane = 0;   // results below ProgNiepowodzenia
    int Wszystkie = 0;  // results in all
};

// The exercises or lists failed most often, by the number of failed results (more first, then
// by key); at most `ile`, only those failed at least once.
QList<Niepowodzenie> NajczesciejNieudane(const QList<Wpis> &wpisy, int ile = 10);

// "3 z 12", "–" for no average or date: the texts both programs show the figures with.
QString TekstWykonanych(const WierszGrupy &wiersz);
QString TekstSredniej(const std::optional<int> &srednia);
QString TekstDaty(const QDate &data);

}  // namespace historia
