/*
 * Keeps device and Wi-Fi passwords in memory and carries changes to the credential store and the
 * settings from one single-threaded queue. The constructor queues the first read, so the work
 * queued by later additions runs behind it. That read gathers its results in a separate struct
 * without locking, then merges them under the mutex in one step, while a second pool bounds how
 * long callers count as waiting. The mutex guards the maps and flags shared with callers and is
 * released before store calls, settings writes and callbacks.
 */
#include "KVPasswordMemory.h"

#include "ConnectLog.h"

#include <Ambrel/UserDefaults.h>

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QVariantList>
#include <QVariantMap>

namespace {

using Group = KVCredentialStore::Group;
using Status = KVCredentialStore::Status;

const QString kDeviceDicKey = QStringLiteral("DeviceDic");
const QString kWifiArrayKey = QStringLiteral("WifiArray");
const QString kWifiDicKey = QStringLiteral("WifiDic");
const QString kDeviceNamesKey = QStringLiteral("DeviceNameArray");
const QString kNameField = QStringLiteral("name");
const QString kPwdField = QStringLiteral("pwd");

// Tests the stored type, not whether it converts: a number such as 1234 would convert to a string,
// yet does not count as text here.
bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

bool isMap(const QVariant& value)
{
    return value.typeId() == QMetaType::QVariantMap;
}

// Returns -1 when absent. The comparison is case-sensitive, so "Home" and "home" are two networks.
// Callers that pass m_wifis hold m_mutex.
qsizetype indexOfWifi(const QList<KVWifi>& wifis, const QString& name)
{
    for (qsizetype i = 0; i < wifis.size(); ++i) {
        if (wifis.at(i).name() == name)
            return i;
    }
    return -1;
}

} // namespace

// What the first read of the store found, before it is merged with the changes made
// meanwhile.
struct KVPasswordMemory::Loaded {
    // Also holds old passwords the store did not take; devicePersisted tells which ones it really
    // has.
    QMap<QString, QString> devicePwds;
    QSet<QString> devicePersisted;
    QList<KVWifi> wifis;
    // Old "pwd" values that must stay in the settings because the store did not take them.
    QMap<QString, QString> wifiPwdsInSettings;
    // Set when the list in the settings no longer matches what was read and must be written again.
    bool wifiArrayChanged = false;
    bool hadWifiDic = false;
    // Kept for comparison, so that an unchanged map is not written back.
    QVariantMap wifiDicOriginal;
    // What stays behind: values that are not text, and passwords the store did not take.
    QVariantMap wifiDicRemaining;
};

// Both pools start working here, so a callback can run before the constructor returns. `defaults`
// is held by reference and must outlive this object.
KVPasswordMemory::KVPasswordMemory(std::shared_ptr<KVCredentialStore> store, am::UserDefaults& defaults,
                                   std::function<void()> onStoreUnavailable, std::function<void()> onAnswered,
                                   int loadTimeoutMs)
    : m_store(std::move(store)), m_defaults(defaults), m_onStoreUnavailable(std::move(onStoreUnavailable)),
      m_onAnswered(std::move(onAnswered))
{
    // One thread makes the queue run in order: a write queued later cannot overtake the first read
    // or an earlier write.
    m_queue.setMaxThreadCount(1);
    m_queue.setObjectName(QStringLiteral("korvane-passwords"));
    // A pool of its own, because the queue's only thread is busy with the very read being watched.
    m_watch.setMaxThreadCount(1);
    m_watch.setObjectName(QStringLiteral("korvane-passwords-watch"));
    enqueue([this] { load(); });
    m_watch.start([this, loadTimeoutMs] { watchLoad(loadTimeoutMs); });
}

// Queued writes are finished, not dropped, so this can take as long as the store does. Callbacks
// may still run meanwhile, so whatever they use must stay alive until this returns.
KVPasswordMemory::~KVPasswordMemory()
{
    {
        QMutexLocker lock(&m_mutex);
        // Set under the mutex so that the watcher cannot miss the wake-up between its check and
        // its wait; without it, destruction would wait out the whole bound.
        m_closing = true;
        m_loadedCondition.wakeAll();
    }
    m_watch.waitForDone();
    m_queue.waitForDone();
}

