#pragma once
// Relays: subjects that never end, through which a view model takes values in and hands
// them on. A relay is a handle: copies share it.
//
//   am::BehaviorRelay<qint64> playingIndex(-1); // a value relay: holds its value, replays
//   am::PublishRelay<am::Unit> stop;            // an event relay: holds nothing
//   playingIndex.accept(2);
//   playingIndex.asDriver().drive([](qint64 row) { ... });

#include "Ambrel/Rx.h"

#include <vector>

namespace am {

// Holds a current value; every value put in (the same value again included) becomes the
// current value and goes to the subscribers at once; a new subscriber first gets the
// current value, before any newer one. Each subscriber gets values in the order they
// became current: a value that was overtaken by a newer one from another thread is
// left out rather than delivered after it.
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
        std::vector<Receiver> current;
        quint64 version = 0;
        {
            std::lock_guard lock(m_state->mutex);
            m_state->value = v;
            version = ++m_state->version;
            for (const auto& [key, r] : m_state->observers)
                current.push_back(r);
        }
        for (const Receiver& r : current)
            r->next(v, version);
    }

    Observable<T> asObservable() const
    {
        return Observable<T>::create([state = m_state](const Observer<T>& o) {
            // Registered and read in one step, so no value falls between the two; the
            // handover holds back what comes meanwhile until the current value is out.
            const auto receiver = std::make_shared<detail::Handover<T>>(o, true);
            std::optional<T> current;
            quint64 version = 0;
            quint64 key = 0;
            {
                std::lock_guard lock(state->mutex);
                key = state->nextKey++;
                state->observers.emplace(key, receiver);
                current = state->value;
                version = state->version;
            }
            receiver->release(current, version);
            const std::weak_ptr<State> weak = state;
            return Disposable::create([weak, key] {
                if (auto s = weak.lock()) {
                    std::lock_guard lock(s->mutex);
                    s->observers.erase(key);
                }
            });
        });
    }
    Driver<T> asDriver() const { return Driver<T>(asObservable().observeOn(SharingScheduler::current())); }
    Signal<T> asSignal() const { return Signal<T>(asObservable().observeOn(SharingScheduler::current())); }

private:
    using Receiver = std::shared_ptr<detail::Handover<T>>;
    struct State {
        explicit State(T v) : value(std::move(v)) {}
        std::mutex mutex;
        T value;
        quint64 version = 0; // of the value; each value put in counts one up
        quint64 nextKey = 0;
        std::map<quint64, Receiver> observers;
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
