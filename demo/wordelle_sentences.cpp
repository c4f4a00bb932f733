/*
 * Takes each line of a sentence file through encoding, the trainer's reader, the content rules and
 * a check for repeated numbers, in that order, since each step works on what the one before it
 * produced. The first step that fails leaves its message in one shared string, and the remaining
 * steps are skipped for that line. The loop still goes on to the next line, so one run reports a
 * problem for every bad line. A single bad line is enough to withhold the whole list.
 */
#include "demo/wordelle_sentences.h"

#include "demo/content.h"
#include "demo/demofolder.h"

#include "common/platform/codepage.h"

namespace demo::wordelle {

namespace {

using platform::CodePage;

constexpr int firstSentenceId = 60000;

// The line in its code pages: the foreign text (with the fixed columns before it) and the foreign
// fields in the profile's, the two Polish ones in Windows-1250. Empty when a field holds a
// character its code page cannot.
std::optional<QByteArray> encodeLine(const QString &line, CodePage foreign, QString *problem)
{
    const QStringList fields = line.split(u'=');
    QList<QByteArray> encoded;
    // Field positions count from zero here but from one in the message, so a bad character at
    // index 1 is reported as field 2.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const CodePage codePage = i == 1 || i == 2 ? CodePage::Windows1250 : foreign;
        const QByteArray bytes = platform::encode(fields[i], codePage);
        // Decoding the bytes again and comparing reveals a character that was lost or replaced in
        // encoding.
        if (platform::decode(bytes, codePage) != fields[i]) {
            *problem = QStringLiteral("field %1 has a character its code page cannot hold: %2")
                           .arg(i + 1)
                           .arg(fields[i]);
            return std::nullopt;
        }
        encoded.append(bytes);
    }
    return encoded.join('=');
}

// Returns the first broken rule, or an empty string for a good entry. The gap check must stay
// ahead of the answer's extraction, which relies on one "<" standing before one ">".
QString sentenceProblem(const _Haslo &h, const QString &kind, const QSet<int> &namedGroups)
{
    if (h.Id < firstSentenceId)
        return QStringLiteral("a sentence's number starts at %1").arg(firstSentenceId);
    if (!namedGroups.contains(h.Grupa))
        return QStringLiteral("group %1 has no name in gt_s.txt").arg(h.Grupa);
    if (h.Poziom != 1 && h.Poziom != 2)
        return QStringLiteral("the level is 1 (ORL) or 2 (UMB)");
    if (h.Obcy.count(u'<') != 1 || h.Obcy.count(u'>') != 1 ||
        h.Obcy.indexOf(u'<') > h.Obcy.indexOf(u'>'))
        return QStringLiteral("a sentence needs one gap in \"<\" \">\"");
    if (h.Polski.isEmpty() || h.TlumaczenieZdania.isEmpty())
        return QStringLiteral("a sentence needs its Polish translation in fields 1 and 2");
    // Compared as text: entry 60001 needs exactly "60001".
    if (h.Nagranie != QString::number(h.Id))
        return QStringLiteral("the recording is numbered as the entry");
    // A sentence list offers only the drill that chooses the gap, which takes its wrong answers
    // from field 8 of a line of kind "z" alone.
    if (kind != u"z")
        return QStringLiteral("a sentence is of kind z: its gap is chosen among the answer and "
                              "three wrong ones, which the trainer takes from no other kind "
                              "(this one is \"%1\")")
            .arg(kind);
    // Empty parts are dropped before counting: "go//gone" gives two answers and is refused, while
    // "go/gone/goes/" still gives three.
    const QStringList wrong = h.Dystraktory.split(u'/', Qt::SkipEmptyParts);
    if (wrong.size() != 3)
        return QStringLiteral("a choice needs three wrong answers");
    // From "I <went> home" the first cut leaves "went> home" and the second "went".
    const QString answer = h.Obcy.section(u'<', 1).section(u'>', 0, 0).trimmed();
    for (const QString &w : wrong)
        if (w.trimmed() == answer)
            return QStringLiteral("a wrong answer is the answer itself: ") + answer;
    return {};
}

}  // namespace

std::optional<QList<SentenceLine>> sentenceLines(DemoFolder &out, const QString &file,
                                                 CodePage foreign, const QSet<int> &namedGroups)
{
    const std::optional<QList<ContentLine>> lines = readContent(out, file);
    if (!lines)
        return std::nullopt;
    QList<SentenceLine> sentences;
    QSet<int> ids;
    bool good = true;
    for (const ContentLine &line : *lines) {
        const QString where = contentPlace(file, line.number) + QStringLiteral(": ");
        QString problem;
        const std::optional<QByteArray> bytes = encodeLine(line.text, foreign, &problem);
        const std::optional<_Haslo> entry =
            bytes ? WczytajHaslo(*bytes, foreign) : std::nullopt;
        // Set only when encoding succeeded, so the message from encodeLine is not overwritten.
        if (bytes && !entry)
            problem = QStringLiteral("the trainer cannot read the group or the entry number");
        if (entry) {
            // The kind is taken from the line's text, at index 8, the ninth field; a shorter line
            // gives an empty kind and is refused.
            problem = sentenceProblem(*entry, line.text.section(u'=', 8, 8).trimmed(), namedGroups);
            if (problem.isEmpty() && ids.contains(entry->Id))
                problem = QStringLiteral("entry number %1 is used twice").arg(entry->Id);
        }
        if (!problem.isEmpty()) {
            out.fail(where + problem);
            good = false;
            continue;
        }
        // Only accepted entries claim their number, so a line that repeats the number of a refused
        // one is not called a duplicate.
        ids.insert(entry->Id);
        sentences.append({*bytes, *entry});
    }
    if (!good)
        return std::nullopt;
    return sentences;
}

}  // namespace demo::wordelle
