// The home screen: six rows and their tabs, one shown at a time; child screens and the
// connect screen's reports switch rows on the GUI thread; rows 1 and 2 reconnect first
// when the instruction connection is down (bounded, with the window responsive) and go
// back to the connect row when that fails; screens registered by other parts take their
// rows, the others say that the function is not available yet.

#include "AppTestSupport.h"

#include "App/AppSettings.h"
#include "App/HomeViewController.h"
#include "App/NavigationController.h"
#include "App/ScreenRegistry.h"
#include "Modules/Connect/ConnectViewController.h"
#include "Modules/Material/MaterialCenterViewController.h"

#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>
#include <Ambrel/UserDefaults.h>

#include <QLabel>
#include <QMainWindow>
#include <QStackedWidget>
#include <QtTest>

#include <thread>

using namespace korvane;

namespace {

// The simulated device is pointed at with this password in the tests that need one; the refused
// cases come from the simulator's faults, not from a different password here.
const QString kPassword = QStringLiteral("12345678");

// The manager is shared by the whole process, so its device and instruction socket outlive a
// test's home screen. init() and cleanup() therefore bring the socket back to a known state.
KVConnectManager* manager()
{
    return KVConnectManager::sharedManager();
}

// A click on a menu row, as the user makes it.
void clickRow(HomeViewController& home, int row)
{
    // visualItemRect() answers in viewport coordinates, so the click must go to the viewport and
    // not to the list widget itself. Callers show the home screen first, so that the rows are laid
    // out.
    QListWidget* menu = home.menuView();
    const QRect rect = menu->visualItemRect(menu->item(row));
    QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

// The tests build their own home screens but share the connection manager, the screen registry and
// the user defaults. What a test changes there has to be undone before the next one runs.
class HomeScreenTest : public QObject {
    Q_OBJECT

private:
    // Kept as a member so that it outlives the test body: cleanup() disconnects the socket first
    // and then drops the simulator, even when a failed check leaves the test early. Null in tests
    // without a device.
    std::unique_ptr<SimHostThread> m_sim;

private slots:
    // Installed once, before the first label is made: the tests look up expected texts with
    // am::localized(), from the same tables.
    void initTestCase() { am::installLanguageTables(QStringLiteral("en")); }

    // The gated-row tests depend on starting with the instruction socket down. A failure here
    // makes Qt Test skip the test function instead of running it on a leftover connection.
    void init() { QVERIFY(apptest::disconnectMainSocket()); }

    // Qt Test calls this after failed tests too.
    void cleanup()
    {
        // The client side goes down while the simulator still runs; only then is the simulator
        // destroyed.
        QVERIFY(apptest::disconnectMainSocket());
        m_sim.reset();
        // Factories registered by the tests capture local variables by reference. Left in place,
        // they would be called by a later test's home screen after those variables are gone, and
        // rows expected to be unavailable would have a screen.
        registerScreen(HomeViewController::kPlaylistIdentifier, nullptr);
        registerScreen(HomeViewController::kLineControlIdentifier, nullptr);
        registerAuthorizeGate(nullptr);
    }

    void opensOnTheConnectRow()
    {
        // No device is connected and nothing has been clicked, so these checks describe the state
        // straight after construction and show().
        HomeViewController home;
        home.show();
        QCOMPARE(home.currentContentViewType(), qint64(homeRowConnect));
        QCOMPARE(home.menuView()->count(), kHomeRowCount);
        QCOMPARE(home.menuView()->currentRow(), 0);
        QCOMPARE(home.contentView()->currentIndex(), 0);
        QCOMPARE(home.contentView()->currentWidget(), home.connectViewController());
        QCOMPARE(home.currentCell(), home.cellAt(0));
        QVERIFY(home.cellAt(0)->isHighlighted());
        QVERIFY(!home.cellAt(1)->isHighlighted());
        QVERIFY(home.textOperationInfo()->text().isEmpty());
        // The position in this list is the row number: row 4, for instance, must carry the text of
        // kl_line_control.
        const QStringList keys{"kl_connect_device", "kl_playlist",     "kl_param_conf",
                               "kl_video_store",    "kl_line_control", "kl_union"};
        for (int row = 0; row < kHomeRowCount; ++row)
            QCOMPARE(home.cellAt(row)->titleLabel()->text(), am::localized(keys.at(row)));
        // The right text in a label with no height would still be an invisible row, so the cell's
        // layout is checked as well.
        QVERIFY(home.cellAt(0)->titleLabel()->height() > 0);
        QCOMPARE(home.menuView()->visualItemRect(home.menuView()->item(1)).height(),
                 HomeMenuCell::kRowHeight);
    }

    void rowsWithoutTheirScreenSayItIsNotAvailableYet()
    {
        // cleanup() and the absence of registrations here leave the registry empty. The materials
        // screen needs no registration, so its row is the exception.
        HomeViewController home;
        MaterialCenterViewController* materials = home.materialVC();
        QCOMPARE(home.contentView()->widget(homeRowSampleVideos), materials);
        // Asking for a tab is enough to make it, so no row has to be clicked; a click on a gated
        // row would start a reconnect instead.
        for (QWidget* tab : {home.playlistNavi()->rootViewController(), home.configVC(),
                             home.toolVC()->rootViewController(), home.unionNavi()->rootViewController()}) {
            QVERIFY(qobject_cast<FunctionUnavailableView*>(tab));
            bool says = false;
            // Any label with the text will do, which keeps the test independent of how the view is
            // built up.
            for (QLabel* label : tab->findChildren<QLabel*>())
                says = says || label->text() == am::localized(QStringLiteral("kl_function_unavailable"));
            QVERIFY(says);
        }
    }

    void childAndConnectReportsSwitchRows()
    {
        // No device is involved: the reports are called directly, and the row must follow from the
        // report alone.
        HomeViewController home;
        home.show();
        // Called on the GUI thread, the switch is complete on return, hence the plain comparisons.
        // The calls from other threads below need the event loop and are waited for.
        home.childVC(nullptr, homeRowSampleVideos);
        QCOMPARE(home.currentContentViewType(), qint64(homeRowSampleVideos));
        QCOMPARE(home.contentView()->currentWidget(), home.materialVC());
        QVERIFY(home.cellAt(homeRowSampleVideos)->isHighlighted());
        QVERIFY(!home.cellAt(homeRowConnect)->isHighlighted());

        // Reports from a socket's thread are shown on the GUI thread.
        std::thread([&home] {
            // The GUI thread is blocked in join() while this runs, so the report must return
            // without waiting for the GUI thread, or both would wait for good. The row changes
            // once QTRY_COMPARE runs the event loop.
            home.connectViewControllerSucceededConnectAtMode(home.connectViewController(),
                                                             KVDevice::modeNetwork);
        }).join();
        QTRY_COMPARE(home.currentContentViewType(), qint64(homeRowPlaylist));
        std::thread([&home] {
            home.connectViewControllerFailedConnectAtMode(home.connectViewController(),
                                                          KVDevice::modeAccessPoint);
        }).join();
        QTRY_COMPARE(home.currentContentViewType(), qint64(homeRowConnect));
        std::thread([&home] { home.childVC(nullptr, homeRowUnions); }).join();
        QTRY_COMPARE(home.currentContentViewType(), qint64(homeRowUnions));
    }

    // Screens stacked on the play-list tab show one device's rows: when another device
    // becomes the current one, the tab goes back to its first screen.
    void anotherDeviceClosesThePlaylistTabsStackedScreens()
    {
        HomeViewController home;
        home.show();
        home.switchToViewControllerType(homeRowPlaylist);
        NSNavigationController* navi = home.playlistNavi();
        // The QPointers turn null when the widgets are destroyed, so the test can tell a screen
        // that was deleted from one merely taken off the stack. The test itself does not delete
        // them.
        QPointer<QWidget> lists = new QWidget;
        QPointer<QWidget> editor = new QWidget;
        navi->pushViewController(lists, false);
        navi->pushViewController(editor, false);
        QTRY_COMPARE(navi->topViewController(), editor.data());
        // The device belongs to the shared manager, so its name is kept and put back at the end
        // for the tests that follow.
        const QString previous = KVConnectManager::sharedManager()->device()->wifiName();
        KVConnectManager::sharedManager()->configDeviceWithWifiName(QStringLiteral("Korvane_other"));
        QTRY_COMPARE(navi->topViewController(), navi->rootViewController());
        // Waited for separately, since the widgets may be destroyed later than they leave the
        // stack.
        QTRY_VERIFY(!lists && !editor);
        KVConnectManager::sharedManager()->configDeviceWithWifiName(previous);
    }

    void theRowShownAgainChangesNothing()
    {
        HomeViewController home;
        home.show();
        // The text serves as a marker: switching to another row clears the status line, so its
        // survival shows that the first call did nothing.
        home.textOperationInfo()->setText(QStringLiteral("status"));
        home.switchToViewControllerType(homeRowConnect);
        QCOMPARE(home.textOperationInfo()->text(), QStringLiteral("status"));
        home.switchToViewControllerType(homeRowSampleVideos);
        QVERIFY(home.textOperationInfo()->text().isEmpty());
    }

    void ungatedRowsOpenOnClick()
    {
        HomeViewController home;
        home.show();
        // The connect row comes last because it is the one shown at the start; clicked first, it
        // would change nothing and prove nothing.
        for (int row : {homeRowSampleVideos, homeRowLineControl, homeRowUnions, homeRowConnect}) {
            clickRow(home, row);
            QCOMPARE(home.currentContentViewType(), qint64(row));
            QCOMPARE(home.menuView()->currentRow(), row);
        }
        QVERIFY(!home.isWaitingForReconnect());
    }

    void gatedRowOpensAtOnceWhileConnected()
    {
        // The unique token keeps this simulated device apart from those of the other tests.
        m_sim = kvtest::startSim(
            1, [](SimHostConfig& config) { config.token = apptest::uniqueToken(QStringLiteral("homeup")); });
        QVERIFY(m_sim);
        apptest::pointAtSimulatedDevice(*m_sim, kPassword);
        // The socket is connected before the home screen exists, so the click finds the connection
        // already up.
        QCOMPARE(kvtest::connectAndWait(*manager()->insSocket()), 200);
        // Counted after the connection is made: an equal count after the click shows that the row
        // opened without authenticating again.
        const int attempts = m_sim->host()->authAttempts();

        HomeViewController home;
        home.show();
        clickRow(home, homeRowPlaylist);
        QCOMPARE(home.currentContentViewType(), qint64(homeRowPlaylist));
        QVERIFY(!home.isWaitingForReconnect());
        QCOMPARE(m_sim->host()->authAttempts(), attempts);
    }

    void gatedRowReconnectsFirst()
    {
        // The simulator is ready to accept a connection, but unlike in the test above nothing
        // connects before the click.
        m_sim = kvtest::startSim(1, [](SimHostConfig& config) {
            config.token = apptest::uniqueToken(QStringLiteral("homedown"));
        });
        QVERIFY(m_sim);
        apptest::pointAtSimulatedDevice(*m_sim, kPassword);
        // Precondition: with the socket already up, the row would open at once and the gate would
        // not be tested.
        QVERIFY(manager()->insSocket()->isDisconnected());

        HomeViewController home;
        home.show();
        clickRow(home, homeRowParameters);
        // Not selected before the device has answered; the status line says what happens.
        QCOMPARE(home.currentContentViewType(), qint64(homeRowConnect));
        // Checked directly after the click: a click that blocked until the device had answered
        // would find the wait already over.
        QVERIFY(home.isWaitingForReconnect());
        QCOMPARE(home.textOperationInfo()->text(), am::localized(QStringLiteral("kl_reconnecting")));
        // Waiting here runs the event loop, which lets the reconnect finish and the row open.
        QTRY_COMPARE(home.currentContentViewType(), qint64(homeRowParameters));
        QVERIFY(!manager()->insSocket()->isDisconnected());
        QVERIFY(home.textOperationInfo()->text().isEmpty());
        QCOMPARE(home.menuView()->currentRow(), int(homeRowParameters));
    }

    // The gate outlasts the instruction socket's own worst case (connect, greeting, proof)
    // by a margin: a reconnect that ends right at the socket's bound is not reported as
    // failed while the socket connects.
    void rowGateOutlastsTheSocket()
    {
        // The greeting and the proof may each use up a full read timeout, hence the factor of two.
        // The constants are in seconds and the gate's limit is in milliseconds.
        const double socketWorstMs = (kv::kConnectTimeoutSec + 2 * kv::kInsReadTimeoutSec) * 1000;
        // Ties the home screen's own constant to the socket's timeouts, so that changing one
        // without the other fails here.
        QCOMPARE(HomeViewController::kInsReconnectWorstSec * 1000, socketWorstMs);
        QVERIFY(HomeViewController::kRowGateWaitMs >= socketWorstMs + 1000);
    }

    void failedReconnect_data()
    {
        // 0 refused connection, 1 silent device, 2 refused password, 3 no proof of the password
        QTest::addColumn<int>("fault");
        // Holds the key of the text, not the text; failedReconnect() looks it up when it compares.
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << 0 << "kl_conn_fail_tip";
        QTest::newRow("silent device") << 1 << "kl_conn_fail_tip";
        QTest::newRow("password refused") << 2 << "kl_password_refused";
        QTest::newRow("device not proven") << 3 << "kl_password_refused";
    }

    // Runs once for each row of failedReconnect_data(), with init() and cleanup() around each run.
    void failedReconnect()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        const bool silent = fault == 1;
        // Each fault number switches on one flag: 2 sets authAlwaysFail and leaves noHello,
        // refuseConnections and badDeviceMac false.
        m_sim = kvtest::startSim(1, [fault](SimHostConfig& config) {
            config.token = apptest::uniqueToken(QStringLiteral("homefail"));
            config.faults.noHello = fault == 1;
            config.faults.refuseConnections = fault == 0;
            config.faults.authAlwaysFail = fault == 2;
            config.faults.badDeviceMac = fault == 3;
        });
        QVERIFY(m_sim);
        apptest::pointAtSimulatedDevice(*m_sim, kPassword);
        // Must exist before the click. Its queue is empty, so it confirms the failure alert, whose
        // nested loop would otherwise keep the test waiting.
        apptest::DialogAnswerer answerer;

        HomeViewController home;
        // A silent device gives no answer that could end the wait, so this case runs into a limit
        // and is cut to 400 ms. The other faults keep the full limit, so their failure must come
        // from the device's response.
        home.setRowGateWaitMs(silent ? 400 : HomeViewController::kRowGateWaitMs);
        home.show();
        // Starting away from the connect row makes the final check meaningful: the screen has to
        // move back there, not merely stay.
        home.switchToViewControllerType(homeRowSampleVideos);
        // The window keeps working while the gate waits.
        int ticks = 0;
        // At 20 ms a tick, a 400 ms wait leaves room for about 20 ticks. Asking for 10 allows for
        // a slow machine yet still fails if the wait blocks the event loop.
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(20);
        clickRow(home, homeRowPlaylist);
        QVERIFY(home.isWaitingForReconnect());
        // Compares the whole list, so a second dialog seen by then would fail as well.
        QTRY_COMPARE(answerer.texts(), QStringList{am::localized(message)});
        QTRY_COMPARE(home.currentContentViewType(), qint64(homeRowConnect));
        // The other faults can end the wait before 10 ticks have passed, so the count says nothing
        // there.
        if (silent)
            QVERIFY(ticks >= 10);
        QVERIFY(!home.isWaitingForReconnect());
        QCOMPARE(home.menuView()->currentRow(), int(homeRowConnect));
    }

    void anotherRowEndsTheWait()
    {
        m_sim = kvtest::startSim(1, [](SimHostConfig& config) {
            config.token = apptest::uniqueToken(QStringLiteral("homecancel"));
            config.faults.noHello = true;
        });
        QVERIFY(m_sim);
        apptest::pointAtSimulatedDevice(*m_sim, kPassword);
        apptest::DialogAnswerer answerer;
        HomeViewController home;
        // The device stays silent, so without the second click this wait would run out after 300
        // ms and end in an alert.
        home.setRowGateWaitMs(300);
        home.show();
        clickRow(home, homeRowPlaylist);
        QVERIFY(home.isWaitingForReconnect());
        clickRow(home, homeRowSampleVideos);
        QCOMPARE(home.currentContentViewType(), qint64(homeRowSampleVideos));
        QVERIFY(!home.isWaitingForReconnect());
        // 500 ms goes past the 300 ms limit: an abandoned wait that was still running would by now
        // have shown its alert and moved to the connect row.
        QTest::qWait(500);
        QVERIFY(answerer.seen.isEmpty());
        QCOMPARE(home.currentContentViewType(), qint64(homeRowSampleVideos));
    }

    // The window comes up with the connect tab only; each other tab is made when first shown
    // or asked for, once, in its place.
    void tabsWaitForTheirFirstUse()
    {
        // The counters rise when a factory runs, which tells a tab that is made from one that is
        // merely looked up.
        int made = 0;
        int gates = 0;
        registerScreen(HomeViewController::kPlaylistIdentifier, [&made](ContentChildDelegate*) {
            ++made;
            return new QWidget;
        });
        registerAuthorizeGate([&gates](const QString&, const QString&, std::function<void()>) {
            ++gates;
            return new QWidget;
        });
        HomeViewController home;
        home.show();
        QCOMPARE(made, 0);
        QCOMPARE(gates, 0);
        // Asking for the tab makes it although its row is not shown; the repeated calls below must
        // return the same gate and leave the count at 1.
        QWidget* gate = home.toolVC()->rootViewController();
        QCOMPARE(gates, 1);
        QCOMPARE(home.contentView()->widget(homeRowLineControl), home.toolVC());
        QCOMPARE(home.toolVC()->rootViewController(), gate);
        QCOMPARE(gates, 1);
        registerAuthorizeGate({});
        QVERIFY(!home.findChild<MaterialCenterViewController*>());
        // The stack has all its places from the start, so a tab made later replaces what stood at
        // its index and the count stays the same.
        QCOMPARE(home.contentView()->count(), kHomeRowCount);
        clickRow(home, homeRowSampleVideos);
        QCOMPARE(home.currentContentViewType(), qint64(homeRowSampleVideos));
        QVERIFY(home.findChild<MaterialCenterViewController*>());
        QCOMPARE(home.contentView()->currentWidget(), home.materialVC());
        // The play-list page lies before the shown sample-videos page in the stack. Exchanging it
        // could shift the current index, so the checks below make sure that the materials screen
        // is still the one shown.
        QWidget* playlist = home.playlistNavi();
        QCOMPARE(made, 1);
        QCOMPARE(home.contentView()->widget(homeRowPlaylist), playlist);
        QCOMPARE(home.playlistNavi(), playlist);
        QCOMPARE(made, 1);
        QCOMPARE(home.contentView()->count(), kHomeRowCount);
        QCOMPARE(home.contentView()->currentWidget(), home.materialVC());
    }

    // The application's home screen: its line-control tab (whose gate opens the screen by
    // itself for a remembered password) is made once the window is first up, and at once
    // when the window is already up (the home screen rebuilt for another language).
    void lineControlTabFollowsTheWindow()
    {
        int gates = 0;
        registerAuthorizeGate([&gates](const QString&, const QString&, std::function<void()>) {
            ++gates;
            return new QWidget;
        });
        QMainWindow window;
        window.resize(900, 600);
        // The window is still hidden here; the 50 ms of event loop that follow show that the delay
        // depends on the window and not just on the next loop pass.
        HomeViewController* first = makeHomeScreen(&window);
        window.setCentralWidget(first);
        QTest::qWait(50);
        QCOMPARE(gates, 0);
        window.show();
        QTRY_COMPARE(gates, 1);
        QCOMPARE(first->contentView()->widget(homeRowLineControl), first->toolVC());
        QCOMPARE(gates, 1);

        // The window is visible now, so the gate must be made within this call, before the new
        // screen is even placed in the window.
        HomeViewController* rebuilt = makeHomeScreen(&window);
        QCOMPARE(gates, 2);
        // QMainWindow owns its central widget and disposes of the replaced one, so the first
        // screen must not be used from here on.
        window.setCentralWidget(rebuilt);
        QTest::qWait(50);
        // Still 2: being placed in the window must not make the tab a second time.
        QCOMPARE(gates, 2);
        registerAuthorizeGate({});
    }

    void registeredScreensTakeTheirRows()
    {
        QPointer<QWidget> playlist;
        registerScreen(HomeViewController::kPlaylistIdentifier, [&playlist](ContentChildDelegate*) {
            playlist = new QWidget;
            return playlist.data();
        });
        QString gateKey;
        QString gateDigest;
        std::function<void()> authorized;
        // The gate's arguments are recorded and its action is kept, so that the test can call it
        // later in place of a user entering the password.
        registerAuthorizeGate([&](const QString& key, const QString& digest, std::function<void()> action) {
            gateKey = key;
            gateDigest = digest;
            authorized = std::move(action);
            return new QWidget;
        });
        registerScreen(HomeViewController::kLineControlIdentifier,
                       [](ContentChildDelegate*) { return new QLabel; });
        const QString digest = QStringLiteral("25d55ad283aa400af464c76d713c07ad");
        // Has to be stored before toolVC() makes the gate, which is handed the digest at that
        // moment.
        am::UserDefaults::standard().setValue(AppSettings::lineControlPasswordDigestKey, digest);

        HomeViewController home;
        home.show();
        home.toolVC();
        // Removed as soon as the gate is made, so that the stored value does not reach other
        // tests; gateDigest already holds what was passed.
        am::UserDefaults::standard().remove(AppSettings::lineControlPasswordDigestKey);
        QWidget* root = home.playlistNavi()->rootViewController();
        QVERIFY(playlist);
        QCOMPARE(root, playlist.data());
        QCOMPARE(gateKey, QStringLiteral("kl_line_control_password"));
        QCOMPARE(gateDigest, digest);

        // The gate's action pushes line control a quarter of a second later, without a slide.
        QVERIFY(authorized);
        // After 100 ms of the 250 ms delay the gate must still be alone on the stack; the second
        // screen is then waited for.
        authorized();
        QTest::qWait(100);
        QCOMPARE(home.toolVC()->viewControllers().size(), 1);
        QTRY_COMPARE(home.toolVC()->viewControllers().size(), 2);
        // The gate is a plain QWidget and the registered screen a QLabel, so the cast tells which
        // of them is on top.
        QVERIFY(qobject_cast<QLabel*>(home.toolVC()->topViewController()));
        // Checked as soon as the second screen is on the stack, when a slide would still be under
        // way.
        QVERIFY(!home.toolVC()->isTransitioning());
    }
};

// Provides the QApplication that the widgets need. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(HomeScreenTest)
#include "tst_app_home.moc"
