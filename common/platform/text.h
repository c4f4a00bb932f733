#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace platform {

// Removes leading and trailing blanks and control characters (every character up to and
// including the space), and nothing else: a no-break space stays.
QString trimmed(QStringView text);
// The same for 8-bit text, as a view into it: the bytes up to 0x20 are those characters in every
// code page, and no other byte decodes to one of them.
QByteArrayView trimmedBytes(QByteArrayView text);

// A decimal integer with an optional sign, blanks around it allowed; nothing for any other text
// (empty, letters, a fraction, a value outside the int range).
std::optional<int> toInt(QStringView text);
// The same for 8-bit text (digits, signs and blanks are the same bytes in every code page).
std::optional<int> toInt(QByteArrayView text);

// Rounds to the nearest integer; a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
int roundHalfEven(double value);
// a + b, held at the largest or smallest int instead of wrapping (counts kept in files).
int addSaturated(int a, int b);

// The program-wide date format "yyyy-mm-dd".
QString formatDate(const QDate &date);

// Dates stored as a 64-bit float: whole days since 1899-12-30, the time of day as the fraction.
// Before that day the whole part is negative and the fraction still counts forward in the day.
double toDayNumber(const QDateTime &dateTime);
QDateTime fromDayNumber(double dayNumber);

}  // namespace platform
