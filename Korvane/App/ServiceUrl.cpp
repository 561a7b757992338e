/*
 * Decides whether a service address may be used, and gathers a reply's body under a size limit.
 * CappedBody listens to the reply from its construction and is its child, so it must not be used
 * once the reply is deleted.
 */
#include "App/ServiceUrl.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace korvane::service {

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString refusal(const QUrl& url, const QString& path)
{
    // Never the user part in a message: it may hold a password.
    const QString shown = url.toString(QUrl::RemoveUserInfo);
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("\"%1\" names no host").arg(shown);
    if (!url.userInfo().isEmpty())
        return QStringLiteral("\"%1\" carries a user name").arg(shown);
    if (url.path() != path)
        return QStringLiteral("\"%1\" has a path of its own").arg(shown);
    if (url.hasQuery() || url.hasFragment())
        return QStringLiteral("\"%1\" has a query or fragment").arg(shown);
    const QString scheme = url.scheme();
    // QUrl keeps the scheme in lower case, so "HTTPS" passes too.
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return QStringLiteral("the scheme \"%1\" is not https").arg(scheme);
    if (scheme == QLatin1String("http") && !isLoopbackHost(url.host()))
        return QStringLiteral("plain http is accepted for a service on this computer only");
    return {};
}

CappedBody::CappedBody(QNetworkReply* reply, qint64 maxBytes)
    : QObject(reply), m_reply(reply), m_maxBytes(maxBytes)
{
    connect(reply, &QNetworkReply::metaDataChanged, this, &CappedBody::checkAnnouncedLength);
    connect(reply, &QNetworkReply::readyRead, this, &CappedBody::readAvailable);
}

void CappedBody::checkAnnouncedLength()
{
    if (!m_reply || m_tooLarge)
        return;
    bool ok = false;
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    // A missing length header leaves ok false; the limit then rests on the count in
    // readAvailable().
    if (ok && announced > m_maxBytes) {
        // Set before abort(), which emits finished(), so a handler of that signal already sees the
        // body as too large.
        m_tooLarge = true;
        m_body.clear();
        m_reply->abort();
    }
}

void CappedBody::readAvailable()
{
    if (!m_reply || m_tooLarge)
        return;
    checkAnnouncedLength();
    if (m_tooLarge)
        return;
    m_body += m_reply->readAll();
    // A body of exactly m_maxBytes is still accepted.
    if (m_body.size() > m_maxBytes) {
        m_tooLarge = true;
        m_body.clear();
        m_reply->abort();
    }
}

QByteArray CappedBody::takeBody()
{
    readAvailable();
    // Hands the bytes over and leaves the member empty, so a second call returns nothing new.
    return m_tooLarge ? QByteArray() : std::exchange(m_body, {});
}

} // namespace korvane::service
