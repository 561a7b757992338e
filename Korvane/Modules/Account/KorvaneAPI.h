#pragma once
// The requests the application makes of the cloud account service, and the two values
// every request reads when it is built: the chosen regional server and the access token.
//
//   token(username, password): POST <base>/quenlor/rest/v1/token, JSON body with exactly
//                              "username" and "password" as typed
//   user:                      GET <base>/manage-platform/rest/v2/user,
//                              "Authorization: Bearer <token>" ("Bearer " alone without one)
//
// Each server's base address is a setting ("CloudServerURL_cn", "_sg", "_eu"): a value
// https://host[:port] (one trailing "/" is dropped; http for a loopback host only). A
// server without a usable value is not configured and nothing is sent to it.
//
// selectedServer and accessToken live in memory only (never on disk, in the settings or
// the credential store) and are read and written on the GUI thread. The token is cleared
// when the signed-in user becomes absent.

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

namespace korvane {

class KorvaneAPI {
public:
    enum class Server : int { cn = 0, sg = 1, eu = 2 };
    // The server of a raw value: 0, 1 or 2; none for any other.
    static std::optional<Server> server(qint64 raw);

    enum class Case { token, user };
    static KorvaneAPI token(QString username, QString password);
    static KorvaneAPI user();

    Case kind() const { return m_case; }
    QString username() const { return m_username; }
    QString password() const { return m_password; }

    QString path() const;
    QByteArray method() const;
    // token: the compact JSON object {"username", "password"}; user: empty.
    QByteArray body() const;

    // The request, built now from selectedServer and accessToken; empty URL when the
    // server is not configured (*problem then says why).
    QNetworkRequest buildRequest(QString* problem = nullptr) const;

    // --- the server's address ---
    static QString settingsKey(Server server);
    // The base address of a server from its setting; empty when unset or refused (then
    // *problem says why).
    static QUrl baseURL(Server server, QString* problem = nullptr);
    // "host" or "host:port" of a server's address; empty when it has none.
    static QString hostText(Server server);

    // --- process-wide values ---
    static Server selectedServer();
    static void setSelectedServer(Server server);
    static std::optional<QString> accessToken();
    static void setAccessToken(std::optional<QString> token);

    // --- transport bounds ---
    static constexpr qint64 kMaxReplyBytes = 4 * 1024 * 1024;
    static constexpr std::chrono::milliseconds kRequestTimeout{30000};
    static constexpr int kMaxRedirects = 3;
    static std::chrono::milliseconds requestTimeout();

    // Code-only seams for the tests' own stand-in server: extra authorities trusted
    // besides the system's (taken by every provider made afterwards), and a shorter
    // time-out. Nothing in the product calls them.
    static void setTrustedCertificatesForTests(QList<QSslCertificate> certificates);
    static QList<QSslCertificate> trustedCertificatesForTests();
    static void setRequestTimeoutForTests(std::chrono::milliseconds timeout);

private:
    KorvaneAPI(Case c, QString username, QString password)
        : m_case(c), m_username(std::move(username)), m_password(std::move(password))
    {
    }

    Case m_case;
    QString m_username;
    QString m_password;
};

} // namespace korvane
