// The connection manager: current device and main sockets, the pool, connection modes,
// capabilities and the delegate answers. The first group records what the manager sets on
// sockets; the second connects real sockets to the in-process simulator.
#include "ConnectTestSupport.h"

#include <KVSimulator/SimTestSupport.h>

#include <QSemaphore>
#include <QThread>
#include <QtTest>

using namespace connecttest;

namespace {

// The simulated devices accept this password unless a test gives them another one, as
// typedMemberPassword does.
const QString kPwd = QStringLiteral("12345678");

// Builds the name from the configured token, so that the second part of the name leads back to the
// type. The serial part tells apart devices of one type.
QString nameOfType(qint64 type, const QString& sn = QStringLiteral("SN1"))
{
    return QStringLiteral("Korvane_%1_%2").arg(KVDeviceInfo::modelTokens().tokenForType(type), sn);
}

// Makes recording sockets and keeps them.
struct FakeFactory {
    // Guards the two lists while sockets are made from several threads at once, as in
    // concurrentCallers.
    QMutex mutex;
    QList<std::shared_ptr<FakeInsSocket>> ins;
    QList<std::shared_ptr<FakeFileSocket>> files;

    void install(KVConnectManagerOptions& options)
    {
        // The callbacks keep a pointer to this factory, so it must neither move nor die while a
        // manager made with these options can still create sockets.
        options.makeInsSocket = [this](const QString& host, quint16 port) {
            auto socket = std::make_shared<FakeInsSocket>(host, port);
            QMutexLocker lock(&mutex);
            ins << socket;
            return socket;
        };
        options.makeFileSocket = [this](const QString& host, quint16 port) {
            auto socket = std::make_shared<FakeFileSocket>(host, port);
            QMutexLocker lock(&mutex);
            files << socket;
            return socket;
        };
    }
};

// Gets from the manager's interface pointer to the recording class. The result is null if the
// socket is of another kind, for example a real one.
template <class T> std::shared_ptr<T> as(const std::shared_ptr<KVInsSocket>& s)
{
    return std::dynamic_pointer_cast<T>(s);
}
template <class T> std::shared_ptr<T> as(const std::shared_ptr<KVFileSocket>& s)
{
    return std::dynamic_pointer_cast<T>(s);
}

} // namespace

class TestManager : public QObject {
    Q_OBJECT

private:
    // A manager over recording sockets and a store in memory.
    std::unique_ptr<KVConnectManager> makeFakeManager()
    {
        KVConnectManagerOptions options;
        options.credentialStore = m_store;
        options.userDefaults = &m_settings->defaults;
        // Each manager gets a factory of its own, held by pointer so that its address stays put
        // when the vector grows. m_factory follows the newest one: after a second call it no
        // longer shows the first manager's sockets.
        m_factories.push_back(std::make_unique<FakeFactory>());
        m_factory = m_factories.back().get();
        m_factory->install(options);
        auto manager = std::make_unique<KVConnectManager>(options);
        // Waits for the password lookups, so a test can set up passwords before this call and
        // compare them right after it.
        if (!passwordsLoaded(*manager))
            qFatal("the remembered passwords were never read");
        return manager;
    }
    // A manager over real sockets and the real credential store.
    std::unique_ptr<KVConnectManager> makeRealManager()
    {
        KVConnectManagerOptions options;
        // Created on first use and kept until the next init(), so a second manager in the same
        // test finds what the first one stored. Tests with recording sockets never create it.
        if (!m_keychain)
            m_keychain = std::make_shared<KVKeychainStore>(uniqueKeychainPrefix());
        options.credentialStore = m_keychain;
        options.userDefaults = &m_settings->defaults;
        auto manager = std::make_unique<KVConnectManager>(options);
        if (!passwordsLoaded(*manager))
            qFatal("the remembered passwords were never read");
        return manager;
    }

    std::shared_ptr<FakeStore> m_store;
    std::shared_ptr<KVKeychainStore> m_keychain; // one per test
    std::unique_ptr<Settings> m_settings;
    std::vector<std::unique_ptr<FakeFactory>> m_factories; // outlive their managers
    FakeFactory* m_factory = nullptr;

private slots:
    void init()
    {
        // Any warning logged during a test makes it fail, including those from other threads.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_store = std::make_shared<FakeStore>();
        m_keychain.reset();
        m_settings = std::make_unique<Settings>();
    }

    // Recording sockets.
    void mainSockets();
    void configDevice();
    void prepareAppliesTargetMode_data();
    void prepareAppliesTargetMode();
    void unknownSocket();
    void modeSwitchesFileSocketCheck();
    void pool();
    void memberPasswordSurvivesFetches();
    void otherDeviceAtPooledAddress();
    void capabilities_data();
    void capabilities();
    void socketCapabilities();
    void frameRateAndRunner();
    void actionsAndInput();
    void concurrentCallers();

    // The simulator.
    void connectWithRememberedPassword();
    void connectWhileGuiThreadBlocked();
    void typedMemberPassword();
};

