/*
 * Judges a playing video by counting periodic checks, not by measuring time. Starting takes a
 * baseline sample; each check compares a new sample with the last, adds one period to the matching
 * counts and reports a verdict once a bound is reached. Pausing drops only the periodic check, so
 * resuming continues with the same counts.
 */
#include "VideoProgressWatch.h"

namespace korvane::linecontrol {

VideoProgressWatch::VideoProgressWatch(am::SchedulerPtr scheduler) : m_scheduler(std::move(scheduler)) {}

VideoProgressWatch::~VideoProgressWatch()
{
    m_checks.dispose();
}

void VideoProgressWatch::start(std::function<Sample()> probe, std::function<void(Verdict)> expired)
{
    m_checks.dispose();
    m_probe = std::move(probe);
    m_expired = std::move(expired);
    m_still = m_waited = m_played = am::DispatchTimeInterval::zero();
    m_last = m_probe();
    resume();
}

void VideoProgressWatch::stop()
{
    m_checks.dispose();
}

void VideoProgressWatch::resume()
{
    if (!m_probe || isRunning())
        return;
    m_checks = m_scheduler->schedulePeriodic(checkPeriod, [this] { check(); });
}

void VideoProgressWatch::forget()
{
    m_checks.dispose();
    m_probe = nullptr;
    m_expired = nullptr;
}

void VideoProgressWatch::check()
{
    const Sample sample = m_probe();
    if (sample.positionMs != m_last.positionMs)
        m_still = m_waited = am::DispatchTimeInterval::zero();
    if (sample.phase == Phase::playing) {
        m_played += checkPeriod;
        if (sample.positionMs == m_last.positionMs)
            m_still += checkPeriod;
    } else {
        m_waited += checkPeriod;
    }
    m_last = sample;
    // Position changes never reset m_played: a 10 s clip is overdue after 15 s of playing, 30
    // checks. An unknown duration never is.
    const bool overdue =
        sample.durationMs > 0 && m_played >= std::chrono::milliseconds(sample.durationMs) + endMargin;
    if (!overdue && m_still < stallLimit && m_waited < waitLimit)
        return;
    // Taken out first because forget() clears it, and called last so that it may start the next
    // video.
    const std::function<void(Verdict)> expired = std::move(m_expired);
    forget();
    if (expired)
        expired(overdue                 ? Verdict::overdue
                : m_still >= stallLimit ? Verdict::stalled
                                        : Verdict::waitedTooLong);
}

} // namespace korvane::linecontrol
