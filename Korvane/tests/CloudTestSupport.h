#pragma once
// For the cloud account tests: a test authority made by openssl once per process, the
// in-process stand-in server over HTTPS trusted through the client's test seam, the
// server settings, and waiting for a request's outcome.

#include "Modules/Account/CloudPassword.h"
#include "Modules/Account/CloudProvider.h"
#include "Modules/Account/KorvaneAPI.h"

#include <Ambrel/UserDefaults.h>
#include <CloudSimulator/CloudServer.h>

#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

namespace cloudtest {

// The cloud password's store in memory: `unavailable` fails every call, `refuseWrites`
// only the writes; `readGate` holds the first read until released.
class FakeStore : public KVCredentialStore {
public:
    bool unavailable = false;
    bool refuseWrites = false;
    std::atomic<QSemaphore*> readGate{nullptr}; // the first read waits for it

    ReadResult read(Group group, const QString& name) override
    {
        if (QSemaphore* gate = readGate.load())
            gate->acquire();
        QMutexLocker lock(&m_mutex);
        if (unavailable)
            return {Status::Unavailable, {}};
        const auto it = m_items.constFind({int(group), name});
        return it == m_items.cend() ? ReadResult{Status::NotFound, {}} : ReadResult{Status::Ok, *it};
    }
    Status write(Group group, const QString& name, const QString& secret) override
    {
        QMutexLocker lock(&m_mutex);
        if (unavailable || refuseWrites)
            return Status::Unavailable;
        m_items.insert({int(group), name}, secret);
        return Status::Ok;
    }
    Status remove(Group group, const QString& name) override
    {
        QMutexLocker lock(&m_mutex);
        if (unavailable || refuseWrites)
            return Status::Unavailable;
        m_items.remove({int(group), name});
        return Status::Ok;
    }
    std::optional<QString> item() const
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_items.constFind({int(Group::CloudAccount), korvane::CloudPassword::kStoreName});
        return it == m_items.cend() ? std::nullopt : std::optional(*it);
    }
    void put(const QString& secret)
    {
        QMutexLocker lock(&m_mutex);
        m_items.insert({int(Group::CloudAccount), korvane::CloudPassword::kStoreName}, secret);
    }

private:
    mutable QMutex m_mutex;
    QMap<QPair<int, QString>, QString> m_items;
};


// The test authority (trusted by the client) and a second one the client never trusts.
struct Authorities {
    QTemporaryDir trustedDir;
    QTemporaryDir untrustedDir;
    std::optional<cloudsim::TestCertificates> trusted;
    std::optional<cloudsim::TestCertificates> untrusted;
    QString error;
};

inline Authorities& authorities()
{
    static Authorities a;
    if (!a.trusted && a.error.isEmpty()) {
        a.trusted = cloudsim::TestCertificates::generate(a.trustedDir.path(), &a.error);
        if (a.trusted)
            a.untrusted = cloudsim::TestCertificates::generate(a.untrustedDir.path(), &a.error);
        if (a.trusted)
            korvane::KorvaneAPI::setTrustedCertificatesForTests({a.trusted->authority});
    }
    return a;
}

// A stand-in on 127.0.0.1 over HTTPS with the trusted (or the untrusted) authority's
// server certificate.
inline std::unique_ptr<cloudsim::CloudServer> startServer(bool trusted = true)
{
    Authorities& a = authorities();
    const std::optional<cloudsim::TestCertificates>& certs = trusted ? a.trusted : a.untrusted;
    if (!certs)
        return nullptr;
    auto server = std::make_unique<cloudsim::CloudServer>();
    server->setTls(certs->server, certs->key);
    if (!server->listen(QHostAddress::LocalHost))
        return nullptr;
    return server;
}

inline void setServerURL(korvane::KorvaneAPI::Server server, const QString& value)
{
    const QString key = korvane::KorvaneAPI::settingsKey(server);
    if (value.isNull())
        am::UserDefaults::standard().remove(key);
    else
        am::UserDefaults::standard().setValue(key, value);
}

inline void clearServerURLs()
{
    for (int raw = 0; raw < 3; ++raw)
        setServerURL(*korvane::KorvaneAPI::server(raw), QString());
}

struct Outcome {
    std::optional<korvane::JSONResponse> reply;
    std::optional<korvane::ResponseError> error;
    QString other; // another error's text
};

// Waits for the future and reads it.
inline Outcome outcomeOf(QFuture<korvane::JSONResponse> future, int timeoutMs = 15000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!future.isFinished() && !deadline.hasExpired())
        QTest::qWait(5);
    Outcome out;
    if (!future.isFinished()) {
        out.other = QStringLiteral("no outcome in time");
        return out;
    }
    try {
        out.reply = future.result();
    } catch (const korvane::ResponseError& e) {
        out.error = e;
    } catch (const std::exception& e) {
        out.other = QString::fromUtf8(e.what());
    }
    return out;
}

} // namespace cloudtest
