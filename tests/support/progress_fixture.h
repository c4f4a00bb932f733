#pragma once

// A course and two learners of known results, for the progress screen and the class report:
// section 1 (ORL Reading) lists R00115, R00221 (recorded at launch, no score), R00316 and an id
// with no catalogue record; section 4 (ORL Use of English) U00115; section 15 (UMB Listening)
// L00117. Learner 1 "Anna Nowak": R00115 80 % (2 times, 2027-01-02), R00221 (3 times,
// 2027-01-03), R00316 50 % (2026-12-30), L00117 35 % (2026-12-28); her history holds five results
// and, as line 3, a damaged line. Learner 2 "Bartek Zając": U00115 90 % (2027-01-01); his
// history one result.

#include "course/zestawienie/rekord_postepu.h"

#include "common/platform/codepage.h"
#include "common/platform/text.h"

#include "tests/support/temp_install.h"

#include <QDateTime>

namespace postepy_fixture {

inline QByteArray rekord(const char *id, QDate data, int wynik, int liczba)
{
    _Postep p;
    p.Cwiczenie = QString::fromLatin1(id);
    p.Data = platform::toDayNumber(QDateTime(data, QTime(10, 0)));
    p.Wynik = wynik;
    p.Liczba = liczba;
    return ZakodujPostep(p);
}

inline void writeCourseFiles(TempInstall &install)
{
    QStringList uni, kor;
    for (int section = 1; section <= 20; ++section) {
        uni << "***" << QString("Section %1").arg(section);
        const auto exercise = [&](const char *id, const char *title) {
            uni << QString::fromLatin1(id) + "=";
            kor << QString::fromLatin1(id) << "1=" << QStringLiteral("======") + QString::fromUtf8(title) + "="
                << "=" << "";
        };
        if (section == 1) {
            exercise("R00115", "Wycieczka do Gdańska");
            exercise("R00221", "Słówka: w mieście");
            uni << "NONE15=";
            exercise("R00316", "Sąsiedzi");
        } else if (section == 4) {
            exercise("U00115", "Czasy przeszłe");
        } else if (section == 15) {
            exercise("L00117", "Dyktando");
        }
    }
    install.writeLines("cw/kurs.uni", uni);
    install.writeLines("cw/kurs.kor", kor);
}

inline void writeLearners(TempInstall &install)
{
    install.writeLines("usr.t", {"1=Anna Nowak", "2=Bartek Zając"});
    install.writeBytes("1/stat.t", rekord("R00115", QDate(2027, 1, 2), 80, 2) +
                                       rekord("R00221", QDate(2027, 1, 3), 100, 3) +
                                       rekord("R00316", QDate(2026, 12, 30), 50, 1) +
                                       rekord("L00117", QDate(2026, 12, 28), 35, 1));
    install.writeLines("1/historia.txt", {"2026-12-28 09:00:00=L00117=35=17=",
                                          "2026-12-30 10:00:00=R00316=50=16=",
                                          "2027-01-01 11:3",  // damaged
                                          "2027-01-01 12:00:00=R00115=40=15=",
                                          "2027-01-02 10:00:00=R00115=80=15=",
                                          "2027-01-03 10:00:00=R00221=100=21="});
    install.writeBytes("2/stat.t", rekord("U00115", QDate(2027, 1, 1), 90, 1));
    install.writeLines("2/historia.txt", {"2027-01-01 08:00:00=U00115=90=15="});
}

}  // namespace postepy_fixture
