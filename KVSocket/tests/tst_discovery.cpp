// Discovery: probes to loopback targets only, de-duplication, ignored datagrams, stop,
// and a new search ending the old one.

#include "KVSimulator/SimTestSupport.h"

#include "KVSocket/KVWire.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

using namespace kvtest;

namespace {

// The handlers capture this, so a Found must outlive any search that may still call them. Writers
// and counters take the mutex, because a handler need not run on the test's own thread.
struct Found {
    QMutex mutex;
    QList<KVDeviceEntry> streamed;
    QList<QList<KVDeviceEntry>> completions;
    // One tag for each completion, at the same index as its list in completions.
    QStringList order;

    KVSearchStream stream()
    {
        return [this](const KVDeviceEntry& e) {
            QMutexLocker lock(&mutex);
            streamed << e;
        };
    }
    KVSearchCompletion completion(const QString& tag)
    {
        return [this, tag](const QList<KVDeviceEntry>& list) {
            QMutexLocker lock(&mutex);
            completions << list;
            order << tag;
        };
    }
    int streamedCount()
    {
        QMutexLocker lock(&mutex);
        return int(streamed.size());
    }
    int completionCount()
    {
        QMutexLocker lock(&mutex);
        return int(completions.size());
    }
};

// Answers every probe with the datagrams a test hands it (nonce filled in).
class FakeResponder : public QObject {
public:
    explicit FakeResponder(const QHostAddress& address)
    {
        // Port 0 lets the system pick a free port; the tests read it back from localPort() and
        // point discovery at it.
        socket.bind(address, 0);
        // readyRead comes through the event loop, so the fake answers only while the test waits in
        // something that runs that loop.
        connect(&socket, &QUdpSocket::readyRead, this, [this] {
            // Drains the queue, since readyRead is not emitted again for datagrams left unread.
            while (socket.hasPendingDatagrams()) {
                const QNetworkDatagram probe = socket.receiveDatagram();
                const auto nonce = kv::wire::parseProbe(probe.data());
                if (!nonce)
                    continue;
                ++probes;
                // Each probe gets the full set of answers again, in list order. The order matters
                // to tests that check which of two entries for one address is kept.
                for (const auto& make : answers)
                    socket.writeDatagram(make(*nonce), probe.senderAddress(), quint16(probe.senderPort()));
            }
        });
    }
    QUdpSocket socket;
    int probes = 0;
    // Each maker gets the nonce of the probe and returns the raw datagram, so it may use another
    // nonce or send something that is no announcement.
    QList<std::function<QByteArray(const QByteArray&)>> answers;
};

QByteArray announce(const QByteArray& nonce, const QString& name, const QString& ip)
{
    return kv::wire::makeAnnouncement({nonce, name, ip, 1002});
}

} // namespace

class TestDiscovery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { failOnUnexpectedWarnings(); }
    void threeDevicesEachOnce();
    void badDatagramsAreIgnored();
    void noHandlerAfterStop();
    void newSearchEndsTheRunningOne();

private:
    std::shared_ptr<KVUdpSocket> discoveryFor(const QHostAddress& address, quint16 port)
    {
        auto udp = KVUdpSocket::create();
        udp->setDiscoveryPort(port);
        udp->setDiscoveryTargets({address}); // loopback only, never a broadcast
        return udp;
    }

    std::unique_ptr<SimHostThread> m_sim;
};

void TestDiscovery::initTestCase()
{
    m_sim = startSim(3);
    QVERIFY(m_sim);
}

void TestDiscovery::threeDevicesEachOnce()
{
    auto udp = discoveryFor(m_sim->host()->discoveryAddress(), m_sim->host()->discoveryPort());
    Found found;
    // Long enough for two probes: the second round of answers must not add entries.
    udp->continuesSearchWithDuration(1.3, found.stream(), found.completion("search"));
    QVERIFY(waitFor([&] { return found.completionCount() == 1; }));
    // Filled in device order. QCOMPARE on lists checks the order too, so the devices must be
    // reported as 0, 1, 2 and not merely be present.
    QList<KVDeviceEntry> expected;
    for (int i = 0; i < 3; ++i)
        expected << KVDeviceEntry{{"name", m_sim->device(i)->name()}, {"ip", m_sim->device(i)->ip()}};
    QCOMPARE(found.streamed, expected);
    QCOMPARE(found.completions.first(), expected);
    QCOMPARE(udp->results(), expected);

    Found plain;
    udp->searchDevicesWithDuration(0.3, plain.completion("plain"));
    QVERIFY(waitFor([&] { return plain.completionCount() == 1; }));
    // waitFor returns at the first completion; this extra wait gives a wrong second one time to
    // show up.
    QTest::qWait(scaled(200));
    QCOMPARE(plain.completionCount(), 1);
    QCOMPARE(plain.completions.first(), expected);
}

