#pragma once
// The check for a newer version of the application, once per launch, in the background:
// it reads the update feed (an appcast, read by updatefeed::newestItem) and tells the user
// when the feed names a newer version. It never downloads or installs anything.
//
// The feed is https://<host>/download/json/mac_pov_update_info.xml; the host is a setting
// (AppSettings::updateFeedHostKey) and without it there is no check. Plain http is
// accepted only for a feed on this computer (a loopback host).

#include "Modules/Update/Model/UpdateFeed.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkReply;
class QWidget;

namespace korvane {

namespace service {
class CappedBody;
}

class UpdateCheck : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        notConfigured,   // no host set: nothing was asked
        refused,         // the settings name a feed we do not read (see feedUrl)
        failed,          // the feed could not be read or understood
        upToDate,        // the feed names no newer version
        updateAvailable, // the feed names a newer version
    };
    Q_ENUM(Outcome)

    using Item = updatefeed::Item;

    static constexpr const char* kFeedPath = "/download/json/mac_pov_update_info.xml";
    // The largest feed read; a longer answer counts as a failure.
    static constexpr qint64 kMaxFeedBytes = 1 << 20;
    static constexpr int kTimeoutMs = 15000;

    // The feed address from the settings; empty when no host is set or the settings are
    // refused (then *problem says why).
    static QUrl feedUrl(QString* problem = nullptr);

    explicit UpdateCheck(QObject* parent = nullptr);
    ~UpdateCheck() override;

    // Starts the check (once per object); false when nothing was asked (see finished).
    // The version compared against is the running build unless setCurrentVersion was called.
    bool checkInBackground();
    void setCurrentVersion(const QString& version) { m_currentVersion = version; }

    // Tells the user about a newer version, as an alert on the window (nothing without one).
    static void notifyUser(const Item& item, const QString& currentVersion, QWidget* window);

signals:
    // Emitted once per check, also when nothing was asked. `item` is the newest item when
    // one was read.
    void finished(korvane::UpdateCheck::Outcome outcome, const korvane::updatefeed::Item& item);

private:
    void finish(Outcome outcome, const Item& item = {});
    void onFinished();

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QPointer<service::CappedBody> m_body; // child of m_reply
    QString m_currentVersion;
    bool m_started = false;
};

} // namespace korvane
