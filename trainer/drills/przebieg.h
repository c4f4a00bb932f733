#pragma once

// A drill run without its screen: the positions of the opened list still to be answered, the
// order of the questions, the three drill types' prompts and options, the check of an answer and
// the running score.

#include "common/platform/table.h"

#include <QString>
#include <QStringList>

#include <array>

// Drill types.
inline constexpr int RozumienieTekstu = 2;       // choose the Polish translation of a heard word
inline constexpr int WpisywanieTlumaczenia = 6;  // type the foreign word
inline constexpr int ZdaniaWybor = 10;           // choose the missing part of a sentence

inline constexpr int MaksPozycji = 254;

struct PrzebiegCwiczenia {
    int TypCwiczenia = RozumienieTekstu;
    std::array<int, MaksPozycji + 1> Pozostalo{};     // 1-based: correct answers still needed
    std::array<int, MaksPozycji + 1> PozycjeHasel{};  // 1-based: entry numbers in BazaSlow
    std::array<bool, MaksPozycji + 1> BylBlad{};      // 1-based: answered wrong in this run
    int LiczbaPozycji = 0;
    int PozycjaBiezaca = 0;
    int Haslo = 0;
    int LiczbaDobrych = 0;
    int LiczbaBlednych = 0;
    int WynikProcent = 0;
    bool Odpowiedziano = false;
    bool Zaakceptowano = false;
    QString PoprawnaOdpowiedz;
    QString OdpowiedzUcznia;
    int NumerPoprawnej = 1;
    std::array<QString, 4> Opcje;
    QStringList PulaDystraktorow;    // at most 1000
    QStringList ListaAlternatyw;     // at most 90
    QStringList WariantyOdpowiedzi;  // at most 40
    QString DzwiekPrzed;
    QString DzwiekPo;

    // What the question shows.
    QString Pytanie;    // the prompt
    QString Polecenie;  // the instruction line (type 6: the letter count)
    // What the answer shows.
    QString Werdykt;           // "Very good!", "Accepted!", "Correct:" or "Your answer:"
    bool WerdyktBlad = false;  // drawn in red
    QString Poprawna;          // L_Poprawna
    QString Komentarz;         // L_Kom
};

PrzebiegCwiczenia &Przebieg();

// Prepares a run of the opened list (ZestawCwiczenia) in a drill type: every position whose entry
// is in the word base needs one correct answer. Every answer of the run is recorded in the
// learner's review schedule: right at the first try of the run as Good, right after a wrong
// answer as Hard, wrong as Again.
void UstawPrzebieg(int typ);

// The run's start: score zeroed, positions shuffled (lists of 5 and more), no question yet.
void RozpocznijPrzebieg();
// Swaps positions as the run's start does: 60 % of the list, at least 5, at most all of them,
// each with a partner drawn different from itself and from the previous partner.
void TasujPozycje();
// How many swaps the shuffle makes for a list: none up to 4 positions.
int LiczbaZamian(int liczbaPozycji);

// Moves to the next position that still needs an answer and prepares its question; false when
// none is left (the run is over).
bool NastepnePytanie();
// Prepares the question of the current entry (Haslo).
void RozpocznijPytanie();

// The answers: option k (1..4) of a choice drill, or a typed text.
void WybierzOpcje(int k);
void SprawdzWpisane(const QString &tekst);

// "Ok: n - Bad: m -  Result: p %"; updates WynikProcent.
QString LiniaWyniku();

// The pieces of a question, for the question start and its tests.
void BudujPuleDystraktorow(int haslo);
void BudujOpcjeRozumienia(const QString &poprawna);
// The prompt and the answer of a sentence with gaps in "<" ">": " ... " in place of each gap.
struct Luka {
    QString pytanie;
    QString odpowiedz;
};
Luka ParsujLuke(const QString &obcy);
void BudujOpcjeZdania(const QString &dystraktory, const QString &poprawna);
// " (n liter)" for five letters and more, " (n litery)" below.
QString LiczbaLiter(const QString &obcy);
// The variants of a correct answer the pairs of ss.t give.
QStringList WariantyOdpowiedzi(const QString &t);
// The accepted alternatives of an entry for the drill type.
QStringList Alternatywy(int haslo, int typ);
