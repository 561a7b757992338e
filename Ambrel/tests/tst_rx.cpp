/*
 * Checks the stream operators, relays, sharing wrappers and Qt bridges by pushing values in by
 * hand and comparing what subscribers received. Most tests build a source and a subscriber that
 * records, put the subscription in the shared bag through keep(), push events, step a virtual
 * clock and compare values with their times in milliseconds. Time stands still between steps, so
 * expected times are exact. Each test function, and each data row, starts with a new clock at zero
 * and ends with the bag disposed. The tests on scheduling and threads use the real event loop as
 * well, so they wait for results with a time limit.
 */
#include "Ambrel/DisposeBag.h"
#include "Ambrel/Relay.h"
#include "Ambrel/Rx.h"
#include "Ambrel/Schedulers.h"

#include <QElapsedTimer>
#include <QProperty>
#include <QTest>
#include <QThread>

#include <stdexcept>

using namespace std::chrono_literals;
using am::DispatchTimeInterval;

namespace {

using Ms = std::chrono::milliseconds;

// What a subscriber saw, each event with the virtual time it came at.
template <typename T> struct Recorder {
    explicit Recorder(std::shared_ptr<am::VirtualTimeScheduler> c) : clock(std::move(c)) {}
    // May be null, in which case now() reports 0 for each event.
    std::shared_ptr<am::VirtualTimeScheduler> clock;
    QList<std::pair<qint64, T>> elements;
    // Empty means the event has not come, which a plain number could not tell apart from an event
    // at 0 ms.
    std::optional<qint64> completedAt;
    std::optional<qint64> failedAt;
    QString error;

    // Counts whole milliseconds from the clock's start; a finer rest is cut off by duration_cast.
    qint64 now() const { return clock ? std::chrono::duration_cast<Ms>(clock->now()).count() : 0; }
    // The callbacks hold a raw pointer to this recorder, so it must stay in place, neither moved
    // nor destroyed, for as long as events can still arrive.
    am::Observer<T> observer()
    {
        return {[this](const T& v) {
                    elements.append({now(), v});
                },
                [this](std::exception_ptr e) {
                    failedAt = now();
                    try {
                        // An exception_ptr gives no access to its message, so it is thrown again
                        // and caught here. Only types derived from std::exception are caught,
                        // which is why the tests build their errors with failure().
                        std::rethrow_exception(e);
                    } catch (const std::exception& x) {
                        error = QString::fromUtf8(x.what());
                    }
                },
                [this] { completedAt = now(); }};
    }
    QList<T> values() const
    {
        QList<T> v;
        for (const auto& e : elements)
            v.append(e.second);
        return v;
    }
};

// Makes an error to push into a stream without throwing it. It carries a runtime_error, so
// Recorder can read the text back and a test can tell which source the error came from.
std::exception_ptr failure(const char* what)
{
    return std::make_exception_ptr(std::runtime_error(what));
}

// Source object for the bridge tests. Its signals carry none, one and two arguments, which arrive
// in the streams as am::Unit, the plain value and a std::tuple. The level property has no notify
// signal, so changes to it are seen through its bindable.
class Emitter : public QObject {
    Q_OBJECT
    Q_PROPERTY(int level READ level WRITE setLevel BINDABLE bindableLevel)
public:
    int level() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    QBindable<int> bindableLevel() { return &m_level; }

signals:
    void pressed();
    void valueChanged(int value);
    void moved(int x, const QString& where);

private:
    // Starts at 1, the first value a subscriber to the property receives before any setLevel().
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(Emitter, int, m_level, 1)
};

} // namespace

