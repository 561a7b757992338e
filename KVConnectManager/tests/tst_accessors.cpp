// The accessors any screen uses: the current device's main sockets for an ordinary
// object, a union member's pooled sockets for an object that serves one.
#include "KVConnectManager/KVConnect.h"

#include <Ambrel/UserDefaults.h>
#include <KVSimulator/SimTestSupport.h>

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Has no device() of its own, so the accessors fall back to the shared manager's current device
// and main sockets.
class PlainScreen : public KVConnect {};

class MemberScreen : public KVConnect, public MultyConnectProtocol {
public:
    // Without a device the object still implements the member protocol but is served like an
    // ordinary one; ordinaryObjectsGetMainSockets relies on that default.
    explicit MemberScreen(std::shared_ptr<NetworkingDevice> device = nullptr) : m_device(std::move(device)) {}
    std::shared_ptr<NetworkingDevice> device() const override { return m_device; }
    std::shared_ptr<NetworkingDevice> m_device;
};

} // namespace

class TestAccessors : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    // Runs once before the tests, so the file name is in place before they first ask for
    // sharedManager(). That manager lives through all the tests here, so a device configured in
    // one is still current in the next.
    void initTestCase()
    {
        // The shared manager uses the shared settings store: give it a file of this test.
        am::UserDefaults::standard().setFileName(m_dir.filePath(QStringLiteral("UserDefaults.plist")));
    }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void ordinaryObjectsGetMainSockets();
    void membersGetPooledSockets();
    void memberStatusThroughTheSimulator();
};

void TestAccessors::ordinaryObjectsGetMainSockets()
{
    KVConnectManager* manager = KVConnectManager::sharedManager();
    QCOMPARE(KVConnectManager::sharedManager(), manager);
    PlainScreen plain;
    MemberScreen unset;
    // The casts give both entries one type; a braced list of two different pointer types would not
    // compile in a range-for.
    for (const KVConnect* object :
         {static_cast<const KVConnect*>(&plain), static_cast<const KVConnect*>(&unset)}) {
        QCOMPARE(object->connectManager(), manager);
        QCOMPARE(object->insSocket(), manager->insSocket());
        QCOMPARE(object->fileSocket(), manager->fileSocket());
        QCOMPARE(object->currentDevice(), manager->device());
    }
    QCOMPARE(KVConnect::insSocket(nullptr), manager->insSocket());
    // A new connection replaces the record the accessors give.
    manager->configDeviceWithType(1002);
    QCOMPARE(plain.currentDevice(), manager->device());
}

void TestAccessors::membersGetPooledSockets()
{
    KVConnectManager* manager = KVConnectManager::sharedManager();
    const QString name = QStringLiteral("Korvane_k783_M1");
    // Two separate device objects with equal name and address, as two screens would create them.
    // They must end up with the same pooled sockets, while the different address of the third gets
    // its own.
    MemberScreen a(NetworkingDevice::initWithName(name, QStringLiteral("127.0.0.70")));
    MemberScreen b(NetworkingDevice::initWithName(name, QStringLiteral("127.0.0.70")));
    MemberScreen other(
        NetworkingDevice::initWithName(QStringLiteral("Korvane_k783_M2"), QStringLiteral("127.0.0.71")));

    QCOMPARE(a.insSocket(), b.insSocket());
    QCOMPARE(a.fileSocket(), b.fileSocket());
    QVERIFY(a.insSocket() != manager->insSocket());
    QVERIFY(a.insSocket() != other.insSocket());
    QCOMPARE(a.insSocket()->ip(), QStringLiteral("127.0.0.70"));
    const auto record = a.currentDevice();
    QCOMPARE(record, manager->fetchDeviceFor(a.insSocket().get()));
    QCOMPARE(record->wifiName(), name);
    QCOMPARE(record->targetMode(), 12);
    // The status lives in the pooled record, not in the screen: set through a's record, it shows
    // up in b, which shares that record, and not in the other member.
    QVERIFY(!a.currentDeviceStatus());
    record->setStatus(KVDeviceStatus());
    QVERIFY(b.currentDeviceStatus());
    QVERIFY(!other.currentDeviceStatus());

    // The accessors read `device` on every access.
    a.m_device = nullptr;
    // The same object falls back to the main sockets as soon as its device is gone, so callers
    // should not assume an object's socket stays the same.
    QCOMPARE(a.insSocket(), manager->insSocket());
}

void TestAccessors::memberStatusThroughTheSimulator()
{
    auto sim = kvtest::startSim(1);
    QVERIFY(sim);
    KVConnectManager* manager = KVConnectManager::sharedManager();
    // The password has to be remembered before the send below, since that send opens the
    // connection and the connect needs it.
    manager->addDevice(sim->device(0)->name(), QStringLiteral("12345678"));
    MemberScreen member(NetworkingDevice::initWithName(sim->device(0)->name(), sim->device(0)->ip()));

    // Sending connects first, with the member's remembered password (mode 12).
    kvtest::Recorder recorder;
    member.insSocket()->sendInsWithType(
        insQueryStatus, 0,
        [&member, &recorder](const KVOperation& op, int code, const KVResult& result) {
            // The bytes are parsed into the member's record before the recorder counts the answer.
            // Once waitCount(1) returns, the status can be read without further waiting.
            if (const auto* bytes = std::get_if<QByteArray>(&result))
                member.currentDevice()->configStatusWithData(*bytes);
            recorder.completion(QStringLiteral("ok"))(op, code, result);
        },
        recorder.completion(QStringLiteral("fail")));
    QVERIFY(recorder.waitCount(1));
    QCOMPARE(recorder.codes(), QList<int>{int(socketCodeSuccess)});
    const auto status = member.currentDeviceStatus();
    QVERIFY(status);
    QVERIFY(status->functionSet() != 0);
    // The answer went into the pooled record; the current device's record must stay untouched by a
    // member's status.
    QVERIFY(!manager->device()->hasStatus());
    // Released before the simulator goes: the shared manager keeps the socket.
    member.insSocket()->disconnectWtihBlock({});
}

QTEST_MAIN(TestAccessors)
#include "tst_accessors.moc"
