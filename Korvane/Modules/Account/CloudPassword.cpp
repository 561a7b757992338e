/*
 * Serves one password from memory while a single background worker keeps the credential store in
 * step with it. Construction queues the first read, and each later change updates memory at once
 * and queues a write behind it. A mutex guards the state that callers and the worker share. After
 * the first store failure nothing more is written, and results reach the owning thread as queued
 * calls.
 */
#include "Modules/Account/CloudPassword.h"

#include "Modules/Account/CloudLog.h"

#include <Ambrel/UserDefaults.h>

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPointer>

namespace korvane {

namespace {

using Group = KVCredentialStore::Group;
using Status = KVCredentialStore::Status;

// Atomic because the worker sets it while another thread may take it; one flag serves every
// instance.
std::atomic<bool> s_noticePending{false};

std::shared_ptr<CloudPassword>& sharedSlot()
{
    static std::shared_ptr<CloudPassword> slot;
    return slot;
}

std::function<void()>& unavailableHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

const QString CloudPassword::kOldSettingsKey = QStringLiteral("user_password");
const QString CloudPassword::kStoreName = QStringLiteral("password");

CloudPassword& CloudPassword::shared()
{
    std::shared_ptr<CloudPassword>& slot = sharedSlot();
    if (!slot) {
        // If the slot is emptied and filled again the routine is registered twice, which is
        // harmless: resetting an empty slot does nothing.
        slot = std::make_shared<CloudPassword>(std::make_shared<KVKeychainStore>(),
                                               am::UserDefaults::standard());
        // Ends before the credential store's own thread, which was started just now.
        qAddPostRoutine([] { sharedSlot().reset(); });
    }
    return *slot;
}

void CloudPassword::setSharedForTests(std::shared_ptr<CloudPassword> password)
{
    // The replaced object, if nobody else holds it, is destroyed here, and its destructor waits
    // for its queued store work.
    sharedSlot() = std::move(password);
}

void CloudPassword::setStoreUnavailableHandler(std::function<void()> handler)
{
    unavailableHandler() = std::move(handler);
}

bool CloudPassword::takeCredentialStoreNotice()
{
    return s_noticePending.exchange(false);
}

CloudPassword::CloudPassword(std::shared_ptr<KVCredentialStore> store, am::UserDefaults& defaults,
                             QObject* parent)
    : QObject(parent), m_store(std::move(store)), m_defaults(defaults)
{
    // One worker thread makes the tasks run in the order queued: the load first, then the writes,
    // never two at once.
    m_queue.setMaxThreadCount(1);
    m_queue.setObjectName(QStringLiteral("korvane-cloud-password"));
    m_queue.start([this] { load(); });
}

CloudPassword::~CloudPassword()
{
    // The tasks use this object's members, so they must end before those are destroyed.
    m_queue.waitForDone();
}

void CloudPassword::waitForStore()
{
    m_queue.waitForDone();
}

bool CloudPassword::isLoaded() const
{
    QMutexLocker lock(&m_mutex);
    return m_loaded;
}

std::optional<QString> CloudPassword::password() const
{
    QMutexLocker lock(&m_mutex);
    return m_password;
}

bool CloudPassword::storeUnavailable() const
{
    QMutexLocker lock(&m_mutex);
    return m_unavailable;
}

void CloudPassword::setPassword(const std::optional<QString>& password)
{
    {
        QMutexLocker lock(&m_mutex);
        m_password = password;
        if (!m_loaded)
            m_changedBeforeLoad = true;
    }
    // The task carries its own copy, so each write stores the value of its call even if memory has
    // changed since.
    m_queue.start([this, password] { write(password); });
}

// Queue only.
void CloudPassword::write(std::optional<QString> password)
{
    if (storeUnavailable())
        return; // kept for this run only
    const Status status = password ? m_store->write(Group::CloudAccount, kStoreName, *password)
                                   : m_store->remove(Group::CloudAccount, kStoreName);
    if (status != Status::Ok)
        markUnavailable();
}

// Queue only: the first read, with the move of the older setting.
void CloudPassword::load()
{
    const KVCredentialStore::ReadResult read = m_store->read(Group::CloudAccount, kStoreName);
    const QVariant old = m_defaults.value(kOldSettingsKey);
    // A setting of another type, such as a number, counts as no old password and is not moved.
    const std::optional<QString> oldPassword =
        m_defaults.contains(kOldSettingsKey) && old.typeId() == QMetaType::QString
            ? std::optional(old.toString())
            : std::nullopt;
    std::optional<QString> found;
    bool unavailable = false;
    if (read.status == Status::Ok) {
        found = read.secret;
        if (m_defaults.contains(kOldSettingsKey))
            m_defaults.remove(kOldSettingsKey); // the store wins
    } else if (read.status == Status::NotFound) {
        if (oldPassword) {
            found = oldPassword;
            // The setting goes only after the store has accepted the password, so a failed write
            // leaves the old copy in place.
            if (m_store->write(Group::CloudAccount, kStoreName, *oldPassword) == Status::Ok)
                m_defaults.remove(kOldSettingsKey);
            else
                unavailable = true;
        }
    } else {
        unavailable = true;
        found = oldPassword; // for this run; the setting stays as it is
    }
    {
        QMutexLocker lock(&m_mutex);
        // A newer value wins: if "b" is set while the read returns "a", memory keeps "b" and the
        // write queued behind this load stores it.
        if (!m_changedBeforeLoad)
            m_password = found;
        m_loaded = true;
    }
    if (unavailable)
        markUnavailable();
    // Posted after any notice from markUnavailable, so storeUnavailableChanged arrives before
    // loaded.
    QMetaObject::invokeMethod(
        this, [this] { emit loaded(); }, Qt::QueuedConnection);
}

void CloudPassword::markUnavailable()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_unavailable)
            return;
        m_unavailable = true;
    }
    qCWarning(lcCloud,
              "the credential store is missing or refused: the cloud password is kept for this run only");
    // Set before the call is posted, so a handler that takes the notice finds it.
    s_noticePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            emit storeUnavailableChanged();
            if (unavailableHandler())
                unavailableHandler()();
        },
        Qt::QueuedConnection);
}

} // namespace korvane
