#pragma once
// The in-process notification centre ("userDidChangeNotification", "LocalUnionDataUpdated"),
// the NotificationWrapper value that posts every assignment with its old and new value,
// and per-object keeping of observer tokens.
//
//   auto token = am::NotificationCenter::defaultCenter().addObserver(
//       QStringLiteral("LocalUnionDataUpdated"), nullptr, this, [this](const am::Notification&) { reload();
//       });
//   am::stored(token, this);   // ... and am::clearObserver(this) removes it again
//
// Posting is synchronous: an observer without a context object runs on the posting
// thread before post() returns; one with a context runs on the context's thread (at once
// when that is the posting thread, else queued) and goes away with the context.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

namespace am {

struct Notification {
    QString name;
    const QObject* object = nullptr; // the sender, when one was given; compared by identity only
    QVariantMap userInfo;
};

class NotificationCenter;

// What addObserver returns; pass it to removeObserver. Holding it keeps nothing alive.
class NotificationObserver {
public:
    bool isActive() const;

private:
    friend class NotificationCenter;
    struct Data;
    std::shared_ptr<Data> d;
};
using ObserverToken = std::shared_ptr<NotificationObserver>;

class NotificationCenter {
public:
    using Block = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // An empty name observes every name; a sender observes only what it posts.
    ObserverToken addObserver(const QString& name, const QObject* sender, QObject* context, Block block);
    // Removes the token from the centre that made it. Idempotent; after it returns the
    // block is not called again from a new post.
    void removeObserver(const ObserverToken& token);
    void post(const QString& name, const QObject* sender = nullptr, const QVariantMap& userInfo = {});
    void post(const Notification& notification);

private:
    friend class NotificationObserver;
    struct State;
    std::shared_ptr<State> d;
};

// A value that posts its name on every assignment, also of an equal value, with user
// information "from" (the old value) and "to" (the new value). An absent optional is
// carried as a null QVariant of type std::nullptr_t, so both entries are always there.
template <typename T> class NotificationWrapper {
public:
    NotificationWrapper(QString name, T value,
                        NotificationCenter& center = NotificationCenter::defaultCenter())
        : m_center(&center), m_name(std::move(name)), m_value(std::move(value))
    {
    }

    NotificationCenter& center() const { return *m_center; }
    const QString& name() const { return m_name; }

    T wrappedValue() const
    {
        std::lock_guard lock(m_mutex);
        return m_value;
    }

    void setWrappedValue(T value)
    {
        QVariantMap info;
        {
            std::lock_guard lock(m_mutex);
            info.insert(QStringLiteral("from"), toVariant(m_value));
            info.insert(QStringLiteral("to"), toVariant(value));
            m_value = std::move(value);
        }
        // Outside the lock: an observer may read the wrapper.
        m_center->post(m_name, nullptr, info);
    }

    // Changes a copy and assigns it back: one notification.
    template <typename Fn> void modify(Fn fn)
    {
        T copy = wrappedValue();
        fn(copy);
        setWrappedValue(std::move(copy));
    }

    static QVariant toVariant(const T& v)
    {
        if constexpr (std::is_same_v<T, QVariant>) {
            return v;
        } else if constexpr (IsOptional<T>::value) {
            return v ? QVariant::fromValue(*v) : QVariant::fromValue(nullptr);
        } else {
            return QVariant::fromValue(v);
        }
    }

private:
    template <typename U> struct IsOptional : std::false_type {
    };
    template <typename U> struct IsOptional<std::optional<U>> : std::true_type {
    };

    NotificationCenter* m_center;
    const QString m_name;
    mutable std::mutex m_mutex;
    T m_value;
};

// Observer tokens kept with an object (`token.stored(in:)` elsewhere).
// Appends the token to the object's container, attaching an empty one first.
void stored(const ObserverToken& token, QObject* in);
// The object's container; absent when none is attached.
std::optional<QList<ObserverToken>> observerContainer(QObject* object);
// Absent: removes every token of the container from its centre (in order) and detaches
// it. A list: attaches it, and removes from their centres the tokens it no longer holds.
void setObserverContainer(QObject* object, std::optional<QList<ObserverToken>> container);
// setObserverContainer(object, absent).
void clearObserver(QObject* object);
// Removes every token of the container from its centre and leaves the container attached.
void am_dealloc(QObject* object);

} // namespace am
