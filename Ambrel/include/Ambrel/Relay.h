#pragma once
// Relays: subjects that never end, through which a view model takes values in and hands
// them on. A relay is a handle: copies share it.
//
//   am::BehaviorRelay<qint64> playingIndex(-1); // a value relay: holds its value, replays
//   am::PublishRelay<am::Unit> stop;            // an event relay: holds nothing
//   playingIndex.accept(2);
//   playingIndex.asDriver().drive([](qint64 row) { ... });

#include "Ambrel/Rx.h"

namespace am {

// Holds a current value; every value put in (the same value again included) becomes the
// current value and goes to the subscribers at once; a new subscriber first gets the
// current value.
template <typename T> class BehaviorRelay {
public:
    explicit BehaviorRelay(T value) : m_state(std::make_shared<State>(std::move(value))) {}

    T value() const
    {
        std::lock_guard lock(m_state->mutex);
        return m_state->value;
    }
    void accept(const T& v) const
    {
        {
            std::lock_guard lock(m_state->mutex);
            m_state->value = v;
        }
        m_state->subject.onNext(v);
    }

    Observable<T> asObservable() const
    {
        return Observable<T>::create([state = m_state](const Observer<T>& o) {
            std::optional<T> current;
            Disposable d;
            {
                // Subscribed and read in one step, so no value falls between the two.
                std::lock_guard lock(state->mutex);
                d = state->subject.asObservable().subscribe(o);
                current = state->value;
            }
            o.next(*current);
            return d;
        });
    }
    Driver<T> asDriver() const { return Driver<T>(asObservable().observeOn(SharingScheduler::current())); }
    Signal<T> asSignal() const { return Signal<T>(asObservable().observeOn(SharingScheduler::current())); }

private:
    struct State {
        explicit State(T v) : value(std::move(v)) {}
        std::mutex mutex;
        T value;
        PublishSubject<T> subject;
    };
    std::shared_ptr<State> m_state;
};

// Passes each value on at once to the subscribers of that moment and keeps nothing.
template <typename T> class PublishRelay {
public:
    void accept(const T& v) const { m_subject.onNext(v); }
    Observable<T> asObservable() const { return m_subject.asObservable(); }
    Driver<T> asDriver() const { return Driver<T>(asObservable().observeOn(SharingScheduler::current())); }
    Signal<T> asSignal() const { return Signal<T>(asObservable().observeOn(SharingScheduler::current())); }

private:
    PublishSubject<T> m_subject;
};

} // namespace am
