#pragma once
// The check for a newer version of the application, once per launch, in the background:
// it reads the update feed (an appcast: an RSS document whose items carry
// "sparkle:version" and "sparkle:shortVersionString") and tells the user when the feed
// names a newer version. It never downloads or installs anything.
//
// The feed is https://<host>/download/json/mac_pov_update_info.xml; the host is a setting
// (AppSettings::updateFeedHostKey) and without it there is no check. Plain http is
// accepted only for a feed on this computer (a loopback host).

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

    // One item of the feed.
    struct Item {
        QString version;      // compared with the running build
        QString shortVersion; // shown to the user (the version when the feed has none)
        QString title;
    };

    static constexpr const char* kFeedPath = "/download/json/mac_pov_update_info.xml";
    // The largest feed read; a longer answer counts as a failure.
    static constexpr qint64 kMaxFeedBytes = 1 << 20;
    static constexpr int kTimeoutMs = 15000;

    // The feed address from the settings; empty when no host is set or the settings are
    // refused (then *problem says why).
    static QUrl feedUrl(QString* problem = nullptr);
    // The item of the feed with the highest version; none when the document is not an
    // appcast or names no version.
    static std::optional<Item> newestItem(const QByteArray& appcast);
    // Whether a feed version is above the running one (dotted numbers compared part by
    // part: "1.10" is above "1.9"). An unreadable version is never newer.
    static bool isNewer(const QString& feedVersion, const QString& currentVersion);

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
    void finished(korvane::UpdateCheck::Outcome outcome, const korvane::UpdateCheck::Item& item);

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

Q_DECLARE_METATYPE(korvane::UpdateCheck::Item)
