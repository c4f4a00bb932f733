#pragma once

#include <QString>
#include <QStringList>

namespace demo {

struct DemoLanguage;

// Writes the demo installation of the vocabulary trainer for one language into folder (created
// when missing): the configuration files with the language's profile, the word groups, the word
// base of the themed lists with their Polish translations from the language's FreeDict
// dictionary, the hand-written sentences, a recording of every entry in the language's voice,
// the button strips, the backgrounds and pictures of every screen, and the characters and spoken
// comments that announce a result. Returns false with the reasons in *errors when the
// dictionary cannot be read, a line of the base would not load, or a file cannot be written.
bool generateWordelle(const QString &folder, const DemoLanguage &language, QStringList *errors);

}  // namespace demo