void TestManager::mainSockets()
{
    auto manager = makeFakeManager();
    // Set before any socket exists: the runner has to be kept and handed to the file socket when
    // that is made. frameRateAndRunner covers the opposite order.
    manager->setFfmpeg_mac([](const QStringList&, const KVConvertProgress&) { return true; });
    const auto ins = as<FakeInsSocket>(manager->insSocket());
    const auto file = as<FakeFileSocket>(manager->fileSocket());
    QVERIFY(ins && file);
    QCOMPARE(manager->insSocket(), ins);
    QCOMPARE(manager->fileSocket(), file);
    // Repeated calls gave the same objects; the factory's count confirms that no second socket was
    // made and dropped.
    QCOMPARE(m_factory->ins.size(), 1);
    // Made for host "" and port 0, then given the placeholder's plain ports.
    QCOMPARE(ins->madeWith.ip, QString());
    QCOMPARE(ins->settings().port, quint16(8000));
    QCOMPARE(file->settings().port, quint16(8002));
    QCOMPARE(ins->settings().delegate, manager.get());
    QCOMPARE(file->settings().delegate, manager.get());
    QCOMPARE(file->settings().writeTimeout, 180.0);
    QVERIFY(file->settings().hasRunner);
    // No default frame rate was set, so the socket is left without one instead of being given a
    // fallback.
    QVERIFY(file->settings().fps.isNull());
    // Before any configuration there is already a record, a placeholder of type -1, and both main
    // sockets resolve to it.
    QCOMPARE(manager->device()->typeID(), -1);
    QCOMPARE(manager->fetchDeviceFor(ins.get()), manager->device());
    QCOMPARE(manager->fetchDeviceFor(file.get()), manager->device());
}

void TestManager::configDevice()
{
    m_store->put(KVCredentialStore::Group::DevicePassword, nameOfType(1002), kPwd);
    // The store is asked by name and does not list its entries, so the name also goes into the
    // settings, where the manager can find it at start.
    m_settings->defaults.setValue(QStringLiteral("DeviceNameArray"), QStringList{nameOfType(1002)});
    auto manager = makeFakeManager();

    // The type placeholder does not count as configured: the first name gives 11.
    manager->configDeviceWithType(783);
    QCOMPARE(manager->device()->typeID(), 783);
    QCOMPARE(manager->device()->targetMode(), 0);
    manager->configDeviceWithWifiName(nameOfType(1002));
    QCOMPARE(manager->device()->targetMode(), 0); // copied from the type-made device
    // A second manager over the same store and settings, this time without a type configured
    // first, shows the value for a first name.
    auto fresh = makeFakeManager();
    fresh->configDeviceWithWifiName(nameOfType(1002));
    QCOMPARE(fresh->device()->targetMode(), 11);
    QCOMPARE(fresh->device()->wifiPwd(), kPwd);

    // A later one copies the previous target mode (12 after a network connect).
    fresh->device()->setTargetMode(12);
    // Holding the old record keeps it alive, so the comparison below cannot be fooled by a new
    // record at the same address in memory.
    const auto previous = fresh->device();
    fresh->configDeviceWithWifiName(nameOfType(603));
    QVERIFY(fresh->device() != previous);
    QCOMPARE(fresh->device()->targetMode(), 12);
    // The target mode is carried over to the new record but the password is not: nothing is
    // remembered for this name.
    QVERIFY(fresh->device()->wifiPwd().isNull());
    fresh->configDeviceWithType(360);
    QCOMPARE(fresh->device()->targetMode(), 12);
    QVERIFY(fresh->device()->wifiPwd().isNull());

    // Both main sockets point at the record's address, the file socket converts for it.
    const auto file = as<FakeFileSocket>(fresh->fileSocket());
    // The sockets were not fetched before the reconfigurations above, yet they must show the
    // address of the record that is current now.
    QCOMPARE(as<FakeInsSocket>(fresh->insSocket())->settings().ip, fresh->device()->IP());
    QCOMPARE(file->settings().ip, fresh->device()->IP());
    // Type 360 converts to 1300x512 at 2M, the same pair NetworkingDevice derives from that type's
    // token.
    QCOMPARE(file->settings().resolution, QStringLiteral("1300x512"));
    QCOMPARE(file->settings().rate, QStringLiteral("2M"));
    QCOMPARE(file->settings().readTimeout, 10.0);
    // ...and serve it by its name: a type-made record has none, a named one its own.
    QVERIFY(file->settings().wifiName.isEmpty());
    fresh->configDeviceWithWifiName(nameOfType(603));
    QCOMPARE(as<FakeInsSocket>(fresh->insSocket())->settings().wifiName, nameOfType(603));
    QCOMPARE(file->settings().wifiName, nameOfType(603));
}

void TestManager::prepareAppliesTargetMode_data()
{
    QTest::addColumn<qint64>("targetMode");
    // Whether the socket must verify a password when it connects. Of the three modes listed, just
    // 12 asks for it.
    QTest::addColumn<bool>("check");
    QTest::newRow("network") << 12LL << true;
    QTest::newRow("access point") << 11LL << false;
    QTest::newRow("not connected") << 0LL << false;
}

