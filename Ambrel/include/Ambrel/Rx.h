#pragma once
// A small event-stream layer: just what line control and the framework's own operators
// need, on Qt. An Observable<T> delivers elements, then at most one end (completion or
// error) to each subscriber; nothing happens until it is subscribed to, and every
// subscription runs on its own. A subscription lasts until it ends, or until its
// Disposable is disposed, which a dispose bag does with its owner:
//
//   model.playlist().subscribe([this](const QList<Item>& list) { show(list); })
//       .disposed(am::disposeBag(this));
//
// Errors are std::exception_ptr. Operators run on the thread the element arrives on,
// except where a scheduler is named. Elements must be copyable.
//
// Threads: a subscriber gets one event at a time, even from several threads. Once
// dispose() returns, no callback of that subscription (its observer, or a function given
// to its operators) runs or is still running: dispose() waits for one running on another
// thread. Only the thread inside such a callback passes: a callback may end its own
// subscription. So a callback must never wait for a thread that disposes it (a blocking
// call to the GUI thread from a worker's callback, for one).
//
// Driver<T> and Signal<T> are the streams shared with screens: they never fail, deliver
// on SharingScheduler::current() (the main thread) and share one subscription of their
// source among all subscribers; a Driver also gives a new subscriber the latest element.

#include "Ambrel/Disposable.h"
#include "Ambrel/Schedulers.h"

#include <QBindable>
#include <QList>
#include <QObject>
#include <QPointer>

#include <concepts>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>

namespace am {

// The element of a stream that only says "now" (a button press, a trigger).
struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

template <typename T> struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onCompleted;

    void next(const T& v) const
    {
        if (onNext)
            onNext(v);
    }
    void error(std::exception_ptr e) const
    {
        if (onError)
            onError(e);
    }
    void completed() const
    {
        if (onCompleted)
            onCompleted();
    }
};

template <typename T> class Observable;

namespace detail {
template <typename T> struct ObservableElement;
template <typename T> struct ObservableElement<Observable<T>> {
    using type = T;
};
} // namespace detail

