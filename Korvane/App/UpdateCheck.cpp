#include "App/UpdateCheck.h"

#include "App/AppSettings.h"
#include "App/ServiceUrl.h"

#include <Ambrel/Environment.h>
#include <Ambrel/Localized.h>
#include <Ambrel/Log.h>
#include <Parvel/Dialog.h>

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVersionNumber>
#include <QXmlStreamReader>

namespace korvane {

namespace {

const QLatin1String kSparkleNamespace("http://www.andymatuschak.org/xml-namespaces/sparkle");

bool isSparkle(const QXmlStreamReader& xml, QLatin1String name)
{
    return xml.name() == name && (xml.namespaceUri() == kSparkleNamespace ||
                                  xml.qualifiedName() == QLatin1String("sparkle:") + name);
}

QString sparkleAttribute(const QXmlStreamAttributes& attributes, QLatin1String name)
{
    if (attributes.hasAttribute(kSparkleNamespace, name))
        return attributes.value(kSparkleNamespace, name).toString().trimmed();
    return attributes.value(QLatin1String("sparkle:") + name).toString().trimmed();
}

// A version as dotted numbers; a null version when the text holds anything else.
QVersionNumber parsedVersion(const QString& text)
{
    qsizetype suffix = 0;
    const QVersionNumber version = QVersionNumber::fromString(text.trimmed(), &suffix);
    return suffix == text.trimmed().size() ? version : QVersionNumber();
}

} // namespace

QUrl UpdateCheck::feedUrl(QString* problem)
{
    const QString host = AppSettings::updateFeedHost();
    if (host.isEmpty())
        return {};
    const QString scheme = AppSettings::updateFeedScheme();
    const QUrl url(scheme + QStringLiteral("://") + host + QLatin1String(kFeedPath), QUrl::StrictMode);
    // The setting names a host (and port), nothing more: no user, path, query or fragment.
    const QString why = service::refusal(url, QLatin1String(kFeedPath));
    if (!why.isEmpty()) {
        if (problem)
            *problem = why;
        return {};
    }
    return url;
}

std::optional<UpdateCheck::Item> UpdateCheck::newestItem(const QByteArray& appcast)
{
    QXmlStreamReader xml(appcast);
    std::optional<Item> newest;
    std::optional<Item> item;
    bool sawRss = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rss"))
                sawRss = true;
            else if (xml.name() == QLatin1String("item"))
                item = Item();
            else if (item && xml.name() == QLatin1String("title") && xml.namespaceUri().isEmpty())
                item->title = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            else if (item && isSparkle(xml, QLatin1String("version")))
                item->version = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            else if (item && isSparkle(xml, QLatin1String("shortVersionString")))
                item->shortVersion = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            else if (item && xml.name() == QLatin1String("enclosure")) {
                const QXmlStreamAttributes attributes = xml.attributes();
                if (item->version.isEmpty())
                    item->version = sparkleAttribute(attributes, QLatin1String("version"));
                if (item->shortVersion.isEmpty())
                    item->shortVersion = sparkleAttribute(attributes, QLatin1String("shortVersionString"));
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("item") && item) {
            if (item->shortVersion.isEmpty())
                item->shortVersion = item->version;
            const QVersionNumber version = parsedVersion(item->version);
            if (!version.isNull() && (!newest || version > parsedVersion(newest->version)))
                newest = item;
            item.reset();
        }
    }
    if (xml.hasError() || !sawRss)
        return std::nullopt;
    return newest;
}

bool UpdateCheck::isNewer(const QString& feedVersion, const QString& currentVersion)
{
    const QVersionNumber feed = parsedVersion(feedVersion);
    const QVersionNumber current = parsedVersion(currentVersion);
    return !feed.isNull() && !current.isNull() && feed > current;
}

UpdateCheck::UpdateCheck(QObject* parent) : QObject(parent), m_currentVersion(am::AppBuild())
{
    qRegisterMetaType<Item>();
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

UpdateCheck::~UpdateCheck()
{
    if (m_reply)
        m_reply->abort();
}

bool UpdateCheck::checkInBackground()
{
    if (m_started)
        return false;
    m_started = true;
    QString problem;
    const QUrl url = feedUrl(&problem);
    if (!problem.isEmpty()) {
        AM_LOG_WARNING(QStringLiteral("no update check: %1").arg(problem));
        finish(Outcome::refused);
        return false;
    }
    if (url.isEmpty()) {
        AM_LOG_INFO(QStringLiteral("no update host set; no update check"));
        finish(Outcome::notConfigured);
        return false;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("%1/%2").arg(am::AppBundleName(), am::AppVersion()));
    m_reply = m_network.get(request);
    m_body = new service::CappedBody(m_reply, kMaxFeedBytes);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateCheck::onFinished);
    return true;
}

void UpdateCheck::onFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    reply->deleteLater();
    m_reply.clear();
    const bool tooLong = m_body->tooLarge();
    const QByteArray body = m_body->takeBody();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLong || reply->error() != QNetworkReply::NoError || status != 200) {
        AM_LOG_WARNING(QStringLiteral("update check failed: %1")
                           .arg(tooLong ? QStringLiteral("the feed is too long") : reply->errorString()));
        finish(Outcome::failed);
        return;
    }
    const std::optional<Item> newest = newestItem(body);
    if (!newest) {
        AM_LOG_WARNING(QStringLiteral("update check failed: the feed names no version"));
        finish(Outcome::failed);
        return;
    }
    finish(isNewer(newest->version, m_currentVersion) ? Outcome::updateAvailable : Outcome::upToDate,
           *newest);
}

void UpdateCheck::finish(Outcome outcome, const Item& item)
{
    emit finished(outcome, item);
}

void UpdateCheck::notifyUser(const Item& item, const QString& currentVersion, QWidget* window)
{
    parvel::Dialog::showAlert(parvel::Dialog::AlertStyle::informational,
                              am::localized(QStringLiteral("kl_update_available")).arg(item.shortVersion),
                              am::localized(QStringLiteral("kl_update_available_info")).arg(currentVersion),
                              QIcon(), {am::localized(QStringLiteral("kl_confirm"))}, window);
}

} // namespace korvane
