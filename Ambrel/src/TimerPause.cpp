#include "Ambrel/TimerPause.h"

#include "ObjectAttachment.h"

#include <QTimer>

#include <optional>

namespace am {

namespace {

struct PausedTimer {
    std::optional<int> left;     // milliseconds kept by pause(), negative when overdue; set exactly while paused
    std::optional<int> interval; // the timer's own interval while a shortened one is in force
    QMetaObject::Connection restore;
};

detail::ObjectAttachment<PausedTimer>& pausedTimers()
{
    return detail::attachment<PausedTimer>();
}

} // namespace

void pause(QTimer* timer)
{
    if (!timer)
        return;
    const bool stop = pausedTimers().with(timer, [timer](PausedTimer& p) {
        if (p.left)
            return false;
        // A timer that is not running has no next firing: it counts as overdue (Qt says
        // -1), so resume() fires it at once. A running one that is due says 0.
        p.left = timer->isActive() ? std::max(0, timer->remainingTime()) : -1;
        if (!p.interval)
            p.interval = timer->interval();
        QObject::disconnect(p.restore);
        return true;
    });
    if (stop)
        timer->stop();
}

void resume(QTimer* timer)
{
    if (!timer)
        return;
    std::optional<int> left;
    std::optional<int> interval;
    pausedTimers().peek(timer, [&](const PausedTimer* p) {
        if (p) {
            left = p->left;
            interval = p->interval;
        }
    });
    if (!left)
        return;

    // start(ms) also sets the interval, so a repeating timer gets its own interval back
    // when the shortened first period has fired. An overdue time fires at the next turn.
    const int shortened = std::max(0, *left);
    timer->start(shortened);
    QMetaObject::Connection restore;
    if (interval && *interval != shortened) {
        const int own = *interval;
        restore = QObject::connect(
            timer, &QTimer::timeout, timer,
            [timer, shortened, own] {
                if (timer->interval() == shortened)
                    timer->setInterval(own); // restarts a running timer with its own period
                pausedTimers().with(timer, [](PausedTimer& p) { p.interval.reset(); });
            },
            Qt::SingleShotConnection);
    }
    pausedTimers().with(timer, [&](PausedTimer& p) {
        p.left.reset();
        p.restore = restore;
        if (!restore)
            p.interval.reset();
    });
}

bool isPaused(QTimer* timer)
{
    return timer && pausedTimers().peek(timer, [](const PausedTimer* p) { return p && p->left.has_value(); });
}

} // namespace am