void TestDiscovery::badDatagramsAreIgnored()
{
    FakeResponder fake(m_sim->host()->discoveryAddress());
    const QString source = m_sim->host()->discoveryAddress().toString();
    fake.answers = {
        [](const QByteArray&) { return announce("zzzzzzzz", "WrongNonce", "127.0.0.50"); },
        [](const QByteArray& n) { return announce(n, "bad name!", "127.0.0.51"); },
        [](const QByteArray& n) {
            // The padding goes in before the closing brace as one more field. The datagram grows
            // by more than 600 bytes while nonce, name and address stay good, so its size is the
            // one thing wrong with it.
            QByteArray big = announce(n, "Oversized", "127.0.0.52");
            return big.replace("}", ",\"pad\":\"" + QByteArray(600, 'x') + "\"}");
        },
        [](const QByteArray&) { return QByteArray("not json at all"); },
        [](const QByteArray& n) { return announce(n, "Good", "127.0.0.53"); },
        // A loopback sender claiming an outside address is taken at its real address.
        [](const QByteArray& n) { return announce(n, "Claims", "10.1.2.3"); },
        [](const QByteArray& n) { return announce(n, "Duplicate", "127.0.0.53"); },
    };
    auto udp = discoveryFor(fake.socket.localAddress(), fake.socket.localPort());
    Found found;
    udp->searchDevicesWithDuration(0.5, found.completion("search"));
    QVERIFY(waitFor([&] { return found.completionCount() == 1; }));
    QVERIFY(fake.probes >= 1);
    const QList<KVDeviceEntry> expected{{{"name", "Good"}, {"ip", "127.0.0.53"}},
                                        {{"name", "Claims"}, {"ip", source}}};
    QCOMPARE(found.completions.first(), expected);
}

void TestDiscovery::noHandlerAfterStop()
{
    // Every probe brings a device never seen before.
    FakeResponder fake(m_sim->host()->discoveryAddress());
    int next = 10;
    fake.answers = {[&next](const QByteArray& n) {
        ++next;
        return announce(n, QStringLiteral("Device%1").arg(next), QStringLiteral("127.0.0.%1").arg(next));
    }};
    auto udp = discoveryFor(fake.socket.localAddress(), fake.socket.localPort());
    Found found;
    udp->continuesSearchWithDuration(1e9, found.stream(), found.completion("endless")); // until stopped
    // One probe brings one device, so two entries prove that the search has probed at least twice
    // and repeats by itself.
    QVERIFY(waitFor([&] { return found.streamedCount() >= 2; }));
    udp->stopSearch();
    // Read after stopSearch() has returned: a handler that ran while stopping is still counted
    // here, a later one makes the test fail.
    const int atStop = found.streamedCount();
    // A search of 1.3 seconds has room for two probes, so one still running would find new devices
    // well within this wait.
    QTest::qWait(scaled(2500));
    QCOMPARE(found.streamedCount(), atStop);
    // A stopped search reports no completion, unlike one ended by a new search. What it found
    // stays readable through results().
    QCOMPARE(found.completionCount(), 0);
    QVERIFY(udp->results().size() >= 2);
}

void TestDiscovery::newSearchEndsTheRunningOne()
{
    auto udp = discoveryFor(m_sim->host()->discoveryAddress(), m_sim->host()->discoveryPort());
    Found found;
    // With a duration of 1e9 seconds the first search cannot run out by itself, so its completion
    // can only come from the start of the second.
    udp->continuesSearchWithDuration(1e9, found.stream(), found.completion("first"));
    QVERIFY(waitFor([&] { return found.streamedCount() == 3; }));
    udp->searchDevicesWithDuration(0.3, found.completion("second"));
    QVERIFY(waitFor([&] { return found.completionCount() == 2; }));
    QCOMPARE(found.order, (QStringList{"first", "second"}));
    // The ended search hands over the three devices it had found, and the second builds a full
    // list of its own.
    QCOMPARE(found.completions.at(0).size(), 3);
    QCOMPARE(found.completions.at(1).size(), 3);
    QTest::qWait(scaled(1200));
    QCOMPARE(found.completionCount(), 2);
    // The second search has no stream handler and the first one's must stay silent, so the count
    // remains at three.
    QCOMPARE(found.streamedCount(), 3);
}

QTEST_GUILESS_MAIN(TestDiscovery)
#include "tst_discovery.moc"
