/*
 * Reads calendar parts from date-times, shifts and compares them, and converts them to and from
 * text with Unicode date patterns. The calendar getters first convert to the system's local time,
 * whereas formatting and parsing work in the time zone passed in. Both of these translate the
 * pattern with qtDateFormat(), which shares walkPattern() with the field checks, so quoted text is
 * skipped alike. Parsing reports failure by throwing TimeFormatError.
 */
#include "Ambrel/Dates.h"

#include <cmath>

namespace am {

namespace {

// The getters convert through here whatever zone the value carries: 23:30 UTC on the 4th is day 5
// on a machine one hour ahead of UTC.
QDateTime local(const QDateTime& date)
{
    return date.toLocalTime();
}

QDate localDay(const QDateTime& date)
{
    return local(date).date();
}

qint64 milliseconds(double seconds)
{
    // Rounds to the nearest millisecond, where a plain cast would cut: 0.0016 s becomes 2 ms, not
    // 1.
    return qint64(std::llround(seconds * 1000.0));
}

bool isDateLetter(QChar c)
{
    return c == u'y' || c == u'Y' || c == u'u' || c == u'M' || c == u'L' || c == u'd' || c == u'D' ||
           c == u'E' || c == u'e' || c == u'c';
}

// Walks a Unicode pattern: fn(letter, count) for each run of one field letter,
// literal(text) for the rest. Quoting ('text', '' for a quote) is the same in both.
template <typename Field, typename Literal>
void walkPattern(const QString& pattern, Field field, Literal literal)
{
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            qsizetype j = i + 1;
            while (j < pattern.size()) {
                if (pattern.at(j) == u'\'') {
                    // A doubled quote inside quoted text is a literal quote and does not end it:
                    // 'o''clock' is passed on as one piece of ten characters.
                    if (j + 1 < pattern.size() && pattern.at(j + 1) == u'\'') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // The quotes stay in the text, since Qt formats use the same quoting. With no closing
            // quote, j stops at the pattern's end; the min keeps the length in range, and i then
            // passes the end and stops the loop.
            literal(pattern.mid(i, std::min(j + 1, pattern.size()) - i));
            i = j + 1;
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            // Only a run of the same letter forms one field: "yyyy-MM" gives (y, 4), the literal
            // "-", then (M, 2).
            qsizetype j = i;
            while (j < pattern.size() && pattern.at(j) == c)
                ++j;
            field(c, int(j - i));
            i = j;
        } else {
            literal(QString(c));
            ++i;
        }
    }
}

// Whether a field letter that the predicate accepts occurs outside quotes.
template <typename Predicate> bool hasField(const QString& pattern, Predicate accepts)
{
    bool found = false;
    walkPattern(
        pattern, [&](QChar c, int) { found = found || accepts(c); }, [](const QString&) {});
    return found;
}

bool hasDateField(const QString& pattern)
{
    return hasField(pattern, isDateLetter);
}

bool hasTimeField(const QString& pattern)
{
    return hasField(pattern, [](QChar c) {
        return c == u'H' || c == u'h' || c == u'K' || c == u'k' || c == u'm' || c == u's';
    });
}

} // namespace

QString qtDateFormat(const QString& unicodePattern)
{
    QString out;
    walkPattern(
        unicodePattern,
        [&](QChar c, int n) {
            switch (c.unicode()) {
            case u'y':
            case u'Y':
            case u'u':
                // Only a count of two asks for the short year; a single "y" also becomes "yyyy",
                // because Qt has no one-letter year field.
                out += n == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
                break;
            case u'M':
            case u'L':
                // Qt's longest month field is "MMMM", so longer runs are cut to four; an extra M
                // would otherwise be read as a further field.
                out += QString(std::min(n, 4), u'M');
                break;
            case u'd':
                out += QString(std::min(n, 2), u'd');
                break;
            case u'E':
            case u'e':
            case u'c':
                out += n >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
                break;
            case u'H':
            case u'k':
                out += QString(std::min(n, 2), u'H');
                break;
            case u'h':
            case u'K':
                out += QString(std::min(n, 2), u'h');
                break;
            case u'm':
                out += QString(std::min(n, 2), u'm');
                break;
            case u's':
                out += QString(std::min(n, 2), u's');
                break;
            case u'S':
                out += QStringLiteral("zzz");
                break;
            case u'a':
                // This also changes the hours: Qt counts "h" from 1 to 12 only when the format has
                // an AM/PM field, and from 0 to 23 otherwise.
                out += QStringLiteral("AP");
                break;
            case u'z':
            case u'Z':
            case u'v':
            case u'V':
            case u'x':
            case u'X':
            case u'O':
                out += u't';
                break;
            default: // a letter with no Qt field is written as it stands
                // Quoted so that Qt cannot take the letter for a field of its own.
                out += u'\'' + QString(n, c) + u'\'';
            }
        },
        [&](const QString& text) { out += text; });
    return out;
}

int year(const QDateTime& date)
{
    return localDay(date).year();
}
int month(const QDateTime& date)
{
    return localDay(date).month();
}
int weekday(const QDateTime& date)
{
    // Qt numbers Monday 1 to Sunday 7; this gives Sunday 1 to Saturday 7. Sunday: 7 % 7 + 1 = 1.
    return localDay(date).dayOfWeek() % 7 + 1;
}
int weekdayOrdinal(const QDateTime& date)
{
    // Tells which occurrence of its weekday in the month the day is: the 15th gives 14 / 7 + 1 =
    // 3, the third.
    return (localDay(date).day() - 1) / 7 + 1;
}
int weekOfYear(const QDateTime& date)
{
    return localDay(date).weekNumber();
}
int yearForweekOfYear(const QDateTime& date)
{
    int y = 0;
    // The ISO week can belong to a neighbouring year: 1 January 2021 lies in week 53 of 2020, so
    // this gives 2020 where year() gives 2021.
    localDay(date).weekNumber(&y);
    return y;
}
int weekOfMonth(const QDateTime& date)
{
    const QDate d = localDay(date);
    const int firstWeekday = int(QLocale::system().firstDayOfWeek());
    // Counts the cells before the 1st in its week row; adding 7 keeps the remainder from going
    // negative. With weeks from Monday and a month starting on Wednesday the offset is 2, so the
    // 5th gives (4 + 2) / 7 + 1 = 1 and the 6th starts week 2.
    const int offset = (QDate(d.year(), d.month(), 1).dayOfWeek() - firstWeekday + 7) % 7;
    return (d.day() - 1 + offset) / 7 + 1;
}
int day(const QDateTime& date)
{
    return localDay(date).day();
}
int hour(const QDateTime& date)
{
    return local(date).time().hour();
}
int quarter(const QDateTime& date)
{
    return (month(date) - 1) / 3 + 1;
}
int minute(const QDateTime& date)
{
    return local(date).time().minute();
}
int second(const QDateTime& date)
{
    return local(date).time().second();
}
int nanosecond(const QDateTime& date)
{
    // QTime holds whole milliseconds, so the result is a multiple of 1000000: 250 ms gives
    // 250000000.
    return local(date).time().msec() * 1000000;
}

bool isLeapYear(const QDateTime& date)
{
    const int y = year(date);
    if (y % 400 == 0)
        return true;
    if (y % 100 == 0)
        return false;
    return y % 4 == 0;
}

bool isLeapMonth(const QDateTime&)
{
    return false;
}

bool isToday(const QDateTime& date)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The day number alone would also match the same day of another month, so distant dates are
    // ruled out first.
    if (std::abs(timeInterval(date, now)) > oneDay)
        return false;
    return localDay(now).day() == localDay(date).day();
}

