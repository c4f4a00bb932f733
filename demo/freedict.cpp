#include "demo/freedict.h"

#include "common/platform/textfile.h"

#include <QFile>
#include <QRegularExpression>

#include <zlib.h>

namespace demo {

namespace {

int digitValue(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// <V> a verb, <N> a noun, <Adj> an adjective; the first word of the tag decides.
int classOfTag(QStringView tag)
{
    const QString kind = tag.trimmed().toString().section(u' ', 0, 0);
    if (kind == u"V")
        return 3;
    if (kind == u"N")
        return 1;
    if (kind == u"Adj")
        return 2;
    return 4;
}

// The text without its notes in [ ] and ( ), nested ones included.
QString withoutNotes(QStringView text)
{
    QString kept;
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'[' || c == u'(')
            ++depth;
        else if ((c == u']' || c == u')') && depth > 0)
            --depth;
        else if (depth == 0)
            kept += c;
    }
    return kept;
}

// A sense line as its Polish text. The notes go; an English form set before the translation
// two blanks apart ("the daytime  pora dzienna") goes too, while a piece that starts with a comma
// goes on with the translation before it ("zły (at - na)  , gniewny"). Repeated synonyms are
// kept once.
QString cleanedSense(QStringView line)
{
    static const QRegularExpression wideGap(QStringLiteral("\\s{2,}"));
    QString last;
    for (const QString &piece : withoutNotes(line).split(wideGap, Qt::SkipEmptyParts)) {
        const QString text = piece.trimmed();
        if (text.isEmpty())
            continue;
        last = text.startsWith(u',') ? last + text : text;
    }
    QStringList synonyms;
    for (const QString &part : last.split(u',')) {
        const QString synonym = part.simplified();
        if (!synonym.isEmpty() && !synonyms.contains(synonym))
            synonyms.append(synonym);
    }
    return synonyms.join(QStringLiteral(", "));
}

// The key the index files a headword under: lower case, letters, digits and blanks only.
QString indexKey(const QString &headword)
{
    QString key;
    for (const QChar c : headword.toLower())
        if (c.isLetterOrNumber() || c == u' ')
            key += c;
    return key;
}

// Whether the article is written for exactly this headword: its first line starts with the
// headword followed by nothing, the pronunciation or the part of speech.
bool writtenFor(const QString &article, const QString &headword)
{
    const QStringView first = QStringView(article).left(article.indexOf(u'\n'));
    if (!first.startsWith(headword))
        return false;
    const QStringView rest = first.sliced(headword.size());
    return rest.isEmpty() || rest.startsWith(u" /") || rest.startsWith(u" <");
}

}  // namespace

std::optional<qint64> dictdNumber(QByteArrayView digits)
{
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    qint64 value = 0;
    for (const char c : digits) {
        const int digit = digitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 64 + digit;
    }
    return value;
}

std::optional<QByteArray> gunzip(QByteArrayView compressed, QString *error)
{
    const auto failed = [&](const QString &reason) -> std::optional<QByteArray> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    z_stream stream{};
    // 16 + 15: a gzip wrapper around a deflate stream with the largest window.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return failed(QStringLiteral("zlib cannot start"));
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.data()));
    stream.avail_in = uInt(compressed.size());
    constexpr qsizetype chunk = 1 << 16;
    int status = Z_OK;
    while (true) {
        const qsizetype written = out.size();
        out.resize(written + chunk);
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + written);
        stream.avail_out = uInt(chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(out.size() - stream.avail_out);
        if (status == Z_STREAM_END) {
            // Another member may follow.
            if (stream.avail_in == 0)
                break;
            if (inflateReset(&stream) != Z_OK)
                break;
            continue;
        }
        if (status != Z_OK || (stream.avail_in == 0 && stream.avail_out != 0)) {
            const QString reason = stream.msg ? QString::fromLatin1(stream.msg)
                                              : QStringLiteral("the data ends too early");
            inflateEnd(&stream);
            return failed(QStringLiteral("not readable gzip data: ") + reason);
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return failed(QStringLiteral("not readable gzip data"));
    return out;
}

QList<FirstSense> senses(const QString &article)
{
    static const QRegularExpression tagPattern(QStringLiteral("<([^>]*)>"));
    static const QRegularExpression section(QStringLiteral("^[IVXL]+\\.\\s*"));
    static const QRegularExpression leadingTag(QStringLiteral("^<([^>]*)>\\s*"));
    static const QRegularExpression senseNumber(QStringLiteral("^\\d+\\.\\s*"));
    static const QRegularExpression subSense(QStringLiteral("^[a-z]\\.(\\s+|$)"));

    QList<FirstSense> found;
    const QStringList lines = article.split(u'\n');
    if (lines.isEmpty())
        return found;
    // The headword line may name the part of speech of the whole article.
    int wordClass = 4;
    if (const QRegularExpressionMatch tag = tagPattern.match(lines.first()); tag.hasMatch())
        wordClass = classOfTag(tag.capturedView(1));

    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines[i];
        if (const QRegularExpressionMatch start = section.match(line); start.hasMatch()) {
            // "I.  <N>  ...": a section with its own part of speech. Sections of compounds and
            // phrasal verbs ("<N Comp>", "<V Phras>") are about other headwords: no sense of
            // this word follows them.
            line = line.mid(start.capturedLength());
            if (const QRegularExpressionMatch tag = leadingTag.match(line); tag.hasMatch()) {
                if (tag.capturedView(1).trimmed().contains(u' '))
                    break;
                wordClass = classOfTag(tag.capturedView(1));
                line = line.mid(tag.capturedLength());
            }
        }
        line = line.trimmed();
        line.remove(senseNumber);
        line.remove(subSense);
        // An idiom "(:...)" and its translation "- ...", an example in quotes, a reference.
        if (line.startsWith(u'-') || line.startsWith(u'"') || line.contains(QStringView(u"(:")) ||
            line.contains(u'{') || line.contains(QStringView(u"See also")))
            continue;
        const QString sense = cleanedSense(line);
        if (!sense.isEmpty())
            found.append(FirstSense{sense, wordClass});
    }
    return found;
}

