#pragma once
// The rules every address of an outside service follows (the update feed, the cloud
// account servers), and the one reader of their replies' bodies, so that both read
// their settings and their replies the same way.
//
// An address is https://host[:port] plus the service's own path; plain http is taken
// only for a host on this computer (127.0.0.0/8, ::1, "localhost"). A reply body is read
// up to a cap: a larger announced length stops the reply at once, otherwise the bytes
// are counted as they arrive (after decompression).

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkReply;

namespace korvane::service {

// Whether the host names this computer: "localhost", 127.0.0.0/8 or ::1.
bool isLoopbackHost(const QString& host);

// Why the address may not be used, or empty when it may: it needs a host; it may carry no
// user, query or fragment; its path must be `path` exactly; its scheme must be https, or
// http for a loopback host.
QString refusal(const QUrl& url, const QString& path);

// Collects the body of one reply, at most maxBytes of it. Past the cap the reply is
// aborted and tooLarge() is true; the body read so far is dropped.
class CappedBody : public QObject {
    Q_OBJECT

public:
    CappedBody(QNetworkReply* reply, qint64 maxBytes);

    // Reads what is left; call when the reply has finished.
    QByteArray takeBody();
    bool tooLarge() const { return m_tooLarge; }
    qint64 maxBytes() const { return m_maxBytes; }

private:
    void checkAnnouncedLength();
    void readAvailable();

    QPointer<QNetworkReply> m_reply;
    qint64 m_maxBytes;
    QByteArray m_body;
    bool m_tooLarge = false;
};

} // namespace korvane::service
