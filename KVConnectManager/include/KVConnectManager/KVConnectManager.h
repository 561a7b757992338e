#pragma once

#include "KVConnectManager/KVCredentialStore.h"
#include "KVConnectManager/KVWifi.h"
#include "KVConnectManager/NetworkingDevice.h"

#include <KVDevice/KVDevice.h>
#include <KVSocket/KVFileSocket.h>
#include <KVSocket/KVInsSocket.h>

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace am {
class UserDefaults;
}
class KVPasswordMemory;

// One entry of the socket pool: a device met through discovery (a union member), the
// record made for it and its own pair of sockets (made on first request). A snapshot:
// the manager keeps the live entry.
struct KVConnectConfig {
    std::shared_ptr<NetworkingDevice> device;
    std::shared_ptr<KVDevice> realDevice;
    std::shared_ptr<KVInsSocket> insSocket;
    std::shared_ptr<KVFileSocket> fileSocket;
};

// How a manager is built. The defaults are the application's: the platform's credential
// store, the shared settings store and the real sockets. Tests put their own in.
struct KVConnectManagerOptions {
    std::shared_ptr<KVCredentialStore> credentialStore;
    am::UserDefaults* userDefaults = nullptr;
    std::function<std::shared_ptr<KVInsSocket>(const QString& host, quint16 port)> makeInsSocket;
    std::function<std::shared_ptr<KVFileSocket>(const QString& host, quint16 port)> makeFileSocket;
    // How long the first read of the remembered passwords may take before the store counts
    // as unavailable for this run.
    int passwordLoadTimeoutMs = kCredentialStoreTimeoutMs;
};

// The one object through which the application reaches devices. It holds the current
// device with its main instruction and file socket, and a pool of further devices (union
// members) keyed by IP address, each with its own pair of sockets. It points every socket
// at its device before each connect, switches the password check on in network mode (12)
// and off in access-point mode (11), remembers device passwords and Wi-Fi networks, and
// answers whether a device supports a function.
//
// Thread safety: called from the GUI thread, from socket threads (the delegate answers)
// and from the union workers at once. The pool, the action lists and the settings are
// guarded by one lock, the remembered passwords by another; no lock is held while a
// socket, a device record or a callback is called. Nothing here waits for the GUI thread:
// passwords are served from memory, and the credential store is read and written on a
// queue of the manager's own.
class KVConnectManager : public QObject, public KVSocketDelegate {
    Q_OBJECT

public:
    using ConnectedAction = std::function<void(KVAsyncSocket* socket, const QString& host, quint16 port)>;
    using DisconnectedAction = std::function<void(KVAsyncSocket* socket, int error)>;
    // Asks the operator for a device password: (title naming the device, cancel text,
    // confirm text, action). Returns whether a dialog is showing; when it is, the action
    // gets the text later, or nothing when the operator cancels; when not, the action is
    // never called.
    using InputCallback =
        std::function<bool(const QString& title, const QString& cancel, const QString& confirm,
                           std::function<void(std::optional<QString>)> action)>;

    // The manager of the process, made on first call (from any thread). It is released
    // when the application object goes away, closing every socket.
    static KVConnectManager* sharedManager();
    // How sharedManager() builds the manager; only before its first call (tests).
    static void setSharedManagerOptions(KVConnectManagerOptions options);

    explicit KVConnectManager(KVConnectManagerOptions options = {}, QObject* parent = nullptr);
    ~KVConnectManager() override;

    // --- current device and its main sockets ---

    // Points both main sockets at the current device: address and device name on both;
    // file socket: resolution, rate and a read time-out of 10 s. A socket open to the
    // previous device connects anew before its next request.
    void configSocket();
    // Configures one socket from the device behind it (fetchDeviceFor): address, device
    // name, and the password check from the device's target mode (12: on with the
    // device's password). A socket the manager does not know gets no address, no name and
    // no password check.
    void configSocket(KVAsyncSocket* socket);
    // Makes a new current device from a Wi-Fi name, with the remembered password of that
    // name and the previous device's target mode (11 for the first one), then configSocket.
    void configDeviceWithWifiName(const QString& wifiName);
    // Makes a new current device of a type, with the previous device's target mode and no
    // password, then configSocket.
    void configDeviceWithType(qint64 typeID);

