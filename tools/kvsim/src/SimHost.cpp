/*
 * Runs simulated devices on consecutive IPv4 addresses and answers discovery probes for them on
 * one shared UDP socket. SimHost::start creates the devices and then opens the socket, onProbe
 * replies on their behalf, and stop tears both down. Connection and upload counts are atomics,
 * while busy counts and logs sit behind mutexes, so other threads can read them during a run.
 * SimHostThread gives the host its own event loop and carries start and stop over to that thread,
 * blocking until they finish.
 */
#include "KVSimulator/SimHost.h"

#include "KVDevice/KVDeviceInfo.h"
#include "KVSocket/KVWire.h"

#include <QDir>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QThread>
#include <QUdpSocket>

#include <utility>

SimHost::SimHost(SimHostConfig config, QObject* parent) : QObject(parent), m_config(std::move(config)) {}

SimHost::~SimHost()
{
    stop();
}

QString SimHost::defaultToken(int type)
{
    const QString token = KVDeviceInfo::modelTokens().tokenForType(type);
    return token.isEmpty() ? QStringLiteral("unknown") : token;
}

QString SimHost::deviceName(const QString& token, int number)
{
    return QStringLiteral("Korvane_%1_SIM%2").arg(token).arg(number, 4, 10, QLatin1Char('0'));
}

bool SimHost::start(QString* error)
{
    // Each failure below goes through here, so a start that breaks off halfway leaves no devices
    // or discovery socket behind. The message is built before stop() deletes the socket whose
    // errorString() it may quote.
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        stop();
        return false;
    };
    const QHostAddress first(m_config.firstIp);
    bool v4 = false;
    const quint32 base = first.toIPv4Address(&v4);
    if (!v4 || m_config.count < 1 || m_config.count > 250)
        return fail(QStringLiteral("bad first address or count"));
    const QString token = m_config.token.isEmpty() ? defaultToken(m_config.type) : m_config.token;
    if (!m_config.dataDir.isEmpty() && !QDir().mkpath(m_config.dataDir))
        return fail(QStringLiteral("cannot create %1").arg(m_config.dataDir));

    for (int i = 0; i < m_config.count; ++i) {
        SimDeviceState state;
        state.name = deviceName(token, i + 1);
        state.ip = QHostAddress(base + quint32(i)).toString();
        state.type = m_config.type;
        state.password = m_config.password;
        state.authRequired = !m_config.ap;
        state.profileLength = statusLength(m_config.profile);
        auto device = std::make_unique<SimDevice>(this, i, state, m_config.dataDir);
        device->updateFaults([&](SimDeviceFaults& f) { f = m_config.faults; });
        QString why;
        if (!device->listen(m_config.insPort, m_config.filePort, &why))
            return fail(why);
        m_devices.push_back(std::move(device));
    }

    m_discovery = new QUdpSocket(this);
    const QHostAddress discovery(m_config.discoveryAddress);
    if (!m_discovery->bind(discovery, m_config.discoveryPort))
        return fail(QStringLiteral("discovery %1:%2: %3")
                        .arg(m_config.discoveryAddress)
                        .arg(m_config.discoveryPort)
                        .arg(m_discovery->errorString()));
    m_discoveryAddress = discovery;
    // With a configured port of 0 the system picks one, so the real port is read back from the
    // bound socket.
    m_discoveryPort = m_discovery->localPort();
    connect(m_discovery, &QUdpSocket::readyRead, this, &SimHost::onProbe);
    return true;
}

void SimHost::stop()
{
    delete m_discovery;
    m_discovery = nullptr;
    m_devices.clear();
}

void SimHost::onProbe()
{
    while (m_discovery && m_discovery->hasPendingDatagrams()) {
        // Reading one byte past the limit keeps an oversized datagram longer than kMaxDatagram, so
        // it is not cut to a length that looks allowed.
        const QNetworkDatagram datagram = m_discovery->receiveDatagram(kv::wire::kMaxDatagram + 1);
        if (!datagram.isValid())
            continue;
        const auto nonce = kv::wire::parseProbe(datagram.data());
        if (!nonce)
            continue;
        for (const auto& device : m_devices) {
            if (device->faults().silentDiscovery)
                continue;
            kv::wire::Announcement a;
            a.nonce = *nonce;
            a.name = device->name();
            a.ip = device->ip();
            a.type = device->type();
            m_discovery->writeDatagram(kv::wire::makeAnnouncement(a), datagram.senderAddress(),
                                       quint16(datagram.senderPort()));
        }
    }
}

// Peaks restart from the current values, not from zero, because whatever is still active counts
// towards the next peak.
void SimHost::resetCounters()
{
    m_peakConnections.store(m_connections.load());
    m_peakUploads.store(m_uploads.load());
    m_authAttempts.store(0);
    QMutexLocker lock(&m_busyMutex);
    m_peakBusyDevices = m_busyDevices;
}

// Changes the total only when a device turns from idle to busy or back. Two calls with +1 for one
// device raise its count to 2 but m_busyDevices by 1, and the total drops at the second -1. The
// count is held at 0, so a surplus -1 has no effect.
void SimHost::deviceBusy(int device, int delta)
{
    QMutexLocker lock(&m_busyMutex);
    int& count = m_busyPerDevice[device];
    const bool was = count > 0;
    count = std::max(0, count + delta);
    const bool is = count > 0;
    if (was != is)
        m_busyDevices += is ? 1 : -1;
    m_peakBusyDevices = std::max(m_peakBusyDevices, m_busyDevices);
}

