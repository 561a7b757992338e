#include "Ambrel/UserDefaults.h"

#include "Ambrel/Environment.h"
#include "Ambrel/FileLock.h"
#include "Ambrel/FileWrite.h"
#include "Ambrel/KeepAside.h"
#include "Ambrel/Log.h"
#include "Ambrel/PropertyList.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

#include <cerrno>

namespace am {

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// How long a write waits for another writer of the same file (a write takes milliseconds).
constexpr std::chrono::seconds writerWait(5);

} // namespace

std::optional<QVariantMap> UserDefaults::fromFileBytes(const QByteArray& bytes, QString* error)
{
    if (bytes.trimmed().isEmpty())
        return QVariantMap(); // a new, empty file
    QString why;
    const QVariant root = PropertyList::fromXml(bytes, &why);
    if (root.metaType().id() != QMetaType::QVariantMap) {
        if (error)
            *error = why.isEmpty() ? QStringLiteral("root is not a dictionary") : why;
        return std::nullopt;
    }
    QVariantMap map = root.toMap();
    // Every change rewrites the whole file: an entry that cannot be written back would make
    // every later write fail, so it is not taken in.
    for (auto it = map.begin(); it != map.end();) {
        QString refusal;
        if (PropertyList::toXml(QVariantMap{{it.key(), it.value()}}, &refusal).isEmpty()) {
            AM_LOG_WARNING(QStringLiteral("settings entry \"%1\" left out: it cannot be written back (%2)")
                               .arg(QString(it.key()).replace(QChar(0), QStringLiteral("\\0")), refusal));
            it = map.erase(it);
        } else {
            ++it;
        }
    }
    return map;
}

QByteArray UserDefaults::toFileBytes(const QVariantMap& map, QString* error)
{
    return PropertyList::toXml(map, error);
}

UserDefaults& UserDefaults::standard()
{
    // Made once, by whichever thread asks first, and given to the GUI thread like every
    // other long-lived object. Never destroyed (every change is already on disk).
    static UserDefaults* store = [] {
        auto* s = new UserDefaults(defaultFileName());
        if (QCoreApplication* app = QCoreApplication::instance())
            s->moveToThread(app->thread());
        return s;
    }();
    return *store;
}

QString UserDefaults::defaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Korvane/UserDefaults.plist");
}

UserDefaults::UserDefaults(const QString& fileName, QObject* parent) : QObject(parent), m_fileName(fileName)
{
    std::lock_guard lock(m_mutex);
    readLocked();
}

UserDefaults::~UserDefaults() = default;

UserDefaults::Stamp UserDefaults::stampOf(const QString& fileName)
{
    struct stat st {};
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0)
        return {};
    return {true, qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            quint64(st.st_ino)};
}

