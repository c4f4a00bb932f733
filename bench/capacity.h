#pragma once

// Installations whose content tables are full, made from the demo installations' own items so
// that the lines have the lengths and the mix of real content (questions, texts, word entries).
// The demo lines are taken in turn, and from the start again, until each table is at its
// capacity; nothing is written past a capacity, so a program loads them without a message.

#include <QString>
#include <QStringList>

#include <vector>

namespace bench {

// The demo installations written by the build (build/demo/lernika, build/demo/wordelle).
QString demoFolder(const QString &program);

// Copies a folder with everything below it; false when something cannot be copied.
bool copyFolder(const QString &from, const QString &to);

// Rewrites the course content files in `folder` (a copy of the demo course) so that every table
// that start-up fills is at its capacity. False, with the reason in `error`, when a demo file
// cannot be read or a file cannot be written.
bool fillCourseToCapacity(const QString &folder, QString *error);

// Rewrites the English profile's two word-base files in `folder` (a copy of the demo trainer)
// with 15 000 entries: the demo's words first, then its sentences, each numbered anew.
bool fillWordBaseToCapacity(const QString &folder, QString *error);

// What the loaders are compared with: the files read line by line and decoded from the Central
// European code page, nothing more. The number of characters read; -1 when a file cannot be
// opened.
qsizetype plainReadLines(const QStringList &files);

// The median of some measurements (none: 0).
double median(std::vector<double> values);

}  // namespace bench
