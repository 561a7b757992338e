#include "Ambrel/UserDefaults.h"

#include "Ambrel/Environment.h"
#include "Ambrel/KeepAside.h"
#include "Ambrel/Log.h"
#include "Ambrel/PropertyList.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

namespace am {

namespace {

bool readPlist(QIODevice& device, QSettings::SettingsMap& map)
{
    QString error;
    std::optional<QVariantMap> read = UserDefaults::fromFileBytes(device.readAll(), &error);
    if (!read) {
        // The next write replaces the file; keep the unreadable one aside first.
        QString kept;
        if (auto* file = qobject_cast<QFile*>(&device))
            kept = keepAside(file->fileName());
        AM_LOG_WARNING(QStringLiteral("settings file unreadable (%1), starting empty%2")
                           .arg(error, kept.isEmpty() ? QString() : QStringLiteral("; kept as ") + kept));
        return false;
    }
    map = std::move(*read);
    return true;
}

bool writePlist(QIODevice& device, const QSettings::SettingsMap& map)
{
    QString error;
    const QByteArray bytes = UserDefaults::toFileBytes(map, &error);
    if (bytes.isEmpty()) {
        AM_LOG_ERROR(QStringLiteral("settings not written: %1").arg(error));
        return false;
    }
    return device.write(bytes) == bytes.size();
}

// The file holds secrets' digests: only its owner may read it. Rights are set on the file
// in place before a write (the new copy a write puts in its place takes them over) and
// checked after it. `create` makes a missing file first, empty and private.
void keepPrivate(const QString& fileName, bool create)
{
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile file(fileName);
    if (!file.exists()) {
        if (create && !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
            AM_LOG_WARNING(
                QStringLiteral("settings file %1 cannot be made: %2").arg(fileName, file.errorString()));
        return;
    }
    if (file.permissions() != ownerOnly && !file.setPermissions(ownerOnly))
        AM_LOG_WARNING(QStringLiteral("settings file %1 stays readable by others: %2")
                           .arg(fileName, file.errorString()));
}

// QSettings writes on its own from the event loop of its thread, which would touch it
// outside our lock. This store writes through instead (every change is on disk when
// setValue returns), so those requests are dropped.
class WriteThroughSettings : public QSettings {
public:
    using QSettings::QSettings;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::UpdateRequest)
            return true;
        return QSettings::event(e);
    }
};

QSettings::Format plistFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("plist"), readPlist, writePlist, Qt::CaseSensitive);
    return format;
}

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
    return root.toMap();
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

UserDefaults::UserDefaults(const QString& fileName, QObject* parent) : QObject(parent)
{
    open(fileName);
}

UserDefaults::~UserDefaults() = default;

void UserDefaults::open(const QString& fileName)
{
    m_settings = std::make_unique<WriteThroughSettings>(fileName, plistFormat());
    // Keys are kept exactly as given: no fallbacks to system-wide files.
    m_settings->setFallbacksEnabled(false);
}

QVariant UserDefaults::value(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    QVariant v = m_settings->value(key);
    if (v.isValid())
        return v;
    return m_defaults.value(key);
}

void UserDefaults::setValue(const QString& key, const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        remove(key);
        return;
    }
    if (!PropertyList::canHold(value)) {
        AM_LOG_WARNING(QStringLiteral("setting \"%1\" not stored: type %2 cannot be saved")
                           .arg(key, QString::fromLatin1(value.metaType().name())));
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_settings->setValue(key, value);
        writeLocked(true);
    }
    emit changed(key);
}

void UserDefaults::remove(const QString& key)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_settings->contains(key))
            return;
        m_settings->remove(key);
        writeLocked(true);
    }
    emit changed(key);
}

bool UserDefaults::contains(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    return m_settings->contains(key);
}

QStringList UserDefaults::keys() const
{
    std::lock_guard lock(m_mutex);
    QStringList keys = m_settings->allKeys();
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
    writeLocked(false);
}

void UserDefaults::writeLocked(bool changed)
{
    const QString file = m_settings->fileName();
    QString problem;
    if (changed && !makeFolderFor(file, &problem))
        AM_LOG_WARNING(QStringLiteral("settings file %1: %2").arg(file, problem));
    keepPrivate(file, changed);
    m_settings->sync();
    keepPrivate(file, false);
    if (m_settings->status() != QSettings::NoError)
        AM_LOG_WARNING(QStringLiteral("settings file %1: %2")
                           .arg(m_settings->fileName(), m_settings->status() == QSettings::AccessError
                                                            ? QStringLiteral("cannot write")
                                                            : QStringLiteral("bad format")));
}

QString UserDefaults::fileName() const
{
    std::lock_guard lock(m_mutex);
    return m_settings->fileName();
}

void UserDefaults::setFileName(const QString& fileName)
{
    std::lock_guard lock(m_mutex);
    m_settings->sync();
    m_settings.reset();
    open(fileName);
}

} // namespace am
