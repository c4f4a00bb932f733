#pragma once

// The hand-written sentences of a demo word base, read from its sentence file in
// demo/content/<installation>/, where they stand in the base's own line format. Each has
// one gap in "<" ">", its Polish translation, and either three wrong answers for the gap (a
// choice) or none (the learner types the gap with the translation as help).

#include "trainer/core/baza_slow.h"

#include "common/platform/codepage.h"

#include <QByteArray>
#include <QList>
#include <QSet>

#include <optional>

namespace demo {
class DemoFolder;
}

namespace demo::wordelle {

struct SentenceLine {
    QByteArray bytes;  // as installed, without its CR LF
    _Haslo entry;      // as the trainer reads it
};

// The sentence lines converted to the base's code pages (the foreign fields to `foreign`), each
// read back with the trainer's own reader and checked; a line in error is reported with its
// place and nothing is returned.
std::optional<QList<SentenceLine>> sentenceLines(DemoFolder &out, const QString &file,
                                                 platform::CodePage foreign,
                                                 const QSet<int> &namedGroups);

}  // namespace demo::wordelle
