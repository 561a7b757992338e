#pragma once
// One client connection to a simulated device: greeting and password check, then the
// requests in order, one answer each (file chunks excepted).

#include "KVSocket/KVWire.h"

#include <QFile>
#include <QObject>

#include <deque>

class QTcpSocket;
class SimDevice;

class SimConnection : public QObject {
    Q_OBJECT
public:
    SimConnection(SimDevice* device, QTcpSocket* socket, bool filePort);
    ~SimConnection() override;

    void start();
    // Closes at once (a dropped connection, a restart).
    void close();

private:
    void onReadyRead();
    void handleAuth(const kv::wire::Frame& frame);
    void processQueue();
    void answer(const kv::wire::Frame& frame);
    void send(kv::wire::FrameType type, quint16 op, quint16 status, quint32 seq, QByteArrayView payload = {});
    void closeAfterWritten();
    void fileBegin(const kv::wire::Frame& frame, quint16* status, QByteArray* payload);
    void fileChunk(const kv::wire::Frame& frame);
    void fileEnd(const kv::wire::Frame& frame, quint16* status, QByteArray* payload);
    void endUpload();
    void logRequest(const kv::wire::Frame& frame);

    SimDevice* m_device;
    QTcpSocket* m_socket;
    const bool m_filePort;
    bool m_closing = false;
    kv::wire::FrameReader m_reader;
    QByteArray m_nonce;
    bool m_authed = false;
    std::deque<kv::wire::Frame> m_queue;
    bool m_delaying = false;

    // The upload under way on this connection.
    bool m_uploading = false;
    quint32 m_uploadSeq = 0;
    QString m_uploadName;
    QString m_uploadKind;
    qint64 m_uploadSize = 0;
    qint64 m_received = 0;
    qint64 m_lastProgress = 0;
    kv::wire::Xxh3_128 m_hash;
    QFile m_out;
};