template <typename T> class Observable {
public:
    using Element = T;
    using SubscribeHandler = std::function<Disposable(const Observer<T>&)>;

    // A stream that never delivers anything.
    Observable() : Observable(never()) {}

    // The handler is called on every subscription with an observer that ignores anything
    // after an end; it returns what ends the work it started.
    static Observable create(SubscribeHandler handler)
    {
        Observable o(0);
        o.m_handler = std::make_shared<const SubscribeHandler>(std::move(handler));
        return o;
    }

    static Observable never()
    {
        return create([](const Observer<T>&) { return Disposable(); });
    }
    static Observable empty()
    {
        return create([](const Observer<T>& o) {
            o.completed();
            return Disposable();
        });
    }
    static Observable just(T value)
    {
        return create([value](const Observer<T>& o) {
            o.next(value);
            o.completed();
            return Disposable();
        });
    }
    static Observable error(std::exception_ptr e)
    {
        return create([e](const Observer<T>& o) {
            o.error(e);
            return Disposable();
        });
    }
    // Every element of every source, as they come; ends when all have completed, or at the
    // first error.
    static Observable merge(QList<Observable> sources);

    Disposable subscribe(Observer<T> observer) const;
    Disposable subscribe(std::function<void(const T&)> onNext,
                         std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onCompleted = {}) const
    {
        return subscribe(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
    }
    // Puts every element into a relay (or anything with accept(const T&)).
    template <typename Relay> Disposable bind(const Relay& relay) const
    {
        return subscribe([relay](const T& v) { relay.accept(v); });
    }

    // ---- Operators -------------------------------------------------------------------
    template <typename F> auto map(F f) const -> Observable<std::decay_t<std::invoke_result_t<F, const T&>>>;
    template <typename F> Observable filter(F predicate) const;
    // Elements for which f gives a value (a std::optional).
    template <typename F>
    auto compactMap(F f) const -> Observable<typename std::invoke_result_t<F, const T&>::value_type>;
    // Runs f for every element before passing it on (traces).
    template <typename F> Observable doOnNext(F f) const;
    Observable distinctUntilChanged() const;
    Observable mergeWith(const Observable& other) const { return merge({*this, other}); }

    // Every element paired with the element that second delivered last; elements before
    // second's first element are dropped. An error of second ends the result.
    template <typename U, typename F>
    auto withLatestFrom(const Observable<U>& second, F combine) const
        -> Observable<std::decay_t<std::invoke_result_t<F, const T&, const U&>>>;
    template <typename U> Observable<U> withLatestFrom(const Observable<U>& second) const
    {
        return withLatestFrom(second, [](const T&, const U& u) { return u; });
    }

    // Every element mapped to a stream; all those streams' elements merged.
    template <typename F>
    auto flatMap(F f) const
        -> Observable<typename detail::ObservableElement<std::invoke_result_t<F, const T&>>::type>;
    // The same, following only the stream of the latest element (the previous one ends).
    template <typename F>
    auto flatMapLatest(F f) const
        -> Observable<typename detail::ObservableElement<std::invoke_result_t<F, const T&>>::type>;

    // Delivers every event through the scheduler (a thread hop; no wait), in the order the
    // events came: one that arrives on the scheduler's thread runs at once only when nothing
    // of the same subscription waits before it.
    Observable observeOn(SchedulerPtr scheduler) const;
    // One subscription of this stream shared among all current subscribers; it starts
    // with the first and ends with the last. With replay 1 a new subscriber first gets
    // the latest element (while the shared subscription lasts), before any newer one.
    Observable share(int replay = 0) const;

    // Every element comes out again after the interval that intervals delivered last before
    // it (dropped while intervals has delivered nothing). Each element waits out its own
    // interval on the scheduler: one with a shorter interval may overtake an earlier one.
    // Completes when this stream has completed and every waiting element has come out; an
    // error of either stream ends the result at once and drops what waits.
    Observable delay(const Observable<DispatchTimeInterval>& intervals, SchedulerPtr scheduler) const;
    Observable delay(DispatchTimeInterval interval, SchedulerPtr scheduler) const
    {
        return delay(Observable<DispatchTimeInterval>::just(interval), std::move(scheduler));
    }
    // Passes an element when condition delivered true last before it; drops it when false
    // or when condition has delivered nothing yet. An error of condition ends the result.
    Observable guard(const Observable<bool>& condition) const;
    // On a failure, subscribes again after the pause; failure number k (0 for the first)
    // is retried while k <= n, so the source is tried again after each of the first n + 1
    // failures and failure n + 2 ends the result (n < 0: the first failure ends it). The
    // pause runs on the given scheduler, the main thread by default.
    Observable retry(int n, DispatchTimeInterval pause,
                     SchedulerPtr scheduler = MainScheduler::instance()) const;

    // Converts to the shared streams of screens (see the top of this file).
    template <typename Strategy> auto asSharedSequence(T onErrorJustReturn) const;
    auto asDriver(T onErrorJustReturn) const;
    auto asSignal(T onErrorJustReturn) const;

private:
    explicit Observable(int) {}
    std::shared_ptr<const SubscribeHandler> m_handler;
};

// ---- Timers -------------------------------------------------------------------------

// One Unit after the delay, then completion.
inline Observable<Unit> timer(DispatchTimeInterval delay, SchedulerPtr scheduler)
{
    return Observable<Unit>::create([delay, scheduler](const Observer<Unit>& o) {
        return scheduler->scheduleAfter(delay, [o] {
            o.next(Unit{});
            o.completed();
        });
    });
}

// 0, 1, 2, ... one every period, the first one period after subscribing.
inline Observable<qint64> interval(DispatchTimeInterval period, SchedulerPtr scheduler)
{
    return Observable<qint64>::create([period, scheduler](const Observer<qint64>& o) {
        auto count = std::make_shared<qint64>(0);
        return scheduler->schedulePeriodic(period, [o, count] { o.next((*count)++); });
    });
}

// ---- Subscription -------------------------------------------------------------------

namespace detail {
// Set while a subscription ends the work of its source from inside its own delivery (an
// end, or a dispose() from its own callback): the source's sinks then stop without
// waiting for their callbacks, which may be held up by this very thread (merged sources
// on two threads) and can no longer reach the subscriber anyway.
int& stopWithoutWaiting();
struct StopWithoutWaiting {
    StopWithoutWaiting() { ++stopWithoutWaiting(); }
    ~StopWithoutWaiting() { --stopWithoutWaiting(); }
    StopWithoutWaiting(const StopWithoutWaiting&) = delete;
    StopWithoutWaiting& operator=(const StopWithoutWaiting&) = delete;
};
} // namespace detail

template <typename T> Disposable Observable<T>::subscribe(Observer<T> observer) const
{
    // The sink keeps the grammar: one event at a time, nothing after an end or after
    // disposal, and the work of the source is ended as soon as the subscription ends
    // either way. Its gate is held while the observer runs, so disposing waits for a
    // callback running on another thread to return; the thread inside the callback passes
    // its own gate, so a callback can end its own subscription.
    struct Sink {
        std::recursive_mutex gate;
        std::atomic<bool> stopped{false};
        std::atomic<std::thread::id> delivering{}; // the thread holding the gate, if any
        Observer<T> observer;
        SerialDisposable upstream;

        // Runs f under the gate, noting who delivers.
        void deliver(const std::function<void()>& f)
        {
            std::lock_guard lock(gate);
            struct Mark {
                std::atomic<std::thread::id>& delivering;
                const std::thread::id previous = delivering.exchange(std::this_thread::get_id());
                ~Mark() { delivering = previous; }
            } mark{delivering};
            f();
        }
        // Nothing is delivered once this returns (but by the calling thread itself, from
        // inside a callback).
        void stop()
        {
            stopped = true;
            if (detail::stopWithoutWaiting() == 0) {
                gate.lock(); // waits for a callback running elsewhere
                gate.unlock();
            }
        }
        void endUpstream(bool fromInside)
        {
            if (fromInside) {
                const detail::StopWithoutWaiting inside;
                upstream.dispose();
            } else {
                upstream.dispose();
            }
        }
    };
    auto sink = std::make_shared<Sink>();
    sink->observer = std::move(observer);
    const Observer<T> guarded{[sink](const T& v) {
                                  if (sink->stopped.load())
                                      return;
                                  sink->deliver([&] {
                                      if (!sink->stopped.load())
                                          sink->observer.next(v);
                                  });
                              },
                              [sink](std::exception_ptr e) {
                                  bool ended = false;
                                  sink->deliver([&] {
                                      if ((ended = !sink->stopped.exchange(true)))
                                          sink->observer.error(e);
                                  });
                                  if (ended)
                                      sink->endUpstream(true);
                              },
                              [sink] {
                                  bool ended = false;
                                  sink->deliver([&] {
                                      if ((ended = !sink->stopped.exchange(true)))
                                          sink->observer.completed();
                                  });
                                  if (ended)
                                      sink->endUpstream(true);
                              }};
    sink->upstream.set((*m_handler)(guarded));
    // Every dispose() call waits for a running callback, not only the first one (whose
    // caller may still be waiting when another thread disposes too). The wait holds the
    // sink weakly: a sink that is gone has nothing running.
    const std::weak_ptr<Sink> weak = sink;
    return Disposable::create(
        [sink] { sink->endUpstream(sink->delivering.load() == std::this_thread::get_id()); },
        [weak] {
            if (auto s = weak.lock())
                s->stop();
        });
}

namespace detail {
// An observer that passes ends on unchanged and handles elements itself.
template <typename T, typename U>
Observer<T> forwardEnds(const Observer<U>& downstream, std::function<void(const T&)> onNext)
{
    return Observer<T>{std::move(onNext), [downstream](std::exception_ptr e) { downstream.error(e); },
                       [downstream] { downstream.completed(); }};
}
} // namespace detail

// ---- Element operators --------------------------------------------------------------

template <typename T>
template <typename F>
auto Observable<T>::map(F f) const -> Observable<std::decay_t<std::invoke_result_t<F, const T&>>>
{
    using U = std::decay_t<std::invoke_result_t<F, const T&>>;
    return Observable<U>::create([source = *this, f](const Observer<U>& o) {
        return source.subscribe(detail::forwardEnds<T>(o, [o, f](const T& v) {
            std::optional<U> mapped;
            try {
                mapped.emplace(f(v));
            } catch (...) {
                o.error(std::current_exception());
                return;
            }
            o.next(*mapped);
        }));
    });
}

template <typename T> template <typename F> Observable<T> Observable<T>::filter(F predicate) const
{
    return create([source = *this, predicate](const Observer<T>& o) {
        return source.subscribe(detail::forwardEnds<T>(o, [o, predicate](const T& v) {
            if (predicate(v))
                o.next(v);
        }));
    });
}

template <typename T>
template <typename F>
auto Observable<T>::compactMap(F f) const
    -> Observable<typename std::invoke_result_t<F, const T&>::value_type>
{
    using U = typename std::invoke_result_t<F, const T&>::value_type;
    return Observable<U>::create([source = *this, f](const Observer<U>& o) {
        return source.subscribe(detail::forwardEnds<T>(o, [o, f](const T& v) {
            if (auto mapped = f(v))
                o.next(*mapped);
        }));
    });
}

template <typename T> template <typename F> Observable<T> Observable<T>::doOnNext(F f) const
{
    return create([source = *this, f](const Observer<T>& o) {
        return source.subscribe(detail::forwardEnds<T>(o, [o, f](const T& v) {
            f(v);
            o.next(v);
        }));
    });
}

template <typename T> Observable<T> Observable<T>::distinctUntilChanged() const
{
    return create([source = *this](const Observer<T>& o) {
        auto last = std::make_shared<std::optional<T>>();
        return source.subscribe(detail::forwardEnds<T>(o, [o, last](const T& v) {
            if (*last && **last == v)
                return;
            *last = v;
            o.next(v);
        }));
    });
}

// ---- Combining ----------------------------------------------------------------------

template <typename T> Observable<T> Observable<T>::merge(QList<Observable<T>> sources)
{
    return create([sources](const Observer<T>& o) {
        struct State {
            std::recursive_mutex mutex; // serialises sources that deliver on different threads
            qsizetype active = 0;
        };
        auto state = std::make_shared<State>();
        state->active = sources.size();
        auto onNext = [state, o](const T& v) {
            std::lock_guard lock(state->mutex);
            o.next(v);
        };
        auto onError = [state, o](std::exception_ptr e) {
            std::lock_guard lock(state->mutex);
            o.error(e);
        };
        auto onCompleted = [state, o] {
            std::lock_guard lock(state->mutex);
            if (--state->active == 0)
                o.completed();
        };
        if (sources.isEmpty())
            o.completed();
        CompositeDisposable all;
        for (const Observable<T>& source : sources)
            all.add(source.subscribe(onNext, onError, onCompleted));
        return all.asDisposable();
    });
}

template <typename T>
template <typename U, typename F>
auto Observable<T>::withLatestFrom(const Observable<U>& second, F combine) const
    -> Observable<std::decay_t<std::invoke_result_t<F, const T&, const U&>>>
{
    using R = std::decay_t<std::invoke_result_t<F, const T&, const U&>>;
    return Observable<R>::create([first = *this, second, combine](const Observer<R>& o) {
        struct State {
            std::recursive_mutex mutex; // the two streams may deliver on different threads
            std::optional<U> latest;
        };
        auto state = std::make_shared<State>();
        auto remember = [state](const U& v) {
            std::lock_guard lock(state->mutex);
            state->latest = v;
        };
        auto pair = [state, o, combine](const T& v) {
            std::lock_guard lock(state->mutex);
            if (state->latest)
                o.next(combine(v, *state->latest));
        };
        auto onError = [state, o](std::exception_ptr e) {
            std::lock_guard lock(state->mutex);
            o.error(e);
        };
        auto onCompleted = [state, o] {
            std::lock_guard lock(state->mutex);
            o.completed();
        };
        CompositeDisposable all;
        // The second stream first, so a replaying second has its value before the first
        // stream's elements arrive. Its completion changes nothing.
        all.add(second.subscribe(remember, onError));
        all.add(first.subscribe(pair, onError, onCompleted));
        return all.asDisposable();
    });
}

template <typename T>
template <typename F>
auto Observable<T>::flatMap(F f) const
    -> Observable<typename detail::ObservableElement<std::invoke_result_t<F, const T&>>::type>
{
    using U = typename detail::ObservableElement<std::invoke_result_t<F, const T&>>::type;
    return Observable<U>::create([source = *this, f](const Observer<U>& o) {
        struct State {
            std::recursive_mutex mutex;
            qsizetype active = 1; // the source itself
        };
        auto state = std::make_shared<State>();
        CompositeDisposable all;
        auto finishOne = [state, o] {
            std::lock_guard lock(state->mutex);
            if (--state->active == 0)
                o.completed();
        };
        auto onError = [state, o](std::exception_ptr e) {
            std::lock_guard lock(state->mutex);
            o.error(e);
        };
        auto onInnerNext = [state, o](const U& u) {
            std::lock_guard lock(state->mutex);
            o.next(u);
        };
        auto onNext = [state, f, all, finishOne, onError, onInnerNext](const T& v) {
            {
                std::lock_guard lock(state->mutex);
                ++state->active;
            }
            // An inner stream leaves the composite when it completes, so long runs do not
            // pile up.
            const SerialDisposable slot;
            const quint64 key = all.add(slot.asDisposable());
            slot.set(f(v).subscribe(onInnerNext, onError, [all, key, finishOne] {
                all.remove(key);
                finishOne();
            }));
        };
        all.add(source.subscribe(onNext, onError, finishOne));
        return all.asDisposable();
    });
}

template <typename T>
template <typename F>
auto Observable<T>::flatMapLatest(F f) const
    -> Observable<typename detail::ObservableElement<std::invoke_result_t<F, const T&>>::type>
{
    using U = typename detail::ObservableElement<std::invoke_result_t<F, const T&>>::type;
    return Observable<U>::create([source = *this, f](const Observer<U>& o) {
        struct State {
            std::recursive_mutex mutex;
            quint64 generation = 0; // of the inner stream that is followed
            bool innerActive = false;
            bool sourceDone = false;
        };
        auto state = std::make_shared<State>();
        const SerialDisposable inner;
        auto onError = [state, o](std::exception_ptr e) {
            std::lock_guard lock(state->mutex);
            o.error(e);
        };
        auto onNext = [state, o, f, inner, onError](const T& v) {
            quint64 mine;
            {
                std::lock_guard lock(state->mutex);
                mine = ++state->generation;
                state->innerActive = true;
            }
            auto onInnerNext = [state, o, mine](const U& u) {
                std::lock_guard lock(state->mutex);
                if (state->generation == mine)
                    o.next(u);
            };
            auto onInnerCompleted = [state, o, mine] {
                std::lock_guard lock(state->mutex);
                if (state->generation != mine)
                    return;
                state->innerActive = false;
                if (state->sourceDone)
                    o.completed();
            };
            inner.set(f(v).subscribe(onInnerNext, onError, onInnerCompleted)); // ends the previous one
        };
        auto onCompleted = [state, o] {
            std::lock_guard lock(state->mutex);
            state->sourceDone = true;
            if (!state->innerActive)
                o.completed();
        };
        CompositeDisposable all;
        all.add(source.subscribe(onNext, onError, onCompleted));
        all.add(inner.asDisposable());
        return all.asDisposable();
    });
}

namespace detail {
// Hands the events given to it to one observer, in the order given and one at a time,
// with no lock held while the observer runs: whoever finds it idle delivers, also what
// others give it meanwhile. It may start held back, so that a first value put in by
// release() goes out before everything given until then. A versioned element not newer
// than one given before is dropped (a writer that was overtaken by another).
template <typename T> class Handover {
public:
    Handover(Observer<T> observer, bool held) : m_observer(std::move(observer)), m_held(held) {}

    void next(const T& v, quint64 version = 0)
    {
        {
            std::lock_guard lock(m_mutex);
            if (version != 0) {
                if (version <= m_version)
                    return;
                m_version = version;
            }
            m_events.push_back([v](const Observer<T>& o) { o.next(v); });
            if (!claim())
                return;
        }
        drain();
    }
    void error(std::exception_ptr e)
    {
        give([e](const Observer<T>& o) { o.error(e); });
    }
    void completed()
    {
        give([](const Observer<T>& o) { o.completed(); });
    }
    // Lets events out, the first value (of the given version) before all others.
    void release(const std::optional<T>& first, quint64 version = 0)
    {
        {
            std::lock_guard lock(m_mutex);
            if (first)
                m_events.push_front([v = *first](const Observer<T>& o) { o.next(v); });
            m_version = std::max(m_version, version);
            m_held = false;
            if (!claim())
                return;
        }
        drain();
    }

private:
    using Event = std::function<void(const Observer<T>&)>;

    void give(Event event)
    {
        {
            std::lock_guard lock(m_mutex);
            m_events.push_back(std::move(event));
            if (!claim())
                return;
        }
        drain();
    }
    // Under the lock: whether the caller is to deliver.
    bool claim()
    {
        if (m_held || m_draining)
            return false;
        m_draining = true;
        return true;
    }
    void drain()
    {
        for (;;) {
            Event event;
            {
                std::lock_guard lock(m_mutex);
                if (m_events.empty()) {
                    m_draining = false;
                    return;
                }
                event = std::move(m_events.front());
                m_events.pop_front();
            }
            event(m_observer);
        }
    }

    const Observer<T> m_observer;
    std::mutex m_mutex;
    std::deque<Event> m_events;
    bool m_held;
    bool m_draining = false;
    quint64 m_version = 0;
};
} // namespace detail

// ---- Scheduling and sharing ---------------------------------------------------------

template <typename T> Observable<T> Observable<T>::observeOn(SchedulerPtr scheduler) const
{
    return create([source = *this, scheduler](const Observer<T>& o) {
        // The events of one subscription wait in one queue that a single drain empties on the
        // scheduler, so they come out in the order they went in whatever thread brought
        // them: an element that arrives on the scheduler's own thread runs at once only when
        // nothing of this subscription waits before it.
        struct Queue {
            std::mutex mutex;
            std::deque<std::function<void()>> events;
            bool draining = false; // a drain is running or on its way
        };
        auto queue = std::make_shared<Queue>();
        auto drain = [queue] {
            for (;;) {
                std::function<void()> event;
                {
                    std::lock_guard lock(queue->mutex);
                    if (queue->events.empty()) {
                        queue->draining = false;
                        return;
                    }
                    event = std::move(queue->events.front());
                    queue->events.pop_front();
                }
                event();
            }
        };
        auto post = [queue, scheduler, drain](std::function<void()> event) {
            {
                std::lock_guard lock(queue->mutex);
                queue->events.push_back(std::move(event));
                if (queue->draining)
                    return;
                queue->draining = true;
            }
            scheduler->hop(drain);
        };
        return source.subscribe(Observer<T>{[o, post](const T& v) { post([o, v] { o.next(v); }); },
                                            [o, post](std::exception_ptr e) { post([o, e] { o.error(e); }); },
                                            [o, post] { post([o] { o.completed(); }); }});
    });
}

template <typename T> Observable<T> Observable<T>::share(int replay) const
{
    using Receiver = std::shared_ptr<detail::Handover<T>>;
    struct State {
        std::mutex mutex;
        std::map<quint64, Receiver> observers;
        quint64 nextKey = 0;
        quint64 connection = 0; // number of the current shared subscription; 0 for none
        quint64 connections = 0;
        Disposable upstream;
        std::optional<T> latest;

        // Takes the observers for an end and forgets the shared subscription.
        std::map<quint64, Receiver> end(quint64 which)
        {
            std::lock_guard lock(mutex);
            if (connection != which)
                return {};
            connection = 0;
            latest.reset();
            upstream = Disposable();
            return std::exchange(observers, {});
        }
    };
    auto state = std::make_shared<State>();
    return create([source = *this, state, replay](const Observer<T>& o) {
        // Each subscriber receives through a handover, held back until the replay is out,
        // so no newer element can reach it before the replayed one.
        const auto receiver = std::make_shared<detail::Handover<T>>(o, true);
        std::optional<T> replayed;
        quint64 key = 0;
        quint64 connectAs = 0;
        {
            std::lock_guard lock(state->mutex);
            key = state->nextKey++;
            state->observers.emplace(key, receiver);
            if (replay > 0)
                replayed = state->latest;
            if (state->connection == 0)
                connectAs = state->connection = ++state->connections;
        }
        receiver->release(replayed);
        if (connectAs != 0) {
            std::weak_ptr<State> weak = state;
            auto forward = [weak, replay, connectAs](const T& v) {
                auto s = weak.lock();
                if (!s)
                    return;
                std::map<quint64, Receiver> current;
                {
                    std::lock_guard lock(s->mutex);
                    if (s->connection != connectAs)
                        return;
                    if (replay > 0)
                        s->latest = v;
                    current = s->observers;
                }
                for (const auto& [k, r] : current)
                    r->next(v);
            };
            auto failed = [weak, connectAs](std::exception_ptr e) {
                if (auto s = weak.lock()) {
                    for (const auto& [k, r] : s->end(connectAs))
                        r->error(e);
                }
            };
            auto completed = [weak, connectAs] {
                if (auto s = weak.lock()) {
                    for (const auto& [k, r] : s->end(connectAs))
                        r->completed();
                }
            };
            const Disposable upstream = source.subscribe(forward, failed, completed);
            bool keep = false;
            {
                std::lock_guard lock(state->mutex);
                keep = state->connection == connectAs;
                if (keep)
                    state->upstream = upstream;
            }
            if (!keep)
                upstream.dispose(); // everybody left (or it ended) while it was starting
        }
        return Disposable::create([state, key] {
            Disposable ending;
            {
                std::lock_guard lock(state->mutex);
                state->observers.erase(key);
                if (state->observers.empty() && state->connection != 0) {
                    state->connection = 0;
                    state->latest.reset();
                    ending = std::exchange(state->upstream, Disposable());
                }
            }
            ending.dispose();
        });
    });
}

// ---- The framework's own operators --------------------------------------------------

template <typename T>
Observable<T> Observable<T>::delay(const Observable<DispatchTimeInterval>& intervals,
                                   SchedulerPtr scheduler) const
{
    using Paired = std::pair<T, DispatchTimeInterval>;
    return withLatestFrom(intervals, [](const T& v, const DispatchTimeInterval& i) { return Paired(v, i); })
        .flatMap([scheduler](const Paired& p) {
            return timer(p.second, scheduler).map([v = p.first](const Unit&) { return v; });
        });
}

template <typename T> Observable<T> Observable<T>::guard(const Observable<bool>& condition) const
{
    return withLatestFrom(
               condition,
               [](const T& v, bool open) { return open ? std::optional<T>(v) : std::optional<T>(); })
        .compactMap([](const std::optional<T>& v) { return v; });
}

template <typename T>
Observable<T> Observable<T>::retry(int n, DispatchTimeInterval pause, SchedulerPtr scheduler) const
{
    return create([source = *this, n, pause, scheduler](const Observer<T>& o) {
        struct State {
            std::mutex mutex;
            int failures = 0;
            SerialDisposable subscription;
            SerialDisposable waiting; // kept apart: a source may fail while it is subscribed
            std::function<void()> attempt;
        };
        auto state = std::make_shared<State>();
        std::weak_ptr<State> weak = state;
        state->attempt = [weak, source, o, n, pause, scheduler] {
            auto s = weak.lock();
            if (!s)
                return;
            auto failed = [weak, o, n, pause, scheduler](std::exception_ptr e) {
                auto s = weak.lock();
                if (!s)
                    return;
                int number;
                {
                    std::lock_guard lock(s->mutex);
                    number = s->failures++;
                }
                if (number > n) {
                    o.error(e);
                    return;
                }
                s->waiting.set(scheduler->scheduleAfter(pause, [weak] {
                    if (auto s = weak.lock())
                        s->attempt();
                }));
            };
            s->subscription.set(
                source.subscribe([o](const T& v) { o.next(v); }, failed, [o] { o.completed(); }));
        };
        state->attempt();
        return Disposable::create([state] {
            state->waiting.dispose();
            state->subscription.dispose();
        });
    });
}

// ---- Subjects -----------------------------------------------------------------------

// Passes every event to the observers subscribed at that moment and keeps nothing; after
// its end, a new subscriber gets the end at once. A handle: copies share the subject.
template <typename T> class PublishSubject {
public:
    PublishSubject() : m_state(std::make_shared<State>()) {}

    void onNext(const T& v) const
    {
        for (const auto& [key, o] : snapshot(false))
            o.next(v);
    }
    void onError(std::exception_ptr e) const
    {
        {
            std::lock_guard lock(m_state->mutex);
            if (m_state->ended)
                return;
            m_state->error = e;
        }
        for (const auto& [key, o] : snapshot(true))
            o.error(e);
    }
    void onCompleted() const
    {
        for (const auto& [key, o] : snapshot(true))
            o.completed();
    }
    bool hasObservers() const
    {
        std::lock_guard lock(m_state->mutex);
        return !m_state->observers.empty();
    }

    Observable<T> asObservable() const
    {
        return Observable<T>::create([state = m_state](const Observer<T>& o) {
            std::exception_ptr error;
            quint64 key = 0;
            {
                std::lock_guard lock(state->mutex);
                if (!state->ended) {
                    key = state->nextKey++;
                    state->observers.emplace(key, o);
                    std::weak_ptr<State> weak = state;
                    return Disposable::create([weak, key] {
                        if (auto s = weak.lock()) {
                            std::lock_guard lock(s->mutex);
                            s->observers.erase(key);
                        }
                    });
                }
                error = state->error;
            }
            if (error)
                o.error(error);
            else
                o.completed();
            return Disposable();
        });
    }

private:
    struct State {
        std::mutex mutex;
        std::map<quint64, Observer<T>> observers;
        quint64 nextKey = 0;
        bool ended = false;
        std::exception_ptr error;
    };
    std::map<quint64, Observer<T>> snapshot(bool end) const
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->ended)
            return {};
        if (end) {
            m_state->ended = true;
            return std::exchange(m_state->observers, {});
        }
        return m_state->observers;
    }
    std::shared_ptr<State> m_state;
};

