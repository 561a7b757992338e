/*
 * Checks calendar questions, date arithmetic, the conversion of Unicode date patterns to Qt's, and
 * the writing and parsing of dates. Formatting and parsing take an explicit zone and locale, so a
 * stored text does not depend on the user's settings. Text that cannot be parsed must throw, not
 * yield an invalid date. One test changes the default locale of the process and sets it back when
 * it is done.
 */
#include "Ambrel/Dates.h"

#include <QTest>

class TestDates : public QObject {
    Q_OBJECT

private slots:
    void leapYear_data();
    void leapYear();
    void dayTests();
    void components();
    void arithmetic();
    void patternConversion_data();
    void patternConversion();
    void timeOfDayRoundTrip_data();
    void timeOfDayRoundTrip();
    void parseErrors_data();
    void parseErrors();
    void fullDateInZone();
};

void TestDates::leapYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");
    QTest::newRow("2000") << 2000 << true;
    QTest::newRow("2024") << 2024 << true;
    // Divisible by 100 but not by 400, so no leap year, unlike 2000.
    QTest::newRow("1900") << 1900 << false;
    QTest::newRow("2100") << 2100 << false;
    QTest::newRow("2023") << 2023 << false;
}

void TestDates::leapYear()
{
    QFETCH(int, year);
    QFETCH(bool, leap);
    QCOMPARE(am::isLeapYear(QDateTime(QDate(year, 6, 15), QTime(12, 0))), leap);
    // False is expected for every row, even for February of the leap years 2000 and 2024.
    QVERIFY(!am::isLeapMonth(QDateTime(QDate(year, 2, 15), QTime(12, 0))));
}

void TestDates::dayTests()
{
    // Taken once, so that the shifted dates below share one starting point.
    const QDateTime now = QDateTime::currentDateTime();
    QVERIFY(am::isToday(now));
    QVERIFY(!am::isToday(am::dateByAdding(now, am::Seconds{-86400}))); // another day of the month
    QVERIFY(!am::isToday(am::dateByAdding(now, am::Days{31})));        // maybe the same day, too far
    QVERIFY(am::isYesterday(am::dateByAdding(now, am::Days{-1})));
    QVERIFY(am::isTomorrow(am::dateByAdding(now, am::Days{1})));
    QVERIFY(!am::isYesterday(now));
    QVERIFY(!am::isTomorrow(now));
}

void TestDates::components()
{
    // Thursday 2024-02-29 08:07:06.5, local time.
    const QDateTime d(QDate(2024, 2, 29), QTime(8, 7, 6, 500));
    QCOMPARE(am::year(d), 2024);
    QCOMPARE(am::month(d), 2);
    QCOMPARE(am::day(d), 29);
    QCOMPARE(am::weekday(d), 5); // Sunday is 1
    // Counts how often this weekday has come round in the month: the Thursdays are the 1st, 8th,
    // 15th, 22nd and 29th, so this is the fifth.
    QCOMPARE(am::weekdayOrdinal(d), 5);
    QCOMPARE(am::weekOfYear(d), 9);
    // 1 January 2021 is a Friday and belongs to ISO week 53 of 2020, so the year of the week
    // differs from the year of the date.
    QCOMPARE(am::yearForweekOfYear(QDateTime(QDate(2021, 1, 1), QTime(12, 0))), 2020);
    QCOMPARE(am::quarter(d), 1);
    QCOMPARE(am::quarter(QDateTime(QDate(2024, 12, 1), QTime(0, 0))), 4);
    QCOMPARE(am::hour(d), 8);
    QCOMPARE(am::minute(d), 7);
    QCOMPARE(am::second(d), 6);
    // The half second of the time above, given in nanoseconds.
    QCOMPARE(am::nanosecond(d), 500000000);
    QVERIFY(am::weekOfMonth(d) >= 5 && am::weekOfMonth(d) <= 6);
    QCOMPARE(am::weekOfMonth(QDateTime(QDate(2024, 2, 1), QTime(0, 0))), 1);
}

void TestDates::arithmetic()
{
    // UTC has no daylight saving changes, so a day here is exactly 86400 seconds.
    const QDateTime d(QDate(2024, 3, 10), QTime(12, 0), Qt::UTC);
    // Fractions of a day count: 1.5 times 86400 is 129600 seconds.
    QCOMPARE(am::dateByAdding(d, am::Days{-1.5}), d.addSecs(-129600));
    QCOMPARE(am::dateByAdding(d, am::Hours{2}), d.addSecs(7200));
    QCOMPARE(am::dateByAdding(d, am::Minutes{-3}), d.addSecs(-180));
    // A quarter of a second is kept as 250 ms and not rounded away.
    QCOMPARE(am::dateByAdding(d, am::Seconds{0.25}), d.addMSecs(250));
    const QDateTime later = d.addSecs(90);
    // The result is the first date minus the second, so swapping them flips the sign.
    QCOMPARE(am::timeInterval(later, d), 90.0);
    QCOMPARE(am::timeInterval(d, later), -90.0);
    QCOMPARE(am::timeInterval(d, d), 0.0);
    QCOMPARE(am::oneWeek, 7 * am::oneDay);
}