void KVPasswordMemory::enqueue(std::function<void()> work)
{
    m_queue.start(std::move(work));
}

void KVPasswordMemory::watchLoad(int timeoutMs)
{
    {
        QMutexLocker lock(&m_mutex);
        // A fixed end point, so an early wake-up does not extend the wait: woken at 2000 of 5000
        // ms, it waits 3000 more. A negative bound becomes 0, since QDeadlineTimer takes -1 as
        // forever.
        const QDeadlineTimer deadline(qMax(0, timeoutMs));
        while (!m_loaded && !m_closing) {
            if (!m_loadedCondition.wait(&m_mutex, deadline))
                break;
        }
        // Checked again because the read may have been merged just as the wait ran out.
        if (m_loaded || m_closing)
            return;
        m_gaveUp = true;
    }
    qCWarning(lcConnect, "the credential store has not answered within %d ms", timeoutMs);
    // Called after unlocking, as it takes the same non-recursive mutex. It comes before the
    // announcement so that an onAnswered handler already finds storeUnavailable() true.
    markUnavailable();
    announceAnswered();
}

// The watcher and the first read can both get here; whichever sets the flag first runs the
// callback, outside the lock so that the callback may do lookups.
void KVPasswordMemory::announceAnswered()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_announced)
            return;
        m_announced = true;
    }
    if (m_onAnswered)
        m_onAnswered();
}

bool KVPasswordMemory::answered() const
{
    QMutexLocker lock(&m_mutex);
    return answeredLocked();
}

// Unlike pwdOfDevice(), this withholds even passwords added in this session until the read is
// answered. After a time-out the map may hold just those, and grows when the late read is merged.
std::optional<QMap<QString, QString>> KVPasswordMemory::deviceDic() const
{
    QMutexLocker lock(&m_mutex);
    if (!answeredLocked())
        return std::nullopt;
    return m_devicePwds;
}

std::optional<QList<KVWifi>> KVPasswordMemory::wifiArray() const
{
    QMutexLocker lock(&m_mutex);
    if (!answeredLocked())
        return std::nullopt;
    return m_wifis;
}

// Three answers: the password, nullopt while the read is still open, or a null string once it is
// known that there is none. An empty name gets the null string at once.
std::optional<QString> KVPasswordMemory::pwdOfDevice(const QString& name) const
{
    if (name.isEmpty())
        return QString();
    QMutexLocker lock(&m_mutex);
    // A password added in this session is newer than anything the store holds.
    const auto found = m_devicePwds.constFind(name);
    if (found != m_devicePwds.cend())
        return found.value();
    if (!answeredLocked())
        return std::nullopt;
    return QString();
}

// Memory changes before this returns, so the next lookup sees the password; the store follows on
// the queue. Empty values are ignored, so this cannot clear a password.
void KVPasswordMemory::addDevice(const QString& name, const QString& pwd)
{
    if (name.isEmpty() || pwd.isEmpty())
        return;
    {
        QMutexLocker lock(&m_mutex);
        // Every successful connect reports its password: store it only when it is new.
        if (m_devicePersisted.contains(name) && m_devicePwds.value(name) == pwd)
            return;
        m_devicePwds.insert(name, pwd);
        // The store may still hold the previous password, so the name counts as unsaved until the
        // write succeeds.
        m_devicePersisted.remove(name);
    }
    enqueue([this, name, pwd] {
        {
            // Runs after the first read: it may have found this very password stored, and a
            // newer one may be queued behind this.
            QMutexLocker lock(&m_mutex);
            // With "a" and then "b" added for one device before the queue gets here, the first
            // task sees "b" in memory and leaves; the second writes "b".
            if (m_devicePwds.value(name) != pwd || m_devicePersisted.contains(name))
                return;
        }
        if (m_store->write(Group::DevicePassword, name, pwd) != Status::Ok) {
            // The name stays out of m_devicePersisted, so adding the same password again retries
            // the write.
            markUnavailable();
            return;
        }
        {
            QMutexLocker lock(&m_mutex);
            // The password may have changed during the write; then the task queued for the newer
            // one marks it.
            if (m_devicePwds.value(name) == pwd)
                m_devicePersisted.insert(name);
        }
        rememberDeviceName(name);
    });
}

