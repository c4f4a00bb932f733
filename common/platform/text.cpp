/*
 * Small conversions of text, integers and dates. Both toInt overloads run the one parseInt
 * template, with code() turning either character type into a number. toDayNumber and fromDayNumber
 * share dayZero and msPerDay and treat days before day zero alike, so a change to one must be
 * matched in the other.
 */
#include "common/platform/text.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= u' ';
}

const QDate &dayZero()
{
    static const QDate zero(1899, 12, 30);
    return zero;
}

constexpr double msPerDay = 24.0 * 60 * 60 * 1000;

}  // namespace

QString trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrControl(text[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

QByteArrayView trimmedBytes(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and letters of
    // a code page would be trimmed as blanks.
    while (begin < end && quint8(text[begin]) <= ' ')
        ++begin;
    while (end > begin && quint8(text[end - 1]) <= ' ')
        --end;
    return text.sliced(begin, end - begin);
}

namespace {

int code(QChar c)
{
    return c.unicode();
}

int code(char c)
{
    return quint8(c);
}

template <typename View> std::optional<int> parseInt(View text)
{
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && code(text[i]) == ' ')
        ++i;
    while (end > i && code(text[end - 1]) == ' ')
        --end;
    bool negative = false;
    // One sign is taken; a second sign, or a blank after the first, then fails the digit test.
    if (i < end && (code(text[i]) == '-' || code(text[i]) == '+'))
        negative = code(text[i++]) == '-';
    if (i == end)
        return std::nullopt;
    long long value = 0;
    for (; i < end; ++i) {
        const int c = code(text[i]);
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping here keeps `value` from overflowing however many digits follow. The limit is
        // one above the largest int so that "-2147483648" gets through; the same digits without
        // the minus are refused after the sign is applied.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<int> toInt(QStringView text)
{
    return parseInt(text);
}

std::optional<int> toInt(QByteArrayView text)
{
    return parseInt(text);
}

int roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double diff = value - floor;
    double result;
    if (diff < 0.5)
        result = floor;
    else if (diff > 0.5)
        result = floor + 1;
    else
        result = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1;
    return static_cast<int>(result);
}

int addSaturated(int a, int b)
{
    int sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which
    // limit was passed.
    if (qAddOverflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}

QString formatDate(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

double toDayNumber(const QDateTime &dateTime)
{
    const qint64 days = dayZero().daysTo(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / msPerDay;
    // Before day zero the fraction is subtracted: 1899-12-29 06:00 is day -1 and gives -1.25,
    // which fromDayNumber splits back into -1 and 0.25.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime fromDayNumber(double dayNumber)
{
    // Day numbers of 0001-01-01 and of the day after 9999-12-31. Anything outside, and a value
    // that is not a number at all (a damaged file), is no date.
    constexpr double firstDay = -693593;
    constexpr double pastLastDay = 2958466;
    // The test is negated because NaN fails both comparisons. The lower bound lies one day further
    // down since the first day's time is subtracted: -693593.5 is noon on that day.
    if (!(dayNumber > firstDay - 1 && dayNumber < pastLastDay))
        return {};
    const double whole = std::trunc(dayNumber);
    const double fraction = std::fabs(dayNumber - whole);
    auto ms = static_cast<int>(std::llround(fraction * msPerDay));
    qint64 days = static_cast<qint64>(whole);
    if (ms >= msPerDay) {  // a fraction that rounds up to midnight is the next day's start
        ms = 0;
        ++days;
    }
    return QDateTime(dayZero().addDays(days), QTime::fromMSecsSinceStartOfDay(ms));
}

}  // namespace platform