bool isYesterday(const QDateTime& date)
{
    // Yesterday moved one day forward is today; isTomorrow() moves the other way.
    return isToday(dateByAdding(date, Days{1}));
}

bool isTomorrow(const QDateTime& date)
{
    return isToday(dateByAdding(date, Days{-1}));
}

QDateTime dateByAdding(const QDateTime& date, Days days)
{
    // Adds a fixed span of elapsed time, not a calendar step, so the local hour can shift when the
    // clocks change in between.
    return date.addMSecs(milliseconds(days.value * oneDay));
}
QDateTime dateByAdding(const QDateTime& date, Hours hours)
{
    return date.addMSecs(milliseconds(hours.value * oneHour));
}
QDateTime dateByAdding(const QDateTime& date, Minutes minutes)
{
    return date.addMSecs(milliseconds(minutes.value * oneMinute));
}
QDateTime dateByAdding(const QDateTime& date, Seconds seconds)
{
    return date.addMSecs(milliseconds(seconds.value));
}

double timeInterval(const QDateTime& left, const QDateTime& right)
{
    // msecsTo() counts from right to left, so the result is positive when left is the later one.
    return double(right.msecsTo(left)) / 1000.0;
}

QString formattedString(const QDateTime& date, const QString& format, const QTimeZone& timeZone,
                        const QLocale& local)
{
    // Here local is the locale parameter, which hides the helper function of that name.
    return local.toString(date.toTimeZone(timeZone), qtDateFormat(format));
}

QDateTime date(const QString& from, const QString& format, const QTimeZone& timeZone, const QLocale& local)
{
    const QString qtFormat = qtDateFormat(format);
    QDate day;
    QTime time(0, 0);
    if (!hasDateField(format)) {
        // Times of day alone fall on a fixed day, away from the odd offsets that old
        // dates have in some zones.
        time = local.toTime(from, qtFormat);
        day = QDate(2000, 1, 1);
        if (!time.isValid())
            throw TimeFormatError(TimeFormatError::invalidDateString);
    } else {
        const QDateTime parsed = local.toDateTime(from, qtFormat);
        if (!parsed.isValid())
            throw TimeFormatError(TimeFormatError::invalidDateString);
        day = parsed.date();
        // Without a time field the time stays at midnight, as set above.
        if (hasTimeField(format))
            time = parsed.time();
    }
    // The parsed day and time are taken as a wall clock reading in timeZone. Converting the parsed
    // value instead would shift it, since toDateTime() reads the text in the system's zone.
    const QDateTime result(day, time, timeZone);
    if (!result.isValid())
        throw TimeFormatError(TimeFormatError::invalidDateString);
    return result;
}

} // namespace am
