// Connecting: the password handshake both ways, the delegate's part, time-outs, and the
// frame log that never shows a secret.

#include "KVSimulator/SimTestSupport.h"

#include <QJsonObject>
#include <QLoggingCategory>

using namespace kvtest;

// Each test connects an instruction socket to one of two simulated devices and compares three
// things: the code the connect ended with, the events the delegate recorded, and what was logged.
// The simulator is started once and shared, so a test that alters a device's state or faults puts
// them back before it ends. Device 0 serves the password table, the shared attempt and the log
// test; device 1 serves the delegate and failure tests. Warnings count as failures unless
// announced first, so expectWarning has to come before the connect that causes one.
class TestHandshake : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { failOnUnexpectedWarnings(); }
    void passwordCheck_data();
    void passwordCheck();
    void rememberedPasswordFromDelegate();
    void settingsComeFromPrepareBeforeEveryConnect();
    void concurrentConnectsShareOneAttempt();
    void connectFailures();
    void frameLogNeverShowsSecrets();

private:
    // Null until initTestCase has run. The tests use it unchecked, because Qt Test runs no test
    // function once initTestCase has failed.
    std::unique_ptr<SimHostThread> m_sim;
};

void TestHandshake::initTestCase()
{
    m_sim = startSim(2);
    QVERIFY(m_sim);
}

// In each row, apDevice decides whether the device demands a password, check is passed to
// setShouldVerify, and fault names at most one misbehaviour; an empty fault switches none on. The
// expected code depends on the combination: the right password alone gives 200, 302 or 303.
void TestHandshake::passwordCheck_data()
{
    QTest::addColumn<bool>("apDevice");
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("expected");

    const QString right = QStringLiteral("12345678");
    QTest::newRow("right password") << false << true << right << "" << 200;
    QTest::newRow("wrong password") << false << true << QStringLiteral("87654321") << "" << 302;
    QTest::newRow("no remembered password") << false << true << QString() << "" << 302;
    // The password is right here, yet the connect fails, so with the check off holding the
    // password does not help against a device that demands it. The next row, also with the check
    // off, passes because that device demands none.
    QTest::newRow("check off, device requires") << false << false << right << "" << 302;
    QTest::newRow("check off, access point") << true << false << QString() << "" << 200;
    QTest::newRow("access point, right password") << true << true << right << "" << 200;
    // An access point demands no password, but with the check on a wrong one is still refused.
    QTest::newRow("access point, wrong password") << true << true << QStringLiteral("nope-nope") << "" << 302;
    // The check runs both ways: here and in the next row the socket's password is right, and the
    // connect still fails with 303 because the device's own proof is missing or false.
    QTest::newRow("device gives no proof") << false << true << right << "omit" << 303;
    QTest::newRow("device gives a false proof") << false << true << right << "bad" << 303;
    QTest::newRow("device refuses everything") << false << true << right << "refuse" << 302;
}

void TestHandshake::passwordCheck()
{
    QFETCH(bool, apDevice);
    QFETCH(bool, check);
    QFETCH(QString, password);
    QFETCH(QString, fault);
    QFETCH(int, expected);

    SimDevice* device = m_sim->device(0);
    device->updateState([&](SimDeviceState& s) { s.authRequired = !apDevice; });
    // All three switches are assigned in every row, so a switch the row does not name is turned
    // off, not left as it was.
    device->updateFaults([&](SimDeviceFaults& f) {
        f.omitDeviceMac = fault == QLatin1String("omit");
        f.badDeviceMac = fault == QLatin1String("bad");
        f.authAlwaysFail = fault == QLatin1String("refuse");
    });

    if (expected == socketCodeDeviceNotProven)
        expectWarning("did not prove the password");
    TestDelegate delegate;
    auto socket = insSocketFor(*m_sim, 0, &delegate, password);
    socket->setShouldVerify(check);
    QCOMPARE(connectAndWait(*socket), expected);
    QCOMPARE(socket->isDisconnected(), expected != 200);
    QCOMPARE(delegate.countOf("prepare"), 1);
    QCOMPARE(delegate.countOf("connected:"), expected == 200 ? 1 : 0);
    // Only a password the device has proven it knows is handed on for remembering.
    const bool proven = expected == 200 && check && !password.isEmpty();
    // For example, "check off, access point" connects with 200 but proves nothing, so the list
    // must be empty; "access point, right password" also gives 200 and must report exactly one
    // password.
    QCOMPARE(delegate.checkedPasswords(), proven ? QStringList{password} : QStringList{});
    if (proven)
        QVERIFY(delegate.events().contains("checked:" + device->name()));

    // Later rows and tests use the same device and expect it without faults and demanding a
    // password.
    device->updateFaults([](SimDeviceFaults& f) { f = SimDeviceFaults(); });
    device->updateState([](SimDeviceState& s) { s.authRequired = true; });
}

