// The cloud login screen and its chain against the in-process HTTPS stand-in: the form,
// a successful login that stores the state and pushes the destination, every failure
// ending in kl_login_failed with the form as it was, a server change between the two
// requests, the first appearance while signed in, a screen closed mid-chain, the bridge
// with and without the union list, log-out, and no password or token in any output.

#include "AppTestSupport.h"
#include "CloudTestSupport.h"

#include "App/MasterWindowController.h"
#include "App/NavigationController.h"
#include "App/ScreenRegistry.h"
#include "App/SpecialBridge.h"
#include "Modules/Account/CloudPassword.h"
#include "Modules/Account/LoginChain.h"
#include "Modules/Account/LoginViewController.h"
#include "Modules/Connect/CircleProgressView.h"

#include <Ambrel/Localized.h>
#include <Ambrel/Log.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

using namespace korvane;
using namespace cloudtest;

namespace {

const QString kName = QStringLiteral("alice");
const QString kPassword = QStringLiteral("secret-pw");
const QString kToken = QStringLiteral("tok-alice-0001");

// Factory handed to LoginViewController for the screen that follows a login. The tests compare its
// object name with the top of the container to see that the push happened.
QWidget* makeDestination()
{
    auto* label = new QLabel(QStringLiteral("after login"));
    label->setObjectName(QStringLiteral("destination"));
    return label;
}

// A login screen as the root of a navigation container, shown.
struct Screen {
    QPointer<NSNavigationController> navigation;
    QPointer<LoginViewController> login;

    // The default argument is evaluated at each call, so every such Screen gets its own login
    // screen. Servers, user and shared password must be set up earlier: the form is already filled
    // when this returns.
    explicit Screen(LoginViewController* screen = new LoginViewController(makeDestination))
    {
        login = screen;
        navigation = new NSNavigationController(screen);
        navigation->resize(800, 600);
        navigation->show();
    }
    ~Screen() { delete navigation.data(); }

    template <typename T> T* child(const char* name) const
    {
        // Searches by object name below the login screen, so the form is found even under a pushed
        // screen. The callers use the result directly, so the names must match those of the login
        // screen.
        return login->findChild<T*>(QLatin1String(name));
    }
    QWidget* top() const { return navigation ? navigation->topViewController() : nullptr; }
    // setText() replaces whatever the form was prefilled with and does not emit textEdited. The
    // late password test sends key clicks instead, because it needs real typing.
    void type(const QString& name, const QString& password)
    {
        child<QLineEdit>("usernameTF")->setText(name);
        child<QLineEdit>("pwdTF")->setText(password);
    }
    // isHidden() looks at the widget's own state. isVisible() would also be false under a pushed
    // screen, and success() asks while the destination is on top.
    bool idle() const
    {
        return !child<QPushButton>("loginBtn")->isHidden() &&
               child<CircleProgressView>("loginIndicator")->isHidden() &&
               !child<CircleProgressView>("loginIndicator")->isAnimating();
    }
};

} // namespace

// Server addresses, token, user and shared password are process-wide, so init() sets them again
// for each test and data row. Server and store are new each time, and m_answerer records the
// dialogs, so a test can also check that none came.
class TestAccountLogin : public QObject {
    Q_OBJECT

    std::unique_ptr<cloudsim::CloudServer> m_server;
    std::shared_ptr<FakeStore> m_store;
    apptest::DialogAnswerer* m_answerer = nullptr;

    QString failedText() const { return am::localized(QStringLiteral("kl_login_failed")); }

private slots:
    void initTestCase()
    {
        QVERIFY2(authorities().trusted, qPrintable(authorities().error));
        am::installLanguageTables(QStringLiteral("en"));
        // Short enough that the row with a 4000 ms delay runs into it, long enough for the 200 and
        // 300 ms delays that other tests set.
        KorvaneAPI::setRequestTimeoutForTests(std::chrono::milliseconds(1500));
    }