int SimHost::busyDevices() const
{
    QMutexLocker lock(&m_busyMutex);
    return m_busyDevices;
}

int SimHost::peakBusyDevices() const
{
    QMutexLocker lock(&m_busyMutex);
    return m_peakBusyDevices;
}

QList<SimLogEntry> SimHost::requestLog() const
{
    QMutexLocker lock(&m_logMutex);
    return m_log;
}

// Slots a and b keep their addresses and exchange the rest of their state and their faults. The
// ips are swapped in the copies first, so writing each copy to the other slot leaves the address
// in place. Equal or out-of-range indexes change nothing.
void SimHost::swapAddresses(int a, int b)
{
    if (a == b || a < 0 || b < 0 || a >= count() || b >= count())
        return;
    SimDevice* first = device(a);
    SimDevice* second = device(b);
    SimDeviceState firstState = first->state();
    SimDeviceState secondState = second->state();
    std::swap(firstState.ip, secondState.ip);
    const SimDeviceFaults firstFaults = first->faults();
    const SimDeviceFaults secondFaults = second->faults();
    first->updateState([&](SimDeviceState& s) { s = secondState; });
    second->updateState([&](SimDeviceState& s) { s = firstState; });
    first->updateFaults([&](SimDeviceFaults& f) { f = secondFaults; });
    second->updateFaults([&](SimDeviceFaults& f) { f = firstFaults; });
    // Open connections were made to the former occupant of the address, so both sides are cut.
    first->dropConnections();
    second->dropConnections();
}

void SimHost::clearRequestLog()
{
    QMutexLocker lock(&m_logMutex);
    m_log.clear();
    m_handshakes.clear();
}

QList<SimHandshakeEntry> SimHost::handshakeLog() const
{
    QMutexLocker lock(&m_logMutex);
    return m_handshakes;
}

void SimHost::logHandshake(const SimHandshakeEntry& entry)
{
    QMutexLocker lock(&m_logMutex);
    m_handshakes.append(entry);
}

// Hands over and empties the log in one locked step, so an entry logged meanwhile is neither lost
// nor returned twice. The handshake log stays, unlike in clearRequestLog.
QList<SimLogEntry> SimHost::takeRequestLog()
{
    QMutexLocker lock(&m_logMutex);
    return std::exchange(m_log, {});
}

void SimHost::log(const SimLogEntry& entry)
{
    if (!m_config.keepRequestLog)
        return;
    QMutexLocker lock(&m_logMutex);
    m_log.append(entry);
}

namespace {

// Lifts peak to value without a lock. A failed exchange reloads seen: with peak 3 and value 5,
// another thread storing 6 first ends the loop and 6 stays.
void raisePeak(std::atomic<int>& peak, int value)
{
    int seen = peak.load();
    while (value > seen && !peak.compare_exchange_weak(seen, value)) {
    }
}

} // namespace

void SimHost::connectionOpened()
{
    raisePeak(m_peakConnections, m_connections.fetch_add(1) + 1);
}

void SimHost::connectionClosed()
{
    m_connections.fetch_sub(1);
}

void SimHost::uploadStarted()
{
    raisePeak(m_peakUploads, m_uploads.fetch_add(1) + 1);
}

void SimHost::uploadEnded()
{
    m_uploads.fetch_sub(1);
}

SimHostThread::SimHostThread(SimHostConfig config) : m_config(std::move(config)) {}

SimHostThread::~SimHostThread()
{
    stopHost();
}

// Must not be called on the host's own thread, where the blocking queued call would deadlock. The
// host stops on the thread its sockets live in, then the event loop ends, and the host is deleted
// only after that thread has finished.
void SimHostThread::stopHost()
{
    if (!m_thread)
        return;
    SimHost* host = m_host.get();
    QMetaObject::invokeMethod(
        host, [host] { host->stop(); }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    m_host.reset();
    delete m_thread;
    m_thread = nullptr;
}

bool SimHostThread::startWith(const SimHostConfig& config, QString* error)
{
    stopHost();
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("kvsim"));
    m_host = std::make_unique<SimHost>(config);
    m_host->moveToThread(m_thread);
    m_thread->start();
    bool started = false;
    SimHost* host = m_host.get();
    // start() runs on the new thread so that the discovery socket it creates belongs there. The
    // lambda may refer to locals because the call blocks until it returns.
    QMetaObject::invokeMethod(
        host, [host, &started, error] { started = host->start(error); }, Qt::BlockingQueuedConnection);
    if (!started)
        stopHost();
    return started;
}

bool SimHostThread::start(QString* error)
{
    return startWith(m_config, error);
}

// Tries random 127.a.b blocks, with discovery at .1 and devices from .2, until one starts. The
// addresses go into a copy, so a later start() still uses the configured ones. After 40 failures
// error receives the message of the last attempt.
bool SimHostThread::startOnFreeLoopback(QString* error)
{
    QString why;
    for (int attempt = 0; attempt < 40; ++attempt) {
        const quint32 a = 1 + QRandomGenerator::global()->bounded(254u);
        const quint32 b = QRandomGenerator::global()->bounded(256u);
        const quint32 block = (127u << 24) | (a << 16) | (b << 8);
        SimHostConfig config = m_config;
        config.firstIp = QHostAddress(block | 2u).toString();
        config.discoveryAddress = QHostAddress(block | 1u).toString();
        config.discoveryPort = 0;
        if (startWith(config, &why))
            return true;
    }
    if (error)
        *error = why;
    return false;
}
