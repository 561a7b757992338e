// Device discovery: probes to the broadcast addresses (or the configured targets) and the
// devices' answers, on a thread of its own.

#include "KVSocket/KVUdpSocket.h"
#include "KVSocket/KVWire.h"
#include "KVSocketLog.h"

#include <QMutex>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

#include <atomic>

// The QtInfoMsg threshold keeps debug output off by default; the "found" messages show only after
// a logging rule enables them.
Q_LOGGING_CATEGORY(lcDiscovery, "korvane.socket.discovery", QtInfoMsg)

namespace kv {

namespace {

// A new probe goes out this often while a search runs.
constexpr int kProbeIntervalMs = 1000;
// Beyond this a continuous search runs until it is stopped.
constexpr double kEndlessSearchSec = 24.0 * 3600.0;

// State shared by the public socket and its worker. The generation is atomic and read without the
// lock; results, port and targets are touched from several threads and need the mutex.
struct DiscoveryShared {
    std::atomic<quint64> generation{0}; // stopSearch() moves it on
    mutable QMutex mutex;
    // Replaced as a whole when a search ends, stopped ones included; during a search it still
    // holds the previous list.
    QList<KVDeviceEntry> results;
    quint16 port = kDiscoveryPort;
    // Empty means that openSocket() falls back to defaultTargets().
    QList<QHostAddress> targets;
};

QList<QHostAddress> defaultTargets()
{
    QList<QHostAddress> targets{QHostAddress(QHostAddress::Broadcast)};
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            !(flags & QNetworkInterface::CanBroadcast) || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            const QHostAddress broadcast = entry.broadcast();
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !broadcast.isNull() &&
                !targets.contains(broadcast))
                targets.append(broadcast);
        }
    }
    // The loop skips loopback interfaces, so a device simulated on this machine needs this entry
    // to be probed.
    targets.append(QHostAddress(QHostAddress::LocalHost));
    return targets;
}

std::optional<QHostAddress> ipv4Of(const QHostAddress& address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    if (!ok)
        return std::nullopt;
    return QHostAddress(v4);
}

// Runs one search at a time on the discovery thread: probes go out on a timer, matching answers
// are collected, and finish() publishes them. Callbacks run on this thread. A search remembers the
// generation it was requested under, and once the shared one has moved on its callbacks stay
// silent.
class DiscoveryWorker : public QObject {
public:
    explicit DiscoveryWorker(std::shared_ptr<DiscoveryShared> shared) : m_shared(std::move(shared))
    {
        // Both timers are children of the worker, so moveToThread() takes them along; a timer can
        // only be started from the thread it lives in.
        m_probeTimer = new QTimer(this);
        m_probeTimer->setInterval(kProbeIntervalMs);
        connect(m_probeTimer, &QTimer::timeout, this, &DiscoveryWorker::probe);
        m_endTimer = new QTimer(this);
        m_endTimer->setSingleShot(true);
        connect(m_endTimer, &QTimer::timeout, this, [this] { finish(true); });
    }

    void start(quint64 generation, double seconds, KVSearchStream stream, KVSearchCompletion completion)
    {
        if (m_running)
            finish(true); // the older search ends as if its time were up
        // The request was queued with the generation of its time. If it carries 0 and stopSearch()
        // has since moved the value to 1, it is dropped without a completion.
        if (m_shared->generation.load() != generation)
            return; // stopped before it began
        m_running = true;
        m_generation = generation;
        m_stream = std::move(stream);
        m_completion = std::move(completion);
        m_found.clear();
        m_ips.clear();
        // Forgetting the old nonces makes late answers to an earlier search's probes count for
        // nothing.
        m_nonces.clear();
        // A failed bind still ends the search properly: the completion gets an empty list instead
        // of never coming.
        if (!openSocket()) {
            finish(true);
            return;
        }
        // The first probe goes out at once, as the timer would fire only after a full interval.
        probe();
        m_probeTimer->start();
        // The limit also keeps the milliseconds within an int: 24 hours are 86400000. Negative
        // durations count as 0 and end the search on the next pass of the event loop.
        if (seconds <= kEndlessSearchSec)
            m_endTimer->start(int(qMax(0.0, seconds) * 1000.0));
        else
            m_endTimer->stop();
    }

    // After stopSearch(): the search ends without its completion.
    void stop(quint64 generation)
    {
        // Strictly less: a stop that moved the generation from 3 to 4 ends a search begun under 3,
        // but not a newer one requested under 4.
        if (m_running && m_generation < generation)
            finish(false);
    }