    void init()
    {
        m_server = startServer();
        QVERIFY(m_server);
        clearServerURLs();
        // Only the cn server gets an address, so the sg and eu rows count as not configured until
        // a test sets one.
        setServerURL(KorvaneAPI::Server::cn, m_server->baseUrl().toString());
        KorvaneAPI::setSelectedServer(KorvaneAPI::Server::cn);
        KorvaneAPI::setAccessToken(std::nullopt);
        User::setCurrent(std::nullopt);
        // The old name and password differ from the ones the tests type, so a failed login can be
        // seen to have kept them and a successful one to have replaced them.
        User::setAccount(QStringLiteral("old-name"));
        m_store = std::make_shared<FakeStore>();
        // Must come before the CloudPassword is built, since that reads the store in the
        // background. waitForStore() then lets the read finish.
        putCloudPassword(*m_store, QStringLiteral("old-pw"));
        auto password = std::make_shared<CloudPassword>(m_store, am::UserDefaults::standard());
        password->waitForStore();
        CloudPassword::setSharedForTests(password);
        m_answerer = new apptest::DialogAnswerer;
    }

    // Runs after a failed test too. Taking the union list out of the registry keeps the first row
    // of bridge() from deciding the result of the second, which needs it absent.
    void cleanup()
    {
        delete m_answerer;
        m_server.reset();
        registerScreen(QStringLiteral("UnionListViewController"), nullptr);
    }

