/*
 * Carries one client session on an accepted socket, from greeting to close. start sends a random
 * nonce, the client has to answer it with an Auth frame, and later frames are queued and answered
 * one at a time in order of arrival. onReadyRead cuts the byte stream into frames; file chunks
 * bypass the queue when nothing waits ahead of them and otherwise take their turn in it. A request
 * counts as busy from arrival to answer, and however the session ends, that count and an
 * unfinished upload are given back to the host once.
 */
#include "SimConnection.h"

#include "KVSimulator/SimDevice.h"
#include "KVSimulator/SimHost.h"

#include <QJsonDocument>
#include <QTcpSocket>
#include <QtEndian>
#include <QTimer>

using namespace kv;

namespace {

// Values of these JSON keys never reach the request log.
QJsonObject masked(QJsonObject o)
{
    // Works on its own copy, so the frame still to be answered keeps the real values. A key is
    // replaced only where it is present, and the entries of "slaveList" go through the same
    // function because they carry passwords of their own.
    for (const char* key : {"pwd", "psd", "password"}) {
        if (o.contains(QLatin1String(key)))
            o[QLatin1String(key)] = QStringLiteral("***");
    }
    if (o.contains(QStringLiteral("slaveList"))) {
        QJsonArray list;
        for (const QJsonValue& v : o.value(QStringLiteral("slaveList")).toArray())
            list.append(masked(v.toObject()));
        o[QStringLiteral("slaveList")] = list;
    }
    return o;
}

} // namespace

SimConnection::SimConnection(SimDevice* device, QTcpSocket* socket, bool filePort)
    : QObject(device), m_device(device), m_socket(socket), m_filePort(filePort)
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &SimConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &SimConnection::close);
    m_device->host()->connectionOpened();
}

SimConnection::~SimConnection()
{
    // Needed for a connection deleted together with its device, which has not been through close.
    // After a close this call does nothing.
    releaseBusy();
    endUpload();
    m_device->host()->connectionClosed();
}

void SimConnection::start()
{
    const SimDeviceFaults faults = m_device->faults();
    if (faults.refuseConnections || m_device->refusing()) {
        close();
        return;
    }
    // Without a greeting m_nonce stays empty, and handleAuth then closes the connection on
    // whatever frame comes first.
    if (faults.noHello)
        return;
    const SimDeviceState state = m_device->state();
    wire::Hello hello;
    hello.role = m_filePort ? QStringLiteral("file") : QStringLiteral("ins");
    hello.name = state.name;
    hello.nonce = wire::randomBytes(wire::kNonceBytes);
    hello.authRequired = state.authRequired;
    m_nonce = hello.nonce;
    busy(1); // until the password check is answered
    send(wire::FrameType::Hello, 0, 0, 0, wire::makeHello(hello));
}

void SimConnection::busy(int delta)
{
    // Changes after releaseBusy are ignored. When answer closes the connection, its whole share is
    // already returned, and the busy(-1) that follows in processQueue would otherwise subtract
    // that request twice.
    if (delta == 0 || m_busyReleased)
        return;
    m_busy += delta;
    m_device->host()->deviceBusy(m_device->index(), delta);
}

void SimConnection::releaseBusy()
{
    // With three requests waiting this reports -3. The flag is set afterwards because busy does
    // nothing once it is set.
    busy(-m_busy);
    m_busyReleased = true;
}

void SimConnection::close()
{
    if (m_closing)
        return;
    m_closing = true;
    // abort can emit disconnected at once, and that signal leads back to close, so the connections
    // are cut first. Deletion is deferred because callers such as onReadyRead are still running
    // inside this object.
    m_socket->disconnect(this);
    m_socket->abort();
    releaseBusy();
    m_device->detach(this);
    deleteLater();
}

