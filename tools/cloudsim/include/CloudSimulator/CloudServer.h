#pragma once
// A stand-in for the cloud account service: answers POST /quenlor/rest/v1/token and
// GET /manage-platform/rest/v2/user from a table of accounts, over HTTPS (a certificate
// and key given) or plain http, HTTP/1.1 only, one request per connection. Each path has
// knobs for the faults a real service shows (status, raw body, delay, trickle, closing
// without an answer, oversized bodies, redirects). Every request is recorded exactly.
//
// Lives on the thread that made it; nothing in it blocks.
//
//   cloudsim::CloudServer server;
//   server.setTls(certs.server, certs.key);
//   server.listen(QHostAddress::LocalHost);
//   server.knobs[cloudsim::kTokenPath].delayMs = 500;

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrl>

#include <optional>

namespace cloudsim {

inline constexpr const char* kTokenPath = "/quenlor/rest/v1/token";
inline constexpr const char* kUserPath = "/manage-platform/rest/v2/user";

struct Account {
    QString name;
    QString password;
    QString token;
    qint64 id = 0;
    QString userName;
};

// How one path answers; the defaults answer normally.
struct PathKnobs {
    std::optional<int> status;      // HTTP status instead of 200
    std::optional<QByteArray> body; // this body instead of the normal answer
    int delayMs = 0;                // wait this long before answering
    int trickleMs = 0;              // send the answer a byte at a time, this far apart
    bool closeWithoutAnswer = false;
    qint64 oversizeBytes = 0;   // a body of this many bytes ("x") instead of the answer
    bool announceLength = true; // with oversizeBytes: send Content-Length (else end by closing)
    QString redirectTo;         // answer 307 with this Location
};

struct RecordedRequest {
    QByteArray method;
    QByteArray path; // with its query, as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The first header of that name (case-insensitive); absent when none was sent.
    std::optional<QByteArray> header(const QByteArray& name) const;
};

class CloudServer : public QTcpServer {
    Q_OBJECT

public:
    explicit CloudServer(QObject* parent = nullptr);
    ~CloudServer() override;

    // With these, connections speak TLS; without, plain http.
    void setTls(const QSslCertificate& certificate, const QSslKey& key);
    bool isTls() const { return !m_certificate.isNull(); }
    // "https://127.0.0.1:<port>" (or http) once listening.
    QUrl baseUrl() const;

    QList<Account> accounts{{QStringLiteral("alice"), QStringLiteral("secret-pw"),
                             QStringLiteral("tok-alice-0001"), 7, QStringLiteral("alice")}};
    QHash<QString, PathKnobs> knobs; // by path

    QList<RecordedRequest> requests() const { return m_requests; }
    int connections() const { return m_connections; }
    void clearRequests() { m_requests.clear(); }

    // One line per request on standard output; password, token and Authorization masked.
    bool verbose = false;

signals:
    void requestRecorded();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    class Connection;
    void handle(Connection* connection, const RecordedRequest& request);
    QByteArray normalAnswer(const RecordedRequest& request, int* status) const;
    void logRequest(const RecordedRequest& request, int status) const;

    QSslCertificate m_certificate;
    QSslKey m_key;
    QList<RecordedRequest> m_requests;
    int m_connections = 0;
};

// A test authority and a server certificate for 127.0.0.1 and localhost, made by the
// openssl program in `dir`.
struct TestCertificates {
    QSslCertificate authority;
    QSslCertificate server;
    QSslKey key;

    // Absent (with *error) when openssl is missing or fails.
    static std::optional<TestCertificates> generate(const QString& dir, QString* error = nullptr);
};

} // namespace cloudsim
