/*
 * Plays the HTTP service over plain or TLS sockets. Each accepted socket gets a Connection, which
 * gathers bytes until one request is complete and passes it to CloudServer::handle. That records
 * it, looks up the knobs of its path and, at once or after a delay, builds the bytes that the
 * Connection writes before closing. All of this runs on signals and timers, so the client may be
 * gone between two steps; QPointers are checked for that before the socket or connection is used.
 * The certificate maker at the end is separate and blocks its caller while openssl runs.
 */
#include "CloudSimulator/CloudServer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTextStream>
#include <QTimer>

namespace cloudsim {

// A header sent with an empty value gives an empty array, which callers can tell from nullopt.
std::optional<QByteArray> RecordedRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

// One connection: reads one request, hands it to the server, writes one answer.
class CloudServer::Connection : public QObject {
public:
    // Ownership runs server, connection, socket: deleting the connection takes the socket and any
    // trickle timer along, and deleting the server takes the connections still open.
    Connection(CloudServer* server, QTcpSocket* socket) : QObject(server), m_server(server), m_socket(socket)
    {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, &Connection::readMore);
        // Deletion must wait for the event loop, because this runs inside a signal of the socket,
        // which the connection owns.
        connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
        // An error ends the connection only if it left the socket unconnected. Asking for deletion
        // again after the disconnected signal did so is harmless, as Qt deletes the object once.
        connect(socket, &QTcpSocket::errorOccurred, this, [this] {
            if (m_socket && m_socket->state() == QAbstractSocket::UnconnectedState)
                deleteLater();
        });
    }

    // Takes the complete message, head and body, and closes after its last byte. When trickling,
    // the head is sent byte by byte as well.
    void answer(QByteArray bytes, int trickleMs)
    {
        if (!m_socket)
            return;
        if (trickleMs <= 0) {
            m_socket->write(bytes);
            finishWriting();
            return;
        }
        m_pending = std::move(bytes);
        auto* timer = new QTimer(this);
        // Three bytes at 50 ms go out at about 50, 100 and 150 ms; the tick at 200 ms finds
        // nothing left, stops the timer and closes. If the client has left, the timer just stops.
        connect(timer, &QTimer::timeout, this, [this, timer] {
            if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState || m_pending.isEmpty()) {
                timer->stop();
                if (m_socket && m_pending.isEmpty())
                    finishWriting();
                return;
            }
            m_socket->write(m_pending.left(1));
            m_pending.remove(0, 1);
        });
        timer->start(trickleMs);
    }

    // abort() drops unsent data and closes at once, so the client sees the connection end without
    // an HTTP answer.
    void close()
    {
        if (m_socket)
            m_socket->abort();
        deleteLater();
    }

