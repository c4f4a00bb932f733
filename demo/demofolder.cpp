/*
 * Writes the files of one installation under a root folder, making parent folders as needed. Each
 * writing method returns false on failure and leaves a message through fail, so a caller can carry
 * on and look at the collected errors at the end. Drawn pictures go through writeDrawn, which
 * saves two sizes with writeImage, and writeSeeThrough adds a pixel check on top of it.
 */
#include "demo/demofolder.h"

#include "common/platform/bitmaps.h"
#include "common/platform/textfile.h"
#include "demo/style.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace demo {

// Made absolute once, so a later change of the working directory does not move the installation.
DemoFolder::DemoFolder(const QString &root) : m_root(QDir(root).absolutePath()) {}

QString DemoFolder::path(const QString &relative) const
{
    return relative.isEmpty() ? m_root : m_root + u'/' + relative;
}

bool DemoFolder::makeFolder(const QString &relative)
{
    if (QDir().mkpath(path(relative)))
        return true;
    fail(QStringLiteral("cannot create folder ") + path(relative));
    return false;
}

bool DemoFolder::writeLines(const QString &relative, const QStringList &lines,
                            platform::CodePage codePage)
{
    // Each line must survive encoding and decoding unchanged. All are tried before the file is
    // touched, so a bad line leaves the target as it was.
    for (const QString &line : lines) {
        if (platform::decode(platform::encode(line, codePage), codePage) != line) {
            fail(relative + QStringLiteral(": the code page cannot hold the line: ") + line);
            return false;
        }
    }
    const QString target = path(relative);
    // The parent of "cw/kurs.uni" is "cw"; a bare name gives ".", the root itself.
    if (!makeFolder(QFileInfo(relative).path()))
        return false;
    QString error;
    if (platform::writeTextLines(target, lines, codePage, &error))
        return true;
    fail(QStringLiteral("cannot write ") + target + QStringLiteral(": ") + error);
    return false;
}

bool DemoFolder::writeImage(const QString &relative, const QImage &image)
{
    if (!makeFolder(QFileInfo(relative).path()))
        return false;
    if (image.save(path(relative)))
        return true;
    fail(QStringLiteral("cannot write ") + path(relative));
    return false;
}

bool DemoFolder::writeDrawn(const QString &relative, const std::function<QImage()> &draw)
{
    // The drawing scale is shared state that draw reads, so it is back at 1.0 before the first
    // return below.
    setDrawingScale(1.0);
    const QImage image = draw();
    setDrawingScale(2.0);
    const QImage twice = draw();
    setDrawingScale(1.0);
    if (!writeImage(relative, image))
        return false;
    // A 40×30 picture needs an 80×60 one. The normal size is already saved when this fails.
    if (twice.size() != image.size() * 2) {
        fail(relative + QStringLiteral(": the double-size picture is not twice as large"));
        return false;
    }
    return writeImage(platform::doubleSizeName(relative), twice);
}

bool DemoFolder::writeSeeThrough(const QString &relative, const std::function<QImage()> &draw)
{
    bool seeThrough = true;
    const bool written = writeDrawn(relative, [&] {
        // Runs once for each scale; the && keeps a failure at the first size from being hidden by
        // the second. The null test comes before pixel(), which needs a valid position.
        const QImage image = draw();
        seeThrough = seeThrough && !image.isNull() &&
                     image.pixel(0, image.height() - 1) == transparentColour;
        return image;
    });
    if (!seeThrough)
        fail(relative + QStringLiteral(": the bottom-left pixel is not the transparent colour"));
    return written && seeThrough;
}

bool DemoFolder::writeBytes(const QString &relative, const QByteArray &bytes)
{
    if (!makeFolder(QFileInfo(relative).path()))
        return false;
    QFile file(path(relative));
    // A short write counts as a failure. The flush brings out errors of buffered data here, while
    // they can still be reported; on closing they would pass unnoticed.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(bytes) == bytes.size() && file.flush())
        return true;
    fail(QStringLiteral("cannot write ") + path(relative) + QStringLiteral(": ") +
         file.errorString());
    return false;
}

bool DemoFolder::speak(const QString &relative, const QString &text)
{
    if (!makeFolder(QFileInfo(relative).path()))
        return false;
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-v"), QStringLiteral("en-gb"), QStringLiteral("-s"),
                  QStringLiteral("150"), QStringLiteral("-w"), path(relative), text});
    // Waits up to a minute. A normal exit with code 0 is not enough: a recording of 44 bytes or
    // fewer is a failure too.
    if (espeak.waitForFinished(60000) && espeak.exitStatus() == QProcess::NormalExit &&
        espeak.exitCode() == 0 && QFileInfo(path(relative)).size() > 44)
        return true;
    // A program that never started has no error output to quote, so that case has its own text.
    fail(QStringLiteral("espeak-ng could not record ") + path(relative) + QStringLiteral(": ") +
         (espeak.error() == QProcess::FailedToStart
              ? QStringLiteral("espeak-ng is not installed")
              : QString::fromLocal8Bit(espeak.readAllStandardError())));
    return false;
}

void DemoFolder::fail(const QString &message)
{
    m_errors.append(message);
}

}  // namespace demo