std::optional<QString> KVPasswordMemory::pwdOfWifi(const QString& name) const
{
    QMutexLocker lock(&m_mutex);
    const qsizetype i = indexOfWifi(m_wifis, name);
    // A null password means the network is listed but no password is known for it, so the answer
    // still depends on the first read.
    if (i >= 0 && !m_wifis.at(i).pwd().isNull())
        return m_wifis.at(i).pwd();
    if (!answeredLocked())
        return std::nullopt;
    return i < 0 ? QString() : m_wifis.at(i).pwd();
}

// Removing and prepending keeps one entry per name, newest first. Adding the same password again
// still moves the network to the front and writes it again.
void KVPasswordMemory::addWifi(const QString& name, const QString& pwd)
{
    if (name.isEmpty() || pwd.isEmpty())
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_wifis.removeIf([&](const KVWifi& wifi) { return wifi.name() == name; });
        m_wifis.prepend(KVWifi::wifiWithName(name, pwd));
        // The new password replaces any old one still waiting in the settings.
        m_wifiPwdsInSettings.remove(name);
    }
    enqueue([this, name, pwd] {
        if (m_store->write(Group::WifiPassword, name, pwd) != Status::Ok)
            markUnavailable();
        // Runs even when the write failed, so the network name and its place in the list are kept.
        saveWifiArray();
    });
}

bool KVPasswordMemory::storeUnavailable() const
{
    QMutexLocker lock(&m_mutex);
    return m_unavailable;
}

// Called from both worker threads. The flag is not reset later, and the callback runs on the first
// call alone; later writes are still tried.
void KVPasswordMemory::markUnavailable()
{
    bool first = false;
    {
        QMutexLocker lock(&m_mutex);
        first = !m_unavailable;
        m_unavailable = true;
    }
    if (first) {
        qCWarning(lcConnect,
                  "the credential store is missing or refused: passwords are kept for this session only");
        if (m_onStoreUnavailable)
            m_onStoreUnavailable();
    }
}

// --- first read and migration (queue) ---

void KVPasswordMemory::load()
{
    // Filled without the lock, so lookups and additions go on while the store is slow.
    Loaded loaded;
    loadDevices(loaded);
    loadWifis(loaded);
    // Must come before the announcement, so that handlers find the data, and before
    // saveWifiArray(), which writes the merged list and not this struct.
    commit(loaded);
    announceAnswered();
    if (loaded.wifiArrayChanged)
        saveWifiArray();
    // The old map goes only after the list above holds its names.
    if (loaded.hadWifiDic) {
        // With two old entries of which the store refused one, the map is rewritten with just that
        // one; when all were refused it is left untouched.
        if (loaded.wifiDicRemaining.isEmpty())
            m_defaults.remove(kWifiDicKey);
        else if (loaded.wifiDicRemaining != loaded.wifiDicOriginal)
            m_defaults.setValue(kWifiDicKey, loaded.wifiDicRemaining);
    }
}

