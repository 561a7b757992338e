/*
 * Tests two small helpers: bit operators for enum option sets, with shifts defined for every
 * count, and pausing and resuming a QTimer. Most of the operator checks are static_asserts and
 * fail while compiling. The timer tests run real timers: they let some time pass, note what is
 * left, call am::pause() and am::resume(), then check that the next timeout comes after that
 * remainder and that the timer's own interval is unchanged. Tolerances of 10 to 20 ms absorb the
 * jitter of the system's clock.
 */
#include "Ambrel/OptionSet.h"
#include "Ambrel/TimerPause.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace flags {
// The fixed type quint8 makes every value from 0 to 255 valid, so unnamed combinations such as
// Small(3) may be formed. top is the highest bit, for shifts that push it out.
enum class Small : quint8 { none = 0, a = 1, b = 2, c = 4, top = 0x80 };
// Used inside the enum's namespace, so argument-dependent lookup finds the operators from the test
// functions outside it.
AM_OPTION_SET_OPERATORS(Small)
enum class Signed : qint16 { none = 0, one = 1, negative = -32768 };
AM_OPTION_SET_OPERATORS(Signed)
} // namespace flags

class TestTimerPause : public QObject {
    Q_OBJECT

private slots:
    void optionSetOperators();
    void smartShifts_data();
    void smartShifts();

    void pausedTimerFiresAfterRemainingTime();
    void secondPauseKeepsFirstRemainder();
    void resumeWithoutPauseChangesNothing();
    void overdueTimerFiresAtOnce();
    void repeatingTimerKeepsItsInterval();
};

void TestTimerPause::optionSetOperators()
{
    using flags::Small;
    static_assert((Small::a | Small::b) == Small(3));
    static_assert((Small::a & Small::b) == Small::none); // disjoint
    static_assert((Small::c ^ Small::c) == Small::none);
    static_assert((Small::a << 2) == Small::c);
    static_assert((Small::a << 8) == Small::none); // at the bit width
    // 0x80 shifted by one is 0x100, which has no bit left within eight.
    static_assert((Small::top << 1) == Small::none);
    // A negative count shifts the other way, so both sides are 2.
    static_assert((Small::a >> -1) == (Small::a << 1));
    static_assert((Small::c >> 2) == Small::a);
    // The steps below go 1, 5 (1|4), 4 (5&4), 5 (4^1), 10 (5<<1) and 1 (10>>3).
    Small s = Small::a;
    s |= Small::c;
    QCOMPARE(s, Small(5));
    s &= Small::c;
    QCOMPARE(s, Small::c);
    s ^= Small::a;
    QCOMPARE(s, Small(5));
    s <<= 1;
    QCOMPARE(s, Small(10));
    s >>= 3;
    QCOMPARE(s, Small::a);

    using flags::Signed;
    // -32768 divided by 2 to the 15th is -1. Larger counts stay at -1, since only copies of the
    // sign bit are left.
    static_assert((Signed::negative >> 15) == Signed(-1)); // keeps the sign
    static_assert((Signed::negative >> 16) == Signed(-1)); // beyond the width
    static_assert((Signed::one >> 16) == Signed::none);
}

void TestTimerPause::smartShifts_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("left");
    QTest::addColumn<qint64>("right");
    QTest::newRow("zero count") << qint64(5) << qint64(0) << qint64(5) << qint64(5);
    // A count of -1 turns the directions round: left gives 4 / 2 = 2, right gives 4 * 2 = 8.
    QTest::newRow("negative count") << qint64(4) << qint64(-1) << qint64(2) << qint64(8);
    // The built-in operators are undefined once the count reaches the width, 64 here; the helpers
    // give what shifting bit by bit would leave.
    QTest::newRow("width") << qint64(1) << qint64(64) << qint64(0) << qint64(0);
    QTest::newRow("negative, width") << qint64(-8) << qint64(64) << qint64(0) << qint64(-1);
    // The lowest qint64 has no positive counterpart, so simply negating the count would overflow.
    // Left must act as a huge right shift (-1), right as a huge left shift (0).
    QTest::newRow("lowest count") << qint64(-8) << std::numeric_limits<qint64>::min() << qint64(-1)
                                  << qint64(0);
    QTest::newRow("sign kept") << qint64(-8) << qint64(1) << qint64(-16) << qint64(-4);
}

void TestTimerPause::smartShifts()
{
    QFETCH(qint64, value);
    QFETCH(qint64, count);
    QFETCH(qint64, left);
    QFETCH(qint64, right);
    QCOMPARE(am::smartShiftLeft(value, count), left);
    QCOMPARE(am::smartShiftRight(value, count), right);
}

