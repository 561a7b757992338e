#pragma once
// Where and when the work of event streams runs: the main thread's run loop
// (MainScheduler), or a virtual clock that tests move by hand (VirtualTimeScheduler).
//
// Event streams shared with screens (Driver, Signal in Rx.h) and line control's waits
// and ticks use SharingScheduler::current(), the main thread unless a test has put a
// virtual clock in its place:
//
//   auto clock = std::make_shared<am::VirtualTimeScheduler>();
//   am::SharingScheduler::Mock mock(clock);
//   ... clock->advanceBy(std::chrono::seconds(1));

#include "Ambrel/Disposable.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace am {

// A whole number of nanoseconds; std::chrono::seconds(1) and milliseconds(100) convert.
using DispatchTimeInterval = std::chrono::nanoseconds;

class Scheduler {
public:
    virtual ~Scheduler() = default;

    // The scheduler's clock (monotonic; a virtual scheduler starts at 0).
    virtual DispatchTimeInterval now() const = 0;
    // Runs the action once, after the delay, on the scheduler's thread.
    virtual Disposable scheduleAfter(DispatchTimeInterval delay, std::function<void()> action) = 0;
    // Runs the action every period, the first time one period from now, keeping the phase
    // of its start (a late run does not shift the later ones).
    virtual Disposable schedulePeriodic(DispatchTimeInterval period, std::function<void()> action) = 0;
    // Runs the action on the scheduler's thread: at once when called there, else queued
    // (in call order).
    virtual void hop(std::function<void()> action) = 0;
};

using SchedulerPtr = std::shared_ptr<Scheduler>;

// The main thread's run loop (the thread of the application object). Without an
// application object nothing scheduled ever runs.
class MainScheduler : public Scheduler {
public:
    static SchedulerPtr instance();

    DispatchTimeInterval now() const override;
    Disposable scheduleAfter(DispatchTimeInterval delay, std::function<void()> action) override;
    Disposable schedulePeriodic(DispatchTimeInterval period, std::function<void()> action) override;
    void hop(std::function<void()> action) override;
};

// A clock that stands still until advanceTo()/advanceBy() moves it; the due actions then
// run in time order (actions due at the same moment in the order they were scheduled)
// on the calling thread, and now() reads each action's due time while it runs. hop()
// runs at once. For tests: one thread at a time.
class VirtualTimeScheduler : public Scheduler {
public:
    DispatchTimeInterval now() const override;
    Disposable scheduleAfter(DispatchTimeInterval delay, std::function<void()> action) override;
    Disposable schedulePeriodic(DispatchTimeInterval period, std::function<void()> action) override;
    void hop(std::function<void()> action) override;

    void advanceTo(DispatchTimeInterval time);
    void advanceBy(DispatchTimeInterval delta) { advanceTo(now() + delta); }
    // How many actions wait to run.
    int pendingCount() const;

private:
    struct Entry {
        std::shared_ptr<std::function<void()>> action;
        DispatchTimeInterval period{0}; // 0 for a one-shot action
    };
    void enqueue(DispatchTimeInterval due, Entry entry);

    mutable std::mutex m_mutex;
    DispatchTimeInterval m_now{0};
    unsigned long long m_sequence = 0;
    std::map<std::pair<DispatchTimeInterval, unsigned long long>, Entry> m_queue;
};

// The scheduler of the streams shared with screens; replaceable for tests.
class SharingScheduler {
public:
    static SchedulerPtr current();

    // Puts a scheduler in place of the main thread for as long as it lives.
    class Mock {
    public:
        explicit Mock(SchedulerPtr scheduler);
        ~Mock();
        Mock(const Mock&) = delete;
        Mock& operator=(const Mock&) = delete;

    private:
        SchedulerPtr m_previous;
    };
};

} // namespace am