void UserDefaults::readLocked()
{
    m_values.clear();
    m_seen = stampOf(m_fileName);
    if (!m_seen.exists)
        return;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        AM_LOG_WARNING(QStringLiteral("settings file %1 cannot be read (%2), starting empty")
                           .arg(m_fileName, file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QString error;
    std::optional<QVariantMap> read = fromFileBytes(bytes, &error);
    if (!read) {
        // The next write replaces the file; keep the unreadable one aside first.
        const QString kept = keepAside(m_fileName);
        if (!kept.isEmpty())
            m_keptAside = kept;
        AM_LOG_WARNING(QStringLiteral("settings file unreadable (%1), starting empty%2")
                           .arg(error, kept.isEmpty() ? QString() : QStringLiteral("; kept as ") + kept));
        m_seen = stampOf(m_fileName);
        return;
    }
    m_values = std::move(*read);
}

SettingsWriteFailure UserDefaults::writeLocked(const std::function<void(QVariantMap&)>& change)
{
    const auto failed = [this](const QString& reason, int code = 0) {
        return SettingsWriteFailure{m_fileName, code, reason};
    };
    // Every writer of the file (another store, another process) holds the lock beside it
    // from reading the file to replacing it, so none replaces the file with a copy that
    // misses another's change.
    QString problem;
    FileLock writer(m_fileName + QStringLiteral(".lock"));
    errno = 0;
    const bool folderMade = makeFolderFor(m_fileName, &problem);
    const int folderCode = errno;
    if (!folderMade || !writer.lock(writerWait)) {
        // Not written: the change holds in memory for this session, as after any failure.
        change(m_values);
        return folderMade ? failed(writer.error(), writer.code()) : failed(problem, folderCode);
    }
    // Another writer changed the file since it was read here: its content is the base.
    if (stampOf(m_fileName) != m_seen)
        readLocked();
    change(m_values);
    const QByteArray bytes = toFileBytes(m_values, &problem);
    if (bytes.isEmpty())
        return failed(problem.isEmpty() ? QStringLiteral("the settings cannot be encoded") : problem);
    FileWriteOptions options;
    options.permissions = ownerOnly;
    const FileWriteResult written = writeFile(m_fileName, bytes, options);
    if (!written)
        return failed(written.error, written.code);
    m_seen = stampOf(m_fileName);
    return {};
}

bool UserDefaults::noteWrite(const SettingsWriteFailure& failure)
{
    if (failure.reason.isEmpty()) {
        m_failing = false;
        return false;
    }
    AM_LOG_ERROR(QStringLiteral("settings file %1 not written: %2").arg(m_fileName, failure.reason));
    const bool first = !m_failing;
    m_failing = true;
    return first;
}

QVariant UserDefaults::value(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_values.constFind(key);
    if (it != m_values.constEnd())
        return *it;
    return m_defaults.value(key);
}

bool UserDefaults::setValue(const QString& key, const QVariant& value, QString* error)
{
    if (!value.isValid() || value.isNull())
        return remove(key, error);
    if (!PropertyList::canHold(value)) {
        const QString refusal =
            QStringLiteral("type %1 cannot be saved").arg(QString::fromLatin1(value.metaType().name()));
        AM_LOG_WARNING(QStringLiteral("setting \"%1\" not stored: %2").arg(key, refusal));
        if (error)
            *error = refusal;
        return false;
    }
    bool tell = false;
    SettingsWriteFailure failure;
    {
        std::lock_guard lock(m_mutex);
        // Refused before anything changes when the key or the value cannot be written.
        QString refusal;
        if (toFileBytes(QVariantMap{{key, value}}, &refusal).isEmpty()) {
            AM_LOG_WARNING(QStringLiteral("setting \"%1\" not stored: %2").arg(key, refusal));
            if (error)
                *error = refusal;
            return false;
        }
        failure = writeLocked([&](QVariantMap& map) { map.insert(key, value); });
        tell = noteWrite(failure);
    }
    emit changed(key);
    if (tell)
        emit writeFailed(failure);
    if (error)
        *error = failure.reason;
    return failure.reason.isEmpty();
}

bool UserDefaults::remove(const QString& key, QString* error)
{
    bool tell = false;
    SettingsWriteFailure failure;
    {
        std::lock_guard lock(m_mutex);
        if (!m_values.contains(key) && stampOf(m_fileName) == m_seen)
            return true;
        bool removed = false;
        failure = writeLocked([&](QVariantMap& map) { removed = map.remove(key) > 0; });
        tell = noteWrite(failure);
        if (!removed && failure.reason.isEmpty())
            return true;
    }
    emit changed(key);
    if (tell)
        emit writeFailed(failure);
    if (error)
        *error = failure.reason;
    return failure.reason.isEmpty();
}

bool UserDefaults::contains(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    return m_values.contains(key);
}

QStringList UserDefaults::keys() const
{
    std::lock_guard lock(m_mutex);
    QStringList keys = m_values.keys();
    keys.sort();
    return keys;
}

void UserDefaults::registerDefaults(const QVariantMap& defaults)
{
    std::lock_guard lock(m_mutex);
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        m_defaults.insert(it.key(), it.value());
}

QVariantMap UserDefaults::registeredDefaults() const
{
    std::lock_guard lock(m_mutex);
    return m_defaults;
}

void UserDefaults::sync()
{
    std::lock_guard lock(m_mutex);
    // A change that was not written stays in memory until the next write takes it along.
    if (!m_failing && stampOf(m_fileName) != m_seen)
        readLocked();
    QFile file(m_fileName);
    if (m_seen.exists && file.permissions() != ownerOnly && !file.setPermissions(ownerOnly))
        AM_LOG_WARNING(QStringLiteral("settings file %1 stays readable by others: %2")
                           .arg(m_fileName, file.errorString()));
}

QString UserDefaults::fileName() const
{
    std::lock_guard lock(m_mutex);
    return m_fileName;
}

QString UserDefaults::takeKeptAside()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_keptAside, {});
}

void UserDefaults::setFileName(const QString& fileName)
{
    std::lock_guard lock(m_mutex);
    m_fileName = fileName;
    m_failing = false;
    readLocked();
}

} // namespace am