// ---- Shared streams of screens ------------------------------------------------------

struct DriverSharingStrategy {
    static constexpr int replay = 1;
};
struct SignalSharingStrategy {
    static constexpr int replay = 0;
};

template <typename Strategy, typename T> class SharedSequence {
public:
    using Element = T;

    SharedSequence() : SharedSequence(Observable<T>::never()) {}
    // The source must deliver on SharingScheduler::current() and never fail (the
    // conversions asDriver/asSignal and the relays make sure of that).
    explicit SharedSequence(const Observable<T>& source) : m_source(source.share(Strategy::replay)) {}

    Observable<T> asObservable() const { return m_source; }
    Disposable subscribe(std::function<void(const T&)> onNext) const
    {
        return m_source.subscribe(std::move(onNext));
    }
    // The name screens use for a subscription that updates a view.
    Disposable drive(std::function<void(const T&)> onNext) const { return subscribe(std::move(onNext)); }
    template <typename Relay> Disposable bind(const Relay& relay) const { return m_source.bind(relay); }

    template <typename F> auto map(F f) const { return wrap(m_source.map(std::move(f))); }
    template <typename F> SharedSequence filter(F predicate) const
    {
        return wrap(m_source.filter(std::move(predicate)));
    }
    template <typename F> auto compactMap(F f) const { return wrap(m_source.compactMap(std::move(f))); }
    template <typename F> SharedSequence doOnNext(F f) const { return wrap(m_source.doOnNext(std::move(f))); }
    SharedSequence distinctUntilChanged() const { return wrap(m_source.distinctUntilChanged()); }
    static SharedSequence merge(const QList<SharedSequence>& sources)
    {
        QList<Observable<T>> all;
        for (const auto& s : sources)
            all.append(s.asObservable());
        return wrap(Observable<T>::merge(all));
    }
    template <typename U, typename F>
    auto withLatestFrom(const SharedSequence<Strategy, U>& second, F combine) const
    {
        return wrap(m_source.withLatestFrom(second.asObservable(), std::move(combine)));
    }
    template <typename U> auto withLatestFrom(const SharedSequence<Strategy, U>& second) const
    {
        return wrap(m_source.withLatestFrom(second.asObservable()));
    }
    template <typename F> auto flatMapLatest(F f) const
    {
        return wrap(m_source.flatMapLatest([f](const T& v) { return f(v).asObservable(); }));
    }

    // As Observable::delay, waiting on the sharing scheduler (the main thread).
    SharedSequence delay(const SharedSequence<Strategy, DispatchTimeInterval>& intervals) const
    {
        return wrap(m_source.delay(intervals.asObservable(), SharingScheduler::current()));
    }
    // As Observable::guard.
    SharedSequence guard(const SharedSequence<Strategy, bool>& condition) const
    {
        return wrap(m_source.guard(condition.asObservable()));
    }

private:
    template <typename U> static SharedSequence<Strategy, U> wrap(const Observable<U>& o)
    {
        return SharedSequence<Strategy, U>(o);
    }
    Observable<T> m_source;
};