void TestHandshake::rememberedPasswordFromDelegate()
{
    TestDelegate delegate;
    delegate.remembered[m_sim->device(1)->name()] = QStringLiteral("12345678");
    // The socket itself gets an empty password, which the table above shows ending in 302, so the
    // 200 below depends on the one the delegate remembers under the device's name.
    auto socket = insSocketFor(*m_sim, 1, &delegate, QString());
    socket->setShouldVerify(true);
    QCOMPARE(connectAndWait(*socket), 200);
    QVERIFY(delegate.events().contains("passwordFor:" + m_sim->device(1)->name()));
}

void TestHandshake::settingsComeFromPrepareBeforeEveryConnect()
{
    TestDelegate delegate;
    const QString ip = m_sim->device(1)->ip();
    // The delegate receives the base type, but setVerifyData is called on KVInsSocket. The
    // static_cast holds because this delegate is set on an instruction socket only.
    delegate.onPrepare = [ip](KVAsyncSocket* s) {
        s->setIP(ip);
        s->setPort(8000);
        s->setShouldVerify(true);
        static_cast<KVInsSocket*>(s)->setVerifyData("12345678");
    };
    auto socket = KVInsSocket::create(); // host "" and port 0, like the manager's main socket
    socket->setDelegate(&delegate);
    QCOMPARE(connectAndWait(*socket), 200);
    QCOMPARE(socket->ip(), ip);

    // An orderly close comes between the two connects. The second must ask prepare again instead
    // of reusing the first settings, hence the counts of 2 below.
    Recorder r;
    socket->disconnectWtihBlock(r.done("closed"));
    QVERIFY(r.waitCount(1));
    QVERIFY(socket->isDisconnected());
    QCOMPARE(connectAndWait(*socket), 200);
    QCOMPARE(delegate.countOf("prepare"), 2);
    QCOMPARE(delegate.countOf("connected:" + ip + ":8000"), 2);
}

void TestHandshake::concurrentConnectsShareOneAttempt()
{
    // Other tests have authenticated against this host too; without the reset their attempts would
    // be counted below.
    m_sim->host()->resetCounters();
    TestDelegate delegate;
    auto socket = insSocketFor(*m_sim, 0, &delegate);
    Recorder r;
    // The calls follow each other without a wait. Each caller must get its own 200, while the
    // device sees one authentication.
    for (int i = 0; i < 3; ++i)
        socket->connectedWithSuccess(r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(3));
    QCOMPARE(r.codes(), (QList<int>{200, 200, 200}));
    QCOMPARE(m_sim->host()->authAttempts(), 1);
    // A connected socket answers at once, and never on the caller's thread.
    socket->connectedWithSuccess(r.completion("again"), r.completion("fail"));
    // The recorder's count is cumulative: three earlier answers plus this one. The loop below
    // therefore checks the thread of all four callbacks.
    QVERIFY(r.waitCount(4));
    for (const Call& c : r.calls())
        QVERIFY(!c.mainThread);
    QCOMPARE(m_sim->host()->authAttempts(), 1);
}

void TestHandshake::connectFailures()
{
    // Nothing listens here: refused at once.
    TestDelegate delegate;
    auto nobody = KVInsSocket::create(m_sim->host()->discoveryAddress().toString(), 8000);
    nobody->setDelegate(&delegate);
    QCOMPARE(connectAndWait(*nobody), int(socketCodeConnectFailed));
    QCOMPARE(delegate.countOf("connected:"), 0);

    // A device that accepts but never greets: the handshake runs out of time.
    m_sim->device(1)->updateFaults([](SimDeviceFaults& f) { f.noHello = true; });
    auto silent = insSocketFor(*m_sim, 1, &delegate);
    silent->setReadTimeout(0.3);
    QElapsedTimer t;
    t.start();
    QCOMPARE(connectAndWait(*silent), int(socketCodeConnectTimeout));
    // The bound is ten times the 0.3 s time-out before scaling, which leaves room for a slow
    // machine but still catches a connect that ignores the setting.
    QVERIFY(t.elapsed() < scaled(3000));
    m_sim->device(1)->updateFaults([](SimDeviceFaults& f) { f.noHello = false; });

    // Refused connections (a device restarting): closed before the greeting.
    m_sim->device(1)->updateFaults([](SimDeviceFaults& f) { f.refuseConnections = true; });
    auto refused = insSocketFor(*m_sim, 1, &delegate);
    QCOMPARE(connectAndWait(*refused), int(socketCodeConnectFailed));
    m_sim->device(1)->updateFaults([](SimDeviceFaults& f) { f.refuseConnections = false; });

    // A socket set to a device without an address fails cleanly too; one set to no device
    // at all (none was ever chosen) says so with a code of its own.
    expectWarning("has no address to connect to");
    auto unplaced = KVInsSocket::create();
    unplaced->setDeviceName(m_sim->device(1)->name());
    QCOMPARE(connectAndWait(*unplaced), int(socketCodeConnectFailed));
    auto empty = KVInsSocket::create();
    Recorder request;
    // The request is made before the explicit connect and must not be left hanging: it fails
    // through its own callback with the same code as the connect.
    empty->sendInsWithType(insQueryStatus, 0, request.completion("ok"), request.completion("fail"));
    QCOMPARE(connectAndWait(*empty), int(socketCodeNoDevice));
    QVERIFY(request.waitCount(1));
    QCOMPARE(request.codes(), QList<int>{socketCodeNoDevice});
    QCOMPARE(classifySocketCode(socketCodeNoDevice), KVFailureKind::noDevice);
}

