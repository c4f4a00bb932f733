#pragma once

// The folder of one demo installation being written: every file goes through here, so a failure
// is reported with its path and nothing is silently left out.

#include "common/platform/codepage.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

namespace demo {

class DemoFolder {
public:
    explicit DemoFolder(const QString &root);

    const QString &root() const { return m_root; }
    // Real path of a name relative to the installation folder ("cw/kurs.uni").
    QString path(const QString &relative) const;

    // Creates the folder (and its parents); reports a failure.
    bool makeFolder(const QString &relative);
    // Writes text lines, CR LF closed, in the code page. A character the code page cannot hold
    // is an error of the content tables, not something to replace by "?".
    bool writeLines(const QString &relative, const QStringList &lines,
                    platform::CodePage codePage = platform::CodePage::Windows1250);

    // Saves a picture; the format follows the name's extension (".bmp", ".jpg", ".png").
    bool writeImage(const QString &relative, const QImage &image);
    // Writes a picture the generator draws, once at the screens' size and once, as
    // "name@2x.ext" beside it, at twice that size (`draw` is called at each drawing scale).
    bool writeDrawn(const QString &relative, const std::function<QImage()> &draw);
    // The same for a picture drawn over others, whose bottom-left pixel must be the transparent
    // colour at both sizes.
    bool writeSeeThrough(const QString &relative, const std::function<QImage()> &draw);
    // Writes the bytes as they are.
    bool writeBytes(const QString &relative, const QByteArray &bytes);
    // Speaks the English text with espeak-ng into a ".wav" recording.
    bool speak(const QString &relative, const QString &text);

    // Records an error found while preparing content.
    void fail(const QString &message);
    const QStringList &errors() const { return m_errors; }

private:
    QString m_root;
    QStringList m_errors;
};

}  // namespace demo
