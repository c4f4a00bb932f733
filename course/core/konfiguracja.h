#pragma once

// The program's folders, orl.ini and the process-wide settings made at start-up.

#include "common/platform/table.h"
#include "common/platform/threadoverride.h"

#include <QString>

struct UstawieniaKursu {
    // The program folder (the current directory at start-up) and the media root below it, both
    // real paths ending in "/". Every file of the course is named relative to one of them.
    QString KatalogProgramu;
    QString KatalogCD;
    bool DzwiekWlaczony = false;  // background music of the menus
    int PokazUmbInfo = 0;         // 1: the UMB information box is still to be shown once
    platform::FixedTable<QString, 10> Znaczniki;  // inline tags known to the markup
    bool OpcjaDymkow = false;                     // speech-bubble option
    int JezykKursu = 1;                           // 1 = English, never changed
    bool ZakonczProgram = false;  // system files missing: end after the start-up steps
};

// The web addresses the program opens or prints.
struct AdresyWww {
    QString Producent = QStringLiteral("https://www.lernika.example");  // the first, the course's
    QString ProducentDrugi =
        QStringLiteral("https://kursy.lernika.example");  // the maker's courses
    QString KomisjaEgzaminacyjna = QStringLiteral("https://www.orl-umb-exam.example");
};

const AdresyWww &Adresy();

// The settings of the program; on a thread that reads into settings of its own (an
// UstawieniaWatku lives there), those.
UstawieniaKursu &Ustawienia();
using UstawieniaWatku = platform::ThreadOverride<UstawieniaKursu>::Scope;

// Sets the folders from the current directory, the formatting settings and the tag list, and
// reads orl.ini; "Brak plikow programu!" and a requested end when it is missing.
void WczytajKonfiguracje();
// The formatting settings alone: dates and numbers are written the same way whatever the
// learner's system uses. They are the process's, so the main thread sets them.
void UstawFormatyDanych();
// WczytajKonfiguracje without the formatting settings: it changes nothing but Ustawienia(), so
// a thread may read into settings of its own with it.
void WczytajUstawienia();
// Rewrites orl.ini from the current values; a failed write is reported and returns false.
bool ZapiszKonfiguracje();

// Real path of a Windows-style name relative to the program folder, or to the media root.
QString SciezkaProgramu(QStringView nazwa);
QString SciezkaCD(QStringView nazwa);