std::optional<FirstSense> firstSense(const QString &article)
{
    const QList<FirstSense> all = senses(article);
    if (all.isEmpty())
        return std::nullopt;
    return all.first();
}

std::optional<WikDictArticle> wikDictArticle(const QString &article)
{
    static const QRegularExpression tagPattern(QStringLiteral("<([^>]*)>\\s*$"));
    static const QRegularExpression senseStart(QStringLiteral("^\\d+\\.\\s+"));
    static const QRegularExpression noteNumber(QStringLiteral("\\s+\\d+\\.$"));
    const QStringList lines = article.split(u'\n');
    if (lines.size() < 2)
        return std::nullopt;
    WikDictArticle a;
    const QString &first = lines.first();
    qsizetype end = first.size();
    for (const char16_t *mark : {u" /", u" <"})
        if (const qsizetype at = first.indexOf(QStringView(mark)); at >= 0)
            end = std::min(end, at);
    a.headword = first.left(end).trimmed();
    if (a.headword.isEmpty())
        return std::nullopt;
    if (const QRegularExpressionMatch tag = tagPattern.match(first); tag.hasMatch()) {
        const QStringList parts = tag.captured(1).split(u',');
        const QString kind = parts.first().trimmed();
        a.wordClass = kind == u"n" ? 1 : kind == u"v" ? 3 : kind == u"adj" ? 2 : 4;
        for (const QString &part : parts.sliced(1))
            if (const QString g = part.trimmed(); g == u"masc" || g == u"fem" || g == u"neut")
                a.gender = g;
    }
    // One sense: the second line. Several: every line that starts with its number.
    const bool numbered = senseStart.match(lines[1]).hasMatch();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines[i];
        if (numbered ? !senseStart.match(line).hasMatch() : i > 1)
            continue;
        line.remove(senseStart);
        line.remove(noteNumber);
        QStringList translations;
        for (const QString &part : withoutNotes(line).split(u',')) {
            const QString t = part.simplified();
            if (!t.isEmpty() && !translations.contains(t))
                translations.append(t);
        }
        if (!translations.isEmpty())
            a.senses.append(translations);
    }
    if (a.senses.isEmpty())
        return std::nullopt;
    return a;
}

bool FreeDict::open(const QString &indexPath, const QString &dictPath, QString *error)
{
    const auto failed = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    m_text.clear();
    m_places.clear();
    m_headwords.clear();

    QFile dict(dictPath);
    if (!dict.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("cannot read %1: %2").arg(dictPath, dict.errorString()));
    QString reason;
    std::optional<QByteArray> text = gunzip(dict.readAll(), &reason);
    if (!text)
        return failed(dictPath + QStringLiteral(": ") + reason);
    m_text = std::move(*text);

    QFile index(indexPath);
    if (!index.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("cannot read %1: %2").arg(indexPath, index.errorString()));
    const QByteArray bytes = index.readAll();
    int lineNumber = 0;
    for (const QByteArrayView line : platform::splitByteLines(bytes)) {
        ++lineNumber;
        if (line.isEmpty())
            continue;
        const qsizetype tab1 = line.indexOf('\t');
        const qsizetype tab2 = tab1 < 0 ? -1 : line.indexOf('\t', tab1 + 1);
        const std::optional<qint64> offset =
            tab2 < 0 ? std::nullopt : dictdNumber(line.sliced(tab1 + 1, tab2 - tab1 - 1));
        const std::optional<qint64> length =
            tab2 < 0 ? std::nullopt : dictdNumber(line.sliced(tab2 + 1));
        if (!offset || !length || *offset + *length > m_text.size())
            return failed(QStringLiteral("%1, line %2: not \"headword TAB offset TAB length\" "
                                         "within the text")
                              .arg(indexPath)
                              .arg(lineNumber));
        const QString headword = QString::fromUtf8(line.first(tab1));
        if (headword.startsWith(QStringView(u"00database")) ||
            headword.startsWith(QStringView(u"00-database")))
            continue;
        QList<Place> &places = m_places[indexKey(headword)];
        if (places.isEmpty())
            m_headwords.append(headword);
        places.append({*offset, *length});
    }
    return true;
}

QStringList FreeDict::articles(const QString &headword) const
{
    // The index holds its headwords in lower case without their punctuation ("sun" for
    // "Sun."); the first line of the article tells them apart.
    QStringList exact, others;
    for (const Place &place : m_places.value(indexKey(headword))) {
        const QString article = QString::fromUtf8(m_text.constData() + place.offset, place.length);
        (writtenFor(article, headword) ? exact : others).append(article);
    }
    return exact + others;
}

QList<FirstSense> FreeDict::senses(const QString &headword) const
{
    QList<FirstSense> all;
    for (const QString &article : articles(headword))
        all += demo::senses(article);
    return all;
}

std::optional<FirstSense> FreeDict::sense(const QString &headword) const
{
    for (const QString &article : articles(headword))
        if (std::optional<FirstSense> found = firstSense(article))
            return found;
    return std::nullopt;
}

}  // namespace demo