void TestManager::prepareAppliesTargetMode()
{
    QFETCH(qint64, targetMode);
    QFETCH(bool, check);
    auto manager = makeFakeManager();
    manager->configDeviceWithWifiName(nameOfType(1002));
    const auto device = manager->device();
    // The address, password and mode go into the record alone. The sockets have to pick them up
    // through the manager's prepare call.
    device->updateSocketConfigs({{QStringLiteral("IP"), QStringLiteral("127.0.0.9")}});
    device->setWifiPwd(QStringLiteral("typed-pwd"));
    device->setTargetMode(targetMode);
    const auto ins = as<FakeInsSocket>(manager->insSocket());
    const auto file = as<FakeFileSocket>(manager->fileSocket());
    // Both sockets start with values that are wrong for some row: the instruction socket with the
    // opposite of the expected check, the file socket with a stale password. A prepare call that
    // skipped a setting would leave them visible.
    ins->setShouldVerify(!check);
    file->setWifiPwd(QStringLiteral("stale"));

    // Every connect asks the manager first: the record's settings of that moment apply.
    ins->connectedWithSuccess({}, {});
    file->connectedWithSuccess({}, {});
    QCOMPARE(ins->atConnect().ip, QStringLiteral("127.0.0.9"));
    QCOMPARE(ins->atConnect().shouldVerify, check);
    // Without the check the password must be cleared as well, even though the record still holds
    // "typed-pwd".
    QCOMPARE(ins->atConnect().verifyData, check ? QByteArray("typed-pwd") : QByteArray());
    QCOMPARE(ins->atConnect().wifiName, nameOfType(1002));
    const SocketSettings f = file->atConnect();
    QCOMPARE(f.ip, QStringLiteral("127.0.0.9"));
    QCOMPARE(f.shouldVerify, check);
    QCOMPARE(f.wifiPwd, check ? QStringLiteral("typed-pwd") : QString());
    QCOMPARE(f.wifiName, nameOfType(1002));
    // The size for type 1002, taken from the record's name on the way to the connect.
    QCOMPARE(f.resolution, QStringLiteral("1024"));
    QCOMPARE(f.readTimeout, 10.0);
    QCOMPARE(f.writeTimeout, 180.0);
}

void TestManager::unknownSocket()
{
    auto manager = makeFakeManager();
    // Built by the test and not by the manager, so the manager has no record for these two
    // sockets.
    FakeInsSocket ins(QStringLiteral("127.0.0.9"), 8000);
    FakeFileSocket file(QStringLiteral("127.0.0.9"), 8002);
    ins.setShouldVerify(true);
    file.setShouldVerify(true);
    manager->prepareForConnectBySocket(&ins);
    manager->prepareForConnectBySocket(&file);
    QVERIFY(!manager->fetchDeviceFor(&ins));
    // An unknown socket loses its address and its check. It must not be given the current device's
    // settings, or it would connect to that device by accident.
    QCOMPARE(ins.settings().ip, QString());
    QVERIFY(!ins.settings().shouldVerify);
    QCOMPARE(file.settings().ip, QString());
    QVERIFY(!file.settings().shouldVerify);
}

void TestManager::modeSwitchesFileSocketCheck()
{
    m_store->put(KVCredentialStore::Group::DevicePassword, nameOfType(1002), kPwd);
    m_settings->defaults.setValue(QStringLiteral("DeviceNameArray"), QStringList{nameOfType(1002)});
    auto manager = makeFakeManager();
    manager->configDeviceWithWifiName(nameOfType(1002));
    // The mode observer looks the password up under this name and not under the record's own,
    // which the second half of the test makes visible.
    manager->setCurrentDeviceName(nameOfType(1002));
    const auto file = as<FakeFileSocket>(manager->fileSocket());

    // Setting the mode is enough: the file socket is checked right after it, without running
    // events, so the observer has to act within the call.
    manager->device()->setMode(12);
    QVERIFY(file->settings().shouldVerify);
    QCOMPARE(file->settings().wifiPwd, kPwd);
    manager->device()->setMode(11);
    QVERIFY(!file->settings().shouldVerify);
    QCOMPARE(file->settings().wifiPwd, QString());

    // The observation moves to the new current device; the old one no longer counts.
    const auto old = manager->device();
    // From here the current record is of type 603 while the current device name is still that of
    // type 1002.
    manager->configDeviceWithWifiName(nameOfType(603));
    old->setMode(12);
    QVERIFY(!file->settings().shouldVerify);
    manager->device()->setMode(12);
    QVERIFY(file->settings().shouldVerify);
    QCOMPARE(file->settings().wifiPwd, kPwd); // looked up under currentDeviceName

    // From a socket thread, as the on-connected action does it.
    manager->device()->setMode(11);
    QThread* thread = QThread::create([&] { manager->device()->setMode(12); });
    thread->start();
    QVERIFY(thread->wait(5000));
    delete thread;
    // No events have run since the join, so the observer must have worked on the thread that set
    // the mode. Queued to the GUI thread, it would not have happened yet.
    QVERIFY(file->settings().shouldVerify);
}

