#pragma once

// Which shared libraries the test's own process has loaded.

#include <QFile>
#include <QFileInfo>
#include <QString>

// Whether a library whose file name begins with the given text ("libQt6Multimedia") is mapped
// into this process.
inline bool libraryLoaded(const QString &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // The file has no size: it is read to its end, not up to its size.
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &bytes : lines) {
        const QString line = QString::fromLocal8Bit(bytes);
        const qsizetype slash = line.indexOf(u'/');
        if (slash >= 0 && QFileInfo(line.mid(slash)).fileName().startsWith(name))
            return true;
    }
    return false;
}