class TestRx : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so absolute times such as
    // advanceTo(1h) count from zero every time.
    void init() { clock = std::make_shared<am::VirtualTimeScheduler>(); }
    // Runs after the test function has returned, even when a check failed halfway. One bag serves
    // the whole run, so it has to accept new subscriptions after being disposed.
    void cleanup() { bag.dispose(); }

    void delayKeepsEachElementsInterval();
    void delayLetsShorterIntervalsOvertake();
    void delayDropsElementsBeforeAnyInterval();
    void delayErrorDropsWaitingElements();
    void sharedDelayWaitsOnTheSharingScheduler();

    void guardPassesOnlyWhileOpen();
    void guardEndsOnConditionError();

    void retryCountsFailures_data();
    void retryCountsFailures();
    void retryPausesBetweenAttempts();
    void retrySucceedsAfterTwoPauses();

    void disposeBagEndsSubscriptionsWithOwner();
    void disposeEndsWaitingWork();

    void relaysReplayAndRepeat();
    void driverNeverFails();
    void shareConnectsOnceAndReplays();
    void sharedRelayFiresForFirstSubscriberOnly();
    void withLatestFromAndMerge();
    void flatMapLatestRestartsTicks();

    void signalsAndPropertiesAsStreams();
    void bridgesCompleteWhenTheObjectIsGone();
    void observeOnKeepsTheOrderOfElements();
    void mainSchedulerRunsOnMainThread();

private:
    // Every subscription of a test ends with it, so nothing it made outlives it.
    am::Disposable keep(const am::Disposable& d)
    {
        // The bag and the returned handle refer to the same subscription. A test may end it early
        // through the handle, and the bag disposes it again at cleanup, so a second dispose must
        // do nothing.
        d.disposed(bag);
        return d;
    }

    std::shared_ptr<am::VirtualTimeScheduler> clock;
    am::DisposeBag bag;
};

// Each element waits for the interval that is current on its arrival, counted from that arrival.
// With 1 s, arrivals at 0, 100 and 200 ms come out at 1000, 1100 and 1200 ms.
void TestRx::delayKeepsEachElementsInterval()
{
    am::PublishSubject<QString> source;
    am::PublishSubject<DispatchTimeInterval> intervals;
    Recorder<QString> r(clock);
    keep(source.asObservable().delay(intervals.asObservable(), clock).subscribe(r.observer()));

    // Must come before the first element, since an element that finds no interval is dropped.
    intervals.onNext(1s);
    source.onNext(QStringLiteral("a"));
    clock->advanceTo(100ms);
    source.onNext(QStringLiteral("b"));
    clock->advanceTo(200ms);
    source.onNext(QStringLiteral("c"));
    source.onCompleted();
    // Work due exactly at the target time runs as well: b, due at 1100 ms, is already out here
    // while c is not due until 1200 ms.
    clock->advanceTo(1100ms);
    QCOMPARE(r.values(), QList<QString>({"a", "b"}));
    QVERIFY(!r.completedAt); // c still waits
    clock->advanceTo(5s);
    const QList<std::pair<qint64, QString>> expected{{1000, "a"}, {1100, "b"}, {1200, "c"}};
    QCOMPARE(r.elements, expected);
    QCOMPARE(r.completedAt, std::optional<qint64>(1200)); // completion waits for the last one
}

// Waiting elements run on separate timers, so output order can differ from input order. Element 1
// arrives at 0 with 2 s and is due at 2000 ms; element 2 arrives at 500 ms with 100 ms and is due
// at 600 ms. Completion follows the timer that ends last, not the element that arrived last.
void TestRx::delayLetsShorterIntervalsOvertake()
{
    am::PublishSubject<int> source;
    am::PublishSubject<DispatchTimeInterval> intervals;
    Recorder<int> r(clock);
    keep(source.asObservable().delay(intervals.asObservable(), clock).subscribe(r.observer()));

    intervals.onNext(2s);
    source.onNext(1);
    clock->advanceTo(500ms);
    intervals.onNext(100ms); // a later interval does not move the waiting element
    source.onNext(2);
    source.onCompleted();
    clock->advanceTo(3s);
    const QList<std::pair<qint64, int>> expected{{600, 2}, {2000, 1}};
    QCOMPARE(r.elements, expected);
    QCOMPARE(r.completedAt, std::optional<qint64>(2000));
}

