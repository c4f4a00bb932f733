/*
 * Holds the fixed table of demo languages and derives from a table entry the installation name,
 * the dictionary paths and the package name. A lookup by name hands out a pointer into that table,
 * and the other functions take the entry it points to.
 */
#include "demo/wordelle_language.h"

namespace demo {

const QList<DemoLanguage> &demoLanguages()
{
    using D = DemoLanguage::Dictionary;
    // Built once on the first call and kept until the program ends, so pointers from
    // demoLanguage() stay valid.
    static const QList<DemoLanguage> languages{
        {"en", 1, "eng-pol", D::English, "Wpisz słowo po angielsku"},
        {"de", 2, "deu-pol", D::ToPolish, "Wpisz słowo po niemiecku"},
        {"fr", 3, "fra-pol", D::ToPolish, "Wpisz słowo po francusku"},
        {"es", 4, "pol-spa", D::FromPolish, "Wpisz słowo po hiszpańsku"},
        {"it", 5, "ita-pol", D::ToPolish, "Wpisz słowo po włosku"},
        {"ru", 6, "pol-rus", D::FromPolish, "Wpisz słowo po rosyjsku"},
    };
    return languages;
}

const DemoLanguage *demoLanguage(const QString &name)
{
    // Both forms match: "de" and "wordelle-de" find German. English answers to "en" and
    // "wordelle", but "wordelle-en" gives nullptr.
    for (const DemoLanguage &language : demoLanguages())
        if (name == QLatin1String(language.name) || name == installationName(language))
            return &language;
    return nullptr;
}

QString installationName(const DemoLanguage &language)
{
    return language.profile == 1 ? QStringLiteral("wordelle")
                                 : QStringLiteral("wordelle-") + QLatin1String(language.name);
}

QString dictionaryIndex(const DemoLanguage &language)
{
    return QStringLiteral("/usr/share/dictd/freedict-%1.index").arg(language.dictionary);
}

QString dictionaryText(const DemoLanguage &language)
{
    return QStringLiteral("/usr/share/dictd/freedict-%1.dict.dz").arg(language.dictionary);
}

QString dictionaryPackage(const DemoLanguage &language)
{
    return QStringLiteral("dict-freedict-") + QLatin1String(language.dictionary);
}

}  // namespace demo
