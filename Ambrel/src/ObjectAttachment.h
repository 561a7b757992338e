#pragma once
// Values kept beside QObjects, by address, and dropped when the object is destroyed.
// Used where a helper needs a little state on somebody else's object (its dispose
// bags, its notification observers, a paused timer's remaining time) without sending
// the object an event or touching its properties, so it works from any thread.

#include <QHash>
#include <QObject>

#include <mutex>
#include <utility>

namespace am::detail {

template <typename Value> class ObjectAttachment {
public:
    // Runs fn(Value&) under the lock on the object's value, default-made on first use.
    template <typename Fn> auto with(QObject* object, Fn fn)
    {
        std::lock_guard lock(m_mutex);
        auto it = m_values.find(object);
        if (it == m_values.end()) {
            // No context object, so the call is direct: it runs inside ~QObject on the
            // destroying thread, before the address can be reused (and after the object's
            // own class has gone: whatever must end before its members ends in its own
            // destructor). (With the object
            // itself as context it would not be called: it is already being deleted.)
            QObject::connect(object, &QObject::destroyed, [this, object] { take(object); });
            it = m_values.insert(object, Value{});
        }
        return fn(*it);
    }

    // Runs fn(const Value*) under the lock; null when the object has nothing attached.
    template <typename Fn> auto peek(QObject* object, Fn fn)
    {
        std::lock_guard lock(m_mutex);
        auto it = m_values.find(object);
        return fn(it == m_values.end() ? nullptr : &*it);
    }

    // Detaches and returns the object's value (a default one when there was none). The
    // caller lets it go outside the lock, so whatever its destructor does may come back here.
    Value take(QObject* object)
    {
        std::lock_guard lock(m_mutex);
        return m_values.take(object);
    }

private:
    std::mutex m_mutex;
    QHash<QObject*, Value> m_values;
};

// One attachment store for the life of the process; never destroyed, since objects may
// still end during static destruction.
template <typename Value> ObjectAttachment<Value>& attachment()
{
    static auto* store = new ObjectAttachment<Value>;
    return *store;
}

} // namespace am::detail