void KVPasswordMemory::loadDevices(Loaded& loaded)
{
    const QStringList indexed = m_defaults.value(kDeviceNamesKey).toStringList();
    bool indexChanged = false;
    for (const QString& name : indexed) {
        // m_deviceNames is both the cleaned list and the check for repeats: "cam1", "cam1", ""
        // becomes "cam1".
        if (name.isEmpty() || m_deviceNames.contains(name)) {
            indexChanged = true;
            continue;
        }
        const auto found = m_store->read(Group::DevicePassword, name);
        if (found.status == Status::NotFound) {
            indexChanged = true; // gone from the store (removed by the operator)
            continue;
        }
        // The name is kept when the store is unavailable too; dropping it would lose track of an
        // item that may still be there.
        m_deviceNames.append(name);
        if (found.status == Status::Ok) {
            loaded.devicePwds.insert(name, found.secret);
            loaded.devicePersisted.insert(name);
        } else {
            markUnavailable();
        }
    }
    if (indexChanged)
        m_defaults.setValue(kDeviceNamesKey, m_deviceNames);

    // Handled after the index, so that devicePersisted already names the items found in the store.
    const QVariant old = m_defaults.value(kDeviceDicKey);
    if (!isMap(old))
        return;
    const QVariantMap original = old.toMap();
    QVariantMap remaining;
    for (auto it = original.cbegin(); it != original.cend(); ++it) {
        const QString& name = it.key();
        if (!isText(it.value())) {
            remaining.insert(name, it.value()); // not ours to judge: left as it is
            continue;
        }
        const QString pwd = it.value().toString();
        if (name.isEmpty() || pwd.isEmpty())
            continue;
        if (loaded.devicePersisted.contains(name))
            continue; // an item already in the store wins
        // The store can hold an item the index lacks, for example when a run ended between the
        // write and the index update. Reading first keeps the old setting from overwriting it.
        const auto found = m_store->read(Group::DevicePassword, name);
        if (found.status == Status::Ok) {
            loaded.devicePwds.insert(name, found.secret);
            loaded.devicePersisted.insert(name);
            rememberDeviceName(name);
            continue;
        }
        // Written only when the store says there is no item; with an unavailable store, nobody
        // knows whether a different password is there.
        if (found.status == Status::NotFound &&
            m_store->write(Group::DevicePassword, name, pwd) == Status::Ok) {
            loaded.devicePwds.insert(name, pwd);
            loaded.devicePersisted.insert(name);
            rememberDeviceName(name);
            continue;
        }
        // The store did not take it: keep the old entry, and use the password this session.
        markUnavailable();
        remaining.insert(name, it.value());
        loaded.devicePwds.insert(name, pwd);
    }
    if (remaining.isEmpty())
        m_defaults.remove(kDeviceDicKey);
    else if (remaining != original)
        m_defaults.setValue(kDeviceDicKey, remaining);
}

void KVPasswordMemory::loadWifis(Loaded& loaded)
{
    const QVariant stored = m_defaults.value(kWifiArrayKey);
    const QVariantList entries =
        stored.typeId() == QMetaType::QVariantList ? stored.toList() : QVariantList();
    // The stored order is kept, and of repeated names the first, being the newest, wins.
    for (const QVariant& entry : entries) {
        const QVariantMap fields = entry.toMap();
        const QVariant nameValue = fields.value(kNameField);
        const QString name = isText(nameValue) ? nameValue.toString() : QString();
        if (!isMap(entry) || name.isEmpty() || indexOfWifi(loaded.wifis, name) >= 0) {
            loaded.wifiArrayChanged = true; // unusable or repeated entry: dropped
            continue;
        }
        const QVariant oldPwd = fields.value(kPwdField);
        const bool hasOldPwd = isText(oldPwd) && !oldPwd.toString().isEmpty();
        if (fields.contains(kPwdField) && !hasOldPwd)
            loaded.wifiArrayChanged = true; // an empty password: nothing to keep
        KVWifi wifi = KVWifi::wifiWithName(name, QString());
        const auto found = m_store->read(Group::WifiPassword, name);
        if (found.status == Status::Ok) {
            wifi.setPwd(found.secret);
            // The store's password wins, and saving the list again drops the old "pwd" from the
            // entry.
            loaded.wifiArrayChanged = loaded.wifiArrayChanged || hasOldPwd;
        } else if (hasOldPwd) {
            wifi.setPwd(oldPwd.toString());
            if (found.status == Status::NotFound &&
                m_store->write(Group::WifiPassword, name, oldPwd.toString()) == Status::Ok) {
                loaded.wifiArrayChanged = true;
            } else {
                markUnavailable();
                // Makes saveWifiArray() write the old "pwd" back, so the next run can try to move
                // it again.
                loaded.wifiPwdsInSettings.insert(name, oldPwd.toString());
            }
        } else if (found.status == Status::Unavailable) {
            markUnavailable();
        }
        loaded.wifis.append(wifi);
    }

    // The oldest form, a map of network name -> password.
    const QVariant old = m_defaults.value(kWifiDicKey);
    if (!isMap(old) || old.toMap().isEmpty())
        return;
    loaded.hadWifiDic = true;
    loaded.wifiDicOriginal = old.toMap();
    for (auto it = loaded.wifiDicOriginal.cbegin(); it != loaded.wifiDicOriginal.cend(); ++it) {
        const QString& name = it.key();
        if (name.isEmpty())
            continue;
        if (!isText(it.value())) {
            loaded.wifiDicRemaining.insert(name, it.value());
            continue;
        }
        qsizetype i = indexOfWifi(loaded.wifis, name);
        if (i < 0) {
            // Networks known just from the old map go to the end, behind those of the ordered
            // list.
            loaded.wifis.append(KVWifi::wifiWithName(name, QString()));
            loaded.wifiArrayChanged = true;
            i = loaded.wifis.size() - 1;
        }
        const QString pwd = it.value().toString();
        if (pwd.isEmpty())
            continue;
        // Taken after the append above, which may move the list's elements and leave an earlier
        // reference dangling.
        KVWifi& wifi = loaded.wifis[i];
        const auto found = m_store->read(Group::WifiPassword, name);
        if (found.status == Status::Ok) {
            if (wifi.pwd().isNull())
                wifi.setPwd(found.secret);
            continue;
        }
        // A password already found through "WifiArray" takes precedence for this session.
        if (wifi.pwd().isNull())
            wifi.setPwd(pwd);
        if (found.status == Status::NotFound && m_store->write(Group::WifiPassword, name, pwd) == Status::Ok)
            continue;
        markUnavailable();
        loaded.wifiDicRemaining.insert(name, pwd);
    }
}

