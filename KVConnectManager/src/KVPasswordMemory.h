#pragma once

#include "KVConnectManager/KVCredentialStore.h"
#include "KVConnectManager/KVWifi.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QThreadPool>
#include <QWaitCondition>

#include <functional>
#include <memory>
#include <optional>

namespace am {
class UserDefaults;
}

// The remembered device passwords and Wi-Fi networks of the connection manager.
//
// Lookups are answered from memory and never wait. The credential store is read once, in
// the background, right after construction (together with the migration of the older
// settings keys), and written in the background after every change, on one queue so that
// the order of the changes is kept. Until that first read has answered, a lookup of
// something not added in this session answers "not known yet" (nullopt); `onAnswered` runs
// once when the read has answered, or when the store has taken longer than the bound given
// to the constructor: the store then counts as unavailable for this run (passwords added
// are kept for the session, and what the late read finds is still taken in).
//
// Settings keys: "WifiArray" holds the network names, newest first ({"name"} entries);
// "DeviceNameArray" the names whose password is in the store (the Secret Service cannot
// list its items). No password is ever written to the settings. The older keys
// "DeviceDic", "WifiDic" and "pwd" in "WifiArray" entries are moved to the store; an old
// entry is removed only once the store has taken its password.
class KVPasswordMemory {
public:
    // `onStoreUnavailable` and `onAnswered` run on a worker thread.
    KVPasswordMemory(std::shared_ptr<KVCredentialStore> store, am::UserDefaults& defaults,
                     std::function<void()> onStoreUnavailable, std::function<void()> onAnswered,
                     int loadTimeoutMs = kCredentialStoreTimeoutMs);
    // Waits for the queued store work.
    ~KVPasswordMemory();

    std::optional<QMap<QString, QString>> deviceDic() const;
    std::optional<QList<KVWifi>> wifiArray() const;
    std::optional<QString> pwdOfDevice(const QString& name) const;
    void addDevice(const QString& name, const QString& pwd);
    std::optional<QString> pwdOfWifi(const QString& name) const;
    void addWifi(const QString& name, const QString& pwd);

    // The first read has answered, or its bound has passed.
    bool answered() const;
    bool storeUnavailable() const;

private:
    struct Loaded;

    bool answeredLocked() const { return m_loaded || m_gaveUp; }
    // Runs on a thread of its own until the first read answers or the bound passes.
    void watchLoad(int timeoutMs);
    void announceAnswered();
    void enqueue(std::function<void()> work);
    // Queue only.
    void load();
    void loadDevices(Loaded& loaded);
    void loadWifis(Loaded& loaded);
    void commit(Loaded& loaded);
    void rememberDeviceName(const QString& name);
    void saveWifiArray();
    void markUnavailable();

    std::shared_ptr<KVCredentialStore> m_store;
    am::UserDefaults& m_defaults;
    std::function<void()> m_onStoreUnavailable;
    std::function<void()> m_onAnswered;
    QThreadPool m_queue;
    QThreadPool m_watch;

    mutable QMutex m_mutex;
    QWaitCondition m_loadedCondition;
    bool m_loaded = false;     // the first read has answered
    bool m_gaveUp = false;     // ... or took longer than its bound
    bool m_announced = false;  // onAnswered has run
    bool m_closing = false;
    bool m_unavailable = false;
    QMap<QString, QString> m_devicePwds;
    QSet<QString> m_devicePersisted; // names whose password in memory is also in the store
    QList<KVWifi> m_wifis;           // newest first, one per name
    // Networks whose "WifiArray" entry still carries its old "pwd" because the store has
    // not taken it yet; that entry keeps it until then.
    QMap<QString, QString> m_wifiPwdsInSettings;

    QStringList m_deviceNames; // queue only: what "DeviceNameArray" holds
};
