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
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.path() != path ||
        url.hasQuery() || url.hasFragment())
        return QStringLiteral("\"%1\" is not a host name with an optional port")
            .arg(url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment));
    const QString scheme = url.scheme();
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
    if (ok && announced > m_maxBytes) {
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
    if (m_body.size() > m_maxBytes) {
        m_tooLarge = true;
        m_body.clear();
        m_reply->abort();
    }
}

QByteArray CappedBody::takeBody()
{
    readAvailable();
    return m_tooLarge ? QByteArray() : std::exchange(m_body, {});
}

} // namespace korvane::service
