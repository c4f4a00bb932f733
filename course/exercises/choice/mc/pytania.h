#pragma once

// The multiple-choice engine without its form: the questions read from the exercise text, the
// marks of a check and the marks a test keeps.

#include "course/core/tresc.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Capacities of the engine: questions (the item ids have the same limit) and options per question.
inline constexpr int MaksPytanMC = 11;
inline constexpr int MaksOpcjiMC = 4;

struct PytanieMC {
    QString Tresc;      // the stem, untrimmed
    QStringList Opcje;  // the options in order, untrimmed, without the "T_" mark
    int Poprawna = -1;  // index in Opcje of the correct option; -1 when no option is marked
};

// The Tresc of every record of the table whose Id equals each of the ids (exact, in the order
// of the ids and then of the table), joined with nothing between them.
QString TekstPytanMC(const QStringList &ids, const platform::FixedTable<_MCRozum, 400> &rekordy);

// The questions of the text: each question ends with "#" (the end of the text closes a last
// question without one); inside it "=" separates the stem from the options, and a closing "="
// right before the "#" adds no option. An option beginning with "T_" is the correct one; with
// several, the last of them. Questions past MaksPytanMC and options past MaksOpcjiMC are dropped.
std::vector<PytanieMC> PytaniaMC(QStringView tekst);
// The questions of an exercise as its screen asks them: those of the text of its items.
std::vector<PytanieMC> PytaniaMC(const QStringList &ids,
                                 const platform::FixedTable<_MCRozum, 400> &rekordy);

struct OcenaMC {
    int Zdobyte = 0;          // questions answered correctly
    int Mozliwe = 0;          // marks available: one per question
    std::vector<int> Bledne;  // per question: the chosen option that is wrong, -1 when none
};

// The check: wybory holds per question the index of the chosen option, -1 (or no entry) when
// nothing was chosen. A question without a correct option never counts and its choice is wrong.
OcenaMC OcenMC(const std::vector<PytanieMC> &pytania, const std::vector<int> &wybory);

// The marks a test stores in the result slot of the selected tab: twice the marks in tab 2 of
// section 6, the marks in tab 1 of section 9, and the same in the UMB tests of those papers
// (sections 16 and 19); nothing in any other section or tab.
std::optional<int> PunktyTestuMC(int aktualnyDzial, int zakladka, int zdobyte);
