#pragma once
// A dispose bag ends the subscriptions put into it (signal connections and any
// "stop" callback) when it is destroyed or reset, so a screen or a cell loses them
// together with itself. Safe to fill and reset from any thread.
//
//   am::disposeBag(this)->insert(connect(model, &Model::changed, this, &View::refresh));
//   am::setReuseBag(cell, std::make_shared<am::DisposeBag>()); // drop the previous row's
//
// Every QObject may carry two bags: its disposeBag, which lives as long as the object,
// and the reuseBag of a cell or list item, which the cell replaces when it is reused.
//
// A bag attached to an object ends when QObject's own destructor runs, after the class's
// destructor and members are gone. A class whose subscriptions use its members (every
// screen and view model) ends its bags first thing in its own destructor, so that no
// callback runs, or is still running on another thread, while its members go:
//
//   Screen::~Screen() { am::disposeBag(this)->dispose(); }

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace am {

class DisposeBag {
public:
    using Disposer = std::function<void()>;

    DisposeBag() = default;
    ~DisposeBag() { dispose(); }
    DisposeBag(const DisposeBag&) = delete;
    DisposeBag& operator=(const DisposeBag&) = delete;

    // The connection is disconnected when the bag ends.
    void insert(QMetaObject::Connection connection)
    {
        insert([connection] { QObject::disconnect(connection); });
    }
    // The callback runs once, when the bag ends (on the thread that ends it).
    void insert(Disposer disposer)
    {
        if (!disposer)
            return;
        std::lock_guard lock(m_mutex);
        m_disposers.push_back(std::move(disposer));
    }
    DisposeBag& operator<<(QMetaObject::Connection connection)
    {
        insert(std::move(connection));
        return *this;
    }
    DisposeBag& operator<<(Disposer disposer)
    {
        insert(std::move(disposer));
        return *this;
    }

    // Ends everything inside now, in the order it was put in; the bag stays usable.
    void dispose()
    {
        std::vector<Disposer> ending;
        {
            std::lock_guard lock(m_mutex);
            ending.swap(m_disposers);
        }
        // Run outside the lock: a disposer may put something new into this bag.
        for (auto& d : ending)
            d();
    }

    bool isEmpty() const
    {
        std::lock_guard lock(m_mutex);
        return m_disposers.empty();
    }
    int count() const
    {
        std::lock_guard lock(m_mutex);
        return int(m_disposers.size());
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Disposer> m_disposers;
};

using DisposeBagPtr = std::shared_ptr<DisposeBag>;

// The object's bag: the one attached to it, or a new empty one that is attached first.
// Two calls on the same object give the same bag; the bag ends when the object is
// destroyed (unless someone still holds it) or replaced.
DisposeBagPtr disposeBag(QObject* object);
// Attaches the bag, replacing (and so releasing) the previous one. A null bag detaches.
void setDisposeBag(QObject* object, DisposeBagPtr bag);

// The same for the bag of a cell or list item that is replaced at every reuse; it is
// kept apart from the object's disposeBag.
DisposeBagPtr reuseBag(QObject* object);
void setReuseBag(QObject* object, DisposeBagPtr bag);

} // namespace am