void TestRx::delayDropsElementsBeforeAnyInterval()
{
    am::PublishSubject<int> source;
    am::PublishSubject<DispatchTimeInterval> intervals;
    Recorder<int> r(clock);
    keep(source.asObservable().delay(intervals.asObservable(), clock).subscribe(r.observer()));
    source.onNext(1);
    source.onNext(2);
    // Ten seconds pass to show that the two elements were dropped and not stored until an interval
    // comes.
    clock->advanceTo(10s);
    QVERIFY(r.elements.isEmpty());
    source.onCompleted();
    QCOMPARE(r.completedAt, std::optional<qint64>(10000)); // at once: nothing waits
}

// An error from either input is passed on without waiting and discards what is still delayed,
// unlike completion, which lets waiting elements out first.
void TestRx::delayErrorDropsWaitingElements()
{
    // Both passes use the same clock, so the second starts at 5500 ms. That is why this test steps
    // with advanceBy() and does not compare absolute times.
    for (const bool intervalFails : {false, true}) {
        am::PublishSubject<int> source;
        am::PublishSubject<DispatchTimeInterval> intervals;
        Recorder<int> r(clock);
        keep(source.asObservable().delay(intervals.asObservable(), clock).subscribe(r.observer()));
        intervals.onNext(1s);
        source.onNext(1);
        // Stops halfway through the element's 1 s wait, so that the error meets a timer still
        // running.
        clock->advanceBy(500ms);
        if (intervalFails)
            intervals.onError(failure("interval broke"));
        else
            source.onError(failure("source broke"));
        clock->advanceBy(5s);
        QVERIFY(r.elements.isEmpty());
        QVERIFY(r.failedAt);
        QCOMPARE(r.error, intervalFails ? QStringLiteral("interval broke") : QStringLiteral("source broke"));
        QCOMPARE(clock->pendingCount(), 0); // the waiting timer was ended too
    }
}

void TestRx::sharedDelayWaitsOnTheSharingScheduler()
{
    // Line control's playing row: every value again after the interval current when it
    // arrived, none cancelled by a later one.
    am::SharingScheduler::Mock mock(clock);
    am::BehaviorRelay<qint64> row(-1);
    am::BehaviorRelay<DispatchTimeInterval> interval(DispatchTimeInterval(1s));
    Recorder<qint64> r(clock);
    keep(row.asDriver().delay(interval.asDriver()).asObservable().subscribe(r.observer()));
    clock->advanceTo(300ms);
    row.accept(0);
    // Changes the interval between two equal values, so the two 0 elements can be told apart by
    // their delay alone.
    interval.accept(100ms);
    row.accept(0); // the same value again counts
    clock->advanceTo(5s);
    // The starting -1 takes 1 s from time 0 and comes at 1000 ms. The first 0 arrives at 300 ms,
    // still with 1 s, and comes at 1300 ms; the second arrives at 300 ms with 100 ms and comes at
    // 400 ms.
    const QList<std::pair<qint64, qint64>> expected{{400, 0}, {1000, -1}, {1300, 0}};
    QCOMPARE(r.elements, expected);
}

// Elements that meet a closed guard, or one without a condition so far, are lost: 1 and 2 do not
// appear once it opens. Completion is not held back, since it gets through here while the
// condition is false.
void TestRx::guardPassesOnlyWhileOpen()
{
    am::PublishSubject<int> source;
    am::PublishSubject<bool> condition;
    Recorder<int> r(clock);
    keep(source.asObservable().guard(condition.asObservable()).subscribe(r.observer()));
    source.onNext(1); // no condition yet
    condition.onNext(false);
    source.onNext(2);
    condition.onNext(true);
    source.onNext(3);
    source.onNext(4);
    condition.onNext(false);
    source.onNext(5);
    source.onCompleted();
    QCOMPARE(r.values(), QList<int>({3, 4}));
    QVERIFY(r.completedAt);
}

void TestRx::guardEndsOnConditionError()
{
    am::PublishSubject<int> source;
    am::PublishSubject<bool> condition;
    Recorder<int> r(clock);
    keep(source.asObservable().guard(condition.asObservable()).subscribe(r.observer()));
    condition.onNext(true);
    source.onNext(1);
    condition.onError(failure("condition broke"));
    source.onNext(2);
    QCOMPARE(r.values(), QList<int>({1}));
    QCOMPARE(r.error, QStringLiteral("condition broke"));
    // The error must also release the source; otherwise the source would go on feeding a stream
    // that has already ended.
    QVERIFY(!source.hasObservers());
}