    // The current device (a type -1 placeholder until one is configured).
    std::shared_ptr<KVDevice> device() const;
    // The main sockets, made on first access.
    std::shared_ptr<KVInsSocket> insSocket();
    std::shared_ptr<KVFileSocket> fileSocket();

    // The name under which the current device's password is looked up when its mode
    // becomes 12 (set by the connect screen).
    QString currentDeviceName() const;
    void setCurrentDeviceName(const QString& name);

    // --- pool ---

    QList<KVConnectConfig> connectPool() const;
    // The pooled instruction socket of a discovered device, made from a name and address.
    std::shared_ptr<KVInsSocket> fetchInsSocketWithIp(const QString& ip, const QString& name, qint64 mode);
    // The pooled sockets of a discovered device: made on first request, the same objects
    // afterwards; every call re-applies the device's current address, password and
    // conversion settings.
    std::shared_ptr<KVInsSocket> fetchInsSocketWithDevice(const std::shared_ptr<NetworkingDevice>& device,
                                                          qint64 mode);
    std::shared_ptr<KVFileSocket> fetchFileSocketWithDevice(const std::shared_ptr<NetworkingDevice>& device,
                                                            qint64 mode);
    // The pool entry of a discovered device (found by IP address, else appended), with its
    // record refreshed: remembered password (or the one set with setMemberPwd), target
    // mode, address, resolution and rate. When the device at that address carries another
    // name than the record, the record is made anew and the entry's sockets are closed, so
    // that nothing of one device goes to another. The entry's sockets serve the device by
    // its name: where another device answers at the address (addresses handed out anew
    // since the record was made), they fail with 506 and send it nothing.
    KVConnectConfig fetchConfigFor(const std::shared_ptr<NetworkingDevice>& device, qint64 mode);
    // The device record behind a socket: the current device for either main socket, the
    // entry's record for a pooled socket, null for any other.
    std::shared_ptr<KVDevice> fetchDeviceFor(const KVAsyncSocket* socket) const;

    // Sets the password a union member's sockets use from their next connect on, before it
    // connects (a password the operator typed). It is kept over later fetches until the
    // device accepts a password or another one is set; a null text goes back to the
    // remembered password.
    void setMemberPwd(const std::shared_ptr<NetworkingDevice>& device, const QString& pwd);

    // --- remembered passwords and Wi-Fi networks ---
    //
    // The lookups answer from memory at once, from any thread. Until the credential store
    // has answered its first read they answer nullopt ("not known yet") for anything not
    // added in this session; a caller that needs the answer continues in
    // whenPasswordsLoaded(). A store that has not answered within
    // KVConnectManagerOptions::passwordLoadTimeoutMs (kCredentialStoreTimeoutMs) counts as
    // unavailable for this run: the lookups then answer with what this session knows.

    // Device name -> password.
    std::optional<QMap<QString, QString>> deviceDic() const;
    // All remembered networks, newest first.
    std::optional<QList<KVWifi>> wifiArray() const;
    // The ten newest.
    std::optional<QList<KVWifi>> wifiList() const;
    // The remembered password of a device name, or a null text when there is none.
    std::optional<QString> pwdOfDevice(const QString& name) const;
    // Remembers a password (ignored when the name or the password is empty). Never waits.
    void addDevice(const QString& name, const QString& pwd);
    // The password of the newest remembered network of that name, or a null text.
    std::optional<QString> pwdOfWifi(const QString& name) const;
    // Remembers a network as the newest (ignored when either text is empty).
    void addWifi(const QString& name, const QString& pwd);
    // True once the lookups answer (the first read has answered, or its bound passed).
    bool passwordsLoaded() const;
    // Runs `fn` on the thread of `context`, from its event loop, once the lookups answer
    // (at the next turn when they already do); never when `context` is gone by then.
    void whenPasswordsLoaded(QObject* context, std::function<void()> fn);

    // True once the credential store was found missing or refused a password: passwords
    // are then kept for this session only (never written to the settings in the clear).
    bool sessionOnlyPasswords() const;
    // True exactly once after the store was found missing: the shell tells the operator
    // then (call it at start and on credentialStoreUnavailable()).
    bool takeCredentialStoreNotice();

    // --- actions, callbacks and settings ---