    // Must run on the worker's thread, because it stops the timers and deletes the socket that
    // live there.
    void shutdown()
    {
        if (m_running)
            finish(false);
        delete m_socket;
        m_socket = nullptr;
    }

private:
    bool openSocket()
    {
        QList<QHostAddress> targets;
        {
            // Copies the list so that the lock is not held while the network interfaces are read.
            QMutexLocker lock(&m_shared->mutex);
            targets = m_shared->targets;
        }
        if (targets.isEmpty())
            targets = defaultTargets();
        m_targets = targets;
        // With loopback targets only, listen on loopback only.
        const bool loopbackOnly =
            std::all_of(targets.begin(), targets.end(), [](const QHostAddress& a) { return a.isLoopback(); });
        const QHostAddress bindAddress =
            loopbackOnly ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::AnyIPv4);
        // An open socket is kept for the next search as long as the address to bind stays the
        // same. Port 0 lets the system choose a free one.
        if (m_socket && m_bound == bindAddress)
            return true;
        delete m_socket;
        m_socket = new QUdpSocket(this);
        if (!m_socket->bind(bindAddress, 0)) {
            qCWarning(lcDiscovery) << "discovery socket cannot bind:" << m_socket->errorString();
            delete m_socket;
            m_socket = nullptr;
            return false;
        }
        m_bound = bindAddress;
        connect(m_socket, &QUdpSocket::readyRead, this, &DiscoveryWorker::onReadyRead);
        return true;
    }

    void probe()
    {
        if (!m_socket)
            return;
        const QByteArray nonce = wire::randomBytes(wire::kProbeNonceBytes);
        // Earlier nonces stay valid for the whole search, so a slow device may answer the first
        // probe after the third has gone out.
        m_nonces.insert(nonce);
        const QByteArray datagram = wire::makeProbe(nonce);
        quint16 port;
        {
            // Read for each probe, so a port changed during a search takes effect with the next
            // one; the targets stay as they were at the start.
            QMutexLocker lock(&m_shared->mutex);
            port = m_shared->port;
        }
        for (const QHostAddress& target : std::as_const(m_targets))
            m_socket->writeDatagram(datagram, target, port);
    }

    void onReadyRead()
    {
        // Pending datagrams are read even when no search runs, which empties the queue. The socket
        // is checked each round because a callback may lead to shutdown(), which clears it.
        while (m_socket && m_socket->hasPendingDatagrams()) {
            // Asks for one byte more than allowed: an oversized datagram then shows up as too long
            // and is dropped, instead of being cut to an acceptable length.
            const QNetworkDatagram datagram = m_socket->receiveDatagram(wire::kMaxDatagram + 1);
            if (!m_running || !datagram.isValid() || datagram.data().size() > wire::kMaxDatagram)
                continue;
            accept(datagram);
        }
    }

    void accept(const QNetworkDatagram& datagram)
    {
        const auto announcement = wire::parseAnnouncement(datagram.data());
        // An answer counts only if it repeats a nonce sent during this search.
        if (!announcement || !m_nonces.contains(announcement->nonce))
            return;
        const auto source = ipv4Of(datagram.senderAddress());
        if (!source)
            return;
        QHostAddress ip = *source;
        // One simulator on loopback answers for several virtual devices at their own
        // loopback addresses; any other sender is where it says it is.
        if (source->isLoopback()) {
            const QHostAddress claimed(announcement->ip);
            if (claimed.protocol() == QAbstractSocket::IPv4Protocol && claimed.isLoopback())
                ip = claimed;
        }
        const QString ipText = ip.toString();
        // One entry per address: devices answer every probe, and only the first answer of a search
        // is listed and streamed.
        if (m_ips.contains(ipText))
            return;
        m_ips.insert(ipText);
        const KVDeviceEntry entry{{QStringLiteral("name"), announcement->name},
                                  {QStringLiteral("ip"), ipText}};
        m_found.append(entry);
        qCDebug(lcDiscovery) << "found" << announcement->name << ipText;
        // Checked here as well, because stopSearch() moves the generation at once while its queued
        // stop() may still be waiting.
        if (m_stream && m_shared->generation.load() == m_generation)
            m_stream(entry);
    }

    // Common end of a search, whether timed out, replaced, stopped or failed. The state is reset
    // before the completion runs, and the results are stored first, so results() already returns
    // the new list inside the callback.
    void finish(bool callCompletion)
    {
        m_running = false;
        m_probeTimer->stop();
        m_endTimer->stop();
        const QList<KVDeviceEntry> found = std::exchange(m_found, {});
        {
            QMutexLocker lock(&m_shared->mutex);
            m_shared->results = found;
        }
        m_stream = nullptr;
        KVSearchCompletion completion = std::exchange(m_completion, nullptr);
        // Called after the mutex is released; results() inside the callback would otherwise wait
        // for a lock its own thread holds.
        if (callCompletion && completion && m_shared->generation.load() == m_generation)
            completion(found);
    }

    std::shared_ptr<DiscoveryShared> m_shared;
    QUdpSocket* m_socket = nullptr;
    QHostAddress m_bound;
    QList<QHostAddress> m_targets;
    QTimer* m_probeTimer = nullptr;
    QTimer* m_endTimer = nullptr;
    bool m_running = false;
    quint64 m_generation = 0;
    KVSearchStream m_stream;
    KVSearchCompletion m_completion;
    QSet<QByteArray> m_nonces;
    QList<KVDeviceEntry> m_found;
    QSet<QString> m_ips;
};