// With n of 0 or more the source is subscribed n + 2 times: the first attempt, then n + 1 repeats.
// The column names must match the QFETCH names in the test function.
void TestRx::retryCountsFailures_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("subscriptions");
    QTest::newRow("below zero: the first failure ends it") << -1 << 1;
    QTest::newRow("0: tried twice") << 0 << 2;
    QTest::newRow("2: tried four times") << 2 << 4;
}

void TestRx::retryCountsFailures()
{
    QFETCH(int, n);
    QFETCH(int, subscriptions);
    int subscribed = 0;
    auto source = am::Observable<int>::create([&](const am::Observer<int>& o) {
        ++subscribed;
        // Fails during the subscribe call itself, before the Disposable is returned, so retry has
        // to cope with an attempt that ends before it holds a handle to it.
        o.error(failure("always"));
        return am::Disposable();
    });
    Recorder<int> r(clock);
    keep(source.retry(n, 1s, clock).subscribe(r.observer()));
    clock->advanceTo(1h);
    QCOMPARE(subscribed, subscriptions);
    QCOMPARE(r.error, QStringLiteral("always"));
    // There is one pause fewer than there are attempts, and the last failure is passed on without
    // a further pause. For n = 2 that is 4 attempts, 3 pauses and failure at 3000 ms; for n = -1
    // it is failure at 0 ms.
    QCOMPARE(r.failedAt, std::optional<qint64>(qint64(subscriptions - 1) * 1000));
}

// The pause runs from the failure, not from the start of the attempt, which shows only when an
// attempt takes time of its own.
void TestRx::retryPausesBetweenAttempts()
{
    QList<qint64> subscribedAt;
    auto source = am::Observable<int>::create([&](const am::Observer<int>& o) {
        subscribedAt.append(std::chrono::duration_cast<Ms>(clock->now()).count());
        // The timer's handle is returned as the attempt's Disposable, so ending the attempt also
        // cancels its pending failure. The observer is captured by copy because the timer fires
        // after this function has returned.
        auto fail = clock->scheduleAfter(250ms, [o] { o.error(failure("late")); });
        return fail;
    });
    Recorder<int> r(clock);
    keep(source.retry(0, 2s, clock).subscribe(r.observer()));
    clock->advanceTo(1h);
    // Failure at 250 ms, pause of 2 s, second try at 2250 ms fails at 2500 ms and ends it.
    QCOMPARE(subscribedAt, QList<qint64>({0, 2250}));
    QCOMPARE(r.failedAt, std::optional<qint64>(2500));
}

void TestRx::retrySucceedsAfterTwoPauses()
{
    int attempts = 0;
    auto source = am::Observable<QString>::create([&](const am::Observer<QString>& o) {
        // Attempts at 0 and 500 ms fail and the third, at 1000 ms, succeeds. retry(2) would allow
        // a fourth, so the count of 3 also shows that success stops the repeats.
        if (++attempts <= 2) {
            o.error(failure("not yet"));
        } else {
            o.next(QStringLiteral("done"));
            o.completed();
        }
        return am::Disposable();
    });
    Recorder<QString> r(clock);
    keep(source.retry(2, 500ms, clock).subscribe(r.observer()));
    clock->advanceTo(1h);
    QCOMPARE(attempts, 3);
    const QList<std::pair<qint64, QString>> expected{{1000, "done"}};
    QCOMPARE(r.elements, expected);
    QCOMPARE(r.completedAt, std::optional<qint64>(1000));
    QVERIFY(!r.failedAt);
}