void TestManager::pool()
{
    auto manager = makeFakeManager();
    manager->setDefaultFPS(QStringLiteral("30"));
    manager->setFfmpeg_mac([](const QStringList&, const KVConvertProgress&) { return true; });
    const QString name = nameOfType(783);
    // Two objects with equal name and address. The fetches below alternate between them to show
    // that the pool goes by address and not by object.
    const auto first = NetworkingDevice::initWithName(name, QStringLiteral("127.0.0.20"));
    const auto second = NetworkingDevice::initWithName(name, QStringLiteral("127.0.0.20"));

    const auto ins = as<FakeInsSocket>(manager->fetchInsSocketWithDevice(first, 12));
    // Unlike the main sockets, which are made for an empty host and port 0, a pooled socket is
    // created for its member's address.
    QCOMPARE(ins->madeWith.ip, QStringLiteral("127.0.0.20"));
    QCOMPARE(ins->madeWith.port, quint16(8000));
    QVERIFY(ins->settings().shouldVerify);
    QVERIFY(ins->settings().verifyData.isEmpty()); // nothing remembered yet
    QCOMPARE(ins->settings().wifiName, name);      // and it serves that device only

    // A password remembered in between is used by the next fetch.
    manager->addDevice(name, QStringLiteral("remembered-pwd"));
    // The fetch returns the existing socket but configures it again, which is how the new password
    // gets there.
    QCOMPARE(manager->fetchInsSocketWithDevice(second, 12), ins);
    QCOMPARE(ins->settings().verifyData, QByteArray("remembered-pwd"));

    const auto file = as<FakeFileSocket>(manager->fetchFileSocketWithDevice(second, 12));
    QCOMPARE(file->madeWith.port, quint16(8002));
    // The frame rate and the runner were set before this socket existed, so they are applied when
    // it is made.
    QCOMPARE(file->settings().fps, QStringLiteral("30"));
    QVERIFY(file->settings().hasRunner);
    // Type 783 converts to 960.
    QCOMPARE(file->settings().resolution, QStringLiteral("960"));
    QCOMPARE(file->settings().wifiPwd, QStringLiteral("remembered-pwd"));
    QCOMPARE(file->settings().wifiName, name);
    QCOMPARE(manager->fetchFileSocketWithDevice(first, 12), file);

    const QList<KVConnectConfig> pool = manager->connectPool();
    QCOMPARE(pool.size(), 1);
    QCOMPARE(pool.first().device, first); // the one passed last
    QCOMPARE(pool.first().insSocket, ins);
    QCOMPARE(pool.first().fileSocket, file);
    const auto record = manager->fetchDeviceFor(ins.get());
    // The entry keeps two device objects: the NetworkingDevice the caller passed and the manager's
    // own record, which is what the sockets resolve to.
    QCOMPARE(record, pool.first().realDevice);
    QCOMPARE(manager->fetchDeviceFor(file.get()), record);
    QCOMPARE(record->IP(), QStringLiteral("127.0.0.20"));
    QCOMPARE(record->targetMode(), 12);

    // The pool never hands out the main sockets, and a new address gets a new entry.
    QVERIFY(manager->fetchInsSocketWithIp(QStringLiteral("127.0.0.21"), name, 12) != ins);
    QVERIFY(manager->insSocket() != ins);
    // Asking for the main socket adds nothing to the pool, so the count is one entry for each of
    // the two addresses.
    QCOMPARE(manager->connectPool().size(), 2);
}

void TestManager::memberPasswordSurvivesFetches()
{
    auto manager = makeFakeManager();
    const QString name = nameOfType(1003);
    manager->addDevice(name, QStringLiteral("old-remembered"));
    const auto member = NetworkingDevice::initWithName(name, QStringLiteral("127.0.0.30"));

    // The union's connect step: typed password, set before the connect.
    const auto ins = as<FakeInsSocket>(manager->fetchInsSocketWithDevice(member, 12));
    // Stored with the manager, because the text set on the socket two lines below lasts only until
    // the socket is configured again.
    manager->setMemberPwd(member, QStringLiteral("typed-now"));
    ins->setShouldVerify(true);
    ins->setVerifyData("typed-now");
    // A screen fetches the member's sockets in between; the connect configures again.
    manager->fetchFileSocketWithDevice(NetworkingDevice::initWithName(name, QStringLiteral("127.0.0.30")),
                                       12);
    ins->connectedWithSuccess({}, {});
    QCOMPARE(ins->atConnect().verifyData, QByteArray("typed-now"));

    // Accepted by the device: it becomes the remembered password and the override ends.
    manager->succeededCheckPassword(ins.get(), QStringLiteral("typed-now"), name);
    QCOMPARE(manager->pwdOfDevice(name).value(), QStringLiteral("typed-now"));
    // Tells the two sources apart: if the typed password were still in force, the next fetch would
    // set "typed-now" again.
    manager->addDevice(name, QStringLiteral("changed-later"));
    manager->fetchInsSocketWithDevice(member, 12);
    QCOMPARE(ins->settings().verifyData, QByteArray("changed-later"));

    // A null text goes back to the remembered password.
    manager->setMemberPwd(member, QStringLiteral("typed-again"));
    // The override reaches the record at once, without another fetch or connect.
    QCOMPARE(manager->fetchDeviceFor(ins.get())->wifiPwd(), QStringLiteral("typed-again"));
    manager->setMemberPwd(member, QString());
    QCOMPARE(manager->fetchDeviceFor(ins.get())->wifiPwd(), QStringLiteral("changed-later"));
}

