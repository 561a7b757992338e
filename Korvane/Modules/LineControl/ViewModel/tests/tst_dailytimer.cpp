// The daily timer of the line-control view model: the stored window, arming, and the
// once-a-second check against a test wall clock (jumps, drift, daylight-saving changes in
// Europe/Berlin), with every frame read from a pseudo-terminal port.

#include <LineControlTestSupport/LineTestSupport.h>

#include <Ambrel/Environment.h>
#include <Ambrel/UserDefaults.h>

#include <QtTest>

#include <ctime>

using namespace korvane;
using namespace linetest;

class TestDailyTimer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void storedText_data();
    void storedText();
    void armingAndSaving();
    void window_data();
    void window();

private:
    QString m_path;
    QTemporaryDir m_settings;
};

void TestDailyTimer::initTestCase()
{
    QVERIFY2(QFile::exists("/usr/share/zoneinfo/Europe/Berlin"),
             "tzdata is needed (scripts/install-deps.sh)");
    // A settings file of this test's own: other tests of the run write theirs.
    QVERIFY(m_settings.isValid());
    am::UserDefaults::standard().setFileName(m_settings.filePath("UserDefaults.plist"));
    m_path = linecontrol::playlistFilePath();
}

void TestDailyTimer::init()
{
    am::UserDefaults::standard().remove(linecontrol::timerSettingKey());
}

void TestDailyTimer::storedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read"); // "start stop", or empty for none
    QTest::newRow("window") << "08:00:00-18:30:00" << "08:00:00 18:30:00";
    QTest::newRow("across midnight") << "22:00:00-02:00:00" << "22:00:00 02:00:00";
    QTest::newRow("no dash: one time for both") << "07:15:30" << "07:15:30 07:15:30";
    QTest::newRow("first and last piece") << "06:00:00-junk-23:59:59" << "06:00:00 23:59:59";
    QTest::newRow("hour 25") << "25:00:00-18:30:00" << "";
    QTest::newRow("bad stop") << "08:00:00-18:61:00" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٠٨:٠٠:٠٠-١٨:٣٠:٠٠") << "";
}

void TestDailyTimer::storedText()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    am::UserDefaults::standard().setValue(linecontrol::timerSettingKey(), text);
    const std::optional<TimerSetting> setting = linecontrol::readTimerSetting();
    QCOMPARE(setting ? linecontrol::timeText(setting->start) + " " + linecontrol::timeText(setting->stop)
                     : QString(),
             read);
    if (setting) {
        linecontrol::writeTimerSetting(setting);
        QCOMPARE(am::UserDefaults::standard().value(linecontrol::timerSettingKey()).toString(),
                 read.replace(' ', '-'));
    }
}

void TestDailyTimer::armingAndSaving()
{
    const auto key = linecontrol::timerSettingKey();
    auto& defaults = am::UserDefaults::standard();
    {
        // No timer input since construction: save leaves the stored text alone.
        Line line(m_path);
        defaults.setValue(key, "08:00:00-18:30:00");
        line.vm->load();
        QCOMPARE(line.vm->loadedTimer(), TimerSetting(QTime(8, 0), QTime(18, 30)));
        line.vm->save();
        QCOMPARE(defaults.value(key).toString(), QStringLiteral("08:00:00-18:30:00"));
        // A chosen window works at once, in memory only.
        line.vm->setTimer(TimerSetting(QTime(9, 1, 2, 345), QTime(10, 0)));
        QCOMPARE(line.vm->loadedTimer()->start, QTime(9, 1, 2));
        QCOMPARE(defaults.value(key).toString(), QStringLiteral("08:00:00-18:30:00"));
        line.vm->close();
        QVERIFY(!line.vm->loadedTimer());
        QCOMPARE(line.time->pendingCount(), 0); // disarmed: no more checks
    }
    {
        Line line(m_path);
        line.vm->setTimer(TimerSetting(QTime(9, 0), QTime(10, 0)));
        line.vm->save();
        QCOMPARE(defaults.value(key).toString(), QStringLiteral("09:00:00-10:00:00"));
        // None from the sheet, then save: the key goes.
        line.vm->setTimer(std::nullopt);
        QCOMPARE(line.time->pendingCount(), 0);
        line.vm->save();
        QVERIFY(!defaults.contains(key));
        // Load with nothing stored arms nothing.
        line.vm->setTimer(TimerSetting(QTime(9, 0), QTime(10, 0)));
        line.vm->load();
        QVERIFY(!line.vm->loadedTimer());
    }
}

