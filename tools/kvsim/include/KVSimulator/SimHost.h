#pragma once
// The device simulator: N virtual devices on consecutive loopback addresses and one
// discovery responder that answers probes for all of them.

#include "KVSimulator/SimDevice.h"

#include <QHostAddress>
#include <QObject>

#include <atomic>
#include <memory>
#include <vector>

class QThread;
class QUdpSocket;

struct SimHostConfig {
    int count = 1;
    QString firstIp = QStringLiteral("127.0.0.2");
    int type = 1002;
    QString password = QStringLiteral("12345678");
    bool ap = false; // access-point mode: no password required
    SimProfile profile = SimProfile::Full;
    quint16 insPort = 8000;
    quint16 filePort = 8002;
    QString discoveryAddress = QStringLiteral("127.0.0.1");
    quint16 discoveryPort = 8009; // 0: any free port
    QString dataDir;              // empty: uploaded content is thrown away
    QString token;                // model token of the names; empty: the type's token
    SimDeviceFaults faults;       // for every device at start
    bool keepRequestLog = true;   // false: no request is kept (a program left running)
};

// One entry of the request log; JSON details have their secrets masked.
struct SimLogEntry {
    int device = 0;
    quint16 op = 0;
    int value = 0;
    QString detail;
};

// One password check a device answered: the device (its address's number, as in the
// request log) and the status it answered with (200 accepted, 302 refused).
struct SimHandshakeEntry {
    int device = 0;
    int status = 0;
};

class SimHost : public QObject {
    Q_OBJECT
public:
    explicit SimHost(SimHostConfig config, QObject* parent = nullptr);
    ~SimHost() override;

    // On the host's thread.
    bool start(QString* error = nullptr);
    void stop();

    // Thread-safe once started.
    const SimHostConfig& config() const { return m_config; }
    int count() const { return int(m_devices.size()); }
    SimDevice* device(int index) const { return m_devices.at(size_t(index)).get(); }
    QHostAddress discoveryAddress() const { return m_discoveryAddress; }
    quint16 discoveryPort() const { return m_discoveryPort; }
    int connections() const { return m_connections.load(); }
    int peakConnections() const { return m_peakConnections.load(); }
    int peakUploads() const { return m_peakUploads.load(); }
    int authAttempts() const { return m_authAttempts.load(); }
    // Devices busy now, and the most at once since the last reset: a device is busy while
    // a password check or a received request of it is not answered (delays included).
    int busyDevices() const;
    int peakBusyDevices() const;
    void resetCounters();
    QList<SimLogEntry> requestLog() const;
    // The password checks answered since the last clearRequestLog (a check whose connection
    // closed before its answer is not in it).
    QList<SimHandshakeEntry> handshakeLog() const;
    // Clears both logs.
    void clearRequestLog();
    // The requests kept since the last call, which keeps them no longer.
    QList<SimLogEntry> takeRequestLog();
    // Devices a and b take each other's addresses, as when the network hands addresses out
    // anew: each keeps its name, password, lists, files and faults and answers at the
    // other's address from now on (the request log's device number is the address's).
    // Open connections of both close. Thread-safe.
    void swapAddresses(int a, int b);

    // Device name "Korvane_<token>_SIM000k" (k from 1).
    static QString deviceName(const QString& token, int number);
    static QString defaultToken(int type);

    // Used by the devices on the host's thread.
    void connectionOpened();
    void connectionClosed();
    void uploadStarted();
    void uploadEnded();
    void authAttempted() { m_authAttempts.fetch_add(1); }
    void deviceBusy(int device, int delta);
    void log(const SimLogEntry& entry);
    void logHandshake(const SimHandshakeEntry& entry);

private:
    void onProbe();

    SimHostConfig m_config;
    std::vector<std::unique_ptr<SimDevice>> m_devices;
    QUdpSocket* m_discovery = nullptr;
    QHostAddress m_discoveryAddress;
    quint16 m_discoveryPort = 0;
    std::atomic<int> m_connections{0};
    std::atomic<int> m_peakConnections{0};
    std::atomic<int> m_uploads{0};
    std::atomic<int> m_peakUploads{0};
    std::atomic<int> m_authAttempts{0};
    mutable QMutex m_busyMutex;
    QHash<int, int> m_busyPerDevice;
    int m_busyDevices = 0;
    int m_peakBusyDevices = 0;
    mutable QMutex m_logMutex;
    QList<SimLogEntry> m_log;
    QList<SimHandshakeEntry> m_handshakes;
};

// A SimHost on a thread of its own, for tests: the client side may block the test's
// thread while the devices must keep answering.
class SimHostThread {
public:
    explicit SimHostThread(SimHostConfig config);
    ~SimHostThread();

    bool start(QString* error = nullptr);
    // Picks a free block of loopback addresses 127.a.b.2 and up (ports as configured) and
    // a discovery responder on 127.a.b.1 at a free port, so tests running side by side
    // never meet.
    bool startOnFreeLoopback(QString* error = nullptr);
    SimHost* host() const { return m_host.get(); }
    SimDevice* device(int index) const { return m_host->device(index); }

private:
    bool startWith(const SimHostConfig& config, QString* error);
    void stopHost();

    SimHostConfig m_config;
    QThread* m_thread = nullptr;
    std::unique_ptr<SimHost> m_host;
};
