/*
 * Describes the two account requests and builds them from process-wide state. A target holds only
 * its kind and credentials; the server address and the token are looked up when buildRequest runs,
 * so a change made in between takes effect. Base addresses are read from the settings and checked
 * on each call, and a refused one yields an empty URL plus a reason. The state has no lock, so its
 * users must stay on one thread.
 */
#include "Modules/Account/KorvaneAPI.h"

#include "App/AppSettings.h"
#include "App/ServiceUrl.h"
#include "Modules/Account/CloudLog.h"
#include "Modules/Account/Model/User.h"

#include <Ambrel/Notifications.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace korvane {

namespace {

struct State {
    KorvaneAPI::Server selectedServer = KorvaneAPI::Server::cn;
    std::optional<QString> accessToken;
    QList<QSslCertificate> testAuthorities;
    std::optional<std::chrono::milliseconds> testTimeout;
    QSet<QString> loggedRefusals; // "key=value" already explained in the log
    am::ObserverToken logoutObserver;
};

State& state()
{
    static State s;
    return s;
}

// The token goes with the signed-in user: a log-out (current becomes absent) clears it.
void observeLogout()
{
    State& s = state();
    if (s.logoutObserver)
        return;
    // Registered once and kept for the life of the state. Anything under "to" that is not a User
    // clears the token, including a missing entry, which reads as an invalid variant; a change to
    // another User leaves it alone.
    s.logoutObserver = am::NotificationCenter::defaultCenter().addObserver(
        User::userDidChangeNotification, nullptr, nullptr, [](const am::Notification& notification) {
            if (notification.userInfo.value(QStringLiteral("to")).metaType() != QMetaType::fromType<User>())
                state().accessToken.reset();
        });
}

} // namespace

std::optional<KorvaneAPI::Server> KorvaneAPI::server(qint64 raw)
{
    // Checked at full width before the cast, since narrowing to int first could turn 4294967296
    // into 0, a valid server.
    if (raw >= 0 && raw <= 2)
        return Server(int(raw));
    return std::nullopt;
}

KorvaneAPI KorvaneAPI::token(QString username, QString password)
{
    return KorvaneAPI(Case::token, std::move(username), std::move(password));
}

KorvaneAPI KorvaneAPI::user()
{
    return KorvaneAPI(Case::user, {}, {});
}

QString KorvaneAPI::path() const
{
    return m_case == Case::token ? QStringLiteral("/quenlor/rest/v1/token")
                                 : QStringLiteral("/manage-platform/rest/v2/user");
}

QByteArray KorvaneAPI::method() const
{
    return m_case == Case::token ? QByteArrayLiteral("POST") : QByteArrayLiteral("GET");
}

QByteArray KorvaneAPI::body() const
{
    if (m_case != Case::token)
        return {};
    const QJsonObject object{{QStringLiteral("username"), m_username},
                             {QStringLiteral("password"), m_password}};
    // QJsonObject keeps its keys sorted, so "password" comes before "username" in the text
    // whatever the order above.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QNetworkRequest KorvaneAPI::buildRequest(QString* problem) const
{
    // An empty base leads to a request without a URL, which is what CloudProvider::send tests
    // before sending anything.
    const QUrl base = baseURL(selectedServer(), problem);
    if (base.isEmpty())
        return QNetworkRequest();
    QUrl url = base;
    url.setPath(path());
    QNetworkRequest request(url);
    if (m_case == Case::token) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    } else {
        // Checked when it was taken from the token reply: visible ASCII only.
        request.setRawHeader(QByteArrayLiteral("Authorization"),
                             QByteArrayLiteral("Bearer ") + accessToken().value_or(QString()).toLatin1());
    }
    return request;
}

QString KorvaneAPI::settingsKey(Server server)
{
    switch (server) {
    case Server::cn:
        return AppSettings::cloudServerURLCnKey;
    case Server::sg:
        return AppSettings::cloudServerURLSgKey;
    case Server::eu:
        return AppSettings::cloudServerURLEuKey;
    }
    // Reached only by a value outside the enumerators, for instance one made by a cast.
    return {};
}

QUrl KorvaneAPI::baseURL(Server server, QString* problem)
{
    const QString key = settingsKey(server);
    QString value = AppSettings::cloudServerURL(key);
    QString why;
    if (value.isEmpty()) {
        why = QStringLiteral("the setting \"%1\" is not set").arg(key);
    } else {
        // One slash at most is dropped: a value ending in two still has one when it is checked.
        QString trimmed = value;
        if (trimmed.endsWith(QLatin1Char('/')))
            trimmed.chop(1);
        const QUrl url(trimmed, QUrl::StrictMode);
        const QString refusal = service::refusal(url, QString());
        if (refusal.isEmpty()) {
            if (problem)
                problem->clear();
            // The reason was cleared above, so a string reused from an earlier failure does not
            // keep its old text.
            return url;
        }
        why = QStringLiteral("the setting \"%1\" is refused: %2").arg(key, refusal);
    }
    // Once per value, so a screen that asks again and again does not fill the log.
    if (state().loggedRefusals.size() < 64 &&
        !state().loggedRefusals.contains(key + QLatin1Char('=') + value)) {
        // The set stops growing at 64 entries: a further new pair is not logged, but its reason
        // still reaches the caller through problem. The key is part of the entry, so the same bad
        // value under two servers is logged for each.
        state().loggedRefusals.insert(key + QLatin1Char('=') + value);
        qCInfo(lcCloud, "cloud server not configured: %s", qUtf8Printable(why));
    }
    if (problem)
        *problem = why;
    return {};
}

QString KorvaneAPI::hostText(Server server)
{
    QString problem;
    const QUrl url = baseURL(server, &problem);
    if (url.isEmpty())
        return {};
    // QUrl gives an IPv6 host without its brackets, and they are needed to tell the address from
    // the port: "::1" with port 8443 becomes "[::1]:8443".
    QString host = url.host();
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    // port() is -1 when the address names none, and then the host stands alone.
    return url.port() >= 0 ? host + QLatin1Char(':') + QString::number(url.port()) : host;
}

KorvaneAPI::Server KorvaneAPI::selectedServer()
{
    return state().selectedServer;
}

void KorvaneAPI::setSelectedServer(Server server)
{
    // Affects requests built from now on; one already built keeps its address.
    state().selectedServer = server;
}

std::optional<QString> KorvaneAPI::accessToken()
{
    return state().accessToken;
}

void KorvaneAPI::setAccessToken(std::optional<QString> token)
{
    // The observer is in place before the token is stored, so a log-out cannot be missed in
    // between.
    observeLogout();
    state().accessToken = std::move(token);
}

std::chrono::milliseconds KorvaneAPI::requestTimeout()
{
    // Read for each request sent, so an override also applies to providers that already exist.
    return state().testTimeout.value_or(kRequestTimeout);
}

void KorvaneAPI::setTrustedCertificatesForTests(QList<QSslCertificate> certificates)
{
    state().testAuthorities = std::move(certificates);
}

QList<QSslCertificate> KorvaneAPI::trustedCertificatesForTests()
{
    return state().testAuthorities;
}

void KorvaneAPI::setRequestTimeoutForTests(std::chrono::milliseconds timeout)
{
    state().testTimeout = timeout;
}

} // namespace korvane
