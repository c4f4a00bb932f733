#pragma once

#include <QString>
#include <QStringList>

namespace demo {

// Writes the demo installation of the vocabulary trainer into folder (created when missing):
// the configuration files, the word groups, the word base of the themed lists with their Polish
// translations from the English–Polish FreeDict dictionary, the hand-written sentences, a
// recording of every entry, the button strips, the backgrounds and pictures of every screen, and
// the characters and spoken comments that announce a result. Returns false with the reasons in
// *errors when the dictionary cannot be read, a line of the base would not load, or a file
// cannot be written.
bool generateWordelle(const QString &folder, QStringList *errors);

}  // namespace demo
