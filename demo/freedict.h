#pragma once

// A reader of the English–Polish FreeDict dictionary in the dictd format Debian installs: the
// index (headword TAB offset TAB length, the numbers in dictd's base64) and the text file,
// gzip-compressed (dictzip), of which the index points at the articles.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace demo {

// Where Debian's dict-freedict-eng-pol installs the dictionary.
inline constexpr char freeDictIndex[] = "/usr/share/dictd/freedict-eng-pol.index";
inline constexpr char freeDictText[] = "/usr/share/dictd/freedict-eng-pol.dict.dz";

// A number in dictd's base64: digits A–Z a–z 0–9 + / for 0..63, the most significant first.
// Nothing for an empty text, any other character or a value beyond 48 bits.
std::optional<qint64> dictdNumber(QByteArrayView digits);

// The whole content of gzip data (one or more members; dictzip is gzip with an extra field).
// Nothing, with the reason in *error, when it is not gzip or is cut short.
std::optional<QByteArray> gunzip(QByteArrayView compressed, QString *error = nullptr);

// What the trainer takes from one article: the first Polish sense, cleaned of the notes in
// brackets and parentheses, and the word class of its part of speech (<V> 3, <N> 1, <Adj> 2,
// anything else 4).
struct FirstSense {
    QString polish;
    int wordClass = 4;
};

// The first sense of an article (its text as the dictionary holds it, the headword line
// first). Idioms, examples and cross references are not senses; nothing when no sense is left.
std::optional<FirstSense> firstSense(const QString &article);
// Every sense of an article in its order, the first one first.
QList<FirstSense> senses(const QString &article);

// An article of the dictionaries made from Wiktionary (German, French and Italian to Polish,
// Polish to Spanish and to Russian): the headword line "Haus /haʊ̯s/ <n, neut>", then each
// sense as a line of translations followed by its notes in the source language. Senses are
// numbered at the start of their line ("1. pies, suka") when there are several; the number at
// the end of a line ("dom 2.") opens the next note of the same sense.
struct WikDictArticle {
    QString headword;
    int wordClass = 4;  // <n> 1, <v> 3, <adj> 2, anything else 4
    QString gender;     // "masc", "fem", "neut" or empty
    QList<QStringList> senses;  // the translations of each sense, without their notes
};

// Nothing when the article has no headword line or no sense.
std::optional<WikDictArticle> wikDictArticle(const QString &article);

class FreeDict {
public:
    // Reads the index and the compressed text; false with the reason in *error.
    bool open(const QString &indexPath, const QString &dictPath, QString *error = nullptr);

    // The headwords in the order of the index, each once, without dictd's own "00database"
    // entries. The index holds them in lower case and without their punctuation.
    const QStringList &headwords() const { return m_headwords; }
    // The articles of a headword: those written exactly so first, then the others the index
    // files under the same key (other letter case or punctuation).
    QStringList articles(const QString &headword) const;
    // The first sense of the first of the headword's articles that has one.
    std::optional<FirstSense> sense(const QString &headword) const;
    // Every sense of the headword's articles, in their order.
    QList<FirstSense> senses(const QString &headword) const;

private:
    struct Place {
        qint64 offset = 0;
        qint64 length = 0;
    };

    QByteArray m_text;
    QHash<QString, QList<Place>> m_places;  // by the index's key
    QStringList m_headwords;
};

}  // namespace demo
