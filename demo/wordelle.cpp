#include "demo/wordelle.h"

#include "demo/content.h"
#include "demo/demofolder.h"
#include "demo/freedict.h"
#include "demo/wordelle_backgrounds.h"
#include "demo/wordelle_base.h"
#include "demo/wordelle_buttons.h"
#include "demo/wordelle_language.h"
#include "demo/wordelle_characters.h"
#include "demo/wordelle_drills.h"
#include "demo/wordelle_screens.h"
#include "demo/wordelle_sentences.h"
#include "demo/wordelle_voice.h"
#include "demo/wordelle_windows.h"
#include "demo/wordelle_words.h"

#include "trainer/core/baza_slow.h"
#include "trainer/core/ustawienia.h"

#include "common/platform/codepage.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace demo {

namespace {

using namespace demo::wordelle;

// The translation shown to the learner: the dictionary's first synonym, and the second too when
// both stay short.
constexpr qsizetype shortTranslation = 28;

QString shortened(const QString &sense)
{
    const QStringList synonyms = sense.split(QStringLiteral(", "));
    QString shown = synonyms.first();
    if (synonyms.size() > 1 && shown.size() + 2 + synonyms[1].size() <= shortTranslation)
        shown += QStringLiteral(", ") + synonyms[1];
    return shown;
}

QSet<QString> synonymsOf(const QString &polish)
{
    QSet<QString> synonyms;
    for (const QString &synonym : polish.split(QStringLiteral(", ")))
        synonyms.insert(synonym.toLower());
    return synonyms;
}

// A foreign headword as the base holds it, with its Polish translation and word class.
struct Translation {
    QString foreign;
    QString polish;
    int wordClass = 4;
};

// German nouns are learnt with their article, French ones with the indefinite one (which never
// elides), where the dictionary gives the gender.
QString withArticle(const DemoLanguage &language, const QString &word, const WikDictArticle &a)
{
    if (a.wordClass != 1 || a.gender.isEmpty())
        return word;
    const QString name = QLatin1String(language.name);
    if (name == u"de")
        return (a.gender == u"masc"   ? QStringLiteral("der ")
                : a.gender == u"fem" ? QStringLiteral("die ")
                                     : QStringLiteral("das ")) +
               word;
    if (name == u"fr" && a.gender != u"neut")
        return (a.gender == u"masc" ? QStringLiteral("un ") : QStringLiteral("une ")) + word;
    return word;
}

// Russian translations may mark the stressed vowel with a combining accent; the base does not.
QString withoutStress(QString word)
{
    return word.remove(QChar(0x0301));
}

// Finds the translation of a themed headword in the language's dictionary: the first sense of
// its article, or, in a dictionary from Polish, the Polish headwords that give the word in their
// earliest sense and earliest place.
class Translator {
public:
    Translator(const DemoLanguage &language, const FreeDict &dictionary)
        : m_language(language), m_dictionary(dictionary)
    {
        if (language.kind != DemoLanguage::Dictionary::FromPolish)
            return;
        for (const QString &headword : dictionary.headwords())
            for (const QString &text : dictionary.articles(headword)) {
                const std::optional<WikDictArticle> a = wikDictArticle(text);
                if (!a)
                    continue;
                for (qsizetype s = 0; s < a->senses.size(); ++s)
                    for (qsizetype k = 0; k < a->senses[s].size(); ++k)
                        m_backwards[withoutStress(a->senses[s][k])].append(
                            {a->headword, a->wordClass, int(s), int(k)});
            }
    }

