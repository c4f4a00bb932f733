#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The 8-bit code pages the installation files are written in.
enum class CodePage {
    Windows1250,  // Central European: every content and configuration file
    Windows1251,  // Cyrillic: word bases of the Russian profile
    Windows1252,  // Western: word bases of the other profiles
};

QString decode(QByteArrayView bytes, CodePage codePage = CodePage::Windows1250);
// Characters the code page cannot hold become "?".
QByteArray encode(QStringView text, CodePage codePage = CodePage::Windows1250);

}  // namespace platform
