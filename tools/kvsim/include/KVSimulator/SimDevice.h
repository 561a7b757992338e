#pragma once
// One simulated display device: an instruction port and a file port on its own loopback
// address, its state and its fault knobs. It lives on the host's thread; the accessors
// marked thread-safe may be called from any thread (tests call them from theirs).

#include "KVSimulator/SimDeviceState.h"
#include "KVSimulator/SimFaults.h"

#include <QMutex>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>

class QTcpServer;
class SimConnection;
class SimHost;

class SimDevice : public QObject {
    Q_OBJECT
public:
    SimDevice(SimHost* host, int index, SimDeviceState state, QString dataDir);
    ~SimDevice() override;

    // Host thread: binds ip:insPort and ip:filePort.
    bool listen(quint16 insPort, quint16 filePort, QString* error);

    // Thread-safe.
    int index() const { return m_index; }
    QString name() const;
    QString ip() const;
    int type() const;
    SimDeviceState state() const;
    void updateState(const std::function<void(SimDeviceState&)>& change);
    SimDeviceFaults faults() const;
    void updateFaults(const std::function<void(SimDeviceFaults&)>& change);
    void setOpFault(quint16 op, const SimOpFault& fault);
    QByteArray statusReply() const;
    QByteArray maskReply() const;
    int connectionCount() const;
    // Closes every open connection now (on the host thread).
    void dropConnections();

    // Host thread, used by the connections.
    struct Answer {
        quint16 status = 200;
        QByteArray payload;
    };
    Answer handleRequest(quint16 op, const QByteArray& payload);
    // The file port: whether an upload may begin (status 300 with a reason when not).
    Answer beginUpload(const QString& name, qint64 size, const QString& kind);
    Answer finishUpload(const QString& name, qint64 size, const QString& kind, const QByteArray& xxh3_128,
                        const QString& storedPath);
    // Where the content of an upload goes; empty when it is thrown away.
    QString uploadPath(const QString& name) const;
    SimHost* host() const { return m_host; }
    bool refusing() const;

private:
    friend class SimConnection;
    void attach(SimConnection* connection);
    void detach(SimConnection* connection);
    // afterWritten: what is already written (a reply) goes out first.
    void closeConnectionsAfter(int ms, bool afterWritten = false);
    void refuseFor(int ms);
    Answer instruction(SimDeviceState& s, int code, qint16 value, bool* closeAll, bool* restart);
    Answer twoByte(SimDeviceState& s, int code, const QByteArray& tail);

    SimHost* m_host;
    const int m_index;
    const QString m_dataDir;
    mutable QMutex m_mutex;
    SimDeviceState m_state;
    SimDeviceFaults m_faults;
    QTcpServer* m_insServer = nullptr;
    QTcpServer* m_fileServer = nullptr;
    QList<QPointer<SimConnection>> m_connections;
    std::atomic<int> m_connectionCount{0};
    qint64 m_refuseUntil = 0; // monotonic ms
};
