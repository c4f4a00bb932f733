#include "demo/wordelle.h"

#include "demo/demofolder.h"
#include "demo/freedict.h"
#include "demo/wordelle_backgrounds.h"
#include "demo/wordelle_base.h"
#include "demo/wordelle_buttons.h"
#include "demo/wordelle_characters.h"
#include "demo/wordelle_drills.h"
#include "demo/wordelle_screens.h"
#include "demo/wordelle_sentences.h"
#include "demo/wordelle_voice.h"
#include "demo/wordelle_windows.h"
#include "demo/wordelle_words.h"

#include "trainer/core/baza_slow.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace demo {

namespace {

using namespace demo::wordelle;

constexpr int firstSentenceId = 60000;
constexpr int ustawLines = 48;
constexpr int ustawShowResult = 35;  // 1: the result is announced after a drill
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

// The themed words the dictionary knows, numbered from 1 in theme order. Two words whose shown
// translations share a synonym accept each other: the learner who reads "choroba" may answer
// "illness" or "disease".
QList<BaseEntry> wordEntries(DemoFolder &out, const FreeDict &dictionary)
{
    QList<BaseEntry> entries;
    QHash<QString, int> themeOf;
    for (const WordTheme &theme : wordThemes()) {
        for (const QString &word : theme.words) {
            if (themeOf.contains(word)) {
                out.fail(QStringLiteral("\"%1\" is listed in groups %2 and %3")
                             .arg(word)
                             .arg(themeOf[word])
                             .arg(theme.group));
                continue;
            }
            themeOf.insert(word, theme.group);
            const std::optional<FirstSense> sense = dictionary.sense(word);
            if (!sense)
                continue;  // the dictionary lacks it
            BaseEntry entry;
            entry.group = theme.group;
            entry.id = int(entries.size()) + 1;
            entry.wordClass = sense->wordClass;
            entry.english = word;
            entry.polish = shortened(sense->polish);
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
                alternatives.append(entries[j].english);
        entries[i].alternatives = alternatives.join(u'/');
    }
    return entries;
}

QList<BaseEntry> sentenceEntries()
{
    QList<BaseEntry> entries;
    int id = firstSentenceId;
    for (const SentenceGroup &group : sentenceGroups()) {
        for (const Sentence &sentence : group.sentences) {
            BaseEntry entry;
            entry.group = group.group;
            entry.id = id++;
            entry.english = sentence.english;
            entry.polish = sentence.polish;
            entry.sentencePolish = sentence.polish;
            entry.alternatives = sentence.alternatives;
            entry.comment = sentence.comment;
            entry.distractors = sentence.distractors;
            entry.kind = sentence.distractors.isEmpty() ? BaseEntry::Kind::SentenceWithTranslation
                                                        : BaseEntry::Kind::SentenceWithDistractors;
            entry.level = group.level;
            entries.append(entry);
        }
    }
    return entries;
}

// Every entry must make a line the trainer reads back as written: its own reader checks it.
void checkEntries(DemoFolder &out, const QList<BaseEntry> &entries, const QString &file)
{
    QSet<int> ids;
    for (const BaseEntry &e : entries) {
        const QString where =
            QStringLiteral("%1, entry %2 (%3): ").arg(file).arg(e.id).arg(e.english);
        if (ids.contains(e.id))
            out.fail(where + QStringLiteral("the number is used twice"));
        ids.insert(e.id);
        if (const QString problem = baseLineProblem(e); !problem.isEmpty()) {
            out.fail(where + problem);
            continue;
        }
        const bool sentence = e.kind != BaseEntry::Kind::Word;
        if (sentence && (e.english.count(u'<') != 1 || e.english.count(u'>') != 1 ||
                         e.english.indexOf(u'<') > e.english.indexOf(u'>')))
            out.fail(where + QStringLiteral("a sentence needs one gap in \"<\" \">\""));
        if (e.kind == BaseEntry::Kind::SentenceWithDistractors &&
            e.distractors.split(u'/', Qt::SkipEmptyParts).size() != 3)
            out.fail(where + QStringLiteral("a choice needs three wrong answers"));
        const std::optional<_Haslo> read =
            WczytajHaslo(baseLine(e), platform::CodePage::Windows1252);
        if (!read || read->Grupa != e.group || read->Id != e.id || read->Klasa != e.wordClass ||
            read->RodzajNagrania != 0 || read->Obcy != e.english || read->Polski != e.polish ||
            read->Alternatywy != e.alternatives || read->Komentarz != e.comment ||
            read->Nagranie != QString::number(e.id) || read->Poziom != e.level ||
            read->TlumaczenieZdania != (sentence ? e.polish : QString()) ||
            read->Dystraktory != e.distractors)
            out.fail(where + QStringLiteral("the trainer reads the line differently: ") +
                     QString::fromLatin1(baseLine(e)));
    }
}

void writeBase(DemoFolder &out, const QString &file, const QList<BaseEntry> &entries)
{
    QByteArray bytes;
    for (const BaseEntry &entry : entries)
        bytes += baseLine(entry) + "\r\n";
    out.writeBytes(file, bytes);
}

// gt_s.txt: "number=0=name=0=0=", each field closed by "=".
void writeGroups(DemoFolder &out)
{
    QStringList lines;
    for (const WordTheme &theme : wordThemes())
        lines << QStringLiteral("%1=0=%2=0=0=").arg(theme.group).arg(theme.name);
    for (const SentenceGroup &group : sentenceGroups())
        lines << QStringLiteral("%1=0=%2=0=0=").arg(group.group).arg(group.name);
    out.writeLines(QStringLiteral("gt_s.txt"), lines);
}

// The small configuration files. ini.ini turns on both the spoken comment on a result and the
// character who mouths it (the program alone would write it with the character off).
void writeConfiguration(DemoFolder &out)
{
    out.writeLines(QStringLiteral("ini.ini"), {QStringLiteral("1"), QStringLiteral("1")});
    out.writeLines(QStringLiteral("voc.ini"),
                   {QStringLiteral("[voc]"), QStringLiteral("ORL & UMB Vocabulary Trainer")});
    // Line 2: the language profile, 1 being English.
    out.writeLines(QStringLiteral("prof_vc.txt"),
                   {QStringLiteral("[profil]"), QStringLiteral("1"), QStringLiteral("0"),
                    QStringLiteral("English"), QStringLiteral("0"), QStringLiteral("0")});
    QStringList ustaw(ustawLines, QStringLiteral("0"));
    ustaw[ustawShowResult - 1] = QStringLiteral("1");
    out.writeLines(QStringLiteral("ustaw.txt"), ustaw);
    // Typed forms the trainer takes for the full ones.
    out.writeLines(QStringLiteral("ss.t"),
                   {QStringLiteral("don't=do not"), QStringLiteral("doesn't=does not"),
                    QStringLiteral("didn't=did not"), QStringLiteral("can't=cannot"),
                    QStringLiteral("won't=will not"), QStringLiteral("isn't=is not"),
                    QStringLiteral("aren't=are not"), QStringLiteral("haven't=have not"),
                    QStringLiteral("hasn't=has not"), QStringLiteral("I'm=I am"),
                    QStringLiteral("it's=it is"), QStringLiteral("they're=they are")});
}

void writeRecordings(DemoFolder &out, const QList<BaseEntry> &entries)
{
    // Recordings of entries no longer in the lists go.
    QDir(out.path(QStringLiteral("On_Cd_v/bsslow3"))).removeRecursively();
    QList<Recording> recordings;
    for (const BaseEntry &entry : entries)
        recordings.append({recordingPath(entry.id), spokenText(entry)});
    speakAll(out, recordings);
}

}  // namespace

bool generateWordelle(const QString &folder, QStringList *errors)
{
    DemoFolder out(folder);
    FreeDict dictionary;
    QString problem;
    if (!dictionary.open(QString::fromLatin1(freeDictIndex), QString::fromLatin1(freeDictText),
                         &problem))
        out.fail(QStringLiteral("the English–Polish dictionary cannot be read (Debian package "
                                "dict-freedict-eng-pol): ") +
                 problem);
    QList<BaseEntry> words, sentences;
    if (out.errors().isEmpty()) {
        words = wordEntries(out, dictionary);
        sentences = sentenceEntries();
        checkEntries(out, words, QStringLiteral("b_sb_orl_umb.txt"));
        checkEntries(out, sentences, QStringLiteral("sb_orl_umb.txt"));
    }
    if (out.errors().isEmpty()) {
        out.makeFolder(QString());
        writeConfiguration(out);
        writeGroups(out);
        writeBase(out, QStringLiteral("b_sb_orl_umb.txt"), words);
        writeBase(out, QStringLiteral("sb_orl_umb.txt"), sentences);
        writeWordelleButtons(out);
        writeWordelleWindows(out);
        writeWordelleBackgrounds(out);
        writeWordelleMainScreen(out);
        writeWordelleDrillPictures(out);
        writeWordelleCharacters(out);
        writeRecordings(out, words + sentences);
        writeWordelleSounds(out);
    }
    if (errors)
        *errors = out.errors();
    return out.errors().isEmpty();
}

}  // namespace demo