void SimConnection::closeAfterWritten()
{
    if (m_closing)
        return;
    m_closing = true;
    releaseBusy();
    m_socket->disconnect(this);
    m_device->detach(this);
    m_socket->disconnectFromHost(); // sends what is buffered first
    // With nothing left to write the socket may already be unconnected, and the signal awaited
    // below would not come again. Otherwise the timer limits the wait to two seconds for a client
    // that does not read.
    if (m_socket->state() == QAbstractSocket::UnconnectedState) {
        deleteLater();
        return;
    }
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    QTimer::singleShot(2000, this, &QObject::deleteLater);
}

void SimConnection::send(wire::FrameType type, quint16 op, quint16 status, quint32 seq,
                         QByteArrayView payload)
{
    // Nothing is written once closing has begun, so a last reply has to be sent before
    // closeAfterWritten.
    if (m_closing)
        return;
    m_socket->write(wire::encodeFrame(type, op, status, seq, payload));
}

void SimConnection::onReadyRead()
{
    const QByteArray incoming = m_socket->readAll();
    QByteArrayView rest(incoming);
    while (!rest.isEmpty() && !m_closing) {
        // The rest of a chunk being streamed. With 1000 bytes still due and 1500 at hand, 1000 go
        // to the upload and the other 500 start the next header in the following round.
        if (m_streamLeft > 0) {
            const qint64 n = qMin(m_streamLeft, rest.size());
            m_streamLeft -= n;
            chunkBytes(rest.first(n));
            rest = rest.sliced(n);
            if (m_streamLeft == 0)
                chunkEnds();
            continue;
        }
        // A header may arrive split over several reads and is kept until it is full. It then stays
        // full while the payload is gathered, which is how the next read knows that it continues a
        // payload.
        if (m_header.size() < wire::kHeaderSize) {
            const qint64 n = qMin<qint64>(wire::kHeaderSize - m_header.size(), rest.size());
            m_header.append(rest.first(n));
            rest = rest.sliced(n);
            if (m_header.size() < wire::kHeaderSize)
                break;
            if (wire::parseHeader(m_header, &m_current) != wire::HeaderParse::Ok) {
                close();
                return;
            }
            // A chunk is streamed only when no request is queued or delayed. Otherwise it would
            // overtake the FileBegin it belongs to and be rejected for having no upload.
            const bool streams = m_authed && m_current.type == wire::FrameType::Request &&
                                 m_current.op == wire::op::FileChunk && m_queue.empty() && !m_delaying;
            if (streams) {
                if (!chunkBegins(m_current))
                    return;
                m_header.clear();
                m_streamLeft = m_current.length;
                continue;
            }
            m_payload.reserve(m_current.length);
        }
        // Reached in the same round that completes a header, so a frame of length 0 is handed on
        // at once, even when no byte follows it.
        const qint64 n = qMin<qint64>(m_current.length - m_payload.size(), rest.size());
        m_payload.append(rest.first(n));
        rest = rest.sliced(n);
        if (m_payload.size() == qint64(m_current.length)) {
            m_header.clear();
            frameArrived(wire::Frame{m_current, std::exchange(m_payload, {})});
        }
    }
}

void SimConnection::frameArrived(wire::Frame frame)
{
    if (!m_authed) {
        handleAuth(frame);
        return;
    }
    if (frame.header.type != wire::FrameType::Request) {
        close();
        return;
    }
    busy(1); // until it is answered
    m_queue.push_back(std::move(frame));
    processQueue();
}

