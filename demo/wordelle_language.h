#pragma once

// The languages of the trainer's demo installations: one installation per language profile, each
// with its content under demo/content/<installation>/ and the FreeDict dictionary Debian
// installs for it.

#include <QList>
#include <QString>

namespace demo {

struct DemoLanguage {
    // How the dictionary's articles are read: the English–Polish one in its own shape; the
    // others from Wiktionary, either from the foreign language to Polish or from Polish to it
    // (then read backwards: a foreign word is found among the translations).
    enum class Dictionary { English, ToPolish, FromPolish };

    const char *name;        // "en", "de", ...
    int profile;             // the language number of prof_vc.txt
    const char *dictionary;  // "eng-pol": /usr/share/dictd/freedict-eng-pol.{index,dict.dz}
    Dictionary kind;
    const char *typeIn;      // the typing drill's button line, Polish
};

// English first; then German, French, Spanish, Italian, Russian.
const QList<DemoLanguage> &demoLanguages();
// The language of an installation name or of its short name ("wordelle-de", "de"); nothing
// for any other name.
const DemoLanguage *demoLanguage(const QString &name);

// "wordelle" for English, "wordelle-de" and so on for the others: the folder of the installation
// below the demo folder and of its content below demo/content.
QString installationName(const DemoLanguage &language);
QString dictionaryIndex(const DemoLanguage &language);
QString dictionaryText(const DemoLanguage &language);
// The Debian package that installs the dictionary.
QString dictionaryPackage(const DemoLanguage &language);

}  // namespace demo
