#pragma once

// The texts of the demo courses live as text files under demo/content/, in UTF-8 and in the
// installed files' own formats. Lines beginning with "#" are notes for the author and never
// reach an installation.

#include "common/platform/codepage.h"

#include <QList>
#include <QString>

#include <optional>

namespace demo {

class DemoFolder;

struct ContentLine {
    int number;  // in the file, from 1
    QString text;
};

// The folder of the content (demo/content, or where ORL_DEMO_CONTENT points).
QString contentRoot();

// How the build names a place in the content: "demo/content/wordelle/gt_s.txt:12".
QString contentPlace(const QString &relative, int line = 0);

// The lines of demo/content/<relative> without the notes, and without blank lines where
// `skipBlank` (files that are lists; files read by line position keep every line). A missing
// or unreadable file, or one that is not UTF-8, is reported and gives nothing.
std::optional<QList<ContentLine>> readContent(DemoFolder &out, const QString &relative,
                                              bool skipBlank = true);

// Installs demo/content/<program>/<name> as <name> of the installation, line for line in the
// code page, the notes left out (and blank lines too where `skipBlank`).
void installContent(DemoFolder &out, const QString &program, const QString &name,
                    bool skipBlank = false,
                    platform::CodePage codePage = platform::CodePage::Windows1250);

// The fields of a line, each closed by "=": "a=b=" gives a and b. A text after the last "=" is
// returned as a last field.
QStringList closedFields(const QString &line);

}  // namespace demo