void TestRx::disposeBagEndsSubscriptionsWithOwner()
{
    am::PublishRelay<int> relay;
    am::PublishSubject<DispatchTimeInterval> intervals;
    QList<int> seen;
    QList<int> delayed;
    auto owner = std::make_unique<QObject>();
    // The bag belongs to the owner object and not to the test's own bag, so destroying the owner
    // is what ends this subscription.
    relay.asObservable().subscribe([&](int v) { seen.append(v); }).disposed(am::disposeBag(owner.get()));
    relay.asObservable()
        .delay(intervals.asObservable(), clock)
        .subscribe([&](int v) { delayed.append(v); })
        .disposed(am::disposeBag(owner.get()));
    intervals.onNext(1s);
    relay.accept(1);
    relay.accept(2);
    clock->advanceBy(1s);
    // The direct subscriber sees 3 at once. The delayed one has it due at 2000 ms, and the owner
    // goes at 1000 ms, so it must not come out, nor leave a timer behind.
    relay.accept(3); // waits when the owner goes
    owner.reset();
    relay.accept(4);
    clock->advanceBy(5s);
    QCOMPARE(seen, QList<int>({1, 2, 3}));
    QCOMPARE(delayed, QList<int>({1, 2}));
    QCOMPARE(clock->pendingCount(), 0);
}

void TestRx::disposeEndsWaitingWork()
{
    // A reused cell replaces its bag: the previous row's subscriptions end.
    QObject cell;
    am::PublishRelay<QString> rows;
    QStringList shown;
    rows.asObservable()
        .subscribe([&](const QString& s) { shown << "first:" + s; })
        .disposed(am::reuseBag(&cell));
    rows.accept(QStringLiteral("a"));
    // Has to happen before the second subscription, which goes into whichever bag the cell holds
    // at that moment.
    am::setReuseBag(&cell, std::make_shared<am::DisposeBag>());
    rows.asObservable()
        .subscribe([&](const QString& s) { shown << "second:" + s; })
        .disposed(am::reuseBag(&cell));
    rows.accept(QStringLiteral("b"));
    QCOMPARE(shown, QStringList({"first:a", "second:b"}));

    // Disposing a retry during its pause stops the next attempt.
    int attempts = 0;
    auto source = am::Observable<int>::create([&](const am::Observer<int>& o) {
        ++attempts;
        o.error(failure("x"));
        return am::Disposable();
    });
    const am::Disposable d = keep(source.retry(5, 1s, clock).subscribe([](int) {}));
    // The first attempt fails at once and the next is due after 1 s, so 500 ms lies inside the
    // pause. The hour that follows would be enough for all the repeats left.
    clock->advanceBy(500ms);
    d.dispose();
    clock->advanceBy(1h);
    QCOMPARE(attempts, 1);
    QVERIFY(d.isDisposed());
}

void TestRx::relaysReplayAndRepeat()
{
    am::BehaviorRelay<int> value(7);
    QList<int> seen;
    const am::Disposable d = keep(value.asObservable().subscribe([&](int v) { seen.append(v); }));
    value.accept(7);
    value.accept(8);
    // The first 7 is the value held at subscription, the second comes from accept(7). The relay
    // does not filter out equal values.
    QCOMPARE(seen, QList<int>({7, 7, 8}));
    QCOMPARE(value.value(), 8);
    d.dispose();
    value.accept(9);
    QCOMPARE(seen.size(), 3);

    am::PublishRelay<int> events;
    QList<int> late;
    events.accept(1); // nobody listens: kept nowhere
    keep(events.asObservable().subscribe([&](int v) { late.append(v); }));
    events.accept(2);
    QCOMPARE(late, QList<int>({2}));
}

void TestRx::driverNeverFails()
{
    // With the virtual clock in place the driver delivers without an event loop, so values can be
    // compared straight after they are pushed.
    am::SharingScheduler::Mock mock(clock);
    am::PublishSubject<int> source;
    QList<int> a, b;
    bool completed = false;
    // The argument is the element sent in place of an error. Subscribers get -1 and then
    // completion, and no error reaches them.
    const auto driver = source.asObservable().asDriver(-1);
    keep(driver.asObservable().subscribe([&](int v) { a.append(v); }, {}, [&] { completed = true; }));
    source.onNext(1);
    keep(driver.drive([&](int v) { b.append(v); })); // gets the latest at once
    source.onError(failure("broke"));
    QCOMPARE(a, QList<int>({1, -1}));
    QCOMPARE(b, QList<int>({1, -1}));
    QVERIFY(completed);
}