void TestManager::otherDeviceAtPooledAddress()
{
    auto manager = makeFakeManager();
    const QString before = nameOfType(1002, QStringLiteral("A"));
    const QString after = nameOfType(783, QStringLiteral("B"));
    manager->addDevice(before, QStringLiteral("password-of-A"));
    const auto ins =
        as<FakeInsSocket>(manager->fetchInsSocketWithIp(QStringLiteral("127.0.0.40"), before, 12));
    const auto oldRecord = manager->fetchDeviceFor(ins.get());
    // Gives A's record a status and a typed password, so that anything carried over to B would
    // show up in the checks below.
    oldRecord->setStatus(KVDeviceStatus());
    manager->setMemberPwd(NetworkingDevice::initWithName(before, QStringLiteral("127.0.0.40")),
                          QStringLiteral("typed"));

    // The address now belongs to another device: a record of its own, nothing of A's.
    QCOMPARE(manager->fetchInsSocketWithIp(QStringLiteral("127.0.0.40"), after, 12), ins);
    const auto record = manager->fetchDeviceFor(ins.get());
    QVERIFY(record != oldRecord);
    QCOMPARE(record->wifiName(), after);
    QCOMPARE(record->typeID(), 783);
    QVERIFY(!record->hasStatus());
    // B has no remembered password, so null is expected: neither the remembered nor the typed
    // password of A may be offered to B.
    QVERIFY(record->wifiPwd().isNull());
    QVERIFY(ins->settings().verifyData.isEmpty());
    QCOMPARE(ins->settings().disconnects, 1); // a connection to A is not reused for B
    // B took over the entry of this address; no second entry was added.
    QCOMPARE(manager->connectPool().size(), 1);

    // The same name again changes nothing.
    manager->fetchInsSocketWithIp(QStringLiteral("127.0.0.40"), after, 12);
    QCOMPARE(manager->fetchDeviceFor(ins.get()), record);
    // Still the one disconnect from the change of device. Repeated fetches for the same device
    // must not cut its connection.
    QCOMPARE(ins->settings().disconnects, 1);
}

void TestManager::capabilities_data()
{
    QTest::addColumn<qint64>("type");
    QTest::addColumn<bool>("hasStatus");
    // The set the device reports in its status; the next column is the set being asked for.
    QTest::addColumn<quint64>("bits");
    QTest::addColumn<quint64>("function");
    QTest::addColumn<bool>("expected");

    QTest::newRow("Bluetooth by type 603 without the bit")
        << 603LL << true << quint64(0) << quint64(8) << true;
    QTest::newRow("Bluetooth by type 603 without status")
        << 603LL << false << quint64(0) << quint64(8) << true;
    // 0xFF includes bit 8, so the device claims the function, but for this one the type decides
    // and the answer is no.
    QTest::newRow("Bluetooth not for 302 with the bit")
        << 302LL << true << quint64(0xFF) << quint64(8) << false;
    QTest::newRow("volume by type 1003") << 1003LL << false << quint64(0) << quint64(2) << true;
    QTest::newRow("volume not for 502") << 502LL << true << quint64(2) << quint64(2) << false;
    QTest::newRow("play lists follow the bit") << 302LL << true << quint64(0x80) << quint64(0x80) << true;
    // 0x7F has every bit below 0x80 set but not 0x80 itself. Here the bit decides, and the type
    // does not help.
    QTest::newRow("play lists without the bit") << 603LL << true << quint64(0x7F) << quint64(0x80) << false;
    // 0x184 is 0x100 + 0x80 + 0x04. The device reports 0x104, so 0x80 is missing and the whole
    // question is answered with no.
    QTest::newRow("all bits needed") << 302LL << true << quint64(0x104) << quint64(0x184) << false;
    QTest::newRow("no status: nothing") << 302LL << false << quint64(0) << quint64(0x80) << false;
    // Asking for no function at all is answered with yes, even without a status.
    QTest::newRow("no status: empty set") << 302LL << false << quint64(0) << quint64(0) << true;
}

void TestManager::capabilities()
{
    QFETCH(qint64, type);
    QFETCH(bool, hasStatus);
    QFETCH(quint64, bits);
    QFETCH(quint64, function);
    QFETCH(bool, expected);

    auto manager = makeFakeManager();
    manager->configDeviceWithType(type);
    // Rows without a status leave the record as configured, which is different from a status whose
    // set is 0.
    if (hasStatus) {
        KVDeviceStatus status;
        status.setFunctionSet(bits);
        manager->device()->setStatus(status);
    }
    // Three ways to ask the same question: by record, for the current device and by main socket.
    // They must agree in all rows.
    QCOMPARE(manager->device(manager->device().get(), function), expected);
    QCOMPARE(manager->supportsFunction(function), expected);
    QCOMPARE(manager->deviceForSocket(manager->insSocket().get(), function), expected);
}

