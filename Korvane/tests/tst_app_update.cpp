// The update check: the feed address from the settings (no host, no check; plain http
// only on this computer), reading the newest version of an appcast, and a whole check
// against a feed served on loopback, which tells the user about a newer version and
// downloads nothing else.

#include "App/Application.h"
#include "App/AppSettings.h"
#include "App/MasterWindowController.h"
#include "App/UpdateCheck.h"

#include <Ambrel/Environment.h>
#include <Ambrel/Localized.h>
#include <Ambrel/UserDefaults.h>

#include <QMessageBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace korvane;

namespace {

// A feed server on 127.0.0.1: answers every GET with the given status and body and keeps
// the request lines.
class FeedServer : public QObject {
public:
    // Status and body are read when a request is served, so a test may set them before or after
    // listen(). Any status other than 200 is sent with the reason "Not Found".
    int status = 200;
    QByteArray body;
    QStringList requests;

    // No port is named, so the system picks a free one and test programs running side by side do
    // not collide.
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    // Only meaningful after listen() has succeeded: until then the server's port is 0.
    QString hostAndPort() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }

    FeedServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // drained until it gives null.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
                // The server owns its sockets and would keep them until its own end; this frees
                // each one as soon as it has disconnected.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    void serve(QTcpSocket* socket)
    {
        // The first bytes from a socket create its empty entry here. The reference points into the
        // hash, so it must not be used once the entry is removed below.
        QByteArray& request = m_pending[socket];
        request += socket->readAll();
        // TCP may deliver a request in pieces: "GET /x HT" and then the rest give two calls, and
        // the first one returns here with its bytes kept. A GET has no body, so the blank line
        // ends the request.
        if (!request.contains("\r\n\r\n"))
            return;
        // Copied out as a string of its own before the entry it comes from is removed.
        requests << QString::fromLatin1(request.left(request.indexOf("\r\n")));
        m_pending.remove(socket);
        QByteArray reply =
            "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found") +
            "\r\nContent-Type: application/xml\r\nContent-Length: " + QByteArray::number(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body;
        socket->write(reply);
        // Closes only after the bytes still waiting have been written, so the reply queued above
        // goes out whole, as its Content-Length promises.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    // What each connection has sent so far, until its headers are complete.
    QHash<QTcpSocket*, QByteArray> m_pending;
};

// Builds a feed with one item per version, in the order given. The same text serves as both the
// version and the short version, so a mix-up of the two cannot show with these feeds. The text is
// not escaped and must hold no XML special characters. The enclosure's host is under a reserved
// name that never resolves.
QByteArray appcast(const QStringList& versions)
{
    QByteArray items;
    for (const QString& version : versions)
        items += "<item><title>Version " + version.toUtf8() +
                 "</title><enclosure url=\"https://example.invalid/k.zip\""
                 " sparkle:version=\"" +
                 version.toUtf8() + "\" sparkle:shortVersionString=\"" + version.toUtf8() +
                 "\" length=\"1\" type=\"application/octet-stream\"/></item>";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><rss version=\"2.0\" "
           "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel><title>Korvane</"
           "title>" +
           items + "</channel></rss>";
}

// A null string is passed on as an invalid QVariant, while a blank one is stored as text. That is
// how a test tells a missing setting from a blank one.
void setFeed(const QString& host, const QString& scheme)
{
    am::UserDefaults& settings = am::UserDefaults::standard();
    settings.setValue(AppSettings::updateFeedHostKey, host.isNull() ? QVariant() : QVariant(host));
    settings.setValue(AppSettings::updateFeedSchemeKey, scheme.isNull() ? QVariant() : QVariant(scheme));
}

} // namespace