void TestRx::shareConnectsOnceAndReplays()
{
    int connections = 0;
    am::PublishSubject<int> subject;
    auto source = am::Observable<int>::create([&](const am::Observer<int>& o) {
        ++connections;
        // Hands the observer on to the subject and returns that subscription, so hasObservers()
        // tells whether the shared stream is still connected.
        return subject.asObservable().subscribe(o);
    });
    const auto shared = source.share(1);
    QList<int> a, b;
    const am::Disposable da = keep(shared.subscribe([&](int v) { a.append(v); }));
    // Sent before the second subscriber joins, so that there is an element to replay to it.
    subject.onNext(1);
    const am::Disposable db = keep(shared.subscribe([&](int v) { b.append(v); }));
    subject.onNext(2);
    QCOMPARE(connections, 1);
    QCOMPARE(a, QList<int>({1, 2}));
    QCOMPARE(b, QList<int>({1, 2})); // replayed 1
    da.dispose();
    db.dispose();
    QVERIFY(!subject.hasObservers()); // the last one left: disconnected
    QList<int> c;
    keep(shared.subscribe([&](int v) { c.append(v); }));
    QCOMPARE(connections, 2);
    QVERIFY(c.isEmpty()); // the replay ended with the old connection
}

void TestRx::sharedRelayFiresForFirstSubscriberOnly()
{
    // Line control's pause signal: one event per playing-row value; the first subscriber
    // also gets one for the value current when it subscribes.
    am::BehaviorRelay<qint64> row(-1);
    const auto pause = row.asSignal().map([](qint64) { return am::Unit{}; });
    int first = 0, second = 0;
    keep(pause.subscribe([&](am::Unit) { ++first; }));
    keep(pause.subscribe([&](am::Unit) { ++second; }));
    row.accept(-1);
    row.accept(3);
    // The first subscriber gets the current -1 on subscribing, then -1 and 3; the second gets only
    // the last two. Signals do not replay, so the current value is used up by the subscription
    // that connects first.
    QCOMPARE(first, 3);
    QCOMPARE(second, 2);
}

void TestRx::withLatestFromAndMerge()
{
    am::PublishRelay<QString> commands;
    am::BehaviorRelay<bool> isPlaying(false);
    am::PublishRelay<QString> timerCommands;
    QStringList sent;
    // Only a command triggers output; isPlaying is merely read at that moment, so accepting true
    // sends nothing by itself. distinctUntilChanged stands after the merge and so compares
    // neighbours from both inputs: "next" and "next*" differ and both pass, while the second
    // "motorOn" is dropped.
    keep(commands.asObservable()
             .withLatestFrom(isPlaying.asObservable(),
                             [](const QString& c, bool playing) { return playing ? c + "*" : c; })
             .mergeWith(timerCommands.asObservable())
             .distinctUntilChanged()
             .subscribe([&](const QString& c) { sent << c; }));
    commands.accept(QStringLiteral("next"));
    isPlaying.accept(true);
    commands.accept(QStringLiteral("next"));
    timerCommands.accept(QStringLiteral("motorOn"));
    timerCommands.accept(QStringLiteral("motorOn"));
    QCOMPARE(sent, QStringList({"next", "next*", "motorOn"}));
}

void TestRx::flatMapLatestRestartsTicks()
{
    // Line control's daily timer: a new setting restarts the one-second ticks at once,
    // none stops them.
    am::PublishRelay<std::optional<int>> setting;
    QList<std::pair<qint64, int>> ticks;
    // Each new setting drops the previous inner stream together with its timer. Ticks are counted
    // from the change: set at 2500 ms, the next ones come at 3500 and 4500 ms, and the tick the
    // old timer had due at 3000 ms is gone.
    const auto check = setting.asObservable().flatMapLatest([this](const std::optional<int>& s) {
        if (!s)
            return am::Observable<int>::empty();
        // The setting is captured by copy since ticks come after this function has returned, and
        // reading it is allowed because the empty case returned above.
        return am::interval(1s, clock).map([s](qint64) { return *s; });
    });
    keep(check.subscribe([&](int s) {
        ticks.append({std::chrono::duration_cast<Ms>(clock->now()).count(), s});
    }));
    setting.accept(1);
    clock->advanceTo(2500ms);
    setting.accept(2);
    clock->advanceTo(4600ms);
    setting.accept(std::nullopt);
    clock->advanceTo(10s);
    const QList<std::pair<qint64, int>> expected{{1000, 1}, {2000, 1}, {3500, 2}, {4500, 2}};
    QCOMPARE(ticks, expected);
    // The outer subscription is still alive here, so this shows that an empty setting by itself
    // leaves no timer running.
    QCOMPARE(clock->pendingCount(), 0);
}

