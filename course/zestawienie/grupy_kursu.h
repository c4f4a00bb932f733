#pragma once

// The course's papers as groups of the learner's figures: sections 1 to 5 (ORL) and 11 to 15
// (UMB) of cw\kurs.uni, each holding its exercises as the browser lists them (an entry takes the
// first catalogue record of its id; entries without one are left out), each exercise keyed by
// the id as stat.t keeps it.

#include "common/historia/zestawienie.h"
#include "course/zestawienie/rekord_postepu.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct DzialKursu {
    QStringList Pozycje;  // the exercise ids it lists, in order
};
struct CwiczenieKursu {
    QString Id;
    QString Tytul;  // field 7 of its texts
};

// The ten papers, in the order ORL Reading … Listening, UMB Reading … Listening. `dzialy` are the
// sections of kurs.uni from the first (a missing section is an empty paper).
QList<historia::Grupa> GrupyKursu(const QList<DzialKursu> &dzialy,
                                  const QList<CwiczenieKursu> &cwiczenia);
// "ORL – Reading", …; and the short labels under the bars: "ORL R", …, "UMB L".
QStringList NazwyCzesci();
QStringList SkrotyCzesci();
// The section numbers of the ten papers: 1..5, 11..15.
QList<int> NumeryCzesci();

// Exercises recorded at launch (type codes 21 and 40) have no score.
bool BezWyniku(QStringView id);
// The last results of stat.t's records, by the id they keep.
QHash<QString, historia::Ostatni> OstatnieWyniki(const QList<_Postep> &postepy);

// The course structure read from an installation folder's cw\kurs.uni and cw\kurs.kor by their
// line grammar, for readers without the program (the class report): nothing when either file is
// missing or unreadable.
struct KursDoZestawienia {
    QList<DzialKursu> Dzialy;
    QList<CwiczenieKursu> Cwiczenia;
};
std::optional<KursDoZestawienia> CzytajKursDoZestawienia(const QString &katalog);
