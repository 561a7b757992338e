#pragma once
// For the cloud account tests: a test authority made by openssl once per process, the
// in-process stand-in server over HTTPS trusted through the client's test seam, the
// server settings, and waiting for a request's outcome.

#include "../../KVConnectManager/tests/ConnectTestSupport.h"
#include "Modules/Account/CloudPassword.h"
#include "Modules/Account/CloudProvider.h"
#include "Modules/Account/KorvaneAPI.h"

#include <Ambrel/UserDefaults.h>
#include <CloudSimulator/CloudServer.h>

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace cloudtest {

// The credential store in memory of the connection manager's tests, and its cloud item.
using FakeStore = connecttest::FakeStore;

inline void putCloudPassword(FakeStore& store, const QString& secret)
{
    store.put(KVCredentialStore::Group::CloudAccount, korvane::CloudPassword::kStoreName, secret);
}

inline std::optional<QString> cloudPassword(const FakeStore& store)
{
    return store.item(KVCredentialStore::Group::CloudAccount, korvane::CloudPassword::kStoreName);
}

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