template <typename T> using Driver = SharedSequence<DriverSharingStrategy, T>;
template <typename T> using Signal = SharedSequence<SignalSharingStrategy, T>;

template <typename T>
template <typename Strategy>
auto Observable<T>::asSharedSequence(T onErrorJustReturn) const
{
    const Observable<T> safe = create([source = *this, onErrorJustReturn](const Observer<T>& o) {
        return source.subscribe(Observer<T>{[o](const T& v) { o.next(v); },
                                            [o, onErrorJustReturn](std::exception_ptr) {
                                                o.next(onErrorJustReturn);
                                                o.completed();
                                            },
                                            [o] { o.completed(); }});
    });
    return SharedSequence<Strategy, T>(safe.observeOn(SharingScheduler::current()));
}

template <typename T> auto Observable<T>::asDriver(T onErrorJustReturn) const
{
    return asSharedSequence<DriverSharingStrategy>(std::move(onErrorJustReturn));
}

template <typename T> auto Observable<T>::asSignal(T onErrorJustReturn) const
{
    return asSharedSequence<SignalSharingStrategy>(std::move(onErrorJustReturn));
}

// ---- Qt sources and targets ---------------------------------------------------------

namespace detail {
template <typename... A> struct SignalElement {
    using type = std::tuple<std::decay_t<A>...>;
    template <typename... V> static type make(V&&... v) { return type(std::forward<V>(v)...); }
};
template <> struct SignalElement<> {
    using type = Unit;
    static Unit make() { return {}; }
};
template <typename A> struct SignalElement<A> {
    using type = std::decay_t<A>;
    template <typename V> static type make(V&& v) { return std::forward<V>(v); }
};
} // namespace detail

