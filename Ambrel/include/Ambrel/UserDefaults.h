#pragma once
// The one settings store of the whole program (the shell's registered defaults, the
// remembered-password migration, the cloud account name, line-control keys), and the
// typed wrapper UserDefault<T> over one of its keys.
//
// The store is an XML property-list file, so every value keeps its type across a restart:
// a stored number reads back as a number, never as a text. The file is
// <config folder>/Korvane/UserDefaults.plist; every change is written to it before
// setValue/remove return (am::writeFile: a crash or a full disk never leaves half a file
// and never loses what the file held), readable by its owner only (it holds a password's
// digest). A change that cannot be written stays in memory for this session; setValue and
// remove say so, and writeFailed tells it once, with the reason, until a write succeeds
// again. Safe to use from any thread.
//
//   am::UserDefault<QString> account(QStringLiteral("user_account"), std::nullopt);
//   account.set(QStringLiteral("anna"));
//   std::optional<QString> name = account.get();

#include "Ambrel/PropertyList.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace am {

// A write of the settings file that failed, kept as facts so that it is worded when it is
// shown, in the language in use then: the file, the system's error number (0 when the
// failure has none) and the system's own words (for the log).
struct SettingsWriteFailure {
    QString fileName;
    int code = 0;
    QString reason;
};

class UserDefaults : public QObject {
    Q_OBJECT

public:
    // The store everybody shares, opened on first use (from any thread).
    static UserDefaults& standard();
    // Where standard() keeps its file unless told otherwise.
    static QString defaultFileName();

    // The reader of the settings file: the dictionary its bytes hold (an empty or blank
    // file holds an empty one). Nothing, and the reason in *error, for anything but a
    // property list whose root is a dictionary. An entry that could not be written back
    // (a key with a character the file cannot hold) is left out with a warning, so that
    // what is read can always be written again.
    static std::optional<QVariantMap> fromFileBytes(const QByteArray& bytes, QString* error = nullptr);
    // The file's bytes for a dictionary; empty (and *error) when a value cannot be written.
    static QByteArray toFileBytes(const QVariantMap& map, QString* error = nullptr);

    // A store over the given property-list file (tests, or a second store).
    explicit UserDefaults(const QString& fileName, QObject* parent = nullptr);
    ~UserDefaults() override;

    // The stored value; else the registered default; else an invalid QVariant.
    QVariant value(const QString& key) const;
    // Stores a value. An invalid or null value removes the key. A value a property list
    // cannot hold (a QColor, a custom type) is refused with a warning and nothing changes.
    // True when the change reached the file (or nothing had to change); false when it was
    // refused or could not be written (it then holds in memory for this session), with
    // the reason in *error.
    bool setValue(const QString& key, const QVariant& value, QString* error = nullptr);
    bool remove(const QString& key, QString* error = nullptr);
    // Whether something is stored under the key (registered defaults do not count).
    bool contains(const QString& key) const;
    // The stored keys, sorted.
    QStringList keys() const;

    // Fallbacks for value(); merged with earlier ones, kept in memory, never written.
    void registerDefaults(const QVariantMap& defaults);
    QVariantMap registeredDefaults() const;

    // Picks up changes made to the file by others. (Changes made here are written at once.)
    void sync();

    QString fileName() const;
    // Reopens the store over another file (or the same file: the store then reads it
    // again from disk, as a restart would; changes that were not written are gone).
    // Registered defaults are kept.
    void setFileName(const QString& fileName);
    // Reopens the store from its file, as a restart of the program would.
    void reload() { setFileName(fileName()); }

    // Where the latest unreadable settings file was kept aside (by the first read or a
    // later one) since the last call; empty when none was. Each kept file is given once.
    QString takeKeptAside();

signals:
    // A key was set or removed through this store (emitted on the writing thread).
    void changed(const QString& key);
    // The file could not be written: the file, the system's error number and its words.
    // Emitted on the writing thread for the first failed write only, and again after a write
    // succeeded.
    void writeFailed(const am::SettingsWriteFailure& failure);

private:
    struct Stamp {
        bool exists = false;
        qint64 size = -1;
        qint64 modified = -1;
        quint64 inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& fileName);
    // Reads the file into m_values (with m_mutex held).
    void readLocked();
    // Writes m_values after one change; the failure (an empty reason when written), with
    // m_mutex held.
    // `change` applies the change to a map; it runs again on the file's newer content
    // when another writer changed the file meanwhile.
    SettingsWriteFailure writeLocked(const std::function<void(QVariantMap&)>& change);
    // After a write: whether to tell of a failure (true only for the first of a run).
    bool noteWrite(const SettingsWriteFailure& failure);

    mutable std::mutex m_mutex;
    QString m_fileName;
    QVariantMap m_values;
    // The file as this store last read or wrote it.
    Stamp m_seen;
    bool m_failing = false;
    QString m_keptAside;
    QVariantMap m_defaults;
};

