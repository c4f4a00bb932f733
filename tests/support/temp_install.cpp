/*
 * Makes a fresh temporary folder the current directory and returns to the previous one on
 * destruction. writeLines encodes its lines and leaves the writing to writeBytes; a folder or file
 * that cannot be made throws.
 */
#include "tests/support/temp_install.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

TempInstall::TempInstall() : m_previousCurrent(QDir::currentPath())
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    QDir::setCurrent(m_dir.path());
}

TempInstall::~TempInstall()
{
    // Runs before the member m_dir removes the folder, which is then no longer the current
    // directory.
    QDir::setCurrent(m_previousCurrent);
}

QString TempInstall::path() const
{
    return m_dir.path() + u'/';
}

void TempInstall::writeLines(const QString &relative, const QStringList &lines,
                             platform::CodePage codePage)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += platform::encode(line, codePage) + "\r\n";
    writeBytes(relative, bytes);
}

void TempInstall::writeBytes(const QString &relative, const QByteArray &bytes)
{
    const QString file = path() + relative;
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.toStdString());
}

QByteArray TempInstall::readBytes(const QString &relative) const
{
    QFile in(path() + relative);
    // A file that cannot be opened reads as empty.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}