// The view model is made at `base` with the list "0:0" (one entry that repeats until
// stopped); the window is armed at once. Events: "ms jump:+ms" moves the wall clock.
void TestDailyTimer::window_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("perMille");
    QTest::addColumn<QString>("jumps");
    QTest::addColumn<qint64>("runMs");
    QTest::addColumn<bool>("motorOnly");
    QTest::addColumn<QString>("frames");

    constexpr qint64 hour = 3600 * 1000;
    QTest::newRow("two days") << "2027-06-14 07:59:58.300" << "08:00:00-18:30:00" << 1000 << "" << 48 * hour << false
                              << "0 08:00:00.300 b6010101, 0 08:00:01.300 b6050600, 0 08:00:01.800 b6050401, "
                                 "0 18:30:00.300 b6010201, 1 08:00:00.300 b6010101, 1 08:00:01.300 b6050600, "
                                 "1 08:00:01.800 b6050401, 1 18:30:00.300 b6010201";
    QTest::newRow("window across midnight")
        << "2027-06-14 21:59:59.000" << "22:00:00-02:00:00" << 1000 << "" << 30 * hour << false
        << "0 22:00:00.000 b6010101, 0 22:00:01.000 b6050600, 0 22:00:01.500 b6050401, 1 02:00:00.000 b6010201, "
           "1 22:00:00.000 b6010101, 1 22:00:01.000 b6050600, 1 22:00:01.500 b6050401, 2 02:00:00.000 b6010201";
    QTest::newRow("start equals stop") << "2027-06-14 11:59:59.500" << "12:00:00-12:00:00" << 1000 << "" << 2 * hour
                                       << false << "0 12:00:00.500 b6010101, 0 12:00:00.500 b6010201";
    QTest::newRow("armed inside the window") << "2027-06-14 09:00:00.000" << "08:00:00-18:30:00" << 1000 << ""
                                             << 10 * hour << true << "0 18:30:00.000 b6010201";
    // Two checks in one second act once; a check that skips the second still acts.
    QTest::newRow("checks 999 ms apart") << "2027-06-14 07:59:58.002" << "08:00:00-08:00:10" << 999 << "" << qint64(20000)
                                         << true << "0 08:00:00.000 b6010101, 0 08:00:10.989 b6010201";
    QTest::newRow("checks 1001 ms apart") << "2027-06-14 07:59:58.998" << "08:00:00-08:00:30" << 1001 << "" << qint64(40000)
                                          << true << "0 08:00:01.000 b6010101, 0 08:00:30.029 b6010201";
    // A suspend across both times: only the later one acts; the next day is as usual.
    QTest::newRow("suspend across both") << "2027-06-14 07:00:00.000" << "08:00:00-18:30:00" << 1000
                                         << "1800000 jump:+43200000" << 26 * hour << true
                                         << "0 19:30:01.000 b6010201, 1 08:00:00.000 b6010101, 1 18:30:00.000 b6010201";
    QTest::newRow("clock set back repeats nothing")
        << "2027-06-14 07:59:59.000" << "08:00:00-18:30:00" << 1000 << "60000 jump:-3600000" << 3 * hour << true
        << "0 08:00:00.000 b6010101";
    // Europe/Berlin: 02:00 CET becomes 03:00 CEST on 28 March 2027, 03:00 CEST becomes
    // 02:00 CET on 31 October 2027.
    QTest::newRow("spring forward: a skipped time acts after the jump")
        << "2027-03-28 01:59:58.300" << "02:30:00-03:30:00" << 1000 << "" << 4 * hour << false
        << "0 03:00:00.300 b6010101, 0 03:00:01.300 b6050600, 0 03:00:01.800 b6050401, 0 03:30:00.300 b6010201";
    QTest::newRow("fall back: a repeated hour acts once")
        << "2027-10-31 01:59:58.300" << "02:30:00-02:45:00" << 1000 << "" << 4 * hour << false
        << "0 02:30:00.300 b6010101, 0 02:30:01.300 b6050600, 0 02:30:01.800 b6050401, 0 02:45:00.300 b6010201";
}

void TestDailyTimer::window()
{
    QFETCH(QString, base);
    QFETCH(QString, window);
    QFETCH(int, perMille);
    QFETCH(QString, jumps);
    QFETCH(qint64, runMs);
    QFETCH(bool, motorOnly);
    QFETCH(QString, frames);

    const QDateTime start = QDateTime::fromString(base, "yyyy-MM-dd HH:mm:ss.zzz");
    QVERIFY(start.isValid());
    Line line(m_path, start);
    line.wall->perMille = perMille;
    fill(*line.vm, listOf("0:0"));
    line.vm->setTimer(linecontrol::timerSettingFromText(window));
    QVERIFY(line.vm->loadedTimer());

    for (const QString& jump : jumps.split(';', Qt::SkipEmptyParts)) {
        const QStringList parts = jump.trimmed().split(' ');
        line.runTo(parts.at(0).toLongLong());
        line.wall->jumpMs += parts.at(1).mid(5).toLongLong();
    }
    // In hour-long pieces, so the line never holds more than a few frames unread.
    while (line.nowMs() < runMs)
        line.runTo(std::min(runMs, line.nowMs() + 3600 * 1000));
    QCOMPARE(line.wallFrames(motorOnly).join(", "), frames);
    // The list and the armed window stay after the stop.
    QCOMPARE(line.vm->playlist().size(), 1);
    QVERIFY(line.vm->loadedTimer());
}

int main(int argc, char* argv[])
{
    // Local time is that of Berlin, with both daylight-saving changes of the year.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QCoreApplication app(argc, argv);
    TestDailyTimer test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dailytimer.moc"