    // The translation of `word`; with a `hint` (a Polish translation the dictionary gives for
    // it) the sense that holds it, or nothing when no sense does.
    std::optional<Translation> operator()(const QString &word, const QString &hint) const
    {
        switch (m_language.kind) {
        case DemoLanguage::Dictionary::English: {
            if (hint.isEmpty()) {
                const std::optional<FirstSense> sense = m_dictionary.sense(word);
                if (!sense)
                    return std::nullopt;
                return Translation{word, shortened(sense->polish), sense->wordClass};
            }
            // The first sense is not always the common word ("medicine": medycyna before
            // lekarstwo): the hint picks the sense that holds it and goes first.
            for (const FirstSense &sense : m_dictionary.senses(word)) {
                QStringList synonyms = sense.polish.split(QStringLiteral(", "));
                const qsizetype at = synonyms.indexOf(hint);
                if (at < 0)
                    continue;
                synonyms.move(at, 0);
                return Translation{word, shortened(synonyms.join(QStringLiteral(", "))),
                                   sense.wordClass};
            }
            return std::nullopt;
        }
        case DemoLanguage::Dictionary::ToPolish:
            for (const QString &text : m_dictionary.articles(word)) {
                const std::optional<WikDictArticle> a = wikDictArticle(text);
                if (!a || a->headword != word)
                    continue;
                for (QStringList sense : a->senses) {
                    if (!hint.isEmpty() && !sense.contains(hint))
                        continue;
                    if (!hint.isEmpty())
                        sense.move(sense.indexOf(hint), 0);
                    return Translation{withArticle(m_language, word, *a),
                                       shortened(sense.join(QStringLiteral(", "))), a->wordClass};
                }
            }
            return std::nullopt;
        case DemoLanguage::Dictionary::FromPolish: {
            QList<Candidate> found = m_backwards.value(word);
            // Proper names are no translation of a common word.
            found.removeIf([&](const Candidate &c) {
                return c.polish.front().isUpper() || (!hint.isEmpty() && c.polish != hint);
            });
            if (found.isEmpty())
                return std::nullopt;
            std::stable_sort(found.begin(), found.end(), [](const Candidate &a, const Candidate &b) {
                return std::pair(a.sense, a.place) < std::pair(b.sense, b.place);
            });
            QStringList polish;
            for (const Candidate &c : found)
                if (c.sense == found.first().sense && c.place == found.first().place &&
                    !polish.contains(c.polish))
                    polish.append(c.polish);
            return Translation{word, shortened(polish.join(QStringLiteral(", "))),
                               found.first().wordClass};
        }
        }
        return std::nullopt;
    }

private:
    struct Candidate {
        QString polish;
        int wordClass;
        int sense;
        int place;
    };

    const DemoLanguage &m_language;
    const FreeDict &m_dictionary;
    QHash<QString, QList<Candidate>> m_backwards;  // by the foreign word
};

// The themed words the dictionary knows, numbered from 1 in theme order. Two words whose shown
// translations share a synonym accept each other: the learner who reads "choroba" may answer
// "illness" or "disease".
QList<BaseEntry> wordEntries(DemoFolder &out, const Translator &translate,
                             const QList<WordTheme> &themes, const QString &themesFile)
{
    QList<BaseEntry> entries;
    QHash<QString, int> themeOf;
    for (const WordTheme &theme : themes) {
        for (const QString &token : theme.words) {
            // "word:polish" names the translation to take ("_" for a blank); "word::polish" is
            // ours, where the dictionary knows the word but gives no common translation of it.
            const QString word = token.section(u':', 0, 0);
            QString hint = token.section(u':', 1).replace(u'_', u' ');
            QString own;
            if (hint.startsWith(u':')) {
                own = hint.mid(1);
                hint.clear();
            }
            if (themeOf.contains(word)) {
                out.fail(QStringLiteral("\"%1\" is listed in groups %2 and %3")
                             .arg(word)
                             .arg(themeOf[word])
                             .arg(theme.group));
                continue;
            }
            themeOf.insert(word, theme.group);
            std::optional<Translation> translation = translate(word, hint);
            if (translation && !own.isEmpty())
                translation->polish = own;
            if (!translation && !hint.isEmpty()) {
                out.fail(contentPlace(themesFile) +
                         QStringLiteral(": the dictionary does not translate \"%1\" as \"%2\"")
                             .arg(word, hint));
                continue;
            }
            if (!translation)
                continue;  // the dictionary lacks it
            BaseEntry entry;
            entry.group = theme.group;
            entry.id = int(entries.size()) + 1;
            entry.wordClass = translation->wordClass;
            entry.foreign = translation->foreign;
            entry.polish = translation->polish;
            entry.level = theme.level;
            entries.append(entry);
        }
    }
    QList<QSet<QString>> synonyms;
    for (const BaseEntry &entry : entries)
        synonyms.append(synonymsOf(entry.polish));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QStringList alternatives;
        for (qsizetype j = 0; j < entries.size(); ++j)
            if (j != i && synonyms[i].intersects(synonyms[j]))
                alternatives.append(entries[j].foreign);
        entries[i].alternatives = alternatives.join(u'/');
    }
    return entries;
}