private:
    // Closing has to wait for the last byte: for an answer without Content-Length, the close is
    // what marks the end of the body.
    void finishWriting()
    {
        if (!m_socket)
            return;
        // With nothing left to write, no further bytesWritten signal would come, so the close must
        // happen here.
        if (m_socket->bytesToWrite() == 0) {
            m_socket->disconnectFromHost();
            return;
        }
        connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
            if (m_socket && m_socket->bytesToWrite() == 0)
                m_socket->disconnectFromHost();
        });
    }

    // Runs for each chunk that arrives. Until the request is complete it keeps only the buffer and
    // parses again from the start on the next chunk.
    void readMore()
    {
        if (m_done || !m_socket)
            return;
        m_buffer += m_socket->readAll();
        const qsizetype end = m_buffer.indexOf("\r\n\r\n");
        // The blank line that ends the headers is not here yet. Past 64 KiB without it the
        // connection is dropped.
        if (end < 0) {
            if (m_buffer.size() > 64 * 1024)
                close();
            return;
        }
        const QList<QByteArray> lines = m_buffer.left(end).split('\n');
        // "GET /x?y=1 HTTP/1.1" gives the method "GET" and the path "/x?y=1". value() returns an
        // empty array for a missing part, so a malformed first line is still recorded.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        RecordedRequest request;
        request.method = first.value(0);
        request.path = first.value(1);
        qint64 length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QByteArray line = lines.at(i);
            if (line.endsWith('\r'))
                line.chop(1);
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            // Exactly as sent after the blank that follows the colon ("Bearer " keeps its blank).
            QByteArray value = line.mid(colon + 1);
            while (value.startsWith(' ') || value.startsWith('\t'))
                value.remove(0, 1);
            request.headers.append({name, value});
            // Only Content-Length announces a body here; without it the length stays 0 and the
            // request is complete at the blank line.
            if (name.compare("content-length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        // The 4 is the blank line's own "\r\n\r\n". With end at 120 and a length of 50, the
        // request is complete once 174 bytes are in the buffer.
        if (m_buffer.size() - (end + 4) < length)
            return;
        request.body = m_buffer.mid(end + 4, length);
        // Set before handing over, so that bytes arriving later cannot start a second request on
        // this connection.
        m_done = true;
        m_server->handle(this, request);
    }

    CloudServer* m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_buffer;
    // What is left of a trickled answer, taken from the front.
    QByteArray m_pending;
    bool m_done = false;
};

CloudServer::CloudServer(QObject* parent) : QTcpServer(parent) {}

CloudServer::~CloudServer()
{
    close();
}

// Read anew for each incoming connection, so a change affects later connections only. A null
// certificate switches back to plain http.
void CloudServer::setTls(const QSslCertificate& certificate, const QSslKey& key)
{
    m_certificate = certificate;
    m_key = key;
}

QUrl CloudServer::baseUrl() const
{
    QUrl url;
    url.setScheme(isTls() ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(serverAddress().toString());
    url.setPort(serverPort());
    return url;
}

// Builds the socket itself instead of queueing it, so nextPendingConnection() has nothing to
// return. The count goes up first and thus includes connections whose TLS handshake fails later.
void CloudServer::incomingConnection(qintptr descriptor)
{
    ++m_connections;
    if (isTls()) {
        auto* socket = new QSslSocket;
        if (!socket->setSocketDescriptor(descriptor)) {
            // No Connection owns the socket yet, so it has to be deleted here.
            delete socket;
            return;
        }
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(m_certificate);
        configuration.setPrivateKey(m_key);
        // Clients are not asked for a certificate.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        // HTTP/1.1 only: no h2 offered.
        configuration.setAllowedNextProtocols({QSslConfiguration::NextProtocolHttp1_1});
        socket->setSslConfiguration(configuration);
        // Attached before the handshake starts, so its error and disconnect handlers are already
        // in place if the handshake fails.
        new Connection(this, socket);
        socket->startServerEncryption();
    } else {
        auto* socket = new QTcpSocket;
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        new Connection(this, socket);
    }
}

void CloudServer::handle(Connection* connection, const RecordedRequest& request)
{
    // Recorded before any knob applies, so a request that is delayed or closed without an answer
    // still shows up in requests().
    m_requests.append(request);
    // The knobs are read after this signal, so a directly connected slot can still change how this
    // very request is answered.
    emit requestRecorded();
    // The query is cut off for the lookup only; the recorded path keeps it.
    const QString path = QString::fromUtf8(request.path.split('?').value(0));
    const PathKnobs knob = knobs.value(path);

    QPointer<Connection> guard(connection);
    // May run after the delay, when the caller's request is gone, so it holds copies of the
    // request and the knobs. Later knob changes do not reach it, but the account table is read
    // only when it runs.
    auto respond = [this, guard, knob, request] {
        if (!guard)
            return;
        if (knob.closeWithoutAnswer) {
            logRequest(request, 0);
            guard->close();
            return;
        }
        // The first fault that is set decides the body: redirect, then oversize, then fixed body,
        // then the normal answer. A status knob wins in each case, so status 503 alone sends the
        // normal JSON under 503.
        int status = knob.status.value_or(200);
        QByteArray body;
        QByteArray extraHeaders;
        bool announce = true;
        if (!knob.redirectTo.isEmpty()) {
            status = knob.status.value_or(307);
            extraHeaders = "Location: " + knob.redirectTo.toUtf8() + "\r\n";
            body = R"({"code":307,"msg":"moved"})";
        } else if (knob.oversizeBytes > 0) {
            body = QByteArray(knob.oversizeBytes, 'x');
            announce = knob.announceLength;
        } else if (knob.body) {
            body = *knob.body;
        } else {
            int normalStatus = 200;
            body = normalAnswer(request, &normalStatus);
            status = knob.status.value_or(normalStatus);
        }
        logRequest(request, status);
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" +
                          "Content-Type: application/json\r\nConnection: close\r\n" + extraHeaders;
        if (announce)
            head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        guard->answer(head + "\r\n" + body, knob.trickleMs);
    };
    // The server is the timer's context, so a pending answer is dropped when the server is
    // destroyed; a connection that ended meanwhile is caught by the guard.
    if (knob.delayMs > 0)
        QTimer::singleShot(knob.delayMs, this, respond);
    else
        respond();
}

// Writes *status only for an unknown path. A wrong password or token is reported by "code":401
// inside the body, while the HTTP status stays at the caller's 200.
QByteArray CloudServer::normalAnswer(const RecordedRequest& request, int* status) const
{
    const QString path = QString::fromUtf8(request.path.split('?').value(0));
    if (path == QLatin1String(kTokenPath) && request.method == "POST") {
        // A body that is not a JSON object parses to an empty one, so both fields read as empty
        // strings instead of failing.
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        for (const Account& account : accounts) {
            if (body.value(QStringLiteral("username")).toString() == account.name &&
                body.value(QStringLiteral("password")).toString() == account.password) {
                const QJsonObject token{{QStringLiteral("access_token"), account.token}};
                const QJsonObject data{{QStringLiteral("token"), token}};
                return QJsonDocument(
                           QJsonObject{{QStringLiteral("code"), 200}, {QStringLiteral("data"), data}})
                    .toJson(QJsonDocument::Compact);
            }
        }
        return R"({"code":401,"msg":"wrong user name or password"})";
    }
    if (path == QLatin1String(kUserPath) && request.method == "GET") {
        const QByteArray authorization = request.header("Authorization").value_or(QByteArray());
        for (const Account& account : accounts) {
            // Compared byte for byte: "bearer" in lower case or a second blank does not match, and
            // neither does a missing header.
            if (authorization == "Bearer " + account.token.toUtf8()) {
                const QJsonObject user{{QStringLiteral("id"), account.id},
                                       {QStringLiteral("userName"), account.userName}};
                const QJsonObject data{{QStringLiteral("user"), user}};
                return QJsonDocument(
                           QJsonObject{{QStringLiteral("code"), 200}, {QStringLiteral("data"), data}})
                    .toJson(QJsonDocument::Compact);
            }
        }
        return R"({"code":401,"msg":"invalid token"})";
    }
    *status = 404;
    // Also reached by a known path with the wrong method, such as GET on the token path.
    return R"({"code":404,"msg":"no such path"})";
}

void CloudServer::logRequest(const RecordedRequest& request, int status) const
{
    if (!verbose)
        return;
    QString line =
        QStringLiteral("%1 %2").arg(QString::fromUtf8(request.method), QString::fromUtf8(request.path));
    if (request.header("Authorization"))
        line += QStringLiteral(" Authorization: ***");
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    if (body.contains(QStringLiteral("username")))
        line += QStringLiteral(" username=%1 password=***")
                    .arg(body.value(QStringLiteral("username")).toString());
    // Status 0 is how handle() marks a connection closed without an answer.
    line += status ? QStringLiteral(" -> %1").arg(status) : QStringLiteral(" -> closed without answer");
    QTextStream(stdout) << line << Qt::endl;
}

// Makes a self-signed authority, then a server key and request, then signs the request with the
// authority. The keys and certificates stay in `dir`.
std::optional<TestCertificates> TestCertificates::generate(const QString& dir, QString* error)
{
    auto run = [&](const QStringList& arguments) {
        QProcess openssl;
        openssl.setWorkingDirectory(dir);
        // openssl reports its errors on standard error; merging puts them into what readAll()
        // returns for *error.
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        openssl.start(QStringLiteral("openssl"), arguments);
        // waitForFinished() is also false when the program cannot be started, so a missing openssl
        // ends up here too.
        if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
            openssl.exitCode() != 0) {
            if (error)
                *error = QStringLiteral("openssl %1: %2")
                             .arg(arguments.value(0), QString::fromUtf8(openssl.readAll()));
            return false;
        }
        return true;
    };
    QFile extensions(QDir(dir).filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly)) {
        if (error)
            *error = extensions.errorString();
        return std::nullopt;
    }
    extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
                     "extendedKeyUsage=serverAuth\n");
    // Closing flushes the file, which the last openssl run reads.
    extensions.close();
    const QString days = QStringLiteral("3650");
    // The order matters, as each run reads files the earlier ones wrote, and the first failure
    // skips the rest. -nodes leaves the keys unencrypted, so openssl asks for no passphrase and
    // QSslKey needs none.
    if (!run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days",
              days, "-subj", "/CN=Korvane Test Authority", "-addext", "basicConstraints=critical,CA:TRUE",
              "-addext", "keyUsage=critical,keyCertSign,cRLSign"}) ||
        !run({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj",
              "/CN=localhost"}) ||
        !run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
              "-out", "server.pem", "-days", days, "-extfile", "server.ext"}))
        return std::nullopt;
    // An unreadable file gives empty data, which loads as a null certificate or key and is caught
    // by the check below.
    auto read = [&](const QString& name) {
        QFile file(QDir(dir).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    TestCertificates out;
    out.authority = QSslCertificate(read(QStringLiteral("ca.pem")));
    out.server = QSslCertificate(read(QStringLiteral("server.pem")));
    out.key = QSslKey(read(QStringLiteral("server.key")), QSsl::Rsa);
    if (out.authority.isNull() || out.server.isNull() || out.key.isNull()) {
        if (error)
            *error = QStringLiteral("the certificates made by openssl do not load");
        return std::nullopt;
    }
    return out;
}

} // namespace cloudsim