// Every emission of a Qt signal, on the emitting thread: Unit for a signal without
// arguments, the argument for one, a tuple for several. Completes when the sender is
// destroyed, and at once when it is gone before a subscription; disposing disconnects.
// The stream holds the sender weakly. Subscribe on the sender's thread.
template <typename Sender, typename C, typename... A>
requires std::derived_from<Sender, C>
auto fromSignal(const Sender* sender, void (C::*signal)(A...))
{
    using E = typename detail::SignalElement<A...>::type;
    return Observable<E>::create([guard = QPointer<const Sender>(sender), signal](const Observer<E>& o) {
        const Sender* alive = guard.data();
        if (!alive) {
            o.completed();
            return Disposable();
        }
        const QMetaObject::Connection emitted = QObject::connect(alive, signal, [o](A... args) {
            o.next(detail::SignalElement<A...>::make(std::forward<A>(args)...));
        });
        const QMetaObject::Connection destroyed =
            QObject::connect(alive, &QObject::destroyed, [o] { o.completed(); });
        return Disposable::create([emitted, destroyed] {
            QObject::disconnect(emitted);
            QObject::disconnect(destroyed);
        });
    });
}

// The property's current value at once, then every new value; the property belongs to
// owner (for a bindable property of a QObject: fromBindable(obj, obj->bindableX())).
// Completes when the owner is destroyed, and at once when it is gone before a
// subscription: the stream holds the owner weakly. Subscribe and dispose on the thread
// that owns the property.
template <typename T> Observable<T> fromBindable(const QObject* owner, QBindable<T> bindable)
{
    return Observable<T>::create([guard = QPointer<const QObject>(owner), bindable](const Observer<T>& o) {
        if (!guard || !bindable.isValid()) {
            o.completed();
            return Disposable();
        }
        QBindable<T> watched = bindable;
        // The notifier goes when the subscription ends, or with the property (which lets go
        // of its observers when it is destroyed, so ending after that is harmless).
        auto notifier = std::make_shared<QPropertyNotifier>(
            watched.addNotifier([bindable, o] { o.next(bindable.value()); }));
        const QMetaObject::Connection destroyed =
            QObject::connect(guard.data(), &QObject::destroyed, [o] { o.completed(); });
        o.next(bindable.value());
        return Disposable::create([notifier, destroyed]() mutable {
            QObject::disconnect(destroyed);
            notifier.reset();
        });
    });
}

// Writes every element into the property (on the thread the element arrives on, which
// must own the property).
template <typename T> Disposable bind(const Observable<T>& source, QBindable<T> target)
{
    return source.subscribe([target](const T& v) { QBindable<T>(target).setValue(v); });
}

} // namespace am