void TestTimerPause::pausedTimerFiresAfterRemainingTime()
{
    QTimer timer;
    timer.setSingleShot(true);
    // The default coarse timers may be off by 5 percent, 15 ms of 300, which would use up most of
    // the tolerance below.
    timer.setTimerType(Qt::PreciseTimer);
    QElapsedTimer clock;
    qint64 firedAt = -1;
    connect(&timer, &QTimer::timeout, this, [&] { firedAt = clock.elapsed(); });
    timer.start(300);
    QTest::qWait(100); // about 200 ms left
    // Read just before pausing, as the measure for everything after resume.
    const int left = timer.remainingTime();
    am::pause(&timer);
    QVERIFY(am::isPaused(&timer));
    QVERIFY(!timer.isActive());
    QTest::qWait(400); // longer than what was left: must not fire while paused
    QCOMPARE(firedAt, qint64(-1));
    // Started right before resume, so firedAt counts from the resume and can be compared with
    // left.
    clock.start();
    am::resume(&timer);
    QVERIFY(!am::isPaused(&timer));
    // What was left, from now: not at once and not the whole interval.
    QVERIFY2(timer.remainingTime() <= left && timer.remainingTime() >= left - 20,
             qPrintable(QStringLiteral("%1 of %2").arg(timer.remainingTime()).arg(left)));
    QTRY_VERIFY_WITH_TIMEOUT(firedAt >= 0, 5000);
    QVERIFY2(firedAt >= left - 20, qPrintable(QString::number(firedAt)));
}

void TestTimerPause::secondPauseKeepsFirstRemainder()
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(1000);
    QTest::qWait(50);
    const int left = timer.remainingTime();
    am::pause(&timer);
    QTest::qWait(100);
    // The timer is stopped by now and its remainingTime() is -1. Reading it again would replace
    // the saved remainder with nothing left.
    am::pause(&timer); // already paused: the first remainder stays
    am::resume(&timer);
    QVERIFY(timer.isActive());
    QVERIFY2(timer.remainingTime() >= left - 20,
             qPrintable(QStringLiteral("%1 of %2").arg(timer.remainingTime()).arg(left)));
}

void TestTimerPause::resumeWithoutPauseChangesNothing()
{
    QTimer timer;
    timer.start(10000);
    am::resume(&timer);
    QCOMPARE(timer.interval(), 10000);
    // Shows that the running countdown goes on and the timer still has most of its ten seconds.
    QVERIFY(timer.remainingTime() > 9000);
}

void TestTimerPause::overdueTimerFiresAtOnce()
{
    QTimer timer;
    timer.setSingleShot(true);
    int fired = 0;
    connect(&timer, &QTimer::timeout, this, [&] { ++fired; });
    timer.start(10);
    // msleep() blocks the thread without running the event loop, unlike qWait(), so the timeout is
    // overdue but undelivered when pause() stops the timer.
    QThread::msleep(50); // due, but the loop has not run yet
    am::pause(&timer);
    am::resume(&timer);
    QTRY_COMPARE_WITH_TIMEOUT(fired, 1, 1000);

    // A timer that is not running has nothing left: paused all the same, it fires at once
    // on resume and then goes on at its own interval.
    QTimer stopped;
    stopped.setInterval(10000);
    int stoppedFired = 0;
    connect(&stopped, &QTimer::timeout, this, [&] { ++stoppedFired; });
    am::pause(&stopped);
    QVERIFY(am::isPaused(&stopped));
    QVERIFY(!stopped.isActive());
    am::resume(&stopped);
    QVERIFY(!am::isPaused(&stopped));
    // One second is far below the interval of ten, so this timeout comes from the resume and not
    // from a full period.
    QTRY_COMPARE_WITH_TIMEOUT(stoppedFired, 1, 1000);
    QCOMPARE(stopped.interval(), 10000);
    QVERIFY(stopped.isActive());
}

void TestTimerPause::repeatingTimerKeepsItsInterval()
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QList<qint64> ticks;
    QElapsedTimer clock;
    connect(&timer, &QTimer::timeout, this, [&] { ticks << clock.elapsed(); });
    timer.start(300);
    QTest::qWait(200); // about 100 ms left
    am::pause(&timer);
    clock.start();
    am::resume(&timer);
    QVERIFY(timer.remainingTime() < 300);
    // The first tick comes about 100 ms after resume, the second about 400 ms after it.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 2, 5000);
    timer.stop();
    // After the shortened first period it goes on at its own interval.
    QCOMPARE(timer.interval(), 300);
    // The gap must be a full period of about 300 ms. Had the shortened period stuck, it would be
    // about 100.
    QVERIFY2(ticks[1] - ticks[0] >= 290, qPrintable(QString::number(ticks[1] - ticks[0])));
}

QTEST_GUILESS_MAIN(TestTimerPause)
#include "tst_timerpause.moc"
