// The Wi-Fi layer over NetworkManager's D-Bus interface, against python3-dbusmock's
// NetworkManager template on a private bus: the current network, the de-duplicated
// names of the last scan, and a join whose password travels in the D-Bus message. And
// without NetworkManager: empty answers, quickly.

#include "Util/NmDbusWifiBackend.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvane;

namespace {

// The suite starts a private D-Bus daemon and a mocked NetworkManager once, fills the mock with a
// wireless device and its access points, and then queries the backend over that bus. Setup, tests
// and control calls share one Qt connection registered under the name "mockBus", which
// initTestCase must open before anything looks it up by that name. Object paths returned by the
// mock are kept in members, so that later calls and the log check can refer to them. The test for
// an absent service opens buses of its own and leaves the shared one alone.
const QString kNm = QStringLiteral("org.freedesktop.NetworkManager");
const QString kNmPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");

// A Python that has dbusmock (Debian's, not a user's own interpreter).
QString pythonWithDbusmock()
{
    for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import dbusmock")});
        // An interpreter that cannot be started fails the wait, and one without the module exits
        // with a nonzero code after the import error, so both cases go on to the next candidate.
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return python;
    }
    return {};
}

} // namespace

class NmWifiTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the tests in the order they are declared. The join comes last because it adds
    // an active connection to the mock that all of them share.
    void initTestCase();
    void cleanupTestCase();
    void withoutNetworkManager();
    void currentNetworkAndScan();
    void joinSendsThePasswordOverDbus();

private:
    QDBusMessage mock(const QString& path, const QString& method, const QVariantList& arguments);

    QProcess m_bus;
    QProcess m_nm;
    QTemporaryDir m_dir;
    QString m_address;
    QString m_device;
    QString m_homePoint;
};

// Sends one blocking call, with a limit of five seconds, to the mock's control interface at
// `path`. A failure is only logged and the reply is returned either way, so a caller that depends
// on success has to look at the reply's type.
QDBusMessage NmWifiTest::mock(const QString& path, const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kNm, path, kMock, method);
    message.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection(QStringLiteral("mockBus")).call(message, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        qWarning("mock call %s failed: %s", qPrintable(method), qPrintable(reply.errorMessage()));
    return reply;
}

void NmWifiTest::initTestCase()
{
    const QString python = pythonWithDbusmock();
    // A skip during initTestCase skips the whole class, so the tests below can rely on the bus and
    // the mock being there.
    if (python.isEmpty())
        QSKIP("python3-dbusmock is not installed");

    // A private bus of our own stands in for the system bus.
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    QVERIFY2(m_bus.waitForStarted(), "dbus-daemon does not start");
    // The daemon prints its address as one line, so a complete line has to arrive before the
    // address can be read. The line ends in a newline, which trimmed() removes.
    QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 10000);
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("mockBus"));
    QVERIFY(bus.isConnected());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The template puts its service on the system bus. This variable redirects it to the private
    // bus and must be in the environment before the process starts.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    m_nm.setProcessEnvironment(environment);
    m_nm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_nm.start(python, {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                        QStringLiteral("networkmanager"), QStringLiteral("-l"),
                        m_dir.filePath(QStringLiteral("calls.log"))});
    QVERIFY(m_nm.waitForStarted());
    // A started process is not yet a usable service: Python still has to load the template and
    // claim the bus name, and calls made before that would find no receiver.
    QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(kNm).value(), 20000);

    // One Wi-Fi device with three access points: "Home" twice (two radios) and the device's.
    const QDBusMessage device = mock(kNmPath, QStringLiteral("AddWiFiDevice"),
                                     {QStringLiteral("wlan0"), QStringLiteral("wlan0"), 100u});
    QCOMPARE(device.type(), QDBusMessage::ReplyMessage);
    m_device = device.arguments().value(0).toString();
    // The argument types must match the D-Bus signature of the mock's method: the numbers are
    // unsigned, and the signal strength is a single byte, hence the uchar inside a QVariant.
    const auto addPoint = [this](const QString& name, const QString& ssid, const QString& mac) {
        const QDBusMessage reply =
            mock(kNmPath, QStringLiteral("AddAccessPoint"),
                 {m_device, name, ssid, mac, 2u, 2412u, 54000u, QVariant::fromValue(uchar(80)), 0x100u});
        return reply.arguments().value(0).toString();
    };
    m_homePoint =
        addPoint(QStringLiteral("ap1"), QStringLiteral("Home"), QStringLiteral("00:11:22:33:44:01"));
    QVERIFY(!m_homePoint.isEmpty());
    QVERIFY(!addPoint(QStringLiteral("ap2"), QStringLiteral("Home"), QStringLiteral("00:11:22:33:44:02"))
                 .isEmpty());
    const QString devicePoint = addPoint(QStringLiteral("ap3"), QStringLiteral("Korvane_P50A_0001"),
                                         QStringLiteral("00:11:22:33:44:03"));
    QVERIFY(!devicePoint.isEmpty());

    // Joined to the device's own network.
    const QDBusMessage active =
        mock(m_device, QStringLiteral("AddProperty"),
             {QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless"),
              QStringLiteral("ActiveAccessPoint"),
              QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusObjectPath(devicePoint))))});
    // The path was wrapped twice because AddProperty takes its value as a D-Bus variant, and the
    // property itself has to be an object path rather than a string.
    QCOMPARE(active.type(), QDBusMessage::ReplyMessage);
}