void TestManager::socketCapabilities()
{
    auto manager = makeFakeManager();
    const auto member = NetworkingDevice::initWithName(nameOfType(603), QStringLiteral("127.0.0.50"));
    const auto ins = manager->fetchInsSocketWithDevice(member, 12);
    const auto file = manager->fetchFileSocketWithDevice(member, 12);
    QVERIFY(manager->deviceForSocket(ins.get(), 8));   // the member's type 603
    QVERIFY(!manager->deviceForSocket(file.get(), 8)); // file sockets: no
    // Even the empty set is refused for a file socket, while the same question for an instruction
    // socket is answered with yes.
    QVERIFY(!manager->deviceForSocket(manager->fileSocket().get(), 0));
    QVERIFY(!manager->deviceForSocket(nullptr, 0));
    // The member's type 603 has this function, but supportsFunction asks about the current device,
    // which was never configured here.
    QVERIFY(!manager->supportsFunction(8)); // the placeholder, type -1
}

void TestManager::frameRateAndRunner()
{
    auto manager = makeFakeManager();
    // Both sockets are fetched first, so the settings below have to be pushed to sockets that
    // already exist, main and pooled alike.
    const auto file = as<FakeFileSocket>(manager->fileSocket());
    const auto pooled = as<FakeFileSocket>(manager->fetchFileSocketWithDevice(
        NetworkingDevice::initWithName(nameOfType(502), QStringLiteral("127.0.0.60")), 12));
    QVERIFY(pooled->settings().fps.isNull());
    QCOMPARE(manager->defaultFPS(), QStringLiteral("24")); // read while unset
    QVERIFY(file->settings().fps.isNull());                // reading pushes nothing
    manager->setDefaultFPS(QStringLiteral("25"));
    QCOMPARE(file->settings().fps, QStringLiteral("25"));
    QCOMPARE(pooled->settings().fps, QStringLiteral("25"));
    // A null text does not clear the setting; the last value stays in force.
    manager->setDefaultFPS(QString());
    QCOMPARE(manager->defaultFPS(), QStringLiteral("25"));

    QVERIFY(!file->settings().hasRunner);
    manager->setFfmpeg_mac([](const QStringList&, const KVConvertProgress&) { return true; });
    QVERIFY(file->settings().hasRunner);
    QVERIFY(pooled->settings().hasRunner);
}

void TestManager::actionsAndInput()
{
    auto manager = makeFakeManager();
    const auto ins = manager->insSocket();
    // Set before the connect is reported, because the manager's own action reads it at that
    // moment.
    manager->device()->setTargetMode(12);
    QStringList seen;
    manager->addOnConnectedAction([&](KVAsyncSocket* socket, const QString& host, quint16 port) {
        seen << QStringLiteral("connected %1 %2 %3").arg(socket == ins.get()).arg(host).arg(port);
    });
    manager->addOnDisconnectedAction(
        [&](KVAsyncSocket*, int code) { seen << QStringLiteral("lost %1").arg(code); });
    // The test plays the socket and reports the events itself. The list is compared right after
    // that, so the actions must run within these calls.
    manager->socketDidConnectToHost(ins.get(), QStringLiteral("127.0.0.2"), 8000);
    manager->socketDidDisconnectWithError(ins.get(), 503);
    QCOMPARE(seen, (QStringList{QStringLiteral("connected 1 127.0.0.2 8000"), QStringLiteral("lost 503")}));
    // The manager's own first action: the target mode becomes the mode.
    QCOMPARE(manager->device()->mode(), 12);
    // The manager's own action plus the one added above.
    QCOMPARE(manager->onConnectedActions().size(), 2);

    // No input callback: nobody will answer.
    const auto file = as<FakeFileSocket>(manager->fileSocket());
    // False tells the socket not to wait for an answer.
    QVERIFY(!manager->fileSocketShouldShowInput(file.get(), QStringLiteral("t"), QStringLiteral("c"),
                                                QStringLiteral("o"), [](std::optional<QString>) {}));
    // With one: it is called on the GUI thread, the socket's thread does not wait for it.
    std::atomic<bool> onGui{false};
    std::optional<QString> answer;
    manager->setInputCallback([&](const QString& title, const QString&, const QString&,
                                  std::function<void(std::optional<QString>)> action) {
        onGui = kvtest::onMainThread();
        action(title + QStringLiteral("-typed"));
        return true;
    });
    std::atomic<bool> willAnswer{false};
    // A socket asks from its own thread, so the call is made from one here as well.
    QThread* thread = QThread::create([&] {
        willAnswer = manager->fileSocketShouldShowInput(file.get(), QStringLiteral("title"),
                                                        QStringLiteral("c"), QStringLiteral("o"),
                                                        [&](std::optional<QString> text) { answer = text; });
    });
    thread->start();
    // The GUI thread is blocked in this wait and cannot run the callback. The join succeeds only
    // if the call returns without waiting for the dialog.
    QVERIFY(thread->wait(5000));
    delete thread;
    QVERIFY(willAnswer);
    // Polling runs the event loop, which is what lets the callback reach the GUI thread and give
    // its answer.
    QTRY_COMPARE(answer, std::optional<QString>(QStringLiteral("title-typed")));
    QVERIFY(onGui);

    // A callback that could show no dialog: the socket hears "no password" at once.
    manager->setInputCallback(
        [](const QString&, const QString&, const QString&, std::function<void(std::optional<QString>)>) {
            return false;
        });
    bool answered = false;
    // A start value that differs from the expected empty answer, so that the comparison below
    // cannot pass without a call.
    answer = QStringLiteral("unset");
    // The result is still true: a callback exists, and its refusal arrives later through the
    // answer.
    QVERIFY(manager->fileSocketShouldShowInput(file.get(), QStringLiteral("title"), QStringLiteral("c"),
                                               QStringLiteral("o"), [&](std::optional<QString> text) {
                                                   answered = true;
                                                   answer = text;
                                               }));
    QTRY_VERIFY(answered);
    QCOMPARE(answer, std::nullopt);
}

