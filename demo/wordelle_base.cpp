/*
 * Turns entries into the byte lines of the word base and derives the path and the spoken text of
 * their recordings. baseLine() checks nothing itself, so baseLineProblem() has to pass an entry
 * first, as checkEntries() does before it has the trainer's reader compare the result.
 */
#include "demo/wordelle_base.h"

#include "common/platform/codepage.h"

#include <QStringList>

namespace demo {

namespace {

using platform::CodePage;

const char *kindCode(BaseEntry::Kind kind)
{
    switch (kind) {
    case BaseEntry::Kind::Word:
        return "n";
    case BaseEntry::Kind::SentenceWithDistractors:
        return "z";
    case BaseEntry::Kind::SentenceWithTranslation:
        return "q";
    }
    return "n";
}

// Keeps a reference to the entry's text, so it must not outlive the entry.
struct Field {
    const char *name;
    const QString &text;
    CodePage codePage;
};

}  // namespace

// Group 3, number 1234 and class 1 start the line with "03 001234 11 ". The line is built from
// bytes, as its fields are in two code pages and could not be encoded together.
QByteArray baseLine(const BaseEntry &e, CodePage foreign)
{
    const bool sentence = e.kind != BaseEntry::Kind::Word;
    const bool withDistractors = e.kind == BaseEntry::Kind::SentenceWithDistractors;
    // Columns 1–13: "GG 0NNNNN 1C ", the recording kind 0 being a numbered recording.
    QByteArray line = QStringLiteral("%1 0%2 1%3 ")
                          .arg(e.group, 2, 10, QChar(u'0'))
                          .arg(e.id, 5, 10, QChar(u'0'))
                          .arg(e.wordClass)
                          .toLatin1();
    line += platform::encode(e.foreign, foreign) + " =";
    const auto close = [&](const QByteArray &field) { line += field + '='; };
    close(platform::encode(e.polish, CodePage::Windows1250));
    // A field that does not apply is still closed, or those after it would move up a place.
    close(sentence ? platform::encode(e.sentencePolish, CodePage::Windows1250) : QByteArray());
    close(platform::encode(e.alternatives, foreign));
    close(platform::encode(e.comment, foreign));
    close(QByteArray::number(e.id));  // the recording is numbered as the entry
    close({});
    close(withDistractors ? platform::encode(e.distractors, foreign) : QByteArray());
    close(kindCode(e.kind));
    close(QByteArray::number(e.level));
    return line;
}

QString baseLineProblem(const BaseEntry &e, CodePage foreign)
{
    if (e.group < 1 || e.group > 99)
        return QStringLiteral("group %1 does not fit two columns").arg(e.group);
    // Padding only widens a number: 100000 would take six digits and push the rest of the line one
    // column to the right.
    if (e.id < 1 || e.id > 99999)
        return QStringLiteral("entry number %1 does not fit five columns").arg(e.id);
    if (e.wordClass < 1 || e.wordClass > 9)
        return QStringLiteral("word class %1 is not one digit").arg(e.wordClass);
    if (e.foreign.trimmed().isEmpty() || e.polish.trimmed().isEmpty())
        return QStringLiteral("the foreign or the Polish text is empty");
    const Field fields[] = {
        {"foreign text", e.foreign, foreign},
        {"Polish translation", e.polish, CodePage::Windows1250},
        {"sentence translation", e.sentencePolish, CodePage::Windows1250},
        {"alternatives", e.alternatives, foreign},
        {"comment", e.comment, foreign},
        {"distractors", e.distractors, foreign},
    };
    for (const Field &field : fields) {
        // A "=" inside a text would end its field early and shift the later ones.
        if (field.text.contains(u'=') || field.text.contains(u'\n') || field.text.contains(u'\r'))
            return QStringLiteral("the %1 holds \"=\" or a line break: %2")
                .arg(QLatin1String(field.name), field.text);
        // A character the code page lacks cannot survive the way there and back, so "ł" in a
        // Windows-1252 field is caught here.
        if (platform::decode(platform::encode(field.text, field.codePage), field.codePage) !=
            field.text)
            return QStringLiteral("the code page of the %1 cannot hold: %2")
                .arg(QLatin1String(field.name), field.text);
    }
    return {};
}

// Three leading digits choose the inner folder, so it holds at most 100 recordings: 60001 goes to
// "D_60/dd_600/60001.wav".
QString recordingPath(int id)
{
    const QString number = QStringLiteral("%1").arg(id, 5, 10, QChar(u'0'));
    return QStringLiteral("On_Cd_v/bsslow3/D_") + number.left(2) + QStringLiteral("/dd_") +
           number.left(3) + u'/' + number + QStringLiteral(".wav");
}

QString spokenText(const BaseEntry &entry)
{
    QString text = entry.foreign;
    text.remove(u'<');
    text.remove(u'>');
    // Removing the marks can leave double spaces: "He < goes > home" becomes "He goes home" only
    // here.
    return text.simplified();
}

}  // namespace demo
