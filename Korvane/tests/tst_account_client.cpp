// The cloud REST target and its provider against the in-process HTTPS stand-in: request
// shapes, the base-address settings and their rules, every HTTP status judged by the
// reply's code, and the transport bounds: same-origin redirects only, the whole-request
// time-out, the reply size cap, the system's (and the test's) authorities only.

#include "CloudTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace korvane;
using namespace cloudtest;

// Drives CloudProvider's request promises against an in-process HTTPS server and checks both ends:
// the Outcome the client gets and the requests the server recorded. A network test starts a
// server, stores its address in the setting of cn, shapes the answer through knobs kept per path,
// and waits for the future with outcomeOf. The address settings, the selected server, the access
// token and the request time-out are shared by the whole process. init therefore resets the first
// three, while the time-out set in initTestCase holds for the whole run.
class TestAccountClient : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The certificates are made on this first call. A failure here ends the run with the
        // generator's own error text. Only the trusted set is checked; without the second one,
        // untrustedCertificate stops at its null server.
        QVERIFY2(authorities().trusted, qPrintable(authorities().error));
        // Must stay well below the 15000 ms that outcomeOf waits, or a slow request would end as
        // "no outcome in time" instead of with the client's own time-out error.
        KorvaneAPI::setRequestTimeoutForTests(std::chrono::milliseconds(1500));
    }
    // Qt Test calls this before every test function and every data row, so an address or token
    // left by one row cannot decide the next.
    void init()
    {
        clearServerURLs();
        KorvaneAPI::setSelectedServer(KorvaneAPI::Server::cn);
        KorvaneAPI::setAccessToken(std::nullopt);
    }

    // 3 and -1 lie just outside the raw values 0 to 2 and must give no server. clearServerURLs
    // dereferences server(0) to server(2) unchecked, so it depends on this mapping.
    void servers()
    {
        QCOMPARE(KorvaneAPI::server(0), std::optional(KorvaneAPI::Server::cn));
        QCOMPARE(KorvaneAPI::server(2), std::optional(KorvaneAPI::Server::eu));
        QVERIFY(!KorvaneAPI::server(3));
        QVERIFY(!KorvaneAPI::server(-1));
        QCOMPARE(KorvaneAPI::settingsKey(KorvaneAPI::Server::sg), QStringLiteral("CloudServerURL_sg"));
    }

    // The rows pin the rule for an address: https for any host, http for loopback hosts only, an
    // optional port, at most one closing slash, and no user, path, query or fragment.
    void baseAddresses_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("host"); // empty: not configured
        // A null string makes setServerURL remove the key, so this row tests a missing setting and
        // not an empty one.
        QTest::newRow("unset") << QString() << "";
        QTest::newRow("https") << "https://cloud.example.com"
                               << "cloud.example.com";
        // The closing slash is accepted but dropped: baseAddresses expects an empty path for every
        // usable address.
        QTest::newRow("port and one slash") << "https://cloud.example.com:8443/"
                                            << "cloud.example.com:8443";
        QTest::newRow("two slashes") << "https://cloud.example.com//"
                                     << "";
        QTest::newRow("user") << "https://me:pw@cloud.example.com"
                              << "";
        QTest::newRow("path") << "https://cloud.example.com/api"
                              << "";
        QTest::newRow("query") << "https://cloud.example.com?x=1"
                               << "";
        QTest::newRow("fragment") << "https://cloud.example.com#x"
                                  << "";
        QTest::newRow("http elsewhere") << "http://cloud.example.com"
                                        << "";
        QTest::newRow("http loopback") << "http://127.0.0.1:8080"
                                       << "127.0.0.1:8080";
        QTest::newRow("http localhost") << "http://localhost:9"
                                        << "localhost:9";
        // The brackets stay in the host text; without them the port's colon could not be told from
        // those of the IPv6 address.
        QTest::newRow("http ::1") << "http://[::1]:9"
                                  << "[::1]:9";
        QTest::newRow("other scheme") << "ftp://cloud.example.com"
                                      << "";
        QTest::newRow("no scheme") << "cloud.example.com"
                                   << "";
    }
    void baseAddresses()
    {
        QFETCH(QString, value);
        QFETCH(QString, host);
        setServerURL(KorvaneAPI::Server::sg, value);
        QString problem;
        const QUrl url = KorvaneAPI::baseURL(KorvaneAPI::Server::sg, &problem);
        // The three results must agree. A usable address gives a host text, a URL and no problem;
        // a rejected one gives an empty host text, an empty URL and a problem text.
        QCOMPARE(KorvaneAPI::hostText(KorvaneAPI::Server::sg), host);
        QCOMPARE(url.isEmpty(), host.isEmpty());
        QCOMPARE(problem.isEmpty(), !host.isEmpty());
        if (!url.isEmpty())
            QCOMPARE(url.path(), QString());
    }

    // A server without a usable address: nothing is sent and the error says so.
    void notConfiguredSendsNothing_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("unset") << QString();
        QTest::newRow("http on another host") << "http://cloud.example.com";
    }
    // The refusal arrives through the future as a transport error, so a caller handles a bad
    // setting on the same path as a failed connection.
    void notConfiguredSendsNothing()
    {
        QFETCH(QString, value);
        setServerURL(KorvaneAPI::Server::cn, value);
        CloudProvider provider;
        const Outcome out = outcomeOf(provider.requestPromise(KorvaneAPI::token("alice", "secret-pw")));
        QVERIFY(out.error);
        QCOMPARE(out.error->kind(), ResponseError::Kind::transport);
        QCOMPARE(out.error->transportKind(), ResponseError::Transport::notConfigured);
        // The text names the settings key of the selected server, which tells the reader which
        // address to correct.
        QVERIFY(out.error->description().contains(QStringLiteral("CloudServerURL_cn")));
    }

    void requestShapes()
    {
        auto server = startServer();
        QVERIFY(server);
        setServerURL(KorvaneAPI::Server::cn, server->baseUrl().toString());
        CloudProvider provider;
        // Typed as is: blanks, quotes and non-ASCII survive.
        const QString name = QStringLiteral(" al\"ice ");
        const QString password = QStringLiteral("p\u00e4 ss\u4e2d\\\"");
        // The outcome is not looked at: only what the server recorded of this request matters
        // below.
        outcomeOf(provider.requestPromise(KorvaneAPI::token(name, password)));
        KorvaneAPI::setAccessToken(QStringLiteral("tok-alice-0001"));
        const Outcome user = outcomeOf(provider.requestPromise(KorvaneAPI::user()));
        QVERIFY(user.reply);
        QCOMPARE(user.reply->code, 200);

        const QList<cloudsim::RecordedRequest> requests = server->requests();
        // outcomeOf waits for each request before the next one starts, so the recorded order is
        // the order of sending and the indexes below are fixed.
        QCOMPARE(requests.size(), 2);
        const cloudsim::RecordedRequest& token = requests.at(0);
        QCOMPARE(token.method, QByteArray("POST"));
        QCOMPARE(token.path, QByteArray("/quenlor/rest/v1/token"));
        QCOMPARE(token.header("Content-Type"), std::optional(QByteArray("application/json")));
        // No token was set yet, but that alone would not drop the header: the last request below
        // sends "Bearer " without a token. Its absence shows that the token request carries no
        // such header at all.
        QVERIFY(!token.header("Authorization"));
        // The body must be compact JSON. Neither the name nor the password contains a line break
        // or ": ", so a match could only come from formatting.
        QVERIFY(!token.body.contains('\n') && !token.body.contains(": "));
        const QJsonObject body = QJsonDocument::fromJson(token.body).object();
        // QJsonObject returns its keys sorted, so this checks which members exist and not their
        // order in the body.
        QCOMPARE(body.keys(), QStringList({"password", "username"}));
        QCOMPARE(body.value("username").toString(), name);
        QCOMPARE(body.value("password").toString(), password);

        const cloudsim::RecordedRequest& get = requests.at(1);
        QCOMPARE(get.method, QByteArray("GET"));
        QCOMPARE(get.path, QByteArray("/manage-platform/rest/v2/user"));
        QCOMPARE(get.header("Authorization"), std::optional(QByteArray("Bearer tok-alice-0001")));
        QVERIFY(get.body.isEmpty());

        // Without a token the header is "Bearer " alone, and the request still goes out.
        KorvaneAPI::setAccessToken(std::nullopt);
        const Outcome bare = outcomeOf(provider.requestPromise(KorvaneAPI::user()));
        QVERIFY(bare.error);
        QCOMPARE(bare.error->code(), 401);
        // value(2) gives a default-made request when the third one is absent, so the comparison
        // fails instead of reading past the list's end.
        QCOMPARE(server->requests().value(2).header("Authorization"), std::optional(QByteArray("Bearer ")));
    }

    // Every HTTP status reaches the judging; only the reply's code decides.
    void statusesReachTheJudging_data()
    {
        // "code" is expected in both cases: in the reply when it is taken, in the error when it is
        // not.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<qint64>("code");
        QTest::newRow("500 with code 200")
            << 500 << QByteArray(R"({"code":200,"data":{}})") << true << qint64(200);
        QTest::newRow("401 with its code")
            << 401 << QByteArray(R"({"code":401,"msg":"no"})") << false << qint64(401);
        // The body is no JSON, so there is no code to read and the HTTP status takes its place:
        // 404 here, 502 for the empty body below.
        QTest::newRow("404 html") << 404 << QByteArray("<html/>") << false << qint64(404);
        QTest::newRow("502 empty") << 502 << QByteArray() << false << qint64(502);
        QTest::newRow("200 with code 500") << 200 << QByteArray(R"({"code":500})") << false << qint64(500);
    }
    void statusesReachTheJudging()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, taken);
        QFETCH(qint64, code);
        auto server = startServer();
        QVERIFY(server);
        setServerURL(KorvaneAPI::Server::cn, server->baseUrl().toString());
        server->knobs[cloudsim::kUserPath].status = status;
        server->knobs[cloudsim::kUserPath].body = body;
        CloudProvider provider;
        const Outcome out = outcomeOf(provider.requestPromise(KorvaneAPI::user()));
        // "other" is filled by a missed deadline or an unexpected exception, and then reply and
        // error are both empty. Checking it first shows the real cause.
        QVERIFY2(out.other.isEmpty(), qPrintable(out.other));
        if (taken) {
            QVERIFY2(out.reply, out.error ? qPrintable(out.error->description()) : "");
            QCOMPARE(out.reply->code, code);
        } else {
            QVERIFY(out.error);
            QCOMPARE(out.error->kind(), ResponseError::Kind::invalidResponse);
            QCOMPARE(out.error->code(), code);
        }
    }

    // Both servers use the same authority and the same host address and differ only in the port.
    // The refusal in the second half therefore comes from comparing origins and not from the
    // certificate.
    void redirects()
    {
        auto server = startServer();
        auto other = startServer();
        QVERIFY(server && other);
        setServerURL(KorvaneAPI::Server::cn, server->baseUrl().toString());
        // Same origin: followed.
        server->knobs[cloudsim::kUserPath].redirectTo = server->baseUrl().toString() + "/moved";
        // init cleared the token, and requestShapes shows the user path answering 401 in that
        // case, so a reply that is taken must come from this path.
        server->knobs["/moved"].body = R"({"code":200,"data":{}})";
        {
            CloudProvider provider;
            const Outcome out = outcomeOf(provider.requestPromise(KorvaneAPI::user()));
            QVERIFY2(out.reply, out.error ? qPrintable(out.error->description()) : "");
        }
        // Another origin (another port on the same address): refused, the password body
        // never reaches it.
        server->knobs[cloudsim::kTokenPath].redirectTo = other->baseUrl().toString() + cloudsim::kTokenPath;
        CloudProvider provider;
        const Outcome out = outcomeOf(provider.requestPromise(KorvaneAPI::token("alice", "secret-pw")));
        QVERIFY(out.error);
        QCOMPARE(out.error->kind(), ResponseError::Kind::transport);
        QCOMPARE(out.error->transportKind(), ResponseError::Transport::network);
        QCOMPARE(out.error->networkError(), int(QNetworkReply::InsecureRedirectError));
        // Connections are counted, not requests: the client must not even open one to the other
        // origin.
        QCOMPARE(other->connections(), 0);
    }

    // The whole request is bounded: a silent server and one that trickles both end.
    void timeOut_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("trickleMs");
        QTest::newRow("silent") << 5000 << 0;
        // With something arriving every 40 ms, a limit on idle time would start again each time
        // and never run out. Only a limit on the whole request ends this row.
        QTest::newRow("trickle") << 0 << 40;
    }
    void timeOut()
    {
        QFETCH(int, delayMs);
        QFETCH(int, trickleMs);
        auto server = startServer();
        QVERIFY(server);
        setServerURL(KorvaneAPI::Server::cn, server->baseUrl().toString());
        server->knobs[cloudsim::kUserPath].delayMs = delayMs;
        server->knobs[cloudsim::kUserPath].trickleMs = trickleMs;
        CloudProvider provider;
        QElapsedTimer elapsed;
        elapsed.start();
        const Outcome out = outcomeOf(provider.requestPromise(KorvaneAPI::user()));
        QVERIFY(out.error);
        QCOMPARE(out.error->transportKind(), ResponseError::Transport::timedOut);
        // The limit is 1500 ms; the 100 ms below it allow for timers that fire slightly early.
        QVERIFY(elapsed.elapsed() >= 1400);
        // 4000 ms lies below the silent server's delay of 5000 ms, so the end cannot have been
        // brought about by its late answer.
        QVERIFY2(elapsed.elapsed() < 4000, qPrintable(QString::number(elapsed.elapsed())));
    }

    void replySizeCap_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("announced above") << KorvaneAPI::kMaxReplyBytes + 1 << true << true;
        // Without an announced length the client cannot refuse at the headers and has to count the
        // bytes as they arrive.
        QTest::newRow("counted above") << KorvaneAPI::kMaxReplyBytes + 1 << false << true;
        // Together with the rows of one byte more, this shows that the cap itself is still
        // allowed.
        QTest::newRow("exactly the cap") << KorvaneAPI::kMaxReplyBytes << true << false;
    }
    void replySizeCap()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, announced);
        QFETCH(bool, tooLarge);
        auto server = startServer();
        QVERIFY(server);
        setServerURL(KorvaneAPI::Server::cn, server->baseUrl().toString());
        server->knobs[cloudsim::kUserPath].oversizeBytes = bytes;
        server->knobs[cloudsim::kUserPath].announceLength = announced;
        CloudProvider provider;
        const Outcome out = outcomeOf(provider.requestPromise(KorvaneAPI::user()));
        // All rows end in an error, also the one within the cap, so only the kind of error tells a
        // refused size from a body that was read and judged.
        QVERIFY(out.error);
        if (tooLarge) {
            QCOMPARE(out.error->transportKind(), ResponseError::Transport::replyTooLarge);
        } else {
            // Read whole: not JSON, so judged with the HTTP status.
            QCOMPARE(out.error->kind(), ResponseError::Kind::invalidResponse);
            // 200 is inside the accepted codes, yet the reply is refused: a body that cannot be
            // read is never taken, whatever its status.
            QCOMPARE(out.error->code(), 200);
        }
    }

    void untrustedCertificate()
    {
        auto server = startServer(false);
        QVERIFY(server);
        setServerURL(KorvaneAPI::Server::cn, server->baseUrl().toString());
        CloudProvider provider; // a fresh manager: no cached connection
        const Outcome out = outcomeOf(provider.requestPromise(KorvaneAPI::token("alice", "secret-pw")));
        QVERIFY(out.error);
        QCOMPARE(out.error->transportKind(), ResponseError::Transport::network);
        QCOMPARE(out.error->networkError(), int(QNetworkReply::SslHandshakeFailedError));
        // The handshake fails before any HTTP is sent, so the name and password of this request
        // never reach the server.
        QVERIFY(server->requests().isEmpty());
    }

    // With no HTTP reply there is no status to judge, so the failure has to stay a transport error
    // and not become invalidResponse.
    void closedWithoutAnswer()
    {
        auto server = startServer();
        QVERIFY(server);
        setServerURL(KorvaneAPI::Server::cn, server->baseUrl().toString());
        server->knobs[cloudsim::kTokenPath].closeWithoutAnswer = true;
        CloudProvider provider;
        const Outcome out = outcomeOf(provider.requestPromise(KorvaneAPI::token("alice", "secret-pw")));
        QVERIFY(out.error);
        QCOMPARE(out.error->kind(), ResponseError::Kind::transport);
    }
};

// A QCoreApplication is enough: the network and the qWait in outcomeOf need an event loop but no
// display.
QTEST_GUILESS_MAIN(TestAccountClient)
#include "tst_account_client.moc"
