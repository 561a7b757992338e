/*
 * Fetches the update feed once per object and reports the result through finished().
 * checkInBackground() validates the configured address and sends the request, CappedBody gathers
 * the reply, and onFinished() picks the newest item and compares it with the running build. The
 * cases without a request report through the same signal, so connect to it before starting the
 * check.
 */
#include "App/UpdateCheck.h"

#include "App/AppSettings.h"
#include "App/ServiceUrl.h"

#include <Ambrel/Environment.h>
#include <Ambrel/Localized.h>
#include <Ambrel/Log.h>
#include <Parvel/Dialog.h>

#include <QNetworkReply>
#include <QNetworkRequest>

namespace korvane {

QUrl UpdateCheck::feedUrl(QString* problem)
{
    const QString host = AppSettings::updateFeedHost();
    // No host leaves `problem` untouched, which lets the caller tell "not configured" from
    // "refused".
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

UpdateCheck::UpdateCheck(QObject* parent) : QObject(parent), m_currentVersion(am::AppBuild())
{
    qRegisterMetaType<Item>();
    // Redirects are followed, but not from https to http.
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

UpdateCheck::~UpdateCheck()
{
    if (m_reply)
        m_reply->abort();
}

bool UpdateCheck::checkInBackground()
{
    // The flag is never reset: a later call returns false and emits nothing, even after a failure.
    if (m_started)
        return false;
    m_started = true;
    QString problem;
    const QUrl url = feedUrl(&problem);
    // Tested before the empty URL, because a refused address comes back as an empty URL too.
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
    // Deletion is deferred, so m_body, a child of the reply, can still be read below.
    reply->deleteLater();
    m_reply.clear();
    const bool tooLong = m_body->tooLarge();
    const QByteArray body = m_body->takeBody();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only status 200 counts: a 204 reports no network error but brings no feed, and a missing
    // status reads as 0.
    if (tooLong || reply->error() != QNetworkReply::NoError || status != 200) {
        AM_LOG_WARNING(QStringLiteral("update check failed: %1")
                           .arg(tooLong ? QStringLiteral("the feed is too long") : reply->errorString()));
        finish(Outcome::failed);
        return;
    }
    const std::optional<Item> newest = updatefeed::newestItem(body);
    if (!newest) {
        AM_LOG_WARNING(QStringLiteral("update check failed: the feed names no version"));
        finish(Outcome::failed);
        return;
    }
    // The comparison uses the item's version and the build number; the short version is just for
    // display. The item is passed along in both outcomes.
    finish(updatefeed::isNewer(newest->version, m_currentVersion) ? Outcome::updateAvailable
                                                                  : Outcome::upToDate,
           *newest);
}

void UpdateCheck::finish(Outcome outcome, const Item& item)
{
    emit finished(outcome, item);
}

void UpdateCheck::notifyUser(const Item& item, const QString& currentVersion, QWidget* window)
{
    // Only informs: the alert has a single confirm button and starts no download.
    parvel::Dialog::showAlert(parvel::Dialog::AlertStyle::informational,
                              am::localized(QStringLiteral("kl_update_available")).arg(item.shortVersion),
                              am::localized(QStringLiteral("kl_update_available_info")).arg(currentVersion),
                              QIcon(), {am::localized(QStringLiteral("kl_confirm"))}, window);
}

} // namespace korvane