// Every entry must make a line the trainer reads back as written: its own reader checks it.
void checkEntries(DemoFolder &out, const QList<BaseEntry> &entries, const QString &file,
                  platform::CodePage foreign)
{
    QSet<int> ids;
    for (const BaseEntry &e : entries) {
        const QString where =
            QStringLiteral("%1, entry %2 (%3): ").arg(file).arg(e.id).arg(e.foreign);
        if (ids.contains(e.id))
            out.fail(where + QStringLiteral("the number is used twice"));
        ids.insert(e.id);
        if (const QString problem = baseLineProblem(e, foreign); !problem.isEmpty()) {
            out.fail(where + problem);
            continue;
        }
        const bool sentence = e.kind != BaseEntry::Kind::Word;
        if (sentence && (e.foreign.count(u'<') != 1 || e.foreign.count(u'>') != 1 ||
                         e.foreign.indexOf(u'<') > e.foreign.indexOf(u'>')))
            out.fail(where + QStringLiteral("a sentence needs one gap in \"<\" \">\""));
        if (e.kind == BaseEntry::Kind::SentenceWithDistractors &&
            e.distractors.split(u'/', Qt::SkipEmptyParts).size() != 3)
            out.fail(where + QStringLiteral("a choice needs three wrong answers"));
        const QByteArray line = baseLine(e, foreign);
        const std::optional<_Haslo> read = WczytajHaslo(line, foreign);
        if (!read || read->Grupa != e.group || read->Id != e.id || read->Klasa != e.wordClass ||
            read->RodzajNagrania != 0 || read->Obcy != e.foreign || read->Polski != e.polish ||
            read->Alternatywy != e.alternatives || read->Komentarz != e.comment ||
            read->Nagranie != QString::number(e.id) || read->Poziom != e.level ||
            read->TlumaczenieZdania != (sentence ? e.polish : QString()) ||
            read->Dystraktory != e.distractors)
            out.fail(where + QStringLiteral("the trainer reads the line differently: ") +
                     platform::decode(line, foreign));
    }
}

void writeBase(DemoFolder &out, const QString &file, const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    out.writeBytes(file, bytes);
}

// The groups gt_s.txt names: "number=0=name=0=0=".
QSet<int> namedGroups(DemoFolder &out, const QString &file)
{
    QSet<int> groups;
    const std::optional<QList<ContentLine>> lines = readContent(out, file);
    for (const ContentLine &line : lines.value_or(QList<ContentLine>())) {
        bool read = false;
        const int group = closedFields(line.text).value(0).toInt(&read);
        if (!read || closedFields(line.text).size() < 3)
            out.fail(contentPlace(file, line.number) +
                     QStringLiteral(": expected \"number=0=name=0=0=\""));
        else
            groups.insert(group);
    }
    return groups;
}

// The configuration files, read by line position, and the word groups. ini.ini turns on both
// the spoken comment on a result and the character who mouths it (the program alone would write
// it with the character off); ss.t holds typed forms the trainer takes for the full ones, in the
// profile's code page. The language's own files come from its content folder, the others are
// the same for every language.
void writeConfiguration(DemoFolder &out, const QString &content, platform::CodePage foreign)
{
    const QString common = QStringLiteral("wordelle");
    for (const char *name : {"ini.ini", "voc.ini", "ustaw.txt"})
        installContent(out, common, QLatin1String(name));
    installContent(out, content, QStringLiteral("prof_vc.txt"));
    installContent(out, content, QStringLiteral("ss.t"), true, foreign);
    installContent(out, content, QStringLiteral("gt_s.txt"), true);
}