void NmWifiTest::cleanupTestCase()
{
    // The mock goes before the bus it is connected to. Processes that never started, as after a
    // skip, are passed over; one that ignores terminate() for five seconds is killed.
    for (QProcess* process : {&m_nm, &m_bus}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
    }
}

void NmWifiTest::withoutNetworkManager()
{
    // A bus without NetworkManager, and no bus at all.
    QProcess emptyBus;
    emptyBus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address")});
    QVERIFY(emptyBus.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(emptyBus.canReadLine(), 10000);
    const QString address = QString::fromUtf8(emptyBus.readLine()).trimmed();
    // A failed connectToBus still returns a connection object, merely a disconnected one, so both
    // cases can go through the same checks.
    for (const QDBusConnection& bus :
         {QDBusConnection::connectToBus(address, QStringLiteral("emptyBus")),
          QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/korvane-bus"),
                                        QStringLiteral("noBus"))}) {
        NmDbusWifiBackend wifi(bus);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(wifi.currentSsid().isEmpty());
        QVERIFY(wifi.cachedScan().isEmpty());
        QString error;
        QVERIFY(!wifi.join(QStringLiteral("Home"), QStringLiteral("password1"), &error));
        QVERIFY(!error.isEmpty());
        // The limit covers the two queries and the join together, so they may not all wait out a
        // full call timeout.
        QVERIFY(timer.elapsed() < 3 * NmDbusWifiBackend::kCallTimeoutMs);
    }
    emptyBus.terminate();
    emptyBus.waitForFinished(5000);
}

void NmWifiTest::currentNetworkAndScan()
{
    NmDbusWifiBackend wifi(QDBusConnection(QStringLiteral("mockBus")));
    QCOMPARE(wifi.currentSsid(), QStringLiteral("Korvane_P50A_0001"));
    // Three access points give two names, because ap1 and ap2 share "Home". The comparison also
    // fixes the order of the names.
    QCOMPARE(wifi.cachedScan(), (QStringList{QStringLiteral("Home"), QStringLiteral("Korvane_P50A_0001")}));
}

void NmWifiTest::joinSendsThePasswordOverDbus()
{
    NmDbusWifiBackend wifi(QDBusConnection(QStringLiteral("mockBus")));
    QString error;
    // No access point carries this name, so the join has to fail, and its message must not repeat
    // the password it was given.
    QVERIFY(!wifi.join(QStringLiteral("Elsewhere"), QStringLiteral("secret-pass-1"), &error));
    QVERIFY(!error.contains(QStringLiteral("secret-pass-1")));

    QVERIFY2(wifi.join(QStringLiteral("Home"), QStringLiteral("secret-pass-1"), &error), qPrintable(error));
    // NetworkManager now has an active connection on the device, through the first "Home".
    const QDBusMessage get =
        QDBusMessage::createMethodCall(kNm, m_device, QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("Get"))
        << QStringLiteral("org.freedesktop.NetworkManager.Device") << QStringLiteral("ActiveConnection");
    const QDBusMessage reply = QDBusConnection(QStringLiteral("mockBus")).call(get);
    // Properties.Get returns a variant that holds an object path. If either layer has another
    // type, the conversion yields an empty path and the check below fails.
    const QString connection =
        reply.arguments().value(0).value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
    QVERIFY(connection.startsWith(QStringLiteral("/org/freedesktop/NetworkManager/ActiveConnection/")));

    // The call NetworkManager received carried the SSID, the key management and the password.
    QFile log(m_dir.filePath(QStringLiteral("calls.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString calls = QString::fromUtf8(log.readAll());
    // Keeps what follows the first mention of the method name, so that the checks below cannot be
    // met by earlier log entries, such as those that added the access points. It is empty if the
    // method was never called.
    const QString call = calls.section(QStringLiteral("AddAndActivateConnection"), 1);
    QVERIFY2(!call.isEmpty(), qPrintable(calls));
    QVERIFY(call.contains(QStringLiteral("wpa-psk")));
    QVERIFY(call.contains(QStringLiteral("secret-pass-1")));
    QVERIFY(call.contains(QStringLiteral("infrastructure")));
    QVERIFY(call.contains(m_homePoint));
}

QTEST_GUILESS_MAIN(NmWifiTest)
#include "tst_shell_wifi_nm.moc"