    void theForm()
    {
        Screen screen;
        QCOMPARE(screen.child<QLineEdit>("usernameTF")->text(), QStringLiteral("old-name"));
        QCOMPARE(screen.child<QLineEdit>("pwdTF")->text(), QStringLiteral("old-pw"));
        QCOMPARE(screen.child<QLineEdit>("pwdTF")->echoMode(), QLineEdit::Password);
        QCOMPARE(screen.child<QLabel>("usernameTip")->text(), am::localized("kl_username") + ":");
        QCOMPARE(screen.child<QLabel>("serverTip")->text(), am::localized("kl_service_tip") + ":");
        QCOMPARE(screen.child<QWidget>("pwdBG")->palette().color(QPalette::Window), QColor(48, 51, 68));
        QVERIFY(screen.idle());
        // Rows: the host and port of each address, or "not configured".
        const QStringList rows = *screen.login->contentForCombleBox(nullptr);
        // The rows follow the order cn, sg, eu: row 1 selects sg below, and row 2 selects eu in
        // rowTwoGoesToEurope().
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0), QStringLiteral("127.0.0.1:%1").arg(m_server->serverPort()));
        QCOMPARE(rows.at(1), am::localized("kl_cloud_not_configured"));
        QVERIFY(screen.child<QLabel>("serverNote")->isHidden());
        // Out of range leaves both; a row sets both.
        screen.login->comboBox(nullptr, 3, QString());
        QCOMPARE(screen.login->serverIndex(), 0);
        screen.login->comboBox(nullptr, 1, QString());
        QCOMPARE(KorvaneAPI::selectedServer(), KorvaneAPI::Server::sg);
        QVERIFY(!screen.child<QLabel>("serverNote")->isHidden());
        // The chosen row has no address: nothing is sent, nothing is shown.
        screen.type(kName, kPassword);
        screen.child<QPushButton>("loginBtn")->click();
        // There is no event to wait for when nothing should happen, so the event loop runs for 100
        // ms to give an unwanted request or dialog time to show up.
        QTest::qWait(100);
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(m_answerer->seen.isEmpty());
        QVERIFY(screen.idle());
    }

    void emptyFieldsSendNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::newRow("no password") << kName << QString();
        QTest::newRow("no name") << QString() << kPassword;
    }
    void emptyFieldsSendNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        Screen screen;
        // The empty value overwrites the name or password that the form was prefilled with from
        // init(); otherwise the field would not be empty at all.
        screen.type(name, password);
        screen.child<QPushButton>("loginBtn")->click();
        QTest::qWait(100);
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(m_answerer->seen.isEmpty());
        QVERIFY(screen.idle());
    }

    void success()
    {
        m_server->knobs[cloudsim::kTokenPath].delayMs = 200;
        Screen screen;
        screen.type(kName, kPassword);
        screen.child<QPushButton>("loginBtn")->click();
        // Logging in: no button, the spinner runs; Enter starts no second attempt.
        QVERIFY(screen.child<QPushButton>("loginBtn")->isHidden());
        QVERIFY(screen.child<CircleProgressView>("loginIndicator")->isAnimating());
        QTest::keyClick(screen.child<QLineEdit>("pwdTF"), Qt::Key_Return);
        QTRY_COMPARE(screen.top()->objectName(), QStringLiteral("destination"));
        // One request for the token and one for the user. A second attempt started by Enter would
        // have raised the count.
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(User::current(), std::optional(User{7, QStringLiteral("alice")}));
        QCOMPARE(User::account(), std::optional(kName));
        QCOMPARE(CloudPassword::shared().password(), std::optional(kPassword));
        // The password changes in memory at once but is written in the background, so the store is
        // looked at only after the pending write.
        CloudPassword::shared().waitForStore();
        QCOMPARE(cloudPassword(*m_store), std::optional(kPassword));
        QCOMPARE(KorvaneAPI::accessToken(), std::optional(kToken));
        QVERIFY(screen.idle());
        QVERIFY(m_answerer->seen.isEmpty());

        // Log-out (what the union list does): the token goes, name and password stay.
        User::setCurrent(std::nullopt);
        QVERIFY(!User::isLoggedIn());
        // Clearing the user is the single call made here, so that call has to drop the token as
        // well.
        QVERIFY(!KorvaneAPI::accessToken());
        QCOMPARE(User::account(), std::optional(kName));
        QCOMPARE(CloudPassword::shared().password(), std::optional(kPassword));
        // Back on the form it stays: only the first appearance checks the login state.
        screen.navigation->popViewControllerAnimated(false);
        QTest::qWait(50);
        QCOMPARE(screen.top(), screen.login.data());
    }

    // The rows run along the chain: one request when the token answer ends it, two when it gets as
    // far as the user.
    void failures_data()
    {
        QTest::addColumn<QByteArray>("tokenBody"); // empty: the normal answer
        QTest::addColumn<QByteArray>("userBody");
        QTest::addColumn<int>("userDelayMs");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QByteArray>("authorization"); // of the user request
        QTest::newRow("wrong password")
            << QByteArray() << QByteArray() << 0 << "wrong-pw" << 1 << QByteArray();
        QTest::newRow("token code 500") << QByteArray(R"({"code":500,"msg":"down"})") << QByteArray() << 0
                                        << kPassword << 1 << QByteArray();
        // Code 200 without a token does not stop the chain. The user request goes out with nothing
        // after "Bearer ", and the login fails from there.
        QTest::newRow("no token member") << QByteArray(R"({"code":200,"data":{}})") << QByteArray() << 0
                                         << kPassword << 2 << QByteArray("Bearer ");
        // The JSON escapes decode to a real line break inside the token. In a header that would
        // start a second header line, so the chain has to end before the user request.
        QTest::newRow("token with a line break")
            << QByteArray(R"({"code":200,"data":{"token":{"access_token":"tok\r\nX-Evil: 1"}}})")
            << QByteArray() << 0 << kPassword << 1 << QByteArray();
        QTest::newRow("user without payload") << QByteArray() << QByteArray(R"({"code":200})") << 0
                                              << kPassword << 2 << QByteArray("Bearer tok-alice-0001");
        QTest::newRow("no user member") << QByteArray() << QByteArray(R"({"code":200,"data":{"other":1}})")
                                        << 0 << kPassword << 2 << QByteArray("Bearer tok-alice-0001");
        // 4000 ms is beyond the 1500 ms request timeout. The server has recorded the request by
        // then, so two are still expected.
        QTest::newRow("user times out")
            << QByteArray() << QByteArray() << 4000 << kPassword << 2 << QByteArray("Bearer tok-alice-0001");
    }
    void failures()
    {
        QFETCH(QByteArray, tokenBody);
        QFETCH(QByteArray, userBody);
        QFETCH(int, userDelayMs);
        QFETCH(QString, password);
        QFETCH(int, requests);
        QFETCH(QByteArray, authorization);
        if (!tokenBody.isEmpty())
            m_server->knobs[cloudsim::kTokenPath].body = tokenBody;
        if (!userBody.isEmpty())
            m_server->knobs[cloudsim::kUserPath].body = userBody;
        m_server->knobs[cloudsim::kUserPath].delayMs = userDelayMs;

        Screen screen;
        screen.type(kName, password);
        screen.child<QPushButton>("loginBtn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_answerer->seen.isEmpty(), 10000);
        QCOMPARE(m_answerer->texts(), QStringList{failedText()});
        QCOMPARE(m_answerer->seen.first().type, int(Utils::information));
        QTRY_VERIFY(screen.idle());
        QCOMPARE(m_server->requests().size(), requests);
        if (requests == 2)
            QCOMPARE(m_server->requests().at(1).header("Authorization"), std::optional(authorization));
        // The form and the login state stay as they were.
        QCOMPARE(screen.top(), screen.login.data());
        QCOMPARE(screen.child<QLineEdit>("usernameTF")->text(), kName);
        QCOMPARE(screen.child<QLineEdit>("pwdTF")->text(), password);
        QVERIFY(!User::isLoggedIn());
        QCOMPARE(User::account(), std::optional(QStringLiteral("old-name")));
        QCOMPARE(CloudPassword::shared().password(), std::optional(QStringLiteral("old-pw")));
    }

    // Each request reads the server when it is built.
    void serverChangesBetweenTheRequests()
    {
        auto europe = startServer();
        QVERIFY(europe);
        // Even with the slash at the end of the address, the user request must arrive at exactly
        // kUserPath, as checked below.
        setServerURL(KorvaneAPI::Server::eu, europe->baseUrl().toString() + "/");
        Screen screen;
        // When the token request is recorded, the user request is not yet built. Picking row 2 at
        // this moment makes eu the server for the second request alone.
        connect(m_server.get(), &cloudsim::CloudServer::requestRecorded, this,
                [&] { screen.login->comboBox(nullptr, 2, QString()); });
        screen.type(kName, kPassword);
        screen.child<QPushButton>("loginBtn")->click();
        QTRY_COMPARE(screen.top()->objectName(), QStringLiteral("destination"));
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(europe->requests().size(), 1);
        QCOMPARE(europe->requests().at(0).path, QByteArray(cloudsim::kUserPath));
    }

    void rowTwoGoesToEurope()
    {
        auto europe = startServer();
        QVERIFY(europe);
        setServerURL(KorvaneAPI::Server::eu, europe->baseUrl().toString());
        Screen screen;
        screen.login->comboBox(nullptr, 2, QString());
        QCOMPARE(KorvaneAPI::selectedServer(), KorvaneAPI::Server::eu);
        screen.type(kName, kPassword);
        screen.child<QPushButton>("loginBtn")->click();
        QTRY_COMPARE(screen.top()->objectName(), QStringLiteral("destination"));
        QCOMPARE(europe->requests().size(), 2);
        QVERIFY(m_server->requests().isEmpty());
    }

    void firstAppearanceWhileSignedIn()
    {
        User::setCurrent(User{1, QStringLiteral("someone")});
        Screen screen;
        QTRY_COMPARE(screen.top()->objectName(), QStringLiteral("destination"));
        QVERIFY(!screen.navigation->isTransitioning());
        QVERIFY(screen.login->appeared());
        // Coming back shows the form, even though someone is still signed in.
        screen.navigation->popViewControllerAnimated(false);
        QTest::qWait(100);
        QCOMPARE(screen.top(), screen.login.data());
        QCOMPARE(screen.navigation->viewControllers().size(), 1);
    }

    void storedPasswordArrivesLate()
    {
        // Starts with no permits, so a store read waits at the gate until release() and the test
        // decides when the password arrives.
        QSemaphore gate;
        m_store->readGate = &gate;
        auto password = std::make_shared<CloudPassword>(m_store, am::UserDefaults::standard());
        CloudPassword::setSharedForTests(password);
        {
            Screen screen;
            QCOMPARE(screen.child<QLineEdit>("pwdTF")->text(), QString());
            gate.release();
            QTRY_COMPARE(screen.child<QLineEdit>("pwdTF")->text(), QStringLiteral("old-pw"));
        }
        // The operator typed first: the late read does not overwrite it.
        m_store->readGate = &gate;
        password = std::make_shared<CloudPassword>(m_store, am::UserDefaults::standard());
        CloudPassword::setSharedForTests(password);
        Screen screen;
        QTest::keyClicks(screen.child<QLineEdit>("pwdTF"), QStringLiteral("typed"));
        m_store->readGate = nullptr;
        gate.release();
        password->waitForStore();
        // waitForStore() covers the read itself; the event loop must then run so that a late
        // result could reach the field. Without this the check might pass too early.
        QTest::qWait(50);
        QCOMPARE(screen.child<QLineEdit>("pwdTF")->text(), QStringLiteral("typed"));
    }

    void screenClosedMidChain()
    {
        // The token answer comes after 300 ms and the screen is destroyed after about 50, so the
        // chain is still on its first request at that moment.
        m_server->knobs[cloudsim::kTokenPath].delayMs = 300;
        {
            Screen screen;
            screen.type(kName, kPassword);
            screen.child<QPushButton>("loginBtn")->click();
            QTest::qWait(50);
        }
        // The chain goes on without its screen and stores the login state.
        QTRY_VERIFY(User::isLoggedIn());
        QCOMPARE(User::account(), std::optional(kName));
        QTest::qWait(100);
        QVERIFY(m_answerer->seen.isEmpty());
    }

    void bridge_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::newRow("union list registered") << true;
        QTest::newRow("no union list yet") << false;
    }
    void bridge()
    {
        QFETCH(bool, registered);
        if (registered)
            registerScreen(QStringLiteral("UnionListViewController"), [](ContentChildDelegate*) -> QWidget* {
                auto* list = new QLabel(QStringLiteral("union list"));
                list->setObjectName(QStringLiteral("UnionListStandIn"));
                return list;
            });
        auto* login = qobject_cast<LoginViewController*>(SpecialBridge::fetchLoginVCForUnion());
        QVERIFY(login);
        Screen screen(login);
        screen.type(kName, kPassword);
        screen.child<QPushButton>("loginBtn")->click();
        // The two rows end on different screens, so this waits only until the login screen is
        // covered. Without a registered list, FunctionUnavailableView takes its place.
        QTRY_VERIFY(screen.top() != screen.login.data());
        if (registered)
            QCOMPARE(screen.top()->objectName(), QStringLiteral("UnionListStandIn"));
        else
            QVERIFY(qobject_cast<FunctionUnavailableView*>(screen.top()));
    }

    // Without a working store the operator is told once per run, for the device passwords
    // and the cloud password together.
    void storeNoticeOncePerRun()
    {
        MasterWindowController window;
        window.applicationDidFinishLaunching();
        QTest::qWait(100);
        // Dialogs opened by the launch itself are counted here and cut off with mid(before), so
        // only those from the two keepers are compared.
        const qsizetype before = m_answerer->seen.size();
        for (int run = 0; run < 2; ++run) {
            auto store = std::make_shared<FakeStore>();
            store->unavailable = true;
            auto password = std::make_shared<CloudPassword>(store, am::UserDefaults::standard());
            QSignalSpy unavailable(password.get(), &CloudPassword::storeUnavailableChanged);
            QVERIFY(unavailable.wait(5000));
            QTest::qWait(200);
        }
        QCOMPARE(m_answerer->texts().mid(before),
                 QStringList{am::localized(QStringLiteral("kl_credential_store_unavailable"))});
        // The handler belongs to the class, not to one keeper, so it would outlive the window if
        // it were left set.
        CloudPassword::setStoreUnavailableHandler({});
    }

    // After successful and failed logins, some with the server echoing the secrets, no
    // password or token is in standard output or error, a log destination, an error text
    // or the settings file.
    void noSecretsInAnyOutput()
    {
        QTemporaryDir dir;
        const QString outPath = dir.filePath("stdout"), errPath = dir.filePath("stderr");
        // Anything still buffered must go to the real output before the switch, or it would land
        // in the files under test.
        std::fflush(stdout);
        std::fflush(stderr);
        const int savedOut = dup(1), savedErr = dup(2);
        QVERIFY(std::freopen(qPrintable(outPath), "w", stdout));
        QVERIFY(std::freopen(qPrintable(errPath), "w", stderr));
        QStringList logged;
        // The lambda writes into the local list by reference, so the destination must be removed
        // before that list goes out of scope.
        const int destination =
            am::log().addDestination([&](const am::LogRecord& r) { logged << r.message; });
        QStringList failures;

        // The server repeats the password in this message, and the token in the 403 answer further
        // down.
        m_server->knobs[cloudsim::kTokenPath].body =
            QByteArray(R"({"code":401,"msg":"bad password secret-pw for alice"})");
        // The callback holds the list by reference, and each chain is waited for before the next
        // one starts, so the failures stay in order.
        LoginChain::start(kName, kPassword, [&](const LoginChain::Outcome& o) { failures << o.failure; });
        QTRY_COMPARE(failures.size(), 1);
        // With the knob gone the token request succeeds again, so the second chain gets as far as
        // the user request.
        m_server->knobs.clear();
        m_server->knobs[cloudsim::kUserPath].body =
            QByteArray(R"({"code":403,"msg":"token tok-alice-0001 expired"})");
        LoginChain::start(kName, kPassword, [&](const LoginChain::Outcome& o) { failures << o.failure; });
        QTRY_COMPARE(failures.size(), 2);
        m_server->knobs.clear();
        LoginChain::start(kName, kPassword, [&](const LoginChain::Outcome& o) { failures << o.failure; });
        // The callback adds an entry for the successful login too, so a count of 3 means finished,
        // not failed.
        QTRY_COMPARE(failures.size(), 3);
        CloudPassword::shared().waitForStore();

        am::log().removeDestination(destination);
        // Buffered text must reach the files before the descriptors are switched back. That
        // happens before the checks, so a failing one is reported on the real output.
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(savedOut, 1);
        dup2(savedErr, 2);
        close(savedOut);
        close(savedErr);

        QVERIFY(User::isLoggedIn());
        QFile out(outPath), err(errPath), settings(am::UserDefaults::standard().fileName());
        QVERIFY(out.open(QIODevice::ReadOnly) && err.open(QIODevice::ReadOnly) &&
                settings.open(QIODevice::ReadOnly));
        const QByteArray printed = out.readAll();
        // Shows that the capture worked and, with the next check, that both failures were logged.
        // With empty files the search for secrets would pass without having looked at anything.
        QVERIFY2(printed.contains("cloud login failed: invalid response: code 401"), printed.constData());
        QVERIFY(printed.contains("code 403"));
        const QByteArray all = printed + err.readAll() + logged.join('\n').toUtf8() +
                               failures.join('\n').toUtf8() + settings.readAll();
        for (const QString& secret : {kPassword, kToken})
            QVERIFY2(!all.contains(secret.toUtf8()), qPrintable(secret));
    }
};

QTEST_MAIN(TestAccountLogin)
#include "tst_account_login.moc"
