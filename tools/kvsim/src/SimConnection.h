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
    // Closes at once (a dropped connection).
    void close();
    // Closes once what is written has gone out (a restart after its reply).
    void closeAfterWritten();

private:
    void onReadyRead();
    void frameArrived(kv::wire::Frame frame);
    void handleAuth(const kv::wire::Frame& frame);
    void processQueue();
    void answer(const kv::wire::Frame& frame);
    void send(kv::wire::FrameType type, quint16 op, quint16 status, quint32 seq, QByteArrayView payload = {});
    void fileBegin(const kv::wire::Frame& frame, quint16* status, QByteArray* payload);
    void fileChunk(const kv::wire::Frame& frame);
    bool chunkBegins(const kv::wire::FrameHeader& header);
    void chunkBytes(QByteArrayView bytes);
    void chunkEnds();
    void fileEnd(const kv::wire::Frame& frame, quint16* status, QByteArray* payload);
    void endUpload();
    void logRequest(const kv::wire::Frame& frame);

    SimDevice* m_device;
    QTcpSocket* m_socket;
    const bool m_filePort;
    bool m_closing = false;
    // The frame coming in: its header, then its payload. A file chunk with nothing queued
    // before it goes into the upload as its bytes arrive (m_streamLeft of them to come),
    // without being gathered first.
    QByteArray m_header;
    kv::wire::FrameHeader m_current;
    QByteArray m_payload;
    qint64 m_streamLeft = 0;
    QByteArray m_nonce;
    bool m_authed = false;
    // Password check or received requests not yet answered (the device is busy).
    int m_busy = 0;
    bool m_busyReleased = false;
    void busy(int delta);
    void releaseBusy();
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
    qint64 m_damageAt = -1; // from the faults, read at each chunk
    kv::wire::Xxh3_128 m_hash;
    QFile m_out;
};
