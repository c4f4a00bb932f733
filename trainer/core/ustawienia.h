#pragma once

// What the vocabulary trainer sets up before its first screen: the folders, the language profile
// of the installed word bases, and the small configuration files. The values are set once at
// start-up and read by every screen.

#include "common/platform/codepage.h"
#include "common/platform/table.h"

#include <QString>
#include <QStringList>

// One language the trainer can teach: its font and character set for foreign text and its two
// word-base files (words first, then sentences).
struct ProfilJezyka {
    int Jezyk = 1;
    QString CzcionkaJezyka;
    int ZestawZnakowJezyka = 0;  // 204: Cyrillic; 0: the default set
    QStringList PlikiBazy;
    platform::CodePage StronaKodowa = platform::CodePage::Windows1252;  // of the foreign fields
    // The stem of the language's Polish adjective ("angielsk", "niemieck"), to which the help
    // adds the ending its sentence needs ("angielskie słowo", "niemieckich słówek").
    QString RdzenNazwy;
};

// The profile of a language number 1..6; nothing for any other number.
const ProfilJezyka *Profil(int jezyk);

// A pair of ss.t: a typed text and the text it stands for.
struct ParaZastepstwa {
    QString Klucz;
    QString Wartosc;
};

struct UstawieniaTrenera {
    QString KatalogProgramu;  // real path of the program folder, ending in "/"
    QString KatalogCD;        // the media root below it: On_Cd_v
    int Jezyk = 0;            // 0 until a profile is read
    QString CzcionkaJezyka = QStringLiteral("Verdana");
    int ZestawZnakowJezyka = 0;
    static constexpr int ZestawZnakowPolski = 238;
    platform::CodePage StronaKodowa = platform::CodePage::Windows1252;
    bool PokazWynik = true;       // announce the result after a drill (ustaw.txt line 35)
    bool GlosWlaczony = true;     // spoken result comments (ini.ini line 1)
    bool PostacWlaczona = false;  // the animated character (ini.ini line 2)
    platform::FixedTable<ParaZastepstwa, 30> Pary;
    // The system files are incomplete: the program ends once its screens exist.
    bool ZakonczProgram = false;
};

UstawieniaTrenera &Trener();

// A Windows-style name below the program folder, respectively below the media root, as a real
// path (see platform::resolvePath).
QString SciezkaTrenera(QStringView nazwa);
QString SciezkaCDTrenera(QStringView nazwa);

// The start-up configuration for the program folder given: makes it current, checks voc.ini,
// reads prof_vc.txt, gt_s.txt, ss.t, ustaw.txt and the word bases, and reads or creates
// ini.ini. False when voc.ini is missing: the program must end at once (the message has been
// shown).
bool KonfiguracjaStartowa(const QString &katalogProgramu);

// The single steps, for the start-up and its tests.
void WczytajProfil();  // prof_vc.txt
void WczytajPary();    // ss.t
void WczytajUstaw();   // ustaw.txt
void WczytajIni();     // ini.ini, created when missing

// A help page fitted to the profile: every word in <span class="jezyk">…</span> names the
// language the page was written for (English: "angielskie", "angielskich") and is said of the
// profile's language instead, with the same ending. The page as it is without a profile.
QString PomocDlaJezyka(const QString &strona);