namespace detail {

template <typename T> struct IsOptional : std::false_type {
};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {
};

inline bool isStoredNumber(const QVariant& v)
{
    const int id = v.metaType().id();
    return isIntegerType(id) || id == QMetaType::Bool || id == QMetaType::Double || id == QMetaType::Float;
}

// Reads a stored value as T the way a property-list number or object converts: a number
// converts to any number type that holds it exactly (so 1 reads as true, 3.5 never as
// an int), a text only as a text, a list only as a list. Anything else is "not usable".
template <typename T> std::optional<T> fromStored(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    if constexpr (std::is_same_v<T, QVariant>) {
        return v;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!isStoredNumber(v))
            return std::nullopt;
        const double d = v.toDouble();
        if (d == 0)
            return false;
        if (d == 1)
            return true;
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        if (!isStoredNumber(v))
            return std::nullopt;
        const int id = v.metaType().id();
        if (id == QMetaType::Double || id == QMetaType::Float) {
            const double d = v.toDouble();
            if (!std::isfinite(d) || std::trunc(d) != d || d < double(std::numeric_limits<T>::min()) ||
                d >= std::ldexp(1.0, std::numeric_limits<T>::digits))
                return std::nullopt;
            return T(d);
        }
        if (id == QMetaType::ULongLong || id == QMetaType::ULong) {
            const qulonglong u = v.toULongLong();
            if (u > qulonglong(std::numeric_limits<T>::max()))
                return std::nullopt;
            return T(u);
        }
        const qlonglong n = v.toLongLong();
        if constexpr (std::is_unsigned_v<T>) {
            if (n < 0 || qulonglong(n) > qulonglong(std::numeric_limits<T>::max()))
                return std::nullopt;
        } else {
            if (n < qlonglong(std::numeric_limits<T>::min()) || n > qlonglong(std::numeric_limits<T>::max()))
                return std::nullopt;
        }
        return T(n);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!isStoredNumber(v))
            return std::nullopt;
        return T(v.toDouble());
    } else if constexpr (std::is_same_v<T, QString>) {
        if (v.metaType().id() != QMetaType::QString)
            return std::nullopt;
        return v.toString();
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        if (v.metaType().id() != QMetaType::QByteArray)
            return std::nullopt;
        return v.toByteArray();
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        if (v.metaType().id() != QMetaType::QDateTime)
            return std::nullopt;
        return v.toDateTime();
    } else if constexpr (std::is_same_v<T, QStringList>) {
        if (v.metaType().id() == QMetaType::QStringList)
            return v.toStringList();
        if (v.metaType().id() != QMetaType::QVariantList)
            return std::nullopt;
        QStringList out;
        for (const QVariant& e : v.toList()) {
            if (e.metaType().id() != QMetaType::QString)
                return std::nullopt;
            out.append(e.toString());
        }
        return out;
    } else if constexpr (std::is_same_v<T, QVariantList>) {
        if (v.metaType().id() != QMetaType::QVariantList && v.metaType().id() != QMetaType::QStringList)
            return std::nullopt;
        return v.toList();
    } else if constexpr (std::is_same_v<T, QVariantMap>) {
        if (v.metaType().id() != QMetaType::QVariantMap)
            return std::nullopt;
        return v.toMap();
    } else {
        static_assert(sizeof(T) == 0, "UserDefault holds property-list values only");
    }
}

template <typename T> QVariant toStored(const T& value)
{
    if constexpr (std::is_same_v<T, QVariant>)
        return value;
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>)
        return QVariant::fromValue(qulonglong(value));
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        return QVariant::fromValue(qlonglong(value));
    else if constexpr (std::is_floating_point_v<T>)
        return QVariant::fromValue(double(value));
    else
        return QVariant::fromValue(value);
}

} // namespace detail

// One optional value bound to one key of a store. Keeps no copy: every get and set goes
// to the store. get() reads the store's value (a registered default counts); when that is
// absent or of another type it gives this wrapper's default, and a stored value of
// another type is left in place.
template <typename T> class UserDefault {
public:
    UserDefault(QString key, std::optional<T> defaultValue, UserDefaults& store = UserDefaults::standard())
        : m_key(std::move(key)), m_default(std::move(defaultValue)), m_store(&store)
    {
    }

    const QString& key() const { return m_key; }
    const std::optional<T>& defaultValue() const { return m_default; }
    UserDefaults& store() const { return *m_store; }

    std::optional<T> get() const
    {
        if (auto v = detail::fromStored<T>(m_store->value(m_key)))
            return v;
        return m_default;
    }

    // A present value is stored; an absent one removes the key. True when it reached the
    // file (see UserDefaults::setValue).
    bool set(const std::optional<T>& value)
    {
        if (value)
            return m_store->setValue(m_key, detail::toStored(*value));
        return m_store->remove(m_key);
    }

    // The names the screens use for the same two operations.
    std::optional<T> wrappedValue() const { return get(); }
    bool setWrappedValue(const std::optional<T>& value) { return set(value); }

private:
    QString m_key;
    std::optional<T> m_default;
    UserDefaults* m_store;
};

} // namespace am

Q_DECLARE_METATYPE(am::SettingsWriteFailure)