namespace {

// Guards g_log, since messages come from the socket's and the simulator's threads as well as the
// test's.
QMutex g_logMutex;
QStringList g_log;
// The handler and filter that were active before the log test; capture and enableSocketDebug pass
// on to them, and the test restores them at its end.
QtMessageHandler g_previous = nullptr;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

// Stores every message but forwards only those above debug level, so warnings still reach the
// earlier handler. The lock is released before forwarding: a handler that logged in turn would
// otherwise block on this non-recursive mutex. g_previous is null until the install call has
// returned, hence the check.
void capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log << QString::fromLatin1(context.category) + QLatin1Char(' ') + message;
    }
    if (type != QtDebugMsg && g_previous)
        g_previous(type, context, message);
}

// The earlier filter runs first so that its rules stay in force for other categories. Comparing
// just the 14 characters of the prefix also takes in its subcategories.
void enableSocketDebug(QLoggingCategory* category)
{
    if (g_previousFilter)
        g_previousFilter(category);
    if (qstrncmp(category->categoryName(), "korvane.socket", 14) == 0)
        category->setEnabled(QtDebugMsg, true);
}

} // namespace

void TestHandshake::frameLogNeverShowsSecrets()
{
    // The handler goes in before the filter, so that debug lines are already captured when they
    // are switched on.
    g_previous = qInstallMessageHandler(capture);
    g_previousFilter = QLoggingCategory::installFilter(enableSocketDebug);

    const QString password = QStringLiteral("Secret-Pa55word");
    m_sim->device(0)->updateState([&](SimDeviceState& s) { s.password = password; });
    TestDelegate delegate;
    auto socket = insSocketFor(*m_sim, 0, &delegate, password);
    Recorder r;
    socket->connectedWithSuccess(r.completion("connect"), r.completion("connect"));
    // This request and the two after it each carry a different secret, and the connect carries the
    // password, so a hit in the log tells which path leaked. Success and failure share a tag
    // because only the codes are compared.
    socket->sendJsonCommanndWithParams(
        QJsonObject{
            {"type", 64},
            {"slaveList", QJsonArray{QJsonObject{{"sn", "s1"}, {"ip", "127.0.0.9"}, {"psd", "SlavePsd-1"}}}}},
        r.completion("json"), r.completion("json"));
    socket->changeWifiPassword(QStringLiteral("Hotspot-Pwd-2"), r.completion("hotspot"),
                               r.completion("hotspot"));
    socket->ap2Sta(QStringLiteral("HomeNet"), QStringLiteral("Wifi-Pwd-3"), r.completion("join"),
                   r.completion("join"));
    QVERIFY(r.waitCount(4));
    QCOMPARE(r.codes(), (QList<int>{200, 200, 200, 200}));
    // Destroyed while the capture is still installed, so anything logged on closing is searched as
    // well.
    socket.reset();

    QLoggingCategory::installFilter(g_previousFilter);
    qInstallMessageHandler(g_previous);
    m_sim->device(0)->updateState([](SimDeviceState& s) {
        s.password = QStringLiteral("12345678");
        s.authRequired = true;
    });

    const QString log = [] {
        QMutexLocker lock(&g_logMutex);
        return g_log.join('\n');
    }();
    // These two checks keep the search below from passing on an empty log: the handshake and at
    // least one request must have been logged.
    QVERIFY2(log.contains("AUTH op=0x0000"), qPrintable(log));
    QVERIFY(log.contains("REQUEST op=0x0202"));
    // The password is also searched in hexadecimal, in either case. The last two entries are field
    // names, not secrets: finding one would mean that the body of a handshake frame was written
    // out.
    for (const QString& secret :
         {password, QString::fromLatin1(password.toUtf8().toHex()), QStringLiteral("SlavePsd-1"),
          QStringLiteral("Hotspot-Pwd-2"), QStringLiteral("Wifi-Pwd-3"), QStringLiteral("cnonce"),
          QStringLiteral("\"mac\"")})
        QVERIFY2(!log.contains(secret, Qt::CaseInsensitive), qPrintable(secret));
    // The simulator's request log masks them too.
    for (const SimLogEntry& e : m_sim->host()->requestLog()) {
        QVERIFY(!e.detail.contains("SlavePsd-1"));
        QVERIFY(!e.detail.contains("Hotspot-Pwd-2"));
        QVERIFY(!e.detail.contains("Wifi-Pwd-3"));
    }
}

QTEST_GUILESS_MAIN(TestHandshake)
#include "tst_handshake.moc"
