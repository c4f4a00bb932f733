/*
 * Global PrintTo overloads that GoogleTest finds by argument-dependent lookup, since the Qt types
 * are global too; the list overload sends its entries through the string one, so they appear
 * quoted, as in {"a", "b"}, and an empty list as {}.
 */
#pragma once

// Lets GoogleTest show Qt values readably in its failure messages.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i)
            *out << ", ";
        PrintTo(list[i], out);
    }
    *out << '}';
}

inline void PrintTo(const QPoint &p, std::ostream *out)
{
    *out << '(' << p.x() << ", " << p.y() << ')';
}

inline void PrintTo(const QRect &r, std::ostream *out)
{
    *out << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