// If the read found "a" for a device while "b" was added, memory keeps "b" and leaves it unsaved,
// so the task queued behind this still writes it.
void KVPasswordMemory::commit(Loaded& loaded)
{
    QMutexLocker lock(&m_mutex);
    // What was added while the store was read is newer and wins.
    for (auto it = loaded.devicePwds.cbegin(); it != loaded.devicePwds.cend(); ++it) {
        if (m_devicePwds.contains(it.key())) {
            // Added again meanwhile: nothing to write when the store holds just that.
            if (m_devicePwds.value(it.key()) == it.value() && loaded.devicePersisted.contains(it.key()))
                m_devicePersisted.insert(it.key());
            continue;
        }
        m_devicePwds.insert(it.key(), it.value());
        if (loaded.devicePersisted.contains(it.key()))
            m_devicePersisted.insert(it.key());
    }
    for (const KVWifi& wifi : std::as_const(loaded.wifis)) {
        if (indexOfWifi(m_wifis, wifi.name()) >= 0)
            continue;
        // Appended behind this session's additions, which keeps the list newest first.
        m_wifis.append(wifi);
        if (loaded.wifiPwdsInSettings.contains(wifi.name()))
            m_wifiPwdsInSettings.insert(wifi.name(), loaded.wifiPwdsInSettings.value(wifi.name()));
    }
    // Set under the same lock as the merge, so no lookup sees an answered state with half the
    // data. It also ends the watcher's wait.
    m_loaded = true;
    m_loadedCondition.wakeAll();
}

void KVPasswordMemory::rememberDeviceName(const QString& name)
{
    // Needs no lock, since m_deviceNames is used on the queue thread alone. A known name causes no
    // settings write.
    if (m_deviceNames.contains(name))
        return;
    m_deviceNames.append(name);
    m_defaults.setValue(kDeviceNamesKey, m_deviceNames);
}

// Rewrites the whole list from memory. With "Home" saved and "Office" still waiting, the first
// entry has just its name and the second its name and old "pwd".
void KVPasswordMemory::saveWifiArray()
{
    QVariantList entries;
    {
        QMutexLocker lock(&m_mutex);
        for (const KVWifi& wifi : std::as_const(m_wifis)) {
            QVariantMap entry{{kNameField, wifi.name()}};
            // Only an old password that the store has not taken yet stays here.
            const auto waiting = m_wifiPwdsInSettings.constFind(wifi.name());
            if (waiting != m_wifiPwdsInSettings.cend())
                entry.insert(kPwdField, waiting.value());
            entries.append(entry);
        }
    }
    m_defaults.setValue(kWifiArrayKey, entries);
}
