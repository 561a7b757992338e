/*
 * Keeps one current device with its main pair of sockets, and a pool with one entry per address
 * for union members. Sockets are made on first request and find their device record through
 * fetchDeviceFor. Before a connect a socket calls prepareForConnectBySocket, which copies address,
 * name and password from that record; after it the registered actions run, and an accepted
 * password goes to the password memory. One mutex guards the records, socket pointers and
 * settings. Closing sockets, running callbacks and asking the password memory happen outside it,
 * because they can lead back into the manager.
 */
#include "KVConnectManager/KVConnectManager.h"

#include "ConnectLog.h"
#include "KVPasswordMemory.h"

#include <Ambrel/UserDefaults.h>

#include <QCoreApplication>
#include <QMutexLocker>

#include <mutex>

namespace {

constexpr qint64 kModeNetwork = KVDevice::modeNetwork;
constexpr qint64 kModeAccessPoint = KVDevice::modeAccessPoint;
constexpr double kFileReadTimeoutSec = 10;
constexpr double kFileWriteTimeoutSec = 180;
const QString kDefaultFPS = QStringLiteral("24");

// Device types whose volume and Bluetooth functions are known from the type alone.
bool typeHasVolumeAndBluetooth(qint64 type)
{
    return type == 603 || type == 783 || type == 1003;
}

// Narrows a 64-bit port to the 16 bits a socket takes. Anything outside 1 to 65535 becomes 0
// instead of wrapping round: 65537 gives 0, where a bare cast would give 1.
quint16 portNumber(qint64 port)
{
    return port > 0 && port <= 0xFFFF ? quint16(port) : quint16(0);
}

KVConnectManager* s_sharedManager = nullptr;
// A function-local static, so the options exist whenever the first caller needs them. They are
// read once, when the shared manager is made.
KVConnectManagerOptions& sharedOptions()
{
    static KVConnectManagerOptions options;
    return options;
}

void releaseSharedManager()
{
    // The pointer is null before the destructor starts, and the once-only creation does not run
    // again, so sharedManager() answers null from here on.
    delete std::exchange(s_sharedManager, nullptr);
}

} // namespace

// One union member, found by the address of its device. The fields are used under m_mutex, and the
// two sockets stay null until somebody asks for them. Entries are shared pointers, so one returned
// by entryFor stays valid after the lock is released and the list has grown.
struct KVConnectManager::PoolEntry {
    std::shared_ptr<NetworkingDevice> device;
    std::shared_ptr<KVDevice> realDevice;
    std::shared_ptr<KVInsSocket> insSocket;
    std::shared_ptr<KVFileSocket> fileSocket;
    // A password set for this member (typed by the operator); wins over the remembered one.
    std::optional<QString> memberPwd;
};

KVConnectManager* KVConnectManager::sharedManager()
{
    static std::once_flag once;
    // Several threads may ask first at the same moment: one makes the manager and the others wait
    // until it is complete.
    std::call_once(once, [] {
        s_sharedManager = new KVConnectManager(sharedOptions());
        // Whoever asks first (maybe a socket thread), it belongs with the application.
        if (QCoreApplication* app = QCoreApplication::instance())
            s_sharedManager->moveToThread(app->thread());
        // The process's sockets and their threads end with the application object.
        qAddPostRoutine(releaseSharedManager);
    });
    return s_sharedManager;
}

void KVConnectManager::setSharedManagerOptions(KVConnectManagerOptions options)
{
    // Takes effect only before the first sharedManager() call, because the constructor copies the
    // options.
    sharedOptions() = std::move(options);
}