void writeRecordings(DemoFolder &out, const QList<BaseEntry> &entries, const Voices &voices)
{
    // Recordings of entries no longer in the lists go.
    QDir(out.path(QStringLiteral("On_Cd_v/bsslow3"))).removeRecursively();
    QList<Recording> recordings;
    for (const BaseEntry &entry : entries) {
        const QString path = recordingPath(entry.id);
        const QString voice = voices.of(path);
        if (voice.isEmpty())
            out.fail(QStringLiteral("no voice in glosy.txt for ") + path);
        else
            recordings.append({path, spokenText(entry), voice});
    }
    speakAll(out, recordings);
}

// The language profile prof_vc.txt names: the one the installation is written for.
void checkProfile(DemoFolder &out, const QString &content, const DemoLanguage &language)
{
    const QString file = content + QStringLiteral("/prof_vc.txt");
    const std::optional<QList<ContentLine>> lines = readContent(out, file, false);
    if (lines && (lines->size() < 2 || lines->at(1).text.trimmed().toInt() != language.profile))
        out.fail(contentPlace(file, 2) +
                 QStringLiteral(": line 2 must be the language number %1").arg(language.profile));
}

}  // namespace

bool generateWordelle(const QString &folder, const DemoLanguage &language, QStringList *errors)
{
    DemoFolder out(folder);
    const ProfilJezyka &profile = *Profil(language.profile);
    const platform::CodePage foreign = profile.StronaKodowa;
    const QString content = installationName(language);
    const QString wordsFile = profile.PlikiBazy[0], sentencesFile = profile.PlikiBazy[1];
    FreeDict dictionary;
    QString problem;
    if (!dictionary.open(dictionaryIndex(language), dictionaryText(language), &problem))
        out.fail(QStringLiteral("the dictionary cannot be read (Debian package %1): ")
                     .arg(dictionaryPackage(language)) +
                 problem);
    checkProfile(out, content, language);
    const QSet<int> groups = namedGroups(out, content + QStringLiteral("/gt_s.txt"));
    const QString themesFile = content + QStringLiteral("/tematy.txt");
    const std::optional<QList<WordTheme>> themes = wordThemes(out, themesFile, groups);
    const std::optional<QList<SentenceLine>> sentences =
        sentenceLines(out, content + u'/' + sentencesFile, foreign, groups);
    const std::optional<Voices> voices = Voices::read(out, content + QStringLiteral("/glosy.txt"));
    QList<BaseEntry> words;
    if (out.errors().isEmpty()) {
        words = wordEntries(out, Translator(language, dictionary), *themes, themesFile);
        checkEntries(out, words, wordsFile, foreign);
    }
    if (out.errors().isEmpty()) {
        out.makeFolder(QString());
        writeConfiguration(out, content, foreign);
        QList<QByteArray> wordLines, sentenceBytes;
        QList<BaseEntry> spoken = words;
        for (const BaseEntry &word : words)
            wordLines.append(baseLine(word, foreign));
        for (const SentenceLine &sentence : *sentences) {
            sentenceBytes.append(sentence.bytes);
            BaseEntry entry;
            entry.id = sentence.entry.Id;
            entry.foreign = sentence.entry.Obcy;
            spoken.append(entry);
        }
        writeBase(out, wordsFile, wordLines);
        writeBase(out, sentencesFile, sentenceBytes);
        writeWordelleButtons(out);
        writeWordelleWindows(out);
        writeWordelleBackgrounds(out);
        writeWordelleMainScreen(out);
        writeWordelleDrillPictures(out, QString::fromUtf8(language.typeIn));
        writeWordelleCharacters(out);
        writeRecordings(out, spoken, *voices);
        writeWordelleSounds(out, *voices);
    }
    if (errors)
        *errors = out.errors();
    return out.errors().isEmpty();
}

}  // namespace demo
