// The line-control preview's watch over a playing video, on virtual time, against a scripted
// player: loading and buffering have a bound of their own, the stall bound counts only while
// the player plays loaded media, the end bound only playing time, a pause counts toward
// none, and every video ends exactly once (by the player's own end or by one bound).

#include "VideoProgressWatch.h"

#include <Ambrel/Schedulers.h>

#include <QtTest>

using namespace korvane;
using linecontrol::VideoProgressWatch;
using Verdict = VideoProgressWatch::Verdict;

namespace {

using std::chrono::milliseconds;

// A player that follows a script of steps in its own time (the time it was not paused):
// "wait:MS" (loading or buffering, the position standing), "play:MS" (playing loaded media,
// the position moving), "still:MS" (playing, the position standing), "end" (it reports its
// end). The last step lasts for ever unless it is "end". Its duration is known once it first
// plays.
class ScriptedPlayer {
public:
    ScriptedPlayer(std::shared_ptr<am::VirtualTimeScheduler> time, const QString& script, qint64 durationMs)
        : m_time(std::move(time)), m_durationMs(durationMs)
    {
        for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
            const QStringList parts = step.split(':');
            m_steps.append({parts.at(0), parts.value(1, QStringLiteral("0")).toLongLong()});
        }
    }

    VideoProgressWatch::Sample sample() const
    {
        VideoProgressWatch::Sample s;
        qint64 left = ownTime();
        bool played = false;
        for (const Step& step : m_steps) {
            const bool last = &step == &m_steps.last();
            const qint64 span = last ? left : std::min(left, step.ms);
            if (step.kind == QLatin1String("play")) {
                s.positionMs += span;
                played = true;
            } else if (step.kind == QLatin1String("still")) {
                played = true;
            }
            s.phase = step.kind == QLatin1String("wait") ? VideoProgressWatch::Phase::waiting
                                                         : VideoProgressWatch::Phase::playing;
            if (last || left < step.ms)
                break;
            left -= step.ms;
        }
        s.durationMs = played ? m_durationMs : 0;
        return s;
    }

    // The own time at which the script says "end"; -1 without one.
    qint64 endTime() const
    {
        qint64 at = 0;
        for (const Step& step : m_steps) {
            if (step.kind == QLatin1String("end"))
                return at;
            at += step.ms;
        }
        return -1;
    }
    bool hasEnded() const { return endTime() >= 0 && ownTime() >= endTime(); }

    void pause()
    {
        m_pausedAt = now();
        m_paused = true;
    }
    void resume()
    {
        m_pausedTotal += now() - m_pausedAt;
        m_paused = false;
    }

private:
    struct Step {
        QString kind;
        qint64 ms;
    };
    qint64 now() const { return std::chrono::duration_cast<milliseconds>(m_time->now()).count(); }
    qint64 ownTime() const { return (m_paused ? m_pausedAt : now()) - m_pausedTotal; }

    std::shared_ptr<am::VirtualTimeScheduler> m_time;
    QList<Step> m_steps;
    qint64 m_durationMs;
    bool m_paused = false;
    qint64 m_pausedAt = 0;
    qint64 m_pausedTotal = 0;
};

} // namespace

class TestVideoWatch : public QObject {
    Q_OBJECT
private slots:
    void endsOnce_data();
    void endsOnce();
};