void TestDates::patternConversion_data()
{
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<QString>("qt");
    QTest::newRow("standard") << am::standardFormat << u"yyyy-MM-dd HH:mm:ss"_qs;
    // The Unicode mark "a" for the half of the day becomes AP, which makes Qt read hh as a
    // twelve-hour value.
    QTest::newRow("twelve hours") << u"hh:mm a"_qs << u"hh:mm AP"_qs;
    // Case matters: SSS means milliseconds and becomes zzz, while ss stays. The number of letters
    // is kept, so EEE gives the short and EEEE the long weekday name.
    QTest::newRow("weekday, millis") << u"EEE EEEE ss.SSS"_qs << u"ddd dddd ss.zzz"_qs;
    // Quoted text passes through unchanged, including the doubled quote that stands for one
    // apostrophe.
    QTest::newRow("quoted text") << u"HH 'o''clock'"_qs << u"HH 'o''clock'"_qs;
}

void TestDates::patternConversion()
{
    QFETCH(QString, unicode);
    QFETCH(QString, qt);
    QCOMPARE(am::qtDateFormat(unicode), qt);
}

void TestDates::timeOfDayRoundTrip_data()
{
    QTest::addColumn<QString>("userLocale");
    // Some of these locales write digits other than ASCII, which is where a text shown to the user
    // and a stored one would differ.
    for (const char* name : {"en_US", "de_DE", "ar_EG", "fa_IR", "hi_IN", "zh_CN", "my_MM"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestDates::timeOfDayRoundTrip()
{
    QFETCH(QString, userLocale);
    // A default-constructed QLocale copies the current default, so this holds the locale to
    // restore at the end.
    const QLocale previous;
    QLocale::setDefault(QLocale(userLocale));
    const QTimeZone zone = QTimeZone::systemTimeZone();

    // A stored time is written with the fixed locale: ASCII digits in every user locale.
    const QDateTime eight = am::date(u"08:00:00"_qs, u"HH:mm:ss"_qs, zone, am::posixLocale());
    const QString stored = am::formattedString(eight, u"HH:mm:ss"_qs, zone, am::posixLocale());
    QCOMPARE(stored, u"08:00:00"_qs);
    QCOMPARE(am::date(stored, u"HH:mm:ss"_qs, zone, am::posixLocale()).time(), QTime(8, 0));
    // It reads back in the user's locale too.
    QCOMPARE(am::date(stored, u"HH:mm:ss"_qs, zone, QLocale()).time(), QTime(8, 0));
    // A time of day falls on a fixed day.
    QCOMPARE(eight.date(), QDate(2000, 1, 1));
    // Shown in the user's locale and read back there, it is the same time.
    const QString shown = am::formattedString(eight, u"HH:mm:ss"_qs, zone, QLocale());
    // The text may have local digits, so it has to be parsed with the locale that wrote it.
    QCOMPARE(am::date(shown, u"HH:mm:ss"_qs, zone, QLocale()).time(), QTime(8, 0));

    QLocale::setDefault(previous);
}

void TestDates::parseErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::newRow("empty") << QString() << u"HH:mm:ss"_qs;
    QTest::newRow("letters") << u"ab"_qs << u"HH:mm:ss"_qs;
    // The shape fits the pattern, but the hour is out of range.
    QTest::newRow("hour 25") << u"25:00:00"_qs << u"HH:mm:ss"_qs;
    QTest::newRow("date in a time pattern") << u"2024-01-01"_qs << u"HH:mm:ss"_qs;
    // Every part is in its usual range, yet the day does not exist. It must fail and not roll over
    // to 1 March.
    QTest::newRow("30 February") << u"2024-02-30 00:00:00"_qs << am::standardFormat;
}

void TestDates::parseErrors()
{
    QFETCH(QString, text);
    QFETCH(QString, format);
    // The zone and locale are valid, so the text is the reason for the error.
    QVERIFY_THROWS_EXCEPTION(am::TimeFormatError,
                             am::date(text, format, QTimeZone::systemTimeZone(), am::posixLocale()));
}

void TestDates::fullDateInZone()
{
    const QTimeZone tokyo("Asia/Tokyo");
    const QTimeZone utc = QTimeZone::utc();
    const QDateTime d = am::date(u"2024-02-29 08:00:00"_qs, am::standardFormat, tokyo, am::posixLocale());
    // Tokyo is nine hours ahead of UTC, so 08:00 on the 29th is 23:00 on the 28th. The zone
    // decides how the text is read, not just how it is shown.
    QCOMPARE(d.toUTC(), QDateTime(QDate(2024, 2, 28), QTime(23, 0), Qt::UTC));
    QCOMPARE(am::formattedString(d, am::standardFormat, utc, am::posixLocale()), u"2024-02-28 23:00:00"_qs);
    // The fixed locale gives English names whatever the user's locale is.
    QCOMPARE(am::formattedString(d, u"EEE, d MMM yyyy"_qs, tokyo, am::posixLocale()), u"Thu, 29 Feb 2024"_qs);
    // A single h has no leading zero, so the hour is 8 and not 08.
    QCOMPARE(am::formattedString(d, u"h:mm a"_qs, tokyo, am::posixLocale()), u"8:00 AM"_qs);
}

QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
