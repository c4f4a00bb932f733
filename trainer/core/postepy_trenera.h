#pragma once

// What the learner's progress screen shows in the trainer: the four sections with their lists,
// his last result per list (stat.txt as it stands in memory) and his history.

#include "trainer/core/mainform.h"

#include "common/postepy/postepyform.h"

#include <array>

class QTextDocument;

// The sections' captions: "ORL – słówka", "ORL – zdania", "UMB – słówka", "UMB – zdania".
QStringList NazwySekcjiTrenera();
// The lists of the sections as groups, each list keyed by its list number.
QList<historia::Grupa> GrupyTrenera(const std::array<SekcjaList, 4> &sekcje);
DanePostepow DanePostepowTrenera(const std::array<SekcjaList, 4> &sekcje);
// The trainer's print of a page: the default printer, or a PDF in the learner's folder when
// there is none; the outcome is said in a message.
void DrukujStroneTrenera(QTextDocument &dokument);