void TestRx::signalsAndPropertiesAsStreams()
{
    auto emitter = std::make_unique<Emitter>();
    int presses = 0;
    QList<int> values;
    QList<std::tuple<int, QString>> moves;
    bool completed = false;
    const am::Disposable p =
        keep(am::fromSignal(emitter.get(), &Emitter::pressed).subscribe([&](am::Unit) { ++presses; }));
    keep(am::fromSignal(emitter.get(), &Emitter::valueChanged)
             .subscribe([&](int x) { values.append(x); }, {}, [&] { completed = true; }));
    keep(am::fromSignal(emitter.get(), &Emitter::moved).subscribe([&](const std::tuple<int, QString>& t) {
        moves.append(t);
    }));
    emit emitter->pressed();
    emit emitter->valueChanged(4);
    emit emitter->moved(2, QStringLiteral("left"));
    p.dispose();
    emit emitter->pressed();
    // Destroying the sender completes the streams still subscribed to it, and does so before
    // reset() returns, as no event loop runs before the check.
    emitter.reset();
    QCOMPARE(presses, 1);
    QCOMPARE(values, QList<int>({4}));
    QCOMPARE(moves.size(), 1);
    QCOMPARE(std::get<1>(moves.first()), QStringLiteral("left"));
    QVERIFY(completed);

    auto owner = std::make_unique<Emitter>();
    QProperty<int> target(0);
    QList<int> seen;
    bool ownerGone = false;
    const am::Disposable s = keep(am::fromBindable(owner.get(), owner->bindableLevel())
                                      .subscribe([&](int x) { seen.append(x); }, {}, [&] { ownerGone = true; }));
    // Writes each stream value into another property: the current 1 at first, then 5 after
    // setLevel(5).
    keep(am::bind(am::fromBindable(owner.get(), owner->bindableLevel()), QBindable<int>(&target)));
    owner->setLevel(5);
    // A property stream begins with the current value, here 1, unlike a signal stream, which
    // begins with the next emission.
    QCOMPARE(seen, QList<int>({1, 5}));
    QCOMPARE(target.value(), 5);
    s.dispose();
    owner->setLevel(6);
    QCOMPARE(seen.size(), 2);
    QVERIFY(!ownerGone); // disposed first: no end after that
    bool completedWithOwner = false;
    keep(am::fromBindable(owner.get(), owner->bindableLevel())
             .subscribe([](int) {}, {}, [&] { completedWithOwner = true; }));
    owner.reset();
    QVERIFY(completedWithOwner);
}

void TestRx::bridgesCompleteWhenTheObjectIsGone()
{
    // Streams made while the object lived, subscribed after it went (under AddressSanitizer
    // a bridge holding the raw pointer reads freed memory here).
    auto emitter = std::make_unique<Emitter>();
    const auto signal = am::fromSignal(emitter.get(), &Emitter::valueChanged);
    const auto property = am::fromBindable(emitter.get(), emitter->bindableLevel());
    emitter.reset();
    bool signalDone = false;
    bool propertyDone = false;
    QList<int> values;
    // Subscribing to a bridge whose object is gone must complete at once, inside the subscribe
    // call.
    keep(signal.subscribe([&](int v) { values.append(v); }, {}, [&] { signalDone = true; }));
    keep(property.subscribe([&](int v) { values.append(v); }, {}, [&] { propertyDone = true; }));
    QVERIFY(signalDone);
    QVERIFY(propertyDone);
    // The property stream does not even deliver the value it held while the object lived.
    QVERIFY(values.isEmpty());
}