void TestManager::concurrentCallers()
{
    // The GUI thread, socket threads and nine union workers call at once.
    auto manager = makeFakeManager();
    QList<QThread*> threads;
    for (int w = 0; w < 9; ++w) {
        threads << QThread::create([&, w] {
            for (int i = 0; i < 200; ++i) {
                const auto device =
                    NetworkingDevice::initWithName(nameOfType(1002, QStringLiteral("W%1").arg(i % 12)),
                                                   QStringLiteral("127.0.1.%1").arg(i % 12 + 2));
                const auto ins = manager->fetchInsSocketWithDevice(device, 12);
                manager->prepareForConnectBySocket(ins.get());
                manager->socketDidConnectToHost(ins.get(), device->ip(), 8000);
                // The workers store different passwords for the same device. Which one stays last
                // is open, so the test does not check it.
                manager->succeededCheckPassword(ins.get(), QStringLiteral("pwd-%1").arg(w), device->name());
                manager->fetchFileSocketWithDevice(device, 12);
                manager->deviceForSocket(ins.get(), 0x80);
                manager->passwordForDeviceName(device->name());
            }
        });
        threads.last()->start();
    }
    const auto anyRunning = [&] {
        return std::any_of(threads.cbegin(), threads.cend(), [](QThread* t) { return t->isRunning(); });
    };
    int rounds = 0;
    // At least 20 rounds even if the workers finish early: the names net0 to net14 need 15, and
    // the count of 15 at the end depends on them.
    while (anyRunning() || rounds < 20) {
        // Replaces the current record again and again while the workers use the pool, and changes
        // the mode on it to run the observer as well.
        manager->configDeviceWithWifiName(nameOfType(rounds % 2 ? 603 : 1002));
        manager->device()->setMode(rounds % 2 ? 12 : 11);
        manager->prepareForConnectBySocket(manager->fileSocket().get());
        manager->addWifi(QStringLiteral("net%1").arg(rounds % 15), QStringLiteral("pwd"));
        manager->wifiList().value();
        ++rounds;
        // Lets calls queued for the GUI thread run while the workers are still busy.
        QCoreApplication::processEvents();
    }
    for (QThread* thread : threads) {
        QVERIFY(thread->wait(30000));
        delete thread;
    }
    // One entry per address, each with one pair of sockets.
    const QList<KVConnectConfig> pool = manager->connectPool();
    QCOMPARE(pool.size(), 12);
    // One main socket and one for each of the twelve addresses. The factory counts what was made,
    // so a pair made twice in a race and then dropped would show up here.
    QCOMPARE(m_factory->ins.size(), 1 + 12);
    QCOMPARE(m_factory->files.size(), 1 + 12);
    QCOMPARE(manager->wifiArray().value().size(), 15);
}

// --- the simulator ---