    void addOnConnectedAction(ConnectedAction action);
    void addOnDisconnectedAction(DisconnectedAction action);
    QList<ConnectedAction> onConnectedActions() const;
    QList<DisconnectedAction> onDisconnectedActions() const;

    // Runs ffmpeg for the file sockets' conversions (handed to every file socket).
    KVFfmpegRunner ffmpeg_mac() const;
    void setFfmpeg_mac(KVFfmpegRunner runner);
    // Stored only.
    KVFfmpegRunner ffmpeg_main() const;
    void setFfmpeg_main(KVFfmpegRunner runner);
    // Called on the GUI thread when a file socket needs the device password typed.
    InputCallback inputCallback() const;
    void setInputCallback(InputCallback callback);

    // Frame rate of file conversion; "24" from the first read while unset.
    QString defaultFPS();
    // Stores a non-null rate and hands it to the main and every pooled file socket.
    void setDefaultFPS(const QString& fps);

    // Kept for the screens; the manager never fills or reads it.
    QList<std::shared_ptr<NetworkingDevice>> deviceSearchList() const;
    void setDeviceSearchList(const QList<std::shared_ptr<NetworkingDevice>>& list);

    // --- capabilities ---

    // device:supportsFunction: volume (2) and Bluetooth (8) by device type (603, 783,
    // 1003); anything else when every bit is in the status's functionSet.
    bool device(const KVDevice* device, quint64 function) const;
    bool supportsFunction(quint64 function) const;
    // The current device for the main instruction socket, the member's record for a
    // pooled instruction socket; no for anything else (file sockets included).
    bool deviceForSocket(const KVAsyncSocket* socket, quint64 function) const;

    // --- KVSocketDelegate (socket threads) ---

    void prepareForConnectBySocket(KVAsyncSocket* socket) override;
    QString passwordForDeviceName(const QString& deviceName) override;
    void socketDidConnectToHost(KVAsyncSocket* socket, const QString& host, quint16 port) override;
    void socketDidDisconnectWithError(KVAsyncSocket* socket, int code) override;
    void succeededCheckPassword(KVAsyncSocket* socket, const QString& password,
                                const QString& deviceName) override;
    bool fileSocketShouldShowInput(KVFileSocket* socket, const QString& title, const QString& cancel,
                                   const QString& confirm,
                                   std::function<void(std::optional<QString>)> action) override;

signals:
    // The credential store is missing or refused a password (emitted once, on a worker
    // thread). See takeCredentialStoreNotice().
    void credentialStoreUnavailable();
    // The lookups answer from now on (emitted once, on a worker thread).
    void passwordsAnswered();
    // Another record is the current device from now on, and both main sockets serve it
    // (emitted on the thread that configured it).
    void currentDeviceReplaced();

private:
    struct PoolEntry;

    std::shared_ptr<PoolEntry> entryFor(const std::shared_ptr<NetworkingDevice>& device, qint64 mode);
    std::shared_ptr<KVInsSocket> makeInsSocketLocked();
    std::shared_ptr<KVFileSocket> makeFileSocketLocked();
    void observeModeLocked();                                       // with m_mutex held
    QList<std::shared_ptr<KVFileSocket>> fileSocketsLocked() const; // main and pooled, with m_mutex held
    void currentModeChanged(const KVDevice* sender, qint64 mode);
    void replaceCurrentDevice(std::shared_ptr<KVDevice> device);

    KVConnectManagerOptions m_options;
    std::unique_ptr<KVPasswordMemory> m_passwords;
    std::atomic<bool> m_noticePending{false};

    mutable QMutex m_mutex;
    std::shared_ptr<KVDevice> m_device;
    bool m_deviceConfigured = false; // a device other than the placeholder was configured
    std::shared_ptr<KVInsSocket> m_insSocket;
    std::shared_ptr<KVFileSocket> m_fileSocket;
    QMetaObject::Connection m_modeObservation;
    QList<std::shared_ptr<PoolEntry>> m_pool;
    QString m_currentDeviceName;
    KVFfmpegRunner m_ffmpegMac;
    KVFfmpegRunner m_ffmpegMain;
    InputCallback m_inputCallback;
    QString m_defaultFPS;
    QList<ConnectedAction> m_onConnectedActions;
    QList<DisconnectedAction> m_onDisconnectedActions;
    QList<std::shared_ptr<NetworkingDevice>> m_deviceSearchList;
};