// Public side of discovery. Its methods may be called from other threads: they change shared state
// directly and queue searches and stops to the worker.
class NetUdpSocket final : public KVUdpSocket {
public:
    NetUdpSocket() : m_shared(std::make_shared<DiscoveryShared>())
    {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("kvsocket-udp"));
        // Created without a parent, since an object with a parent cannot be moved to another
        // thread.
        m_worker = new DiscoveryWorker(m_shared);
        m_worker->moveToThread(m_thread);
        m_thread->start();
    }

    ~NetUdpSocket() override
    {
        // Moved on first, so a search still running makes no further callbacks while it is being
        // shut down.
        m_shared->generation.fetch_add(1);
        DiscoveryWorker* worker = m_worker;
        // The last reference was dropped inside a callback. Waiting for the thread from within
        // itself would never end, so the worker and the thread are deleted once the thread has
        // finished.
        if (QThread::currentThread() == m_thread) {
            worker->shutdown();
            QObject::connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
            QObject::connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
            m_thread->quit();
            return;
        }
        // Blocks until the worker has closed its socket on its own thread, and so until a callback
        // in progress has returned. The caller must hold no lock such a callback needs.
        QMetaObject::invokeMethod(
            worker, [worker] { worker->shutdown(); }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        // The worker may be deleted from here only once its thread has stopped.
        m_thread->wait();
        delete worker;
        delete m_thread;
    }

    void searchDevicesWithDuration(double seconds, KVSearchCompletion completion) override
    {
        start(seconds, {}, std::move(completion));
    }

    void continuesSearchWithDuration(double seconds, KVSearchStream stream,
                                     KVSearchCompletion completion) override
    {
        start(seconds, std::move(stream), std::move(completion));
    }

    void stopSearch() override
    {
        // fetch_add() returns the old value, so adding 1 gives the generation this stop created.
        const quint64 generation = m_shared->generation.fetch_add(1) + 1;
        DiscoveryWorker* worker = m_worker;
        QMetaObject::invokeMethod(
            worker, [worker, generation] { worker->stop(generation); }, Qt::QueuedConnection);
    }

    QList<KVDeviceEntry> results() const override
    {
        QMutexLocker lock(&m_shared->mutex);
        return m_shared->results;
    }

    void setDiscoveryPort(quint16 port) override
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->port = port;
    }

    void setDiscoveryTargets(const QList<QHostAddress>& targets) override
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->targets = targets;
    }

private:
    void start(double seconds, KVSearchStream stream, KVSearchCompletion completion)
    {
        // Read at the time of the call and not when the worker gets to it; this lets a later
        // stopSearch() cancel a search that is still queued.
        const quint64 generation = m_shared->generation.load();
        DiscoveryWorker* worker = m_worker;
        QMetaObject::invokeMethod(
            worker,
            [worker, generation, seconds, stream = std::move(stream),
             completion = std::move(completion)]() mutable {
                worker->start(generation, seconds, std::move(stream), std::move(completion));
            },
            Qt::QueuedConnection);
    }

    std::shared_ptr<DiscoveryShared> m_shared;
    QThread* m_thread = nullptr;
    DiscoveryWorker* m_worker = nullptr;
};

QMutex g_sharedMutex;
std::shared_ptr<KVUdpSocket> g_shared;

} // namespace

} // namespace kv

std::shared_ptr<KVUdpSocket> KVUdpSocket::shared()
{
    // Held across create(), so two threads asking at the same moment get the same socket.
    QMutexLocker lock(&kv::g_sharedMutex);
    if (!kv::g_shared)
        kv::g_shared = create();
    return kv::g_shared;
}

void KVUdpSocket::setShared(std::shared_ptr<KVUdpSocket> socket)
{
    std::shared_ptr<KVUdpSocket> old;
    {
        QMutexLocker lock(&kv::g_sharedMutex);
        // Only moved out here: destroying the old socket waits for its thread, and a callback
        // calling shared() there would block on this lock. Other holders keep the old socket
        // alive.
        old = std::exchange(kv::g_shared, std::move(socket));
    }
    // The old socket stops its thread here, outside the lock.
}

std::shared_ptr<KVUdpSocket> KVUdpSocket::create()
{
    return std::make_shared<kv::NetUdpSocket>();
}