void SimConnection::handleAuth(const wire::Frame& frame)
{
    if (frame.header.type != wire::FrameType::Auth || m_nonce.isEmpty()) {
        close();
        return;
    }
    m_device->host()->authAttempted();
    const auto auth = wire::parseAuth(frame.payload);
    if (!auth) {
        close();
        return;
    }
    const SimDeviceState state = m_device->state();
    const SimDeviceFaults faults = m_device->faults();
    const QByteArray password = state.password.toUtf8();
    // A client that sends a MAC is judged by it even when no password is required. One that sends
    // none is accepted only if the device does not ask for authentication.
    bool accepted;
    if (faults.authAlwaysFail)
        accepted = false;
    else if (!auth->mac.isEmpty())
        accepted = wire::sameMac(auth->mac, wire::clientMac(password, m_nonce, auth->cnonce));
    else
        accepted = !state.authRequired;
    auto reply = [this, accepted, faults, password, auth = *auth] {
        if (m_closing)
            return;
        busy(-1); // the password check is answered
        m_device->host()->logHandshake({m_device->index(), accepted ? 200 : 302});
        if (!accepted) {
            send(wire::FrameType::Reply, wire::op::Handshake, 302, 0);
            closeAfterWritten();
            return;
        }
        // Set only now, so with a handshake delay a request sent ahead of this reply still goes to
        // handleAuth and closes the connection.
        m_authed = true;
        QByteArray payload;
        // The device proves that it knows the password too, but only to a client that sent a MAC.
        // The nonces go in the opposite order to clientMac.
        if (!auth.mac.isEmpty() && !faults.omitDeviceMac) {
            const QByteArray mac =
                faults.badDeviceMac ? wire::randomBytes(32) : wire::deviceMac(password, auth.cnonce, m_nonce);
            payload = wire::makeAuthReply(mac);
        }
        send(wire::FrameType::Reply, wire::op::Handshake, 200, 0, payload);
    };
    if (faults.handshakeDelayMs > 0)
        QTimer::singleShot(faults.handshakeDelayMs, this, reply);
    else
        reply();
}

void SimConnection::processQueue()
{
    while (!m_closing && !m_delaying && !m_queue.empty()) {
        const wire::Frame& head = m_queue.front();
        if (head.header.op == wire::op::FileChunk) {
            fileChunk(head);
            m_queue.pop_front();
            busy(-1);
            continue;
        }
        const SimOpFault fault = m_device->faults().op(head.header.op);
        if (fault.delayMs > 0) {
            // Holds back the loop and the streaming of chunks until the timer fires, which keeps
            // the answers in order. Three waiting requests with a delay of 100 ms each are
            // answered after about 100, 200 and 300 ms.
            m_delaying = true;
            QTimer::singleShot(fault.delayMs, this, [this] {
                m_delaying = false;
                if (m_closing || m_queue.empty())
                    return;
                wire::Frame frame = std::move(m_queue.front());
                m_queue.pop_front();
                answer(frame);
                busy(-1);
                processQueue();
            });
            return;
        }
        wire::Frame frame = std::move(m_queue.front());
        m_queue.pop_front();
        answer(frame);
        busy(-1);
    }
}

void SimConnection::answer(const wire::Frame& frame)
{
    const quint16 op = frame.header.op;
    logRequest(frame);
    SimOpFault fault;
    bool drop = false;
    // Read and counted down under one lock, so a dropReplies of 2 withholds two replies even with
    // several connections open. A dropped reply does not undo its request, which is still logged
    // and carried out.
    m_device->updateFaults([&](SimDeviceFaults& f) {
        fault = f.op(op);
        if (f.ops.contains(op) && f.ops[op].dropReplies > 0) {
            --f.ops[op].dropReplies;
            drop = true;
        }
    });
    if (fault.closeInsteadOfReply) {
        close();
        return;
    }

    quint16 status = 200;
    QByteArray payload;
    if (m_filePort && op == wire::op::FileBegin) {
        fileBegin(frame, &status, &payload);
    } else if (m_filePort && op == wire::op::FileEnd) {
        fileEnd(frame, &status, &payload);
    } else if (m_filePort != (op == wire::op::ListPut)) {
        // On the instruction port this hits ListPut alone; on the file port it hits everything
        // except ListPut and the two upload requests handled above.
        status = 301; // asked on the wrong port
    } else if (fault.forceCode == 0) {
        // A refused request (forceCode) changes nothing on the device.
        const SimDevice::Answer a = m_device->handleRequest(op, frame.payload);
        status = a.status;
        payload = a.payload;
    }
    if (fault.forceCode > 0) {
        status = quint16(fault.forceCode);
        payload.clear();
        // The upload may really have begun above, so a forced refusal has to undo it, or its
        // chunks would still be accepted.
        if (op == wire::op::FileBegin)
            endUpload();
    }
    if (drop)
        return;
    send(wire::FrameType::Reply, op, status, frame.header.seq, payload);
    if (fault.closeAfterReply)
        closeAfterWritten();
}

