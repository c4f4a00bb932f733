#include "demo/wordelle.h"

#include "demo/content.h"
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
QList<BaseEntry> wordEntries(DemoFolder &out, const FreeDict &dictionary,
                             const QList<WordTheme> &themes)
{
    QList<BaseEntry> entries;
    QHash<QString, int> themeOf;
    for (const WordTheme &theme : themes) {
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

void writeBase(DemoFolder &out, const QString &file, const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    out.writeBytes(file, bytes);
}

// The groups gt_s.txt names: "number=0=name=0=0=".
QSet<int> namedGroups(DemoFolder &out)
{
    const QString file = QStringLiteral("wordelle/gt_s.txt");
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
// profile's code page.
void writeConfiguration(DemoFolder &out)
{
    for (const char *name : {"ini.ini", "voc.ini", "prof_vc.txt", "ustaw.txt"})
        installContent(out, QStringLiteral("wordelle"), QLatin1String(name));
    installContent(out, QStringLiteral("wordelle"), QStringLiteral("ss.t"), true,
                   platform::CodePage::Windows1252);
    installContent(out, QStringLiteral("wordelle"), QStringLiteral("gt_s.txt"), true);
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
    const QSet<int> groups = namedGroups(out);
    const std::optional<QList<WordTheme>> themes = wordThemes(out, groups);
    const std::optional<QList<SentenceLine>> sentences = sentenceLines(out, groups);
    const std::optional<Voices> voices = Voices::read(out, QStringLiteral("wordelle/glosy.txt"));
    QList<BaseEntry> words;
    if (out.errors().isEmpty()) {
        words = wordEntries(out, dictionary, *themes);
        checkEntries(out, words, QStringLiteral("b_sb_orl_umb.txt"));
    }
    if (out.errors().isEmpty()) {
        out.makeFolder(QString());
        writeConfiguration(out);
        QList<QByteArray> wordLines, sentenceBytes;
        QList<BaseEntry> spoken = words;
        for (const BaseEntry &word : words)
            wordLines.append(baseLine(word));
        for (const SentenceLine &sentence : *sentences) {
            sentenceBytes.append(sentence.bytes);
            BaseEntry entry;
            entry.id = sentence.entry.Id;
            entry.english = sentence.entry.Obcy;
            spoken.append(entry);
        }
        writeBase(out, QStringLiteral("b_sb_orl_umb.txt"), wordLines);
        writeBase(out, QStringLiteral("sb_orl_umb.txt"), sentenceBytes);
        writeWordelleButtons(out);
        writeWordelleWindows(out);
        writeWordelleBackgrounds(out);
        writeWordelleMainScreen(out);
        writeWordelleDrillPictures(out);
        writeWordelleCharacters(out);
        writeRecordings(out, spoken, *voices);
        writeWordelleSounds(out, *voices);
    }
    if (errors)
        *errors = out.errors();
    return out.errors().isEmpty();
}

}  // namespace demo
