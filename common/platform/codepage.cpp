#include "common/platform/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

}  // namespace

QString decode(QByteArrayView bytes, CodePage codePage)
{
    QStringDecoder decoder(codecName(codePage));
    Q_ASSERT(decoder.isValid());
    return decoder.decode(bytes);
}

QByteArray encode(QStringView text, CodePage codePage)
{
    QStringEncoder encoder(codecName(codePage));
    Q_ASSERT(encoder.isValid());
    return encoder.encode(text);
}

}  // namespace platform
