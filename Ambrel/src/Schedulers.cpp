/*
 * Runs delayed and repeating work either on the main thread in real time or from a queue whose
 * clock moves only when told to. Scheduling returns a Disposable that shares the action with the
 * pending work; disposing clears the action, and whatever fires later finds nothing to run. A
 * process-wide choice of scheduler falls back to the main-thread one and can be replaced for the
 * lifetime of a Mock.
 */
#include "Ambrel/Schedulers.h"

#include "Ambrel/Dispatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace am {

namespace {

// Qt timers count whole milliseconds: round up, so nothing runs early.
int toMilliseconds(DispatchTimeInterval interval)
{
    if (interval <= DispatchTimeInterval::zero())
        return 0;
    // 1.2 ms becomes 2, and anything beyond the int range is held at its maximum.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(interval).count();
    return int(std::min<long long>(ms, std::numeric_limits<int>::max()));
}

// The action of one scheduled piece of work; cleared when it is cancelled, so what it
// holds is released at once.
struct ScheduledAction {
    std::mutex mutex;
    std::function<void()> action;
    QPointer<QTimer> timer; // main thread only

    void run()
    {
        // Called from a copy with the mutex released, so an action may dispose of its own schedule
        // without deadlock. A cancel from another thread does not stop a run already under way.
        std::function<void()> copy;
        {
            std::lock_guard lock(mutex);
            copy = action;
        }
        if (copy)
            copy();
    }
    void cancel()
    {
        std::lock_guard lock(mutex);
        action = nullptr;
    }
};

std::mutex sharingMutex;
SchedulerPtr& sharingOverride()
{
    static SchedulerPtr scheduler;
    return scheduler;
}

} // namespace

// ---- MainScheduler ------------------------------------------------------------------

SchedulerPtr MainScheduler::instance()
{
    static const SchedulerPtr scheduler = std::make_shared<MainScheduler>();
    return scheduler;
}

DispatchTimeInterval MainScheduler::now() const
{
    // Time counts from the first call, so only differences between two readings mean anything.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return std::chrono::nanoseconds(clock.nsecsElapsed());
}

Disposable MainScheduler::scheduleAfter(DispatchTimeInterval delay, std::function<void()> action)
{
    auto state = std::make_shared<ScheduledAction>();
    state->action = std::move(action);
    MainAfter(std::chrono::duration<double>(delay).count(), [state] {
        std::function<void()> once;
        {
            std::lock_guard lock(state->mutex);
            // Taking the action out makes it run at most once and frees what it holds right after
            // the run, even while the Disposable lives on.
            once.swap(state->action);
        }
        if (once)
            once();
    });
    return Disposable::create([state] { state->cancel(); });
}

Disposable MainScheduler::schedulePeriodic(DispatchTimeInterval period, std::function<void()> action)
{
    auto state = std::make_shared<ScheduledAction>();
    state->action = std::move(action);
    // At least 1 ms, as a Qt timer with interval 0 fires on every turn of the event loop.
    const int ms = std::max(1, toMilliseconds(period));
    MainExecute([state, ms] {
        {
            std::lock_guard lock(state->mutex);
            if (!state->action)
                return; // ended before it started
        }
        // A precise repeating timer keeps its phase: each timeout is due one period after
        // the previous due time, not after the previous run.
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(ms);
        QObject::connect(timer, &QTimer::timeout, timer, [state] { state->run(); });
        state->timer = timer;
        timer->start();
    });
    return Disposable::create([state] {
        state->cancel();
        // A QTimer may only be handled on its own thread, so its deletion goes there too. Timeouts
        // before that do nothing, as the action is already cleared.
        MainExecute([state] {
            if (state->timer)
                state->timer->deleteLater();
        });
    });
}

void MainScheduler::hop(std::function<void()> action)
{
    MainExecute(std::move(action));
}

// ---- VirtualTimeScheduler -----------------------------------------------------------

DispatchTimeInterval VirtualTimeScheduler::now() const
{
    std::lock_guard lock(m_mutex);
    return m_now;
}

void VirtualTimeScheduler::enqueue(DispatchTimeInterval due, Entry entry)
{
    std::lock_guard lock(m_mutex);
    // The sequence number keeps work with the same due time in the order it was queued.
    m_queue.emplace(std::make_pair(due, m_sequence++), std::move(entry));
}

Disposable VirtualTimeScheduler::scheduleAfter(DispatchTimeInterval delay, std::function<void()> action)
{
    auto shared = std::make_shared<std::function<void()>>(std::move(action));
    // A negative delay counts as zero. Even then the action waits for the next advanceTo() and
    // does not run here.
    enqueue(now() + std::max(delay, DispatchTimeInterval::zero()),
            Entry{shared, DispatchTimeInterval::zero()});
    return Disposable::create([shared] { *shared = nullptr; });
}

Disposable VirtualTimeScheduler::schedulePeriodic(DispatchTimeInterval period, std::function<void()> action)
{
    auto shared = std::make_shared<std::function<void()>>(std::move(action));
    // A step of zero would mark the entry as one-shot, so the shortest period is one tick.
    const DispatchTimeInterval step = std::max(period, DispatchTimeInterval(1));
    enqueue(now() + step, Entry{shared, step});
    return Disposable::create([shared] { *shared = nullptr; });
}

void VirtualTimeScheduler::hop(std::function<void()> action)
{
    if (action)
        action();
}

// From time 0 with a period of 10, advancing to 25 runs the action at 10 and 20, leaves the next
// run queued for 30 and sets the clock to 25. Work that an action adds within the span runs in the
// same call.
void VirtualTimeScheduler::advanceTo(DispatchTimeInterval time)
{
    for (;;) {
        Entry entry;
        DispatchTimeInterval due;
        {
            std::lock_guard lock(m_mutex);
            if (m_queue.empty() || m_queue.begin()->first.first > time)
                break;
            due = m_queue.begin()->first.first;
            entry = std::move(m_queue.begin()->second);
            m_queue.erase(m_queue.begin());
            // The clock shows the due time while the action runs, and never moves back.
            m_now = std::max(m_now, due);
        }
        if (!*entry.action)
            continue; // cancelled
        if (entry.period > DispatchTimeInterval::zero())
            enqueue(due + entry.period, entry); // the next run, in phase with the first
        // A copy, because the action may dispose of itself, which clears the shared function while
        // it is running. The repeat queued above is then skipped as cancelled.
        const std::function<void()> action = *entry.action;
        action();
    }
    std::lock_guard lock(m_mutex);
    m_now = std::max(m_now, time);
}

int VirtualTimeScheduler::pendingCount() const
{
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (const auto& [key, entry] : m_queue) {
        // Cancelled entries stay queued until their due time, so they must be left out. Repeating
        // work counts once.
        if (*entry.action)
            ++n;
    }
    return n;
}

// ---- SharingScheduler ---------------------------------------------------------------

SchedulerPtr SharingScheduler::current()
{
    std::lock_guard lock(sharingMutex);
    return sharingOverride() ? sharingOverride() : MainScheduler::instance();
}

SharingScheduler::Mock::Mock(SchedulerPtr scheduler)
{
    std::lock_guard lock(sharingMutex);
    // The previous override is kept for the destructor, so nested mocks must end in reverse order:
    // with A then B, ending B brings back A.
    m_previous = std::exchange(sharingOverride(), std::move(scheduler));
}

SharingScheduler::Mock::~Mock()
{
    std::lock_guard lock(sharingMutex);
    sharingOverride() = std::move(m_previous);
}

} // namespace am
