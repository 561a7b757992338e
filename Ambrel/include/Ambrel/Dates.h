#pragma once
// Date helpers (`date.am.x` elsewhere is am::x(date) here): interval constants, calendar
// components in the local time of the system, day tests, plain arithmetic in seconds,
// and text conversion with a date pattern, a time zone and a locale.
//
// Patterns use the Unicode date-field letters ("yyyy-MM-dd HH:mm:ss", "hh:mm a", "EEE"),
// as the stored texts and the screens were written with.
//
// A date or time text that is stored (settings, files) must be written and read with
// posixLocale(): a locale of the user may write other digits (Arabic-Indic, for one),
// which another locale cannot read back.

#include "Ambrel/Errors.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace am {

inline constexpr double oneMinute = 60;
inline constexpr double oneHour = 3600;
inline constexpr double oneDay = 86400;
inline constexpr double oneWeek = 604800;
inline const QString standardFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The fixed locale for texts that are stored: ASCII digits, English names.
inline QLocale posixLocale()
{
    return QLocale::c();
}

// Calendar components (Gregorian, in the local time of the system).
int year(const QDateTime& date);
int month(const QDateTime& date);
int weekday(const QDateTime& date);        // 1 Sunday ... 7 Saturday
int weekdayOrdinal(const QDateTime& date); // the n-th such weekday of the month
int weekOfYear(const QDateTime& date);     // ISO 8601 week
int yearForweekOfYear(const QDateTime& date);
int weekOfMonth(const QDateTime& date); // weeks starting on the locale's first weekday; the first is 1
int day(const QDateTime& date);
int hour(const QDateTime& date);
int quarter(const QDateTime& date);
int minute(const QDateTime& date);
int second(const QDateTime& date);
int nanosecond(const QDateTime& date);

bool isLeapYear(const QDateTime& date);
bool isLeapMonth(const QDateTime& date); // the Gregorian calendar has none
// Within 86400 seconds of now and on the same day of the month.
bool isToday(const QDateTime& date);
bool isYesterday(const QDateTime& date); // isToday of the date plus one day
bool isTomorrow(const QDateTime& date);  // isToday of the date minus one day

// Amounts for dateByAdding; plain seconds, no calendar (a daylight-saving change is not
// taken into account).
struct Days {
    double value;
};
struct Hours {
    double value;
};
struct Minutes {
    double value;
};
struct Seconds {
    double value;
};
QDateTime dateByAdding(const QDateTime& date, Days days);
QDateTime dateByAdding(const QDateTime& date, Hours hours);
QDateTime dateByAdding(const QDateTime& date, Minutes minutes);
QDateTime dateByAdding(const QDateTime& date, Seconds seconds);

// left - right in seconds; positive when left is later.
double timeInterval(const QDateTime& left, const QDateTime& right);

// The text of the date in the time zone with the pattern and locale.
QString formattedString(const QDateTime& date, const QString& format, const QTimeZone& timeZone,
                        const QLocale& local);
// The date the text gives with the pattern, in the time zone and locale. A pattern with
// time fields only gives that time on 2000-01-01. Throws TimeFormatError when the text
// does not match.
QDateTime date(const QString& from, const QString& format, const QTimeZone& timeZone, const QLocale& local);

// The Qt pattern for a Unicode date pattern (exposed for the tests).
QString qtDateFormat(const QString& unicodePattern);

} // namespace am