void TestRx::mainSchedulerRunsOnMainThread()
{
    const auto main = am::MainScheduler::instance();
    QThread* mainThread = QThread::currentThread();
    QThread* ranOn = nullptr;
    QElapsedTimer elapsed;
    // Started before the work is scheduled, so the time measured covers at least the full delay.
    elapsed.start();
    qint64 ranAfter = -1;
    keep(main->scheduleAfter(50ms, [&] {
        ranOn = QThread::currentThread();
        ranAfter = elapsed.elapsed();
    }));
    bool cancelledRan = false;
    main->scheduleAfter(10ms, [&] { cancelledRan = true; }).dispose();
    // Timers need a running event loop, which this macro provides while it waits. By the time the
    // 50 ms work has run, the cancelled 10 ms work would have been due long before.
    QTRY_VERIFY(ranOn != nullptr);
    QCOMPARE(ranOn, mainThread);
    QVERIFY(ranAfter >= 50);
    QTest::qWait(30);
    QVERIFY(!cancelledRan);

    // Elements from a worker thread reach a Driver's subscriber on the main thread.
    am::PublishRelay<int> relay;
    QList<QThread*> threads;
    keep(relay.asDriver().drive([&](int) { threads.append(QThread::currentThread()); }));
    // The relay is captured by copy, and the copy feeds the same subscribers as the original.
    std::unique_ptr<QThread> worker(QThread::create([relay] { relay.accept(1); }));
    worker->start();
    // Blocks the main thread without running its event loop, so the worker's element stays queued
    // until the check below processes events.
    QVERIFY(worker->wait(5000));
    QTRY_COMPARE(threads.size(), 1);
    QCOMPARE(threads.first(), mainThread);

    int ticks = 0;
    const am::Disposable t = keep(main->schedulePeriodic(20ms, [&] { ++ticks; }));
    QTRY_VERIFY(ticks >= 3);
    t.dispose();
    // Remembered after disposal, then compared 60 ms later, long enough for three more ticks of 20
    // ms if the timer were still alive.
    const int stoppedAt = ticks;
    QTest::qWait(60);
    QCOMPARE(ticks, stoppedAt);
}

void TestRx::observeOnKeepsTheOrderOfElements()
{
    // A worker's element waits in the main loop's queue when the main thread puts in a
    // newer one: the screen must end on the relay's value, having seen them in order.
    am::BehaviorRelay<int> relay(0);
    QList<int> shown;
    keep(relay.asDriver().drive([&](int v) { shown.append(v); }));
    QCOMPARE(shown, QList<int>({0}));
    std::unique_ptr<QThread> worker(QThread::create([relay] { relay.accept(1); }));
    worker->start();
    // Once the worker has finished, its 1 is surely queued before the main thread sends 2.
    // Delivering 2 directly would overtake it and give 0, 2, 1.
    QVERIFY(worker->wait(5000));
    relay.accept(2);
    QTRY_COMPARE(shown.size(), 3);
    QCOMPARE(shown, QList<int>({0, 1, 2}));
    QCOMPARE(shown.last(), relay.value());

    // On the main thread with nothing waiting, an element still goes out at once.
    relay.accept(3);
    QCOMPARE(shown.last(), 3);

    // The same through a virtual clock: nothing waits, everything in order at once.
    am::PublishSubject<int> subject;
    QList<int> seen;
    keep(subject.asObservable().observeOn(clock).subscribe([&](int v) {
        seen.append(v);
        if (v == 1)
            subject.onNext(2); // put in while 1 is delivered: comes after it
    }));
    // The callback sends 2 while 1 is still being delivered. It is appended and goes out once the
    // callback returns, before 3 is sent, with no step of the clock.
    subject.onNext(1);
    subject.onNext(3);
    QCOMPARE(seen, QList<int>({1, 2, 3}));
}

// Creates a QCoreApplication, which supplies the event loop for the scheduler tests without a
// display. The moc file included after it is needed because classes with Q_OBJECT are defined in
// this source file.
QTEST_GUILESS_MAIN(TestRx)
#include "tst_rx.moc"