// The tests share the process's standard settings: they point them at a feed with setFeed() and
// rely on cleanup() to take it out again.
class UpdateCheckTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        am::setApplicationIdentity(applicationIdentity());
        am::installLanguageTables(QStringLiteral("en"));
    }

    // Runs after every test function and every data row, failed ones included. noHostAsksNothing()
    // depends on it, as the loopback test before it leaves a host in the settings.
    void cleanup() { setFeed(QString(), QString()); }

    void feedAddressFromTheSettings_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("url"); // empty: no check
        // Tells the two kinds of empty url apart: nothing configured is silent, a refused setting
        // comes with a problem text.
        QTest::addColumn<bool>("refused");
        const QString path = QLatin1String(UpdateCheck::kFeedPath);
        QTest::newRow("no host") << QString() << QString() << QString() << false;
        QTest::newRow("blank host") << "  " << QString() << QString() << false;
        QTest::newRow("host") << "updates.example.com" << QString() << "https://updates.example.com" + path
                              << false;
        QTest::newRow("host and port") << "updates.example.com:8443"
                                       << "https"
                                       << "https://updates.example.com:8443" + path << false;
        QTest::newRow("loopback http") << "127.0.0.1:8080"
                                       << "http"
                                       << "http://127.0.0.1:8080" + path << false;
        // The scheme is matched without regard to case and comes out in lower case.
        QTest::newRow("localhost http") << "localhost"
                                        << "HTTP"
                                        << "http://localhost" + path << false;
        QTest::newRow("remote http") << "updates.example.com"
                                     << "http" << QString() << true;
        QTest::newRow("other scheme") << "updates.example.com"
                                      << "ftp" << QString() << true;
        // The host setting may hold a name and a port only. This row and the next two try to bring
        // in other parts of an address, and each is refused as a whole, not trimmed.
        QTest::newRow("path") << "updates.example.com/evil" << QString() << QString() << true;
        QTest::newRow("query") << "updates.example.com?x=1" << QString() << QString() << true;
        QTest::newRow("user") << "me@updates.example.com" << QString() << QString() << true;
    }

    void feedAddressFromTheSettings()
    {
        QFETCH(QString, host);
        QFETCH(QString, scheme);
        QFETCH(QString, url);
        QFETCH(bool, refused);
        setFeed(host, scheme);
        QString problem;
        QCOMPARE(UpdateCheck::feedUrl(&problem).toString(), url);
        QCOMPARE(!problem.isEmpty(), refused);
    }

    void newestItemOfTheFeed_data()
    {
        QTest::addColumn<QByteArray>("feed");
        QTest::addColumn<QString>("version"); // empty: none
        QTest::addColumn<QString>("shortVersion");
        QTest::newRow("enclosure attributes") << appcast({"1.2.0"}) << "1.2.0"
                                              << "1.2.0";
        // Parts compare as numbers: as text, 1.9.3 would beat 1.10.0. The highest stands in the
        // middle, so taking the first or the last item fails too.
        QTest::newRow("highest of several") << appcast({"1.1.0", "1.10.0", "1.9.3"}) << "1.10.0"
                                            << "1.10.0";
        // The one row where the two versions differ, so it shows that they are not swapped, and
        // that child elements are read as well as enclosure attributes.
        QTest::newRow("elements")
            << QByteArray(
                   "<rss xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel>"
                   "<item><sparkle:version>205</sparkle:version>"
                   "<sparkle:shortVersionString>2.0.5</sparkle:shortVersionString></item></channel></rss>")
            << "205"
            << "2.0.5";
        // Without a short version, the version itself takes its place.
        QTest::newRow("version only")
            << QByteArray(
                   "<rss xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel>"
                   "<item><enclosure sparkle:version=\"3.1\"/></item></channel></rss>")
            << "3.1"
            << "3.1";
        // The prefix is bound to no namespace here, so the attribute does not count even though it
        // is spelled the same.
        QTest::newRow("undeclared prefix")
            << QByteArray("<rss><channel><item><enclosure sparkle:version=\"3.1\"/></item></channel></rss>")
            << ""
            << "";
        // The unreadable version comes first: it must be passed over, not end the search.
        QTest::newRow("unreadable versions skipped") << appcast({"beta", "1.0.4"}) << "1.0.4"
                                                     << "1.0.4";
        QTest::newRow("no version") << QByteArray(
                                           "<rss><channel><item><title>x</title></item></channel></rss>")
                                    << ""
                                    << "";
        QTest::newRow("not a feed") << QByteArray("<html><body>moved</body></html>") << ""
                                    << "";
        QTest::newRow("broken xml") << QByteArray("<rss><channel><item>") << ""
                                    << "";
        QTest::newRow("empty") << QByteArray() << ""
                               << "";
    }

    void newestItemOfTheFeed()
    {
        QFETCH(QByteArray, feed);
        QFETCH(QString, version);
        QFETCH(QString, shortVersion);
        const std::optional<UpdateCheck::Item> item = updatefeed::newestItem(feed);
        QCOMPARE(item.has_value(), !version.isEmpty());
        if (item) {
            QCOMPARE(item->version, version);
            QCOMPARE(item->shortVersion, shortVersion);
        }
    }

    void versionsCompare_data()
    {
        QTest::addColumn<QString>("feed");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("newer");
        QTest::newRow("patch") << "1.0.1"
                               << "1.0.0" << true;
        QTest::newRow("same") << "1.0.0"
                              << "1.0.0" << false;
        // A missing part counts as zero, so 1.0 equals 1.0.0.
        QTest::newRow("same, shorter") << "1.0"
                                       << "1.0.0" << false;
        QTest::newRow("older") << "0.9.9"
                               << "1.0.0" << false;
        QTest::newRow("numeric parts") << "1.10"
                                       << "1.9" << true;
        QTest::newRow("unreadable") << "next"
                                    << "1.0.0" << false;
        // Cutting off the suffix would leave 2.0, which is newer than 1.0.0; the expected answer
        // is false because the version is not read in part.
        QTest::newRow("suffix") << "2.0-beta"
                                << "1.0.0" << false;
    }

    void versionsCompare()
    {
        QFETCH(QString, feed);
        QFETCH(QString, current);
        QFETCH(bool, newer);
        QCOMPARE(updatefeed::isNewer(feed, current), newer);
    }

    void checkAgainstALoopbackFeed_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<UpdateCheck::Outcome>("outcome");
        QTest::newRow("newer") << 200 << appcast({"0.9.0", "1.2.0"}) << UpdateCheck::Outcome::updateAvailable;
        QTest::newRow("same") << 200 << appcast({"1.0.0"}) << UpdateCheck::Outcome::upToDate;
        QTest::newRow("missing") << 404 << QByteArray("not here") << UpdateCheck::Outcome::failed;
        // Well-formed XML without an item counts as a failure, not as being up to date.
        QTest::newRow("not a feed") << 200 << QByteArray("<html/>") << UpdateCheck::Outcome::failed;
        // Sized from the limit itself, so the row stays too long if the limit changes.
        QTest::newRow("too long") << 200 << QByteArray(UpdateCheck::kMaxFeedBytes + 10, 'x')
                                  << UpdateCheck::Outcome::failed;
    }

    void checkAgainstALoopbackFeed()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(UpdateCheck::Outcome, outcome);
        FeedServer server;
        server.status = status;
        server.body = body;
        QVERIFY(server.listen());
        // Must follow listen(), which settles the port that goes into the setting.
        setFeed(server.hostAndPort(), QStringLiteral("http"));

        UpdateCheck check;
        // Fixed here so that the rows do not depend on the program's own version: 1.2.0 is newer,
        // 1.0.0 is the same.
        check.setCurrentVersion(QStringLiteral("1.0.0"));
        QSignalSpy finished(&check, &UpdateCheck::finished);
        QVERIFY(check.checkInBackground());
        QVERIFY(!check.checkInBackground()); // once per launch
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(0).value<UpdateCheck::Outcome>(), outcome);
        // Exactly one request line also shows that the refused second call sent nothing.
        QCOMPARE(server.requests,
                 QStringList{QStringLiteral("GET %1 HTTP/1.1").arg(QLatin1String(UpdateCheck::kFeedPath))});
        if (outcome == UpdateCheck::Outcome::updateAvailable)
            QCOMPARE(finished.first().at(1).value<UpdateCheck::Item>().shortVersion, QStringLiteral("1.2.0"));
    }

    void noHostAsksNothing()
    {
        FeedServer server;
        // The server listens, but its address is never put into the settings.
        QVERIFY(server.listen());
        UpdateCheck check;
        QSignalSpy finished(&check, &UpdateCheck::finished);
        QVERIFY(!check.checkInBackground());
        // No event loop has run since the call, so the signal must have been emitted inside
        // checkInBackground() itself.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).value<UpdateCheck::Outcome>(), UpdateCheck::Outcome::notConfigured);
        // Gives a stray request time to arrive before the list is found empty.
        QTest::qWait(100);
        QVERIFY(server.requests.isEmpty());
    }

    void theMainWindowTellsTheUser()
    {
        FeedServer server;
        // The window's check uses the program's own version, so the feed offers one far above it.
        server.body = appcast({"9.0.0"});
        QVERIFY(server.listen());
        setFeed(server.hostAndPort(), QStringLiteral("http"));

        MasterWindowController window;
        window.show();
        window.windowDidLoad();
        QMessageBox* box = nullptr;
        // The retries keep the event loop turning, which the feed server needs too, as it lives in
        // this same thread. The box is looked for again each time until the window has one as its
        // child.
        QTRY_VERIFY((box = window.findChild<QMessageBox*>()) != nullptr);
        QCOMPARE(box->text(),
                 am::localized(QStringLiteral("kl_update_available")).arg(QStringLiteral("9.0.0")));
        QVERIFY(box->informativeText().contains(am::AppVersion()));
        QCOMPARE(server.requests.size(), 1);
        box->close();
    }
};

// The generated moc code is included below because the class with Q_OBJECT is defined in this
// source file. FeedServer needs none: it declares no signals or slots and connects lambdas only.
QTEST_MAIN(UpdateCheckTest)
#include "tst_app_update.moc"
