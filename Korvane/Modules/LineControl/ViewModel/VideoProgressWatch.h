#pragma once
// The watch over a video the line-control preview plays, so that a display left running never
// hangs on one entry. Every checkPeriod it looks at the player (a Sample from the probe) and
// ends the video, once, when it has made no progress for too long:
// - stalled: the player plays loaded media and its position has stood still for stallLimit;
// - waited too long: for waitLimit the player has not been playing loaded media (loading,
//   buffering, stalled for data, or stopped without reporting its end), long enough for a
//   clip on slow or network storage to load;
// - overdue: the player has played loaded media for the video's duration plus endMargin and
//   reported no end.
// Loading and buffering count only toward their own bound. A position that moves starts the
// stall and wait counts afresh. While the watch is stopped (the preview paused) nothing
// counts; resumed, it counts on from where it stopped. The checks run on the scheduler given.

#include <Ambrel/Disposable.h>
#include <Ambrel/Schedulers.h>

#include <QtGlobal>

#include <functional>

namespace korvane::linecontrol {

class VideoProgressWatch {
public:
    // What the player says it does.
    enum class Phase {
        playing, // playing loaded (or buffered) media
        waiting, // anything else while the video is meant to play: loading, buffering, stopped
    };
    struct Sample {
        Phase phase = Phase::waiting;
        qint64 positionMs = 0;
        qint64 durationMs = 0; // 0 while not known
    };
    enum class Verdict { stalled, waitedTooLong, overdue };

    static constexpr am::DispatchTimeInterval stallLimit = std::chrono::seconds(5);
    static constexpr am::DispatchTimeInterval waitLimit = std::chrono::seconds(30);
    static constexpr am::DispatchTimeInterval endMargin = std::chrono::seconds(5);
    static constexpr am::DispatchTimeInterval checkPeriod = std::chrono::milliseconds(500);

    explicit VideoProgressWatch(am::SchedulerPtr scheduler);
    ~VideoProgressWatch();
    VideoProgressWatch(const VideoProgressWatch&) = delete;
    VideoProgressWatch& operator=(const VideoProgressWatch&) = delete;

    // Watches a new video from zero; `expired` runs at most once, when a bound is reached
    // (the watch has stopped by then). The probe is asked at once for the starting position.
    void start(std::function<Sample()> probe, std::function<void(Verdict)> expired);
    // Stops counting and keeps the counts.
    void stop();
    // Counts on from where stop() left off; nothing once the video expired or was forgotten.
    void resume();
    // Stops for good: the video is no longer watched.
    void forget();

    bool isRunning() const { return !m_checks.isDisposed(); }
    // How long the position has stood still while playing, how long the player has not been
    // playing since the last progress, and how long it has played loaded media.
    am::DispatchTimeInterval still() const { return m_still; }
    am::DispatchTimeInterval waited() const { return m_waited; }
    am::DispatchTimeInterval played() const { return m_played; }
    // The sample the last check saw.
    const Sample& lastSample() const { return m_last; }

private:
    void check();

    am::SchedulerPtr m_scheduler;
    std::function<Sample()> m_probe;
    std::function<void(Verdict)> m_expired;
    am::Disposable m_checks;
    Sample m_last;
    am::DispatchTimeInterval m_still{0};
    am::DispatchTimeInterval m_waited{0};
    am::DispatchTimeInterval m_played{0};
};

} // namespace korvane::linecontrol
