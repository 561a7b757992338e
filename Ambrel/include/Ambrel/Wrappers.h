#pragma once
// Three small value wrappers: a value that expires, a value behind a lock, and an array
// that decodes from JSON by skipping the elements that do not decode.

#include "Ambrel/JsonCoding.h"

#include <QDateTime>
#include <QMutex>
#include <QRecursiveMutex>

#include <cstdio>
#include <memory>
#include <optional>

namespace am {

// Seconds, as a double.
using TimeInterval = double;

// A value that reads as absent once its validity period has run out. The stored value
// stays in place (projectedValue still gives it).
template <typename T> class Expirable {
public:
    // The expiration date is the given one, or now plus the period.
    Expirable(std::optional<T> value, TimeInterval validPeriod,
              std::optional<QDateTime> expirationDate = std::nullopt)
    {
        update(std::move(value), validPeriod, expirationDate);
    }

    bool isValid() const { return m_expirationDate > QDateTime::currentDateTimeUtc(); }

    std::optional<T> wrappedValue() const { return isValid() ? m_value : std::nullopt; }
    // Stores the value (absent included) and makes it valid for validPeriod from now.
    void setWrappedValue(std::optional<T> value)
    {
        m_value = std::move(value);
        m_expirationDate = later(m_validPeriod);
    }
    // Lends the current reading (absent once expired) for a change and stores the result,
    // which restarts the period.
    template <typename F> void modify(F&& change)
    {
        std::optional<T> v = wrappedValue();
        change(v);
        setWrappedValue(std::move(v));
    }

    // The stored value, whatever its validity.
    const std::optional<T>& projectedValue() const { return m_value; }
    TimeInterval validPeriod() const { return m_validPeriod; }
    QDateTime expirationDate() const { return m_expirationDate; }

    void update(std::optional<T> value, TimeInterval validPeriod,
                std::optional<QDateTime> expirationDate = std::nullopt)
    {
        m_value = std::move(value);
        m_validPeriod = validPeriod;
        m_expirationDate = expirationDate ? expirationDate->toUTC() : later(validPeriod);
    }
    // Replaces the value only; period and expiration date stay.
    void justUpdate(std::optional<T> value) { m_value = std::move(value); }

private:
    static QDateTime later(TimeInterval seconds)
    {
        return QDateTime::currentDateTimeUtc().addMSecs(qint64(seconds * 1000.0));
    }

    std::optional<T> m_value;
    TimeInterval m_validPeriod = 0;
    QDateTime m_expirationDate;
};

// The lock a Locked value uses.
class Lock {
public:
    virtual ~Lock() = default;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

// Not recursive: a thread that holds it must release it before taking it again.
class MutexLock : public Lock {
public:
    void lock() override { m_mutex.lock(); }
    void unlock() override { m_mutex.unlock(); }

private:
    QMutex m_mutex;
};

class RecursiveLock : public Lock {
public:
    void lock() override { m_mutex.lock(); }
    void unlock() override { m_mutex.unlock(); }

private:
    QRecursiveMutex m_mutex;
};

// A value whose every read and write happens under its lock. A copy shares the lock.
template <typename T> class Locked {
public:
    Locked(T value, std::shared_ptr<Lock> lock) : _lock(std::move(lock)), m_value(std::move(value)) {}
    explicit Locked(T value = T()) : Locked(std::move(value), std::make_shared<MutexLock>()) {}
    // Copying reads the source under its lock, so a copy never sees a half-written value.
    Locked(const Locked& other) : _lock(other._lock), m_value(other.wrappedValue()) {}
    Locked& operator=(const Locked& other)
    {
        if (this != &other) {
            T v = other.wrappedValue();
            _lock = other._lock;
            setWrappedValue(std::move(v));
        }
        return *this;
    }

    T wrappedValue() const
    {
        Guard g(*_lock);
        return m_value;
    }
    void setWrappedValue(T value)
    {
        Guard g(*_lock);
        m_value = std::move(value);
    }
    // Changes the value in one locked step, so two threads changing it at once never
    // lose one of the changes. The change must not touch this wrapper again.
    template <typename F> void modify(F&& change)
    {
        Guard g(*_lock);
        change(m_value);
    }

    void lock() { _lock->lock(); }
    void unlock() { _lock->unlock(); }
    // Replaces the value under the lock; with autoUnlock false the lock stays held and the
    // caller must call unlock() before any other access.
    void set(T value, bool autoUnlock)
    {
        _lock->lock();
        m_value = std::move(value);
        if (autoUnlock)
            _lock->unlock();
    }

private:
    struct Guard {
        explicit Guard(Lock& l) : lock(l) { lock.lock(); }
        ~Guard() { lock.unlock(); }
        Lock& lock;
    };

    std::shared_ptr<Lock> _lock;
    T m_value;
};

// An array that decodes element by element, leaving out (and reporting on standard
// output) every element that does not decode. Not encodable.
template <typename T> struct LossyArray {
    QList<T> wrappedValue;
};

namespace detail {
// The line a dropped element writes: the message in double quotes, escaped.
void printLossyArrayLoss(const DecodingError& error);
} // namespace detail

template <typename T> struct JsonCoding<LossyArray<T>> {
    static LossyArray<T> decode(const QJsonValue& v, const DecoderType& d)
    {
        if (!v.isArray())
            detail::throwTypeMismatch("Array", v);
        LossyArray<T> result;
        for (const QJsonValue element : v.toArray()) {
            try {
                result.wrappedValue.append(JsonCoding<T>::decode(element, d));
            } catch (const DecodingError& error) {
                detail::printLossyArrayLoss(error);
            }
        }
        return result;
    }
};

} // namespace am
