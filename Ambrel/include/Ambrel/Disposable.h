#pragma once
// The handle that ends one subscription of an event stream (Rx.h) or one scheduled piece
// of work (Schedulers.h). Ending is idempotent and safe from any thread; the work's
// resources are released as soon as it ends. Put it in a dispose bag so it ends with
// its owner:
//
//   stream.subscribe([this](int v) { show(v); }).disposed(am::disposeBag(this));

#include "Ambrel/DisposeBag.h"

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace am {

class Disposable {
public:
    // Ends nothing.
    Disposable() = default;
    // Runs the action once, on the first dispose().
    static Disposable create(std::function<void()> action)
    {
        Disposable d;
        d.m_state = std::make_shared<State>();
        d.m_state->action = std::move(action);
        return d;
    }
    // The same, and stop runs at the start of every dispose() call, the later ones included
    // (so it must be harmless to repeat): whatever it promises holds when any dispose()
    // returns, not only the first one.
    static Disposable create(std::function<void()> action, std::function<void()> stop)
    {
        Disposable d = create(std::move(action));
        d.m_state->stop = std::move(stop);
        return d;
    }

    void dispose() const
    {
        if (!m_state)
            return;
        if (m_state->stop)
            m_state->stop();
        if (m_state->disposed.exchange(true))
            return;
        std::function<void()> action;
        {
            std::lock_guard lock(m_state->mutex);
            action.swap(m_state->action);
        }
        if (action)
            action();
    }
    bool isDisposed() const { return !m_state || m_state->disposed.load(); }

    // Hands the subscription to a bag: it ends when the bag ends.
    void disposed(DisposeBag& bag) const
    {
        bag.insert([d = *this] { d.dispose(); });
    }
    void disposed(const DisposeBagPtr& bag) const
    {
        if (bag)
            disposed(*bag);
    }

private:
    struct State {
        std::atomic<bool> disposed{false};
        std::mutex mutex;
        std::function<void()> action;
        std::function<void()> stop; // set once, before the handle is shared
    };
    std::shared_ptr<State> m_state;
};

// Ends all its members together; a member added after the end is ended at once. A
// member that has ended by itself can be taken out with remove(), so a long-lived
// composite does not grow.
class CompositeDisposable {
public:
    CompositeDisposable() : m_state(std::make_shared<State>()) {}

    // Returns the member's key (0 when the composite has ended and the member was ended).
    quint64 add(const Disposable& d) const
    {
        {
            std::lock_guard lock(m_state->mutex);
            if (!m_state->disposed) {
                const quint64 key = ++m_state->lastKey;
                m_state->members.emplace(key, d);
                return key;
            }
        }
        d.dispose();
        return 0;
    }
    // Forgets a member without ending it.
    void remove(quint64 key) const
    {
        std::lock_guard lock(m_state->mutex);
        m_state->members.erase(key);
    }
    void dispose() const
    {
        std::map<quint64, Disposable> ending;
        {
            std::lock_guard lock(m_state->mutex);
            m_state->disposed = true;
            ending.swap(m_state->members);
        }
        for (const auto& [key, d] : ending)
            d.dispose();
    }
    int count() const
    {
        std::lock_guard lock(m_state->mutex);
        return int(m_state->members.size());
    }
    Disposable asDisposable() const
    {
        return Disposable::create([s = *this] { s.dispose(); });
    }

private:
    struct State {
        std::mutex mutex;
        bool disposed = false;
        quint64 lastKey = 0;
        std::map<quint64, Disposable> members;
    };
    std::shared_ptr<State> m_state;
};

// Holds one disposable at a time: setting a new one ends the previous one; after the
// end, a newly set one is ended at once.
class SerialDisposable {
public:
    SerialDisposable() : m_state(std::make_shared<State>()) {}

    void set(const Disposable& d) const
    {
        Disposable previous;
        bool disposeNew = false;
        {
            std::lock_guard lock(m_state->mutex);
            if (m_state->disposed) {
                disposeNew = true;
            } else {
                previous = m_state->current;
                m_state->current = d;
            }
        }
        previous.dispose();
        if (disposeNew)
            d.dispose();
    }
    void dispose() const
    {
        Disposable current;
        {
            std::lock_guard lock(m_state->mutex);
            m_state->disposed = true;
            current = m_state->current;
            m_state->current = Disposable();
        }
        current.dispose();
    }
    bool isDisposed() const
    {
        std::lock_guard lock(m_state->mutex);
        return m_state->disposed;
    }
    Disposable asDisposable() const
    {
        return Disposable::create([s = *this] { s.dispose(); });
    }

private:
    struct State {
        std::mutex mutex;
        bool disposed = false;
        Disposable current;
    };
    std::shared_ptr<State> m_state;
};

} // namespace am