KVConnectManager::KVConnectManager(KVConnectManagerOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_device(std::make_shared<KVDevice>())
{
    // Every option left empty gets its real counterpart. This has to come before the password
    // memory is made below, which dereferences the user defaults and takes the store.
    if (!m_options.credentialStore)
        m_options.credentialStore = std::make_shared<KVKeychainStore>();
    if (!m_options.userDefaults)
        m_options.userDefaults = &am::UserDefaults::standard();
    if (!m_options.makeInsSocket)
        m_options.makeInsSocket = [](const QString& host, quint16 port) {
            return KVInsSocket::create(host, port);
        };
    if (!m_options.makeFileSocket)
        m_options.makeFileSocket = [](const QString& host, quint16 port) {
            return KVFileSocket::create(host, port);
        };

    m_passwords = std::make_unique<KVPasswordMemory>(
        m_options.credentialStore, *m_options.userDefaults,
        [this] {
            // The flag is raised before the signal, so a screen that was not connected at that
            // moment can still learn of it through takeCredentialStoreNotice.
            m_noticePending = true;
            emit credentialStoreUnavailable();
        },
        [this] { emit passwordsAnswered(); }, m_options.passwordLoadTimeoutMs);

    // Every connect makes the device's target mode its mode.
    addOnConnectedAction([this](KVAsyncSocket* socket, const QString&, quint16) {
        // Registered in the constructor, so it runs ahead of actions added later and they already
        // see the new mode. For the current device the change also reaches currentModeChanged. A
        // socket the manager does not hold has no record and is passed over.
        if (const auto device = fetchDeviceFor(socket))
            device->setMode(device->targetMode());
    });
}

KVConnectManager::~KVConnectManager()
{
    // Release the sockets here, while every member is alive: a socket thread may be in the
    // middle of a call into the manager, and closing the socket waits for it.
    QList<std::shared_ptr<KVAsyncSocket>> sockets;
    {
        // Only the pointers are moved out under the lock; the sockets are released after it. A
        // socket thread inside a callback needs m_mutex to finish, so closing its socket while
        // holding the mutex would wait for ever.
        QMutexLocker lock(&m_mutex);
        QObject::disconnect(m_modeObservation);
        if (m_insSocket)
            sockets << std::exchange(m_insSocket, nullptr);
        if (m_fileSocket)
            sockets << std::exchange(m_fileSocket, nullptr);
        for (const auto& entry : std::as_const(m_pool)) {
            if (entry->insSocket)
                sockets << std::exchange(entry->insSocket, nullptr);
            if (entry->fileSocket)
                sockets << std::exchange(entry->fileSocket, nullptr);
        }
    }
    // A screen may still hold a socket: it must not call back into a manager that is gone.
    for (const auto& socket : std::as_const(sockets))
        socket->setDelegate(nullptr);
    sockets.clear();
    // Goes after the sockets, whose callbacks read and write the remembered passwords until they
    // are closed.
    m_passwords.reset();
}

// --- current device and its main sockets ---

std::shared_ptr<KVDevice> KVConnectManager::device() const
{
    QMutexLocker lock(&m_mutex);
    return m_device;
}

std::shared_ptr<KVInsSocket> KVConnectManager::insSocket()
{
    QMutexLocker lock(&m_mutex);
    // Check and creation share one lock, so two threads asking at once get the same socket.
    return m_insSocket ? m_insSocket : makeInsSocketLocked();
}

std::shared_ptr<KVFileSocket> KVConnectManager::fileSocket()
{
    QMutexLocker lock(&m_mutex);
    return m_fileSocket ? m_fileSocket : makeFileSocketLocked();
}

std::shared_ptr<KVInsSocket> KVConnectManager::makeInsSocketLocked()
{
    // The caller holds m_mutex. The host is left empty here: configSocket fills in the address
    // before a connect.
    m_insSocket = m_options.makeInsSocket(QString(), 0);
    m_insSocket->setDelegate(this);
    m_insSocket->setPort(portNumber(m_device->noSafeInsPort()));
    return m_insSocket;
}

std::shared_ptr<KVFileSocket> KVConnectManager::makeFileSocketLocked()
{
    m_fileSocket = m_options.makeFileSocket(QString(), 0);
    m_fileSocket->setFfmpeg_mac(m_ffmpegMac);
    // The mode is watched only once there is a file socket to apply it to; replaceCurrentDevice
    // relies on this and skips the watch while there is none.
    observeModeLocked();
    m_fileSocket->setDelegate(this);
    m_fileSocket->setPort(portNumber(m_device->noSafeFilePort()));
    m_fileSocket->setWriteTimeout(kFileWriteTimeoutSec);
    // A null rate means that nobody has set or asked for one, and the socket then keeps its own.
    if (!m_defaultFPS.isNull())
        m_fileSocket->setFps(m_defaultFPS);
    return m_fileSocket;
}

void KVConnectManager::observeModeLocked()
{
    // Drops the watch on the previous device, so that at most one is active. The caller holds
    // m_mutex.
    QObject::disconnect(m_modeObservation);
    // Kept for comparison only and never dereferenced, so it does no harm if the device is gone by
    // then.
    const KVDevice* observed = m_device.get();
    // Direct: the change is applied on the thread that made it (a socket thread on
    // connect), never waiting for the GUI thread.
    m_modeObservation = connect(
        m_device.get(), &KVDevice::modeChanged, this,
        [this, observed](qint64 mode) { currentModeChanged(observed, mode); }, Qt::DirectConnection);
}

void KVConnectManager::currentModeChanged(const KVDevice* sender, qint64 mode)
{
    std::shared_ptr<KVFileSocket> socket;
    QString name;
    {
        QMutexLocker lock(&m_mutex);
        // A change already on its way from a device that has since been replaced must not touch
        // the new device's socket.
        if (sender != m_device.get() || !m_fileSocket)
            return;
        // The copy keeps the socket alive while its setters and the password lookup run without
        // the lock.
        socket = m_fileSocket;
        name = m_currentDeviceName;
    }
    // Network mode verifies with the password remembered under the current device name. Any other
    // mode switches verification off and clears the password, so an earlier one does not linger in
    // the socket.
    if (mode == kModeNetwork) {
        socket->setShouldVerify(true);
        socket->setWifiPwd(pwdOfDevice(name).value_or(QString()));
    } else {
        socket->setShouldVerify(false);
        socket->setWifiPwd(QString());
    }
    qCDebug(lcConnect, "NewValue:%lld", static_cast<long long>(mode));
}

void KVConnectManager::replaceCurrentDevice(std::shared_ptr<KVDevice> device)
{
    {
        QMutexLocker lock(&m_mutex);
        m_device = std::move(device);
        // From now on configDeviceWithWifiName carries the target mode over instead of starting
        // with access point mode.
        m_deviceConfigured = true;
        if (m_fileSocket)
            observeModeLocked();
    }
    // Called after the lock is released, because configSocket takes the same non-recursive mutex
    // through its accessors. The signal comes last, so listeners find sockets that already point
    // to the new device.
    configSocket();
    emit currentDeviceReplaced();
}

void KVConnectManager::configDeviceWithWifiName(const QString& wifiName)
{
    // Looked up first, so that the password memory is not entered with m_mutex held.
    const QString pwd = pwdOfDevice(wifiName).value_or(QString());
    std::shared_ptr<KVDevice> device = KVDevice::initWithWifiName(wifiName);
    {
        QMutexLocker lock(&m_mutex);
        // The first device starts in access point mode; later ones inherit. If the current device
        // was set to network mode, the next one configured by name also aims at network mode.
        device->setTargetMode(m_deviceConfigured ? m_device->targetMode() : kModeAccessPoint);
    }
    device->setWifiPwd(pwd);
    replaceCurrentDevice(std::move(device));
}

void KVConnectManager::configDeviceWithType(qint64 typeID)
{
    std::shared_ptr<KVDevice> device = KVDevice::initWithDeviceType(typeID);
    // Inherits the target mode even from the initial, unconfigured device, unlike the path by
    // Wi-Fi name. No password is set here.
    device->setTargetMode(this->device()->targetMode());
    replaceCurrentDevice(std::move(device));
}

void KVConnectManager::configSocket()
{
    // Prepares the main pair, making the sockets if needed. Verification and password are not set
    // here; they follow in the overload below when a socket is about to connect.
    const auto device = this->device();
    const auto ins = insSocket();
    const auto file = fileSocket();
    const QString ip = device->IP();
    ins->setIP(ip);
    file->setIP(ip);
    // Both serve this device only: a link still open to the previous one connects anew
    // before its next request, and one that meets another device at the address fails.
    ins->setDeviceName(device->wifiName());
    file->setWifiName(device->wifiName());
    file->setResolution(device->resolution());
    file->setRate(device->rate());
    file->setReadTimeout(kFileReadTimeoutSec);
}

void KVConnectManager::configSocket(KVAsyncSocket* socket)
{
    if (!socket)
        return;
    // A socket that belongs to neither the main pair nor the pool has no record. It then gets an
    // empty address, name and password, and verification is switched off.
    const auto device = fetchDeviceFor(socket);
    // The target mode decides, not the mode: the latter catches up only after the connect has
    // succeeded, and this runs before it.
    const bool network = device && device->targetMode() == kModeNetwork;
    const QString pwd = network ? device->wifiPwd() : QString();
    socket->setIP(device ? device->IP() : QString());
    socket->setDeviceName(device ? device->wifiName() : QString());
    // Both kinds get the same password in different forms: the instruction socket as UTF-8 bytes,
    // the file socket as text.
    if (auto* ins = dynamic_cast<KVInsSocket*>(socket)) {
        ins->setShouldVerify(network);
        ins->setVerifyData(pwd.toUtf8());
    } else if (auto* file = dynamic_cast<KVFileSocket*>(socket)) {
        file->setResolution(device ? device->resolution() : QString());
        file->setRate(device ? device->rate() : QString());
        file->setReadTimeout(kFileReadTimeoutSec);
        file->setWriteTimeout(kFileWriteTimeoutSec);
        file->setShouldVerify(network);
        file->setWifiPwd(pwd);
    }
}

QString KVConnectManager::currentDeviceName() const
{
    QMutexLocker lock(&m_mutex);
    return m_currentDeviceName;
}

void KVConnectManager::setCurrentDeviceName(const QString& name)
{
    QMutexLocker lock(&m_mutex);
    m_currentDeviceName = name;
}

// --- pool ---

QList<KVConnectConfig> KVConnectManager::connectPool() const
{
    QMutexLocker lock(&m_mutex);
    // A snapshot: later changes to the pool do not show in it, but the records and sockets it
    // points to are the live ones. Sockets not yet made are null.
    QList<KVConnectConfig> pool;
    for (const auto& entry : m_pool)
        pool.append({entry->device, entry->realDevice, entry->insSocket, entry->fileSocket});
    return pool;
}

std::shared_ptr<KVInsSocket> KVConnectManager::fetchInsSocketWithIp(const QString& ip, const QString& name,
                                                                    qint64 mode)
{
    return fetchInsSocketWithDevice(NetworkingDevice::initWithName(name, ip), mode);
}

std::shared_ptr<KVConnectManager::PoolEntry>
KVConnectManager::entryFor(const std::shared_ptr<NetworkingDevice>& given, qint64 mode)
{
    // Finds or makes the entry for an address and refreshes its record on each call, so a fetch is
    // never a pure read. The address is the key and the name only tells whether the same device is
    // still there. A null device counts as one with empty name and address, so all such calls
    // share one entry.
    const auto device = given ? given : NetworkingDevice::initWithName(QString(), QString());
    const QString name = device->name();
    const QString ip = device->ip();
    const QVariantMap translate{{QStringLiteral("resolution"), device->resolution()},
                                {QStringLiteral("rate"), device->rate()}};
    // What is remembered now; a screen that connects members waits for the first read of
    // the store (whenPasswordsLoaded) before it asks for their sockets.
    const QString remembered = pwdOfDevice(name).value_or(QString());

    std::shared_ptr<PoolEntry> entry;
    // Collected here and closed after the lock is released: a disconnect can report back to this
    // manager, which then takes m_mutex.
    QList<std::shared_ptr<KVAsyncSocket>> toClose;
    {
        QMutexLocker lock(&m_mutex);
        for (const auto& candidate : std::as_const(m_pool)) {
            if (candidate->device->ip() == ip) {
                entry = candidate;
                break;
            }
        }
        if (!entry) {
            qCDebug(lcConnect, "Generating New Connect For:%s", qUtf8Printable(device->description()));
            entry = std::make_shared<PoolEntry>();
            m_pool.append(entry);
        } else if (entry->realDevice && entry->realDevice->wifiName() != name) {
            // Another device has this address now: nothing of the old one (its password,
            // its status, an open connection) may go to it.
            qCInfo(lcConnect, "Pooled device at %s is now %s: record made anew", qUtf8Printable(ip),
                   qUtf8Printable(name));
            // Cleared so that the code below builds a fresh record. The socket objects stay in the
            // entry and are reused for the new device once disconnected.
            entry->realDevice.reset();
            entry->memberPwd.reset();
            if (entry->insSocket)
                toClose << entry->insSocket;
            if (entry->fileSocket)
                toClose << entry->fileSocket;
        }
        // The newest search result replaces the old one even when the member is unchanged, so its
        // conversion settings count from now on.
        entry->device = device;
        if (!entry->realDevice)
            entry->realDevice = KVDevice::initWithWifiName(name);
        const auto& record = entry->realDevice;
        // With "abcd" remembered and "1234" typed, the record gets "1234"; without a typed one it
        // gets "abcd", and with neither an empty string. Setting it on each fetch lets a password
        // remembered since the last call reach the record.
        record->setWifiPwd(entry->memberPwd.value_or(remembered));
        record->setTargetMode(mode);
        record->updateSocketConfigs({{QStringLiteral("IP"), ip}});
        record->updateTranslateConfig(translate);
    }
    for (const auto& socket : std::as_const(toClose))
        socket->disconnectWtihBlock({});
    return entry;
}

KVConnectConfig KVConnectManager::fetchConfigFor(const std::shared_ptr<NetworkingDevice>& device, qint64 mode)
{
    // Makes the entry but no sockets, so either socket in the result may be null.
    const auto entry = entryFor(device, mode);
    QMutexLocker lock(&m_mutex);
    return {entry->device, entry->realDevice, entry->insSocket, entry->fileSocket};
}

std::shared_ptr<KVInsSocket>
KVConnectManager::fetchInsSocketWithDevice(const std::shared_ptr<NetworkingDevice>& device, qint64 mode)
{
    const auto entry = entryFor(device, mode);
    std::shared_ptr<KVInsSocket> socket;
    {
        QMutexLocker lock(&m_mutex);
        if (!entry->insSocket) {
            entry->insSocket =
                m_options.makeInsSocket(entry->device->ip(), portNumber(entry->realDevice->noSafeInsPort()));
        }
        socket = entry->insSocket;
    }
    // Repeated on every fetch, since the record may have changed. The entry must already hold the
    // socket at this point: configSocket finds the record by searching for it, and would otherwise
    // blank the address. The lock must be free, because that search takes it.
    socket->setDelegate(this);
    configSocket(socket.get());
    return socket;
}

std::shared_ptr<KVFileSocket>
KVConnectManager::fetchFileSocketWithDevice(const std::shared_ptr<NetworkingDevice>& device, qint64 mode)
{
    const auto entry = entryFor(device, mode);
    std::shared_ptr<KVFileSocket> socket;
    KVFfmpegRunner runner;
    {
        QMutexLocker lock(&m_mutex);
        if (!entry->fileSocket) {
            entry->fileSocket = m_options.makeFileSocket(entry->device->ip(),
                                                         portNumber(entry->realDevice->noSafeFilePort()));
            if (!m_defaultFPS.isNull())
                entry->fileSocket->setFps(m_defaultFPS);
        }
        socket = entry->fileSocket;
        // Copied under the lock and handed over below, also to a socket that existed before.
        runner = m_ffmpegMac;
    }
    socket->setDelegate(this);
    socket->setFfmpeg_mac(runner);
    configSocket(socket.get());
    return socket;
}

std::shared_ptr<KVDevice> KVConnectManager::fetchDeviceFor(const KVAsyncSocket* socket) const
{
    // Must come first: a null pointer would equal the pointer of any socket not yet made and so
    // return a record that has nothing to do with it.
    if (!socket)
        return nullptr;
    QMutexLocker lock(&m_mutex);
    if (socket == m_insSocket.get() || socket == m_fileSocket.get())
        return m_device;
    for (const auto& entry : m_pool) {
        if (socket == entry->insSocket.get() || socket == entry->fileSocket.get())
            return entry->realDevice;
    }
    return nullptr;
}

void KVConnectManager::setMemberPwd(const std::shared_ptr<NetworkingDevice>& device, const QString& pwd)
{
    // Makes the entry if the member is new, and sets its target mode to network.
    const auto entry = entryFor(device, kModeNetwork);
    const QString remembered =
        pwd.isNull() && device ? pwdOfDevice(device->name()).value_or(QString()) : QString();
    QMutexLocker lock(&m_mutex);
    // Null withdraws the typed password and brings the remembered one back. An empty string that
    // is not null is kept as a password and wins over the remembered one.
    if (pwd.isNull())
        entry->memberPwd.reset();
    else
        entry->memberPwd = pwd;
    // The record takes it now; the sockets at their next connect.
    entry->realDevice->setWifiPwd(entry->memberPwd.value_or(remembered));
}

// --- remembered passwords and Wi-Fi networks ---

std::optional<QMap<QString, QString>> KVConnectManager::deviceDic() const
{
    return m_passwords->deviceDic();
}

std::optional<QList<KVWifi>> KVConnectManager::wifiArray() const
{
    return m_passwords->wifiArray();
}

std::optional<QList<KVWifi>> KVConnectManager::wifiList() const
{
    auto all = m_passwords->wifiArray();
    // Only the first ten networks are returned, or all when there are fewer. An absent list stays
    // absent instead of becoming an empty one.
    if (all)
        *all = all->mid(0, 10);
    return all;
}

std::optional<QString> KVConnectManager::pwdOfDevice(const QString& name) const
{
    return m_passwords->pwdOfDevice(name);
}

void KVConnectManager::addDevice(const QString& name, const QString& pwd)
{
    m_passwords->addDevice(name, pwd);
}

std::optional<QString> KVConnectManager::pwdOfWifi(const QString& name) const
{
    return m_passwords->pwdOfWifi(name);
}

void KVConnectManager::addWifi(const QString& name, const QString& pwd)
{
    m_passwords->addWifi(name, pwd);
}

bool KVConnectManager::passwordsLoaded() const
{
    return m_passwords->answered();
}

void KVConnectManager::whenPasswordsLoaded(QObject* context, std::function<void()> fn)
{
    if (!context || !fn)
        return;
    // Connected first, then checked: a signal emitted in between runs the single-shot
    // connection, and then the disconnect below finds nothing to undo.
    const QMetaObject::Connection connection =
        connect(this, &KVConnectManager::passwordsAnswered, context, fn,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // The function is queued exactly once. If the disconnect succeeds, the signal has not used the
    // connection and the call is queued here; if it fails, the signal has already queued it. Both
    // ways run it in the context's thread, never inside this call.
    if (m_passwords->answered() && QObject::disconnect(connection))
        QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
}

bool KVConnectManager::sessionOnlyPasswords() const
{
    return m_passwords->storeUnavailable();
}

bool KVConnectManager::takeCredentialStoreNotice()
{
    // Reads and clears in one step, so when several screens ask, only one of them gets true and
    // shows the notice.
    return m_noticePending.exchange(false);
}

// --- actions, callbacks and settings ---

void KVConnectManager::addOnConnectedAction(ConnectedAction action)
{
    QMutexLocker lock(&m_mutex);
    m_onConnectedActions.append(std::move(action));
}

void KVConnectManager::addOnDisconnectedAction(DisconnectedAction action)
{
    QMutexLocker lock(&m_mutex);
    m_onDisconnectedActions.append(std::move(action));
}

QList<KVConnectManager::ConnectedAction> KVConnectManager::onConnectedActions() const
{
    QMutexLocker lock(&m_mutex);
    // Returns a copy, so the actions run without the lock and may themselves add actions or fetch
    // sockets.
    return m_onConnectedActions;
}

QList<KVConnectManager::DisconnectedAction> KVConnectManager::onDisconnectedActions() const
{
    QMutexLocker lock(&m_mutex);
    return m_onDisconnectedActions;
}

QList<std::shared_ptr<KVFileSocket>> KVConnectManager::fileSocketsLocked() const
{
    // The caller holds m_mutex. The shared pointers keep the sockets alive after it is released,
    // when the setters are called on them.
    QList<std::shared_ptr<KVFileSocket>> sockets;
    if (m_fileSocket)
        sockets << m_fileSocket;
    for (const auto& entry : m_pool) {
        if (entry->fileSocket)
            sockets << entry->fileSocket;
    }
    return sockets;
}

KVFfmpegRunner KVConnectManager::ffmpeg_mac() const
{
    QMutexLocker lock(&m_mutex);
    return m_ffmpegMac;
}

void KVConnectManager::setFfmpeg_mac(KVFfmpegRunner runner)
{
    QList<std::shared_ptr<KVFileSocket>> sockets;
    {
        QMutexLocker lock(&m_mutex);
        // The runner is stored and the sockets are listed under one lock, so none is missed: a
        // socket made before is in the list, and one made later takes the runner from the member.
        m_ffmpegMac = runner;
        sockets = fileSocketsLocked();
    }
    for (const auto& socket : std::as_const(sockets))
        socket->setFfmpeg_mac(runner);
}

KVFfmpegRunner KVConnectManager::ffmpeg_main() const
{
    QMutexLocker lock(&m_mutex);
    return m_ffmpegMain;
}

void KVConnectManager::setFfmpeg_main(KVFfmpegRunner runner)
{
    QMutexLocker lock(&m_mutex);
    m_ffmpegMain = std::move(runner);
}

KVConnectManager::InputCallback KVConnectManager::inputCallback() const
{
    QMutexLocker lock(&m_mutex);
    return m_inputCallback;
}

void KVConnectManager::setInputCallback(InputCallback callback)
{
    QMutexLocker lock(&m_mutex);
    m_inputCallback = std::move(callback);
}

QString KVConnectManager::defaultFPS()
{
    QMutexLocker lock(&m_mutex);
    // The first read fixes the default, and file sockets made afterwards are given it explicitly.
    if (m_defaultFPS.isNull())
        m_defaultFPS = kDefaultFPS;
    return m_defaultFPS;
}

void KVConnectManager::setDefaultFPS(const QString& fps)
{
    // Null stands for "not set yet" in m_defaultFPS, so a caller cannot bring that state back.
    if (fps.isNull())
        return;
    QList<std::shared_ptr<KVFileSocket>> sockets;
    {
        QMutexLocker lock(&m_mutex);
        m_defaultFPS = fps;
        sockets = fileSocketsLocked();
    }
    for (const auto& socket : std::as_const(sockets))
        socket->setFps(fps);
}

QList<std::shared_ptr<NetworkingDevice>> KVConnectManager::deviceSearchList() const
{
    QMutexLocker lock(&m_mutex);
    return m_deviceSearchList;
}

void KVConnectManager::setDeviceSearchList(const QList<std::shared_ptr<NetworkingDevice>>& list)
{
    QMutexLocker lock(&m_mutex);
    m_deviceSearchList = list;
}

// --- capabilities ---

bool KVConnectManager::device(const KVDevice* device, quint64 function) const
{
    if (!device)
        return false;
    // Only a query for exactly one of these two functions is answered from the type, and so needs
    // no status. Anything else goes to the status bits.
    if (function == KVDeviceStatus::FunctionVolume || function == KVDeviceStatus::FunctionBlueTooth)
        return typeHasVolumeAndBluetooth(device->typeID());
    // A device without a status has no bits: only the empty set passes.
    const auto status = device->statusIfPresent();
    return status ? status->supportsFunction(function) : function == 0;
}

bool KVConnectManager::supportsFunction(quint64 function) const
{
    return device(device().get(), function);
}

bool KVConnectManager::deviceForSocket(const KVAsyncSocket* socket, quint64 function) const
{
    std::shared_ptr<KVDevice> record;
    {
        QMutexLocker lock(&m_mutex);
        // Only instruction sockets are matched here. A file socket finds no record and gets false,
        // in contrast to fetchDeviceFor.
        if (socket && socket == m_insSocket.get()) {
            record = m_device;
        } else {
            for (const auto& entry : m_pool) {
                if (socket && socket == entry->insSocket.get())
                    record = entry->realDevice;
            }
        }
    }
    // Without a record the answer is false even for the empty set, which a known device without a
    // status would pass.
    return record && device(record.get(), function);
}

// --- KVSocketDelegate ---

void KVConnectManager::prepareForConnectBySocket(KVAsyncSocket* socket)
{
    // Runs before a connect, so changes made to the record since the last one, such as a newly
    // typed member password, take effect now.
    configSocket(socket);
    qCDebug(lcConnect, "SocketConfig:%s", qUtf8Printable(device()->description()));
}

QString KVConnectManager::passwordForDeviceName(const QString& deviceName)
{
    // A socket thread must not wait for the store either: a connect made before its first
    // read has answered goes without (the screens wait for it before they connect).
    return pwdOfDevice(deviceName).value_or(QString());
}

void KVConnectManager::socketDidConnectToHost(KVAsyncSocket* socket, const QString& host, quint16 port)
{
    // The actions run one after another on the calling thread, in the order they were added, so a
    // slow one holds up the socket that reports.
    for (const auto& action : onConnectedActions()) {
        if (action)
            action(socket, host, port);
    }
}

void KVConnectManager::socketDidDisconnectWithError(KVAsyncSocket* socket, int code)
{
    for (const auto& action : onDisconnectedActions()) {
        if (action)
            action(socket, code);
    }
}

void KVConnectManager::succeededCheckPassword(KVAsyncSocket* socket, const QString& password,
                                              const QString& deviceName)
{
    // Remembered before the typed copy is dropped below, so a fetch in between finds at least one
    // of the two. It is also done before locking, which keeps the password memory outside m_mutex.
    addDevice(deviceName, password);
    // A member's typed password has done its work: from now on it is the remembered one.
    QMutexLocker lock(&m_mutex);
    for (const auto& entry : std::as_const(m_pool)) {
        // The passwords must match: if "1234" was accepted while the operator had already typed
        // "5678" for this member, "5678" stays for the next connect.
        if ((socket == entry->insSocket.get() || socket == entry->fileSocket.get()) &&
            entry->memberPwd == password)
            entry->memberPwd.reset();
    }
}

bool KVConnectManager::fileSocketShouldShowInput(KVFileSocket*, const QString& title, const QString& cancel,
                                                 const QString& confirm,
                                                 std::function<void(std::optional<QString>)> action)
{
    const InputCallback callback = inputCallback();
    // False tells the socket that nobody can be asked; the action is then not called.
    if (!callback)
        return false;
    // The dialog belongs to the GUI thread; the socket goes on without waiting for it. When
    // no dialog could be shown there, the socket hears "no password" at once instead of
    // waiting for its asking time-out.
    auto ask = [callback, title, cancel, confirm, action = std::move(action)]() mutable {
        if (!callback(title, cancel, confirm, action))
            action(std::nullopt);
    };
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no event loop to queue on, so the question is asked
    // on the calling thread.
    if (!app) {
        ask();
        return true;
    }
    // Queued even when the caller is already on the GUI thread, so the action is not called before
    // this returns. True means only that the question is on its way; the answer arrives through
    // the action.
    QMetaObject::invokeMethod(app, std::move(ask), Qt::QueuedConnection);
    return true;
}