void TestVideoWatch::endsOnce_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<qint64>("pauseAtMs"); // -1: no pause
    QTest::addColumn<qint64>("pauseForMs");
    QTest::addColumn<QString>("ending");   // "end" (the player's own) or the bound reached
    QTest::addColumn<qint64>("endedAtMs"); // virtual time

    // Slow storage: loading longer than the stall bound is no stall.
    QTest::newRow("starts 8 s late, plays to its end")
        << "wait:8000 play:3000 end" << 3000LL << -1LL << 0LL << "end" << 11000LL;
    QTest::newRow("starts 29 s late, plays to its end")
        << "wait:29000 play:10000 end" << 10000LL << -1LL << 0LL << "end" << 39000LL;
    QTest::newRow("buffers 20 s midway, plays to its end")
        << "play:3000 wait:20000 play:7000 end" << 10000LL << -1LL << 0LL << "end" << 30000LL;
    // The end bound counts playing time only: 8 s of loading and 4 s of buffering do not
    // make a 10 s clip that plays slowly (its end at 22 s) overdue.
    QTest::newRow("late start and buffering, end past duration + margin of wall time")
        << "wait:8000 play:5000 wait:4000 play:5000 end" << 10000LL << -1LL << 0LL << "end" << 22000LL;
    // The loading bound.
    QTest::newRow("never loads") << "wait:0" << 0LL << -1LL << 0LL << "waitedTooLong" << 30000LL;
    QTest::newRow("never plays on after buffering")
        << "play:4000 wait:0" << 10000LL << -1LL << 0LL << "waitedTooLong" << 33500LL;
    // The stall bound, while the player says it plays loaded media.
    QTest::newRow("stands still at once while playing")
        << "still:0" << 10000LL << -1LL << 0LL << "stalled" << 5000LL;
    QTest::newRow("loads late, then stands still")
        << "wait:8000 play:2000 still:0" << 10000LL << -1LL << 0LL << "stalled" << 15000LL;
    // The end bound: playing on past its duration (a wrong duration, no end reported).
    QTest::newRow("plays on past its duration")
        << "wait:6000 play:0" << 4000LL << -1LL << 0LL << "overdue" << 14500LL;
    // A pause counts toward none of the bounds.
    QTest::newRow("never loads, paused 10 min at 20 s")
        << "wait:0" << 0LL << 20000LL << 600000LL << "waitedTooLong" << 630000LL;
    QTest::newRow("stands still, paused 10 min at 4 s")
        << "still:0" << 10000LL << 4000LL << 600000LL << "stalled" << 605000LL;
    QTest::newRow("loads late, paused while loading, plays to its end")
        << "wait:8000 play:3000 end" << 3000LL << 3000LL << 600000LL << "end" << 611000LL;
    QTest::newRow("paused while playing past its duration")
        << "play:0" << 4000LL << 2000LL << 600000LL << "overdue" << 609000LL;
}

void TestVideoWatch::endsOnce()
{
    QFETCH(QString, script);
    QFETCH(qint64, durationMs);
    QFETCH(qint64, pauseAtMs);
    QFETCH(qint64, pauseForMs);
    QFETCH(QString, ending);
    QFETCH(qint64, endedAtMs);

    auto time = std::make_shared<am::VirtualTimeScheduler>();
    const auto now = [&] { return qint64(std::chrono::duration_cast<milliseconds>(time->now()).count()); };
    ScriptedPlayer player(time, script, durationMs);
    VideoProgressWatch watch(time);
    QStringList endings;
    QList<qint64> endedAt;
    // The player reports its end as soon as it comes (looked at every 100 ms, before the watch).
    am::Disposable playerClock = time->schedulePeriodic(milliseconds(100), [&] {
        if (player.hasEnded() && endings.isEmpty()) {
            endings << QStringLiteral("end");
            endedAt << now();
            watch.forget();
        }
    });
    watch.start([&] { return player.sample(); },
                [&](Verdict verdict) {
                    endings << (verdict == Verdict::stalled         ? QStringLiteral("stalled")
                                : verdict == Verdict::waitedTooLong ? QStringLiteral("waitedTooLong")
                                                                    : QStringLiteral("overdue"));
                    endedAt << now();
                });
    QVERIFY(watch.isRunning());
    if (pauseAtMs >= 0) {
        time->advanceTo(milliseconds(pauseAtMs));
        watch.stop();
        player.pause();
        time->advanceBy(milliseconds(pauseForMs));
        QVERIFY(endings.isEmpty());
        player.resume();
        watch.resume();
    }
    time->advanceTo(milliseconds(endedAtMs - 1));
    QVERIFY2(endings.isEmpty(),
             qPrintable(endings.join(' ') + QStringLiteral(" at ") + QString::number(endedAt.value(0))));
    time->advanceTo(milliseconds(endedAtMs));
    QCOMPARE(endings, QStringList{ending});
    QCOMPARE(endedAt, QList<qint64>{endedAtMs});
    QVERIFY(!watch.isRunning());
    // Nothing more, also when the preview is resumed after the end.
    watch.resume();
    time->advanceBy(std::chrono::minutes(10));
    QCOMPARE(endings.size(), 1);
    playerClock.dispose();
}

QTEST_GUILESS_MAIN(TestVideoWatch)
#include "tst_videowatch.moc"
