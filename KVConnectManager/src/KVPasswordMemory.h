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

namespace am {
class UserDefaults;
}

// The remembered device passwords and Wi-Fi networks of the connection manager.
//
// Lookups are answered from memory. The credential store is read once, in the background,
// right after construction (together with the migration of the older settings keys), and
// written in the background after every change, on one queue so that the order of the
// changes is kept. A lookup made before that first read has finished waits for it (it
// never waits for the GUI thread).
//
// Settings keys: "WifiArray" holds the network names, newest first ({"name"} entries);
// "DeviceNameArray" the names whose password is in the store (the Secret Service cannot
// list its items). No password is ever written to the settings. The older keys
// "DeviceDic", "WifiDic" and "pwd" in "WifiArray" entries are moved to the store; an old
// entry is removed only once the store has taken its password.
class KVPasswordMemory {
public:
    KVPasswordMemory(std::shared_ptr<KVCredentialStore> store, am::UserDefaults& defaults,
                     std::function<void()> onStoreUnavailable);
    // Waits for the queued store work.
    ~KVPasswordMemory();

    QMap<QString, QString> deviceDic() const;
    QList<KVWifi> wifiArray() const;
    QString pwdOfDevice(const QString& name) const;
    void addDevice(const QString& name, const QString& pwd);
    QString pwdOfWifi(const QString& name) const;
    void addWifi(const QString& name, const QString& pwd);

    bool storeUnavailable() const;

private:
    struct Loaded;

    void waitUntilLoaded() const;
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
    QThreadPool m_queue;

    mutable QMutex m_mutex;
    mutable QWaitCondition m_loadedCondition;
    bool m_loaded = false;
    bool m_unavailable = false;
    QMap<QString, QString> m_devicePwds;
    QSet<QString> m_devicePersisted; // names whose password in memory is also in the store
    QList<KVWifi> m_wifis;           // newest first, one per name
    // Networks whose "WifiArray" entry still carries its old "pwd" because the store has
    // not taken it yet; that entry keeps it until then.
    QMap<QString, QString> m_wifiPwdsInSettings;

    QStringList m_deviceNames; // queue only: what "DeviceNameArray" holds
};
