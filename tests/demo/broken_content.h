#pragma once

// Runs the demo generator over a copy of the demo content in which one text of the program's
// content is replaced, and gives what it said on failing (empty when it succeeded).

#include "tests/support/temp_install.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

struct BrokenContent {
    const char *file;  // below demo/content/<program>/
    QString from, to;
    const char *expected;  // said after "demo/content/<program>/<file>"
};

inline QString generateWithBrokenContent(const QString &program, const BrokenContent &c)
{
    TempInstall content;
    // The whole content: an installation may take files from another program's folder.
    const QString root = QStringLiteral(ORL_DEMO_CONTENT_DIR);
    const QString broken = program + u'/' + QLatin1String(c.file);
    bool replaced = false;
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read ") + path;
        QByteArray bytes = source.readAll();
        const QString relative = path.mid(root.size() + 1);
        if (relative == broken) {
            replaced = bytes.contains(c.from.toUtf8());
            bytes.replace(c.from.toUtf8(), c.to.toUtf8());
        }
        content.writeBytes(relative, bytes);
    }
    if (!replaced)
        return QStringLiteral("the test's text is not in ") + QLatin1String(c.file);
    TempInstall target;
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORL_DEMO_CONTENT"), content.path());
    generator.setProcessEnvironment(environment);
    generator.start(QStringLiteral(ORL_DEMO_GEN), {program, target.path() + QStringLiteral("out")});
    if (!generator.waitForFinished(120000) || generator.exitCode() == 0)
        return {};
    return QString::fromUtf8(generator.readAllStandardError());
}

// Each broken line stops the build, which names the file and the line.
inline void expectBuildFailsWithPlace(const QString &program, const BrokenContent &c)
{
    const QString said = generateWithBrokenContent(program, c);
    EXPECT_TRUE(said.contains(QStringLiteral("demo/content/") + program + u'/' +
                              QLatin1String(c.file) + QLatin1String(c.expected)))
        << c.file << ": " << said.toStdString();
}