void TestManager::connectWithRememberedPassword()
{
    auto sim = kvtest::startSim(3);
    QVERIFY(sim);
    auto manager = makeRealManager();
    for (int i = 0; i < 3; ++i)
        manager->addDevice(sim->device(i)->name(), kPwd);
    manager.reset(); // the passwords come back from the credential store
    m_settings->defaults.reload();
    manager = makeRealManager();

    // The connect screen's network path with a remembered password.
    const QString name = sim->device(0)->name();
    manager->configDeviceWithWifiName(name);
    const auto device = manager->device();
    QCOMPARE(device->wifiPwd(), kPwd);
    // The address and target mode are set on the record before connecting, because the prepare
    // call of the connect reads them there.
    device->updateSocketConfigs({{QStringLiteral("IP"), sim->device(0)->ip()}});
    device->setTargetMode(12);
    manager->setCurrentDeviceName(name);
    QCOMPARE(kvtest::connectAndWait(*manager->insSocket()), int(socketCodeSuccess));
    QTRY_COMPARE(device->mode(), 12);
    // The file socket opens a connection of its own to the same device, with the same remembered
    // password.
    QCOMPARE(kvtest::connectAndWait(*manager->fileSocket()), int(socketCodeSuccess));

    // The other two through the pool: the same socket objects on every fetch.
    for (int i = 1; i < 3; ++i) {
        const auto member = NetworkingDevice::initWithName(sim->device(i)->name(), sim->device(i)->ip());
        const auto ins = manager->fetchInsSocketWithDevice(member, 12);
        const auto file = manager->fetchFileSocketWithDevice(member, 12);
        // A new device object with the same name and address must lead to the socket that is
        // already pooled.
        QCOMPARE(manager->fetchInsSocketWithDevice(
                     NetworkingDevice::initWithName(sim->device(i)->name(), sim->device(i)->ip()), 12),
                 ins);
        QCOMPARE(manager->fetchFileSocketWithDevice(member, 12), file);
        QCOMPARE(kvtest::connectAndWait(*ins), int(socketCodeSuccess));
        QCOMPARE(kvtest::connectAndWait(*file), int(socketCodeSuccess));

        kvtest::Recorder status;
        // The callback below keeps a shared reference to this record. It fills the record before
        // it tells the recorder, so the status is there once waitCount returns.
        const auto record = manager->fetchDeviceFor(ins.get());
        ins->sendInsWithType(
            insQueryStatus, 0,
            [record, &status](const KVOperation& op, int code, const KVResult& result) {
                if (const auto* bytes = std::get_if<QByteArray>(&result))
                    record->configStatusWithData(*bytes);
                status.completion(QStringLiteral("ok"))(op, code, result);
            },
            status.completion(QStringLiteral("fail")));
        QVERIFY(status.waitCount(1));
        QCOMPARE(status.tags(), QStringList{QStringLiteral("ok")});
        QVERIFY(record->hasStatus());
        QCOMPARE(record->mode(), 12);
        QVERIFY(!device->hasStatus()); // the current device's record is another
    }
    // The first device uses the main sockets and does not count in the pool.
    QCOMPARE(manager->connectPool().size(), 2);
    // Three devices with an instruction and a file connection each: 3 x 2 = 6, all still open.
    QTRY_COMPARE(sim->host()->connections(), 6);
}

void TestManager::connectWhileGuiThreadBlocked()
{
    auto sim = kvtest::startSim(1);
    QVERIFY(sim);
    auto manager = makeRealManager();
    manager->addDevice(sim->device(0)->name(), kPwd);
    manager->configDeviceWithWifiName(sim->device(0)->name());
    manager->device()->updateSocketConfigs({{QStringLiteral("IP"), sim->device(0)->ip()}});
    manager->device()->setTargetMode(12);
    manager->setCurrentDeviceName(sim->device(0)->name());
    manager->fileSocket(); // the mode observer runs in the connect path too

    // As the home screen's gate does: wait on the GUI thread without an event loop.
    QSemaphore done;
    std::atomic<int> code{0};
    // Both callbacks release the semaphore, so a failed connect ends the wait at once and shows
    // its code. They must come from another thread, since this one is about to block.
    manager->insSocket()->connectedWithSuccess(
        [&](const KVOperation&, int c, const KVResult&) {
            code = c;
            done.release();
        },
        [&](const KVOperation&, int c, const KVResult&) {
            code = c;
            done.release();
        });
    // No events run during this wait. If any step of the connect were handed to the GUI thread,
    // the semaphore would never be released and the wait would time out.
    QVERIFY(done.tryAcquire(1, kvtest::scaled(5000)));
    QCOMPARE(code.load(), int(socketCodeSuccess));
    // Checked without polling: the manager's on-connected action must have set the mode by the
    // time the success callback releases the semaphore.
    QCOMPARE(manager->device()->mode(), 12);
}

void TestManager::typedMemberPassword()
{
    auto sim = kvtest::startSim(2);
    QVERIFY(sim);
    // Changes the password on the second device, so the one remembered below is refused by it.
    sim->device(1)->updateState([](SimDeviceState& s) { s.password = QStringLiteral("87654321"); });
    auto manager = makeRealManager();
    const QString name = sim->device(1)->name();
    manager->addDevice(name, kPwd); // remembered, but the device's password has changed
    const auto member = NetworkingDevice::initWithName(name, sim->device(1)->ip());

    // Typed into the socket alone, the next connect's configuration would replace it.
    auto ins = manager->fetchInsSocketWithDevice(member, 12);
    ins->setShouldVerify(true);
    ins->setVerifyData("87654321");
    // The prepare call of the connect puts the remembered password back over the one typed into
    // the socket, so the device refuses it.
    QCOMPARE(kvtest::connectAndWait(*ins), int(socketCodeVerifyFailed));

    // Given to the manager, it reaches the device, also after another fetch.
    manager->setMemberPwd(member, QStringLiteral("87654321"));
    // Fetches with a new device object to show that the typed password belongs to the member and
    // not to the object it was set with.
    ins = manager->fetchInsSocketWithDevice(NetworkingDevice::initWithName(name, sim->device(1)->ip()), 12);
    QCOMPARE(kvtest::connectAndWait(*ins), int(socketCodeSuccess));
    // Once the device has accepted it, the typed password replaces the remembered one, so later
    // connects need no typing.
    QTRY_COMPARE(manager->pwdOfDevice(name).value(), QStringLiteral("87654321"));
}

QTEST_MAIN(TestManager)
#include "tst_manager.moc"
