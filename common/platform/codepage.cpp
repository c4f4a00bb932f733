#include "common/platform/codepage.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace platform {

namespace {

const char *codecName(CodePage codePage)
{
    switch (codePage) {
    case CodePage::Windows1250:
        return "windows-1250";
    case CodePage::Windows1251:
        return "windows-1251";
    case CodePage::Windows1252:
        return "windows-1252";
    }
    Q_UNREACHABLE();
}

// The 256 characters of a single-byte code page, and the way back, worked out once with the
// system's converters: a file's lines decode field by field, so the converters would otherwise
// be set up thousands of times.
struct Table {
    std::array<char16_t, 256> znaki{};
    QHash<char16_t, char> bajty;

    explicit Table(CodePage codePage)
    {
        QStringDecoder decoder(codecName(codePage));
        Q_ASSERT(decoder.isValid());
        for (int b = 0; b < 256; ++b) {
            const char bajt = char(b);
            const QString znak = decoder.decode(QByteArrayView(&bajt, 1));
            znaki[size_t(b)] = znak.isEmpty() ? u'\xfffd' : znak[0].unicode();
        }
        QStringEncoder encoder(codecName(codePage));
        Q_ASSERT(encoder.isValid());
        for (int b = 255; b >= 0; --b) {
            const char16_t znak = znaki[size_t(b)];
            if (znak != u'\xfffd' &&
                encoder.encode(QStringView(&znak, 1)) == QByteArray(1, char(b)))
                bajty.insert(znak, char(b));
        }
    }
};

const Table &table(CodePage codePage)
{
    static const Table tables[] = {Table(CodePage::Windows1250), Table(CodePage::Windows1251),
                                   Table(CodePage::Windows1252)};
    return tables[int(codePage)];
}

}  // namespace

QString decode(QByteArrayView bytes, CodePage codePage)
{
    // An empty field (there are many in a full table) costs no memory of its own.
    if (bytes.isEmpty())
        return {};
    const Table &t = table(codePage);
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = t.znaki[quint8(bytes[i])];
    return text;
}

QByteArray encode(QStringView text, CodePage codePage)
{
    const Table &t = table(codePage);
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = t.bajty.value(text[i].unicode(), '?');
    return bytes;
}

}  // namespace platform