void SimConnection::fileBegin(const wire::Frame& frame, quint16* status, QByteArray* payload)
{
    endUpload();
    const auto o = wire::parseObject(frame.payload);
    const QString name = o ? o->value(QStringLiteral("name")).toString() : QString();
    const QString kind = o ? o->value(QStringLiteral("kind")).toString() : QString();
    const double size = o ? o->value(QStringLiteral("size")).toDouble(-1) : -1;
    // A missing or non-numeric size reads as -1 and is refused. The limit 1e15 lies below 2^53, so
    // a whole number that passes converts to qint64 exactly. Size 0 is valid: FileEnd may then
    // follow directly.
    if (!o || size < 0 || size > 1e15 ||
        (kind != QLatin1String("media") && kind != QLatin1String("firmware"))) {
        *status = 300;
        *payload = wire::toJson(QJsonObject{{QStringLiteral("reason"), QStringLiteral("bad request")}});
        return;
    }
    const SimDevice::Answer a = m_device->beginUpload(name, qint64(size), kind);
    *status = a.status;
    *payload = a.payload;
    if (a.status != 200)
        return;
    m_uploading = true;
    m_device->host()->uploadStarted();
    m_uploadSeq = frame.header.seq;
    m_uploadName = name;
    m_uploadKind = kind;
    m_uploadSize = qint64(size);
    m_received = 0;
    m_lastProgress = 0;
    m_hash.reset();
    const QString path = m_device->uploadPath(name);
    // Without a data directory the path is empty and m_out stays closed: bytes are counted and
    // hashed but not stored.
    if (!path.isEmpty()) {
        m_out.setFileName(path + QStringLiteral(".part"));
        if (!m_out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qWarning("kvsim: cannot write %s", qPrintable(m_out.fileName()));
    }
}

void SimConnection::fileChunk(const wire::Frame& frame)
{
    if (!chunkBegins(frame.header))
        return;
    chunkBytes(frame.payload);
    chunkEnds();
}

bool SimConnection::chunkBegins(const wire::FrameHeader& header)
{
    const qint64 length = header.length;
    // The announced length is checked before a byte is taken: with 900 of 1000 bytes received, a
    // chunk of 100 passes and one of 101 closes the connection. Zero is refused, which also keeps
    // m_streamLeft above 0 for a chunk that has begun.
    if (!m_uploading || header.seq != m_uploadSeq || m_received + length > m_uploadSize || length == 0 ||
        length > wire::kMaxChunk) {
        close();
        return false;
    }
    m_damageAt = m_device->faults().damageUploadAtByte;
    return true;
}

void SimConnection::chunkBytes(QByteArrayView bytes)
{
    QByteArray damaged;
    // m_damageAt is an offset in the whole file. With 64 bytes received and offset 70, a piece of
    // 16 bytes has its byte 6 altered; -1 matches nothing. The change is made in a copy and before
    // hashing, so that fileEnd sees a mismatch.
    if (m_damageAt >= m_received && m_damageAt < m_received + bytes.size()) {
        damaged = bytes.toByteArray();
        damaged[m_damageAt - m_received] ^= 0x10; // the transfer broke this byte
        bytes = damaged;
    }
    m_hash.addData(bytes);
    if (m_out.isOpen())
        m_out.write(bytes.data(), bytes.size());
    m_received += bytes.size();
}

void SimConnection::chunkEnds()
{
    const SimDeviceFaults faults = m_device->faults();
    // Tested only at the end of a chunk: with a limit of 1000 and chunks of 600 the upload fails
    // at 1200. The failure goes out as another reply to FileBegin, under its number.
    if (faults.failUploadAfterBytes >= 0 && m_received >= faults.failUploadAfterBytes) {
        const quint32 seq = m_uploadSeq;
        endUpload();
        send(wire::FrameType::Reply, wire::op::FileBegin, 300, seq,
             wire::toJson(QJsonObject{{QStringLiteral("reason"), QStringLiteral("write error")}}));
        closeAfterWritten();
        return;
    }
    // With a step of 100 and chunks of 60, progress is sent at 120 and 240 but not at 60 or 180.
    // The last byte is reported whatever the step.
    if (m_received - m_lastProgress >= faults.progressEveryBytes || m_received == m_uploadSize) {
        m_lastProgress = m_received;
        QByteArray bytes(8, Qt::Uninitialized);
        qToBigEndian<quint64>(quint64(m_received), bytes.data());
        send(wire::FrameType::Progress, wire::op::FileChunk, 0, m_uploadSeq, bytes);
    }
}

void SimConnection::fileEnd(const wire::Frame& frame, quint16* status, QByteArray* payload)
{
    const auto o = wire::parseObject(frame.payload);
    const QByteArray claimed =
        QByteArray::fromHex(o ? o->value(QStringLiteral("xxh3_128")).toString().toLatin1() : "");
    const QByteArray actual = m_hash.result();
    if (!m_uploading || m_received != m_uploadSize || claimed != actual) {
        endUpload();
        *status = 300;
        *payload =
            wire::toJson(QJsonObject{{QStringLiteral("reason"), QStringLiteral("size or hash mismatch")}});
        return;
    }
    QString stored;
    // Closed before endUpload, which removes a file that is still open. Closing also flushes the
    // data before finishUpload renames the file.
    if (m_out.isOpen()) {
        m_out.close();
        stored = m_out.fileName();
    }
    const SimDevice::Answer a =
        m_device->finishUpload(m_uploadName, m_uploadSize, m_uploadKind, actual, stored);
    m_out.setFileName(QString());
    endUpload();
    *status = a.status;
    *payload = a.payload;
}

void SimConnection::endUpload()
{
    // An open file here belongs to an unfinished upload. The flag below keeps uploadEnded to one
    // call for each uploadStarted, however often this runs.
    if (m_out.isOpen()) {
        m_out.close();
        m_out.remove();
    }
    if (m_uploading) {
        m_uploading = false;
        m_device->host()->uploadEnded();
    }
}

void SimConnection::logRequest(const wire::Frame& frame)
{
    SimLogEntry entry;
    entry.device = m_device->index();
    entry.op = frame.header.op;
    const quint16 op = frame.header.op;
    if (op >= 1 && op <= 255) {
        if (const auto v = wire::parseInt16(frame.payload))
            entry.value = *v;
    } else if (op > wire::op::TwoByteBase && op <= wire::op::TwoByteBase + 255 && frame.payload.size() == 2) {
        // The first byte is the high one, so 1 and 5 are logged as 0x0105, which is 261.
        entry.value = (quint8(frame.payload[0]) << 8) | quint8(frame.payload[1]);
    } else if (op == wire::op::ListAt) {
        if (const auto v = wire::parseInt16(frame.payload))
            entry.value = *v;
    } else if (const auto o = wire::parseObject(frame.payload)) {
        QJsonObject shown = masked(*o);
        if (op == wire::op::ListPut)
            shown.remove(QStringLiteral("content"));
        entry.detail = QString::fromUtf8(wire::toJson(shown));
    }
    m_device->host()->log(entry);
}
