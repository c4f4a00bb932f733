#pragma once

// What an exercise engine says about itself, in one row of the engine registry: the type codes
// it runs, the content file its items come from and the program's loader for it, the values of
// its screen's frame, and the checks that tell an author what a learner would meet as broken.
// Every engine folder declares its row in its logic unit (OpisSilnika_<folder>()); the list of
// engine folders in course/exercises/CMakeLists.txt makes the registry from them, in that order.
// Nothing here needs a widget: the course checker and the fuzzing harness read the same rows as
// the launcher.

#include "course/exercises/frame/wartosci_ramki.h"

#include "common/platform/table.h"
#include "course/markup/luki.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <span>

// A content file as the checker read it.
struct PlikTresci {
    QString miejsce;  // its name in the findings
    bool jest = false;
    QStringList wiersze;
    QHash<QString, int> wierszKlucza;  // item id or first field → its line
    QHash<int, int> wierszBloku;       // block number → its header's line
};

// An exercise record of cw\kurs.kor with the line of its id.
struct CwiczenieKatalogu {
    int wiersz = 0;
    QString id, liczby, teksty, elementy;
    int wierszElementow() const { return wiersz + 3; }
};

// Where the checker reports what an engine's checks find.
class KontekstSprawdzania {
public:
    virtual ~KontekstSprawdzania() = default;
    // A content file by the program's name for it ("cw\\kurs.rmc").
    virtual PlikTresci &plik(const char16_t *nazwa) = 0;
    virtual void blad(const QString &plik, int wiersz, const QString &tekst) = 0;
    virtual void ostrzezenie(const QString &plik, int wiersz, const QString &tekst) = 0;
    // A file the installation names, in a folder the program chooses under a name the content
    // gives; reported missing (an error, or a warning) at the place that names it.
    virtual bool wymagaj(const QString &folder, const QString &nazwa, const QString &gdzie,
                         int wiersz, const char *co, bool tylkoOstrzezenie = false) = 0;
    // A file the program itself names (below the program folder), reported missing as a whole
    // file, with who shows it.
    virtual void wymagajPliku(const QString &nazwa, const char *kto) = 0;
    // An error about an exercise, at its item line.
    void blad(const CwiczenieKatalogu &c, const QString &tekst);
};

// An exercise as the fuzzing harness makes it up: its record's fields, with the content or block
// file of the engine's row already written to the program folder and loaded.
struct ProbaCwiczenia {
    int kod = 0;  // the type code, characters 5-6 of the Id
    QString liczby, teksty, elementy;
    QStringList ids;  // Elementy cut at "=", as the exercise frame cuts it
};

struct OpisSilnika {
    // Where an exercise's items come from.
    enum class Zrodlo {
        Brak,   // nowhere: the exercise names no items
        Plik,   // the records of a content file, by their ids
        Blok,   // a block of a block file, which the item line names by number
        Lista,  // the item line holds the texts themselves
    };

    const char *nazwa;  // the engine's folder
    QList<int> kody;    // the type codes it runs
    Zrodlo zrodlo = Zrodlo::Brak;
    const char16_t *plik = nullptr;  // the content or block file, as the program names it
    void (*wczytaj)() = nullptr;     // the program's loader of that file (none for block files)
    const char16_t *pomijaneId = nullptr;  // ids starting so stand for no record
    const WartosciRamki &(*ramka)();
    // What the checker finds in an exercise beyond what every exercise shares.
    void (*sprawdz)(KontekstSprawdzania &s, const CwiczenieKatalogu &c,
                    const QStringList &ids) = nullptr;
    // What the checker finds once when the course uses the engine at all.
    void (*sprawdzUzyty)(KontekstSprawdzania &s) = nullptr;
    // Builds the items as the screen does, lays them out and checks an answer, for any record
    // and file whatever: the fuzzing harness's entry.
    void (*proba)(const ProbaCwiczenia &c) = nullptr;
};

// The registry: every engine's row, in the order of the list of engine folders. New engines
// are appended, so a row's index (the fuzzing harness's selector) never changes.
std::span<const OpisSilnika *const> Silniki();
// The row of the engine that runs a type code; nothing for a code without an engine.
const OpisSilnika *SilnikKodu(int kod);

// Helpers of the engines' checks.
namespace sprawdzanie_silnika {

// "1 line", "2 lines".
QString policz(qsizetype n, const char *jedno, const char *wiele);

// The record of an item in its table, by the key the engine looks it up by: the last one.
template <typename Rekord, int N, typename Klucz>
const Rekord *rekord(const platform::FixedTable<Rekord, N> &tabela, const QString &id,
                     Klucz Rekord::*klucz)
{
    const Rekord *znaleziony = nullptr;
    for (const Rekord &r : tabela)
        if (r.*klucz == id)
            znaleziony = &r;
    return znaleziony;
}

// Whether a word of a list may go without its recording.
enum class BezNagrania {
    Blad,   // every word has one: a missing recording is an error
    Wolno,  // an empty name asks for none, and a missing recording is only a warning
};
// The recording (in Bsslow) a word's record names, reported missing at the record's line.
void NagranieSlowa(KontekstSprawdzania &s, const PlikTresci &p, const QString &id,
                   const QString &nagranie, BezNagrania bez);
// The recordings of the words an exercise names, looked up by their first field in the table of
// the content file `plik`; a record's field `nagranie` names its word's recording.
template <typename Rekord, int N>
void NagraniaSlow(KontekstSprawdzania &s, const char16_t *plik,
                  const platform::FixedTable<Rekord, N> &tabela, QString Rekord::*nagranie,
                  const QStringList &ids, BezNagrania bez = BezNagrania::Blad)
{
    const PlikTresci &p = s.plik(plik);
    for (const QString &id : ids)
        if (const Rekord *w = rekord(tabela, id, &Rekord::Pole1))
            NagranieSlowa(s, p, id, w->*nagranie, bez);
}

// The recordings of a dialogue's lines of cw\kurs.dia, reported missing at their lines.
void NagraniaDialogu(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const QStringList &ids);

// A gap text of a block file, as its screen reads it, and what does not fit the screen.
struct TekstBloku {
    TokenyLuk tekst;
    QStringList braki;
    PlikTresci *plik = nullptr;
    int naglowek = 0;  // the line of the block's header
};
TekstBloku CzytajTekstZLukami(KontekstSprawdzania &s, const CwiczenieKatalogu &c,
                              const char16_t *nazwa, const ZapisLuk &zapis, int maksWierszy);
// Reports what was left out of a block's gap text, at the block's header.
void ZglosBrakiBloku(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const TekstBloku &t);

}  // namespace sprawdzanie_silnika

// Helpers of the engines' fuzzing entries.
namespace proba_silnika {

// The exercise text's font and its metrics.
const QFont &czcionka();
const QFontMetrics &metryka();
// A rough width of a text, in place of a painter's.
int szerokosc(const QString &t);
// Fills every gap with its first answer and checks the text.
void SprawdzLukiProby(TokenyLuk &tekst, const PorownanieLuki &porownanie);

}  // namespace proba_silnika
