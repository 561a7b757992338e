// The connect screen against the in-process device simulator: the search lists what
// answers, network mode connects with a typed or remembered password (asking again only
// when a remembered one is refused), access-point mode takes the current Wi-Fi name, and
// every outcome reaches the home screen on the GUI thread. Also the mended faults: a live
// link to another device is closed before access-point mode replaces its record, a short
// remembered password asks instead of locking out, a short typed password is refused
// after its dialog has closed, a failed connect leaves the device unconnected (mode 0),
// discovery replies are checked, a connect acts on the device chosen when Connect was
// pressed whatever a search ending meanwhile picks, and Back or leaving the screen ends
// the connect under way.

#include "AppTestSupport.h"

#include "App/HomeViewController.h"
#include "Modules/Connect/CircleProgressView.h"
#include "Modules/Connect/ConnectViewController.h"
#include "Modules/Connect/DeviceModeSelectView.h"
#include "Util/FakeWifiBackend.h"
#include "Widget/Basic/KeyboardFocus.h"
#include "Widget/ComboBoxDrag.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/Localized.h>
#include <KVConnectManager/NetworkingDevice.h>

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

using namespace korvane;
using apptest::DialogAnswerer;

// A keyboard step; the test stops at the first that fails.
#define KEYS(step)                                                                                 \
    do {                                                                                           \
        step;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

namespace {

const QString kPassword = QStringLiteral("12345678");

// Records the screen's reports and the rows it asks for.
class RecordingDelegate : public QObject, public ConnecgViewControllerDelegate {
public:
    struct Report {
        bool succeeded;
        qint64 mode;
        bool mainThread;
    };
    QList<Report> reports;
    QList<qint64> destinations;

    void childVC(QWidget*, qint64 destination) override { destinations << destination; }
    void connectViewControllerSucceededConnectAtMode(ConnectViewController*, qint64 mode) override
    {
        reports << Report{true, mode, am::isMainThread()};
    }
    void connectViewControllerFailedConnectAtMode(ConnectViewController*, qint64 mode) override
    {
        reports << Report{false, mode, am::isMainThread()};
    }
};

// A connect screen on show that reports to a recording delegate.
struct ScreenUnderTest {
    RecordingDelegate delegate;
    ConnectViewController screen;
    ScreenUnderTest()
    {
        screen.setConnectDelegate(&delegate);
        screen.show();
    }
};

KVConnectManager* manager()
{
    return KVConnectManager::sharedManager();
}

// A model token of this test case's own (letters and digits only: "_" separates the
// parts of a device name).
QString caseToken(const QString& prefix)
{
    QString token = prefix + QString::fromLatin1(QTest::currentDataTag());
    token.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    return token;
}

QString simName(SimHostThread& sim, int index)
{
    return sim.device(index)->state().name;
}

} // namespace

class ConnectScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SimHostThread> m_sim;
    std::shared_ptr<apptest::ScriptedDiscovery> m_discovery;
    std::unique_ptr<DialogAnswerer> m_answerer;

    // A simulator whose device names are this test's own (remembered passwords are kept
    // by name for the whole run).
    SimHostThread& startSim(const QString& token, int count = 3)
    {
        m_sim = kvtest::startSim(
            count, [token](SimHostConfig& config) { config.token = apptest::uniqueToken(token); });
        if (!m_sim)
            qFatal("the simulator did not start");
        m_discovery = std::make_shared<apptest::ScriptedDiscovery>(apptest::entriesOf(*m_sim));
        KVUdpSocket::setShared(m_discovery);
        return *m_sim;
    }

    // Two simulated devices; the first one's password is remembered, so that a connect of it
    // asks nothing.
    SimHostThread& startTwoWithFirstRemembered(const QString& token)
    {
        SimHostThread& sim = startSim(token, 2);
        manager()->addDevice(simName(sim, 0), kPassword);
        return sim;
    }

    // The screen shown, on the network view with the first device of a search picked.
    static void searchAndPick(ConnectViewController& screen, int expected = 3)
    {
        screen.modeSelectView()->netBtn()->click();
        screen.btnSearchDevice()->click();
        QTRY_COMPARE(screen.deviceList().size(), expected);
        QTRY_VERIFY(screen.IsReadyForNetworkConnect());
    }

    // A key pressed on the widget that has the keyboard focus, as the window system sends it.
    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus, "nothing has the keyboard focus");
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    }

    // Tab until target has the focus, with the focus ring around it.
    static void tabTo(QWidget* target)
    {
        for (int presses = 0; presses < 40 && QApplication::focusWidget() != target; ++presses)
            key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), target);
        // The ring goes around the target, also once a layout change has moved it (a
        // search that ended a moment ago).
        const auto ringAround = [target] {
            FocusRing* ring = KeyboardFocus::instance()->visibleRing();
            if (!ring || ring->target() != target)
                return false;
            const QRect around(target->mapTo(ring->parentWidget(), QPoint(0, 0)), target->size());
            return ring->geometry().contains(around) && ring->geometry() != around;
        };
        QTRY_VERIFY(ringAround());
    }

    static void setWifi(const QString& name)
    {
        Utils::shareInstance()->setWifiBackend(std::make_unique<FakeWifiBackend>(name));
    }

    // Row `index` of the device list chosen, as the list's drop-down reports a choice.
    static void pick(ConnectViewController& screen, int index)
    {
        ComboBoxView* list = screen.searchComboBoxView();
        list->setStringOfIndex(index);
        screen.comboBox(list, index, list->getSelectedString());
        QCOMPARE(screen.selectedDevice(), screen.deviceList().at(index));
    }

    // The current record is the one every later request uses: a request sent anew (the
    // link connects again from the record) reaches simulated device `index` and no other.
    static void nextRequestReachesOnly(SimHostThread& sim, int index)
    {
        QVERIFY(apptest::disconnectMainSocket());
        sim.host()->clearRequestLog();
        kvtest::Recorder status;
        manager()->insSocket()->sendInsWithType(insQueryStatus, 0, status.completion(QStringLiteral("ok")),
                                                status.completion(QStringLiteral("failed")));
        QVERIFY(status.waitCount(1));
        QCOMPARE(status.tags(), QStringList{QStringLiteral("ok")});
        const QList<SimLogEntry> log = sim.host()->requestLog();
        QVERIFY(!log.isEmpty());
        for (const SimLogEntry& entry : log)
            QCOMPARE(entry.device, index);
    }

private slots:
    void initTestCase() { am::installLanguageTables(QStringLiteral("en")); }

    void init()
    {
        QVERIFY(apptest::disconnectMainSocket());
        setWifi(QString());
        m_answerer = std::make_unique<DialogAnswerer>();
    }

    void cleanup()
    {
        m_answerer.reset();
        QVERIFY(apptest::disconnectMainSocket());
        KVUdpSocket::setShared(nullptr);
        m_discovery.reset();
        m_sim.reset();
    }

    void viewStatesFollowTheButtons()
    {
        ConnectViewController screen;
        screen.show();
        QVERIFY(screen.modeSelectView()->isVisible());
        QVERIFY(!screen.btnConnectDevice()->isVisible());
        QVERIFY(!screen.btnBack()->isVisible());

        screen.modeSelectView()->netBtn()->click();
        QVERIFY(!screen.modeSelectView()->isVisible());
        QVERIFY(screen.searchComboBoxView()->isVisible());
        QVERIFY(screen.btnSearchDevice()->isVisible());
        QVERIFY(screen.btnConnectDevice()->isVisible());
        QVERIFY(!screen.btnErrorSearch()->isVisible());
        QVERIFY(!screen.IsApMode());

        screen.btnBack()->click();
        QVERIFY(screen.modeSelectView()->isVisible());
        QVERIFY(screen.IsApMode());

        screen.modeSelectView()->localBtn()->click();
        QVERIFY(screen.btnConnectDevice()->isVisible());
        QVERIFY(!screen.searchComboBoxView()->isVisible());
        QVERIFY(screen.IsApMode());

        screen.btnBack()->click();
        screen.modeSelectView()->helpBtn()->click();
        QVERIFY(screen.introView()->isVisible());
        QVERIFY(screen.btnBack()->isVisible());
        QVERIFY(!screen.btnConnectDevice()->isVisible());

        // Shown again (another tab and back): the mode-select view, whatever was shown.
        screen.hide();
        screen.show();
        QVERIFY(screen.modeSelectView()->isVisible());
        QVERIFY(!screen.introView()->isVisible());
    }

    void realSearchFindsTheSimulatorsDevices()
    {
        m_sim = kvtest::startSim(
            3, [](SimHostConfig& config) { config.token = apptest::uniqueToken(QStringLiteral("disc")); });
        QVERIFY(m_sim);
        std::shared_ptr<KVUdpSocket> discovery = KVUdpSocket::create();
        discovery->setDiscoveryPort(m_sim->host()->discoveryPort());
        discovery->setDiscoveryTargets({m_sim->host()->discoveryAddress()});
        KVUdpSocket::setShared(discovery);

        ConnectViewController screen;
        screen.show();
        screen.modeSelectView()->netBtn()->click();
        screen.btnSearchDevice()->click();
        QVERIFY(screen.circleProgress()->isAnimating());
        QVERIFY(!screen.btnSearchDevice()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!screen.circleProgress()->isAnimating(), kvtest::scaled(9000));
        QCOMPARE(screen.deviceList().size(), 3);

        QStringList names;
        for (const auto& device : screen.deviceList())
            names << device->name();
        QStringList expected{simName(*m_sim, 0), simName(*m_sim, 1), simName(*m_sim, 2)};
        names.sort();
        QCOMPARE(names, expected);
        // The first device found is the one picked.
        QCOMPARE(screen.selectedDevice(), screen.deviceList().first());
        QCOMPARE(screen.searchComboBoxView()->getSelectedString(), screen.deviceList().first()->name());
        QVERIFY(screen.IsReadyForNetworkConnect());
        QVERIFY(!screen.circleProgress()->isAnimating());
        QVERIFY(screen.btnSearchDevice()->isVisible());
    }

    void networkViewListsTheLastSearchMadeAnywhere()
    {
        SimHostThread& sim = startSim(QStringLiteral("last"));
        kvtest::Recorder unused;
        bool done = false;
        KVUdpSocket::shared()->searchDevicesWithDuration(
            0.1, [&done](const QList<KVDeviceEntry>&) { done = true; });
        QTRY_VERIFY(done);

        ConnectViewController screen;
        screen.show();
        screen.modeSelectView()->netBtn()->click();
        QCOMPARE(screen.deviceList().size(), 3);
        QCOMPARE(screen.selectedDevice()->name(), simName(sim, 0));
        QCOMPARE(screen.searchComboBoxView()->getSelectedString(), simName(sim, 0));
    }

    void discoveryRepliesAreChecked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<bool>("listed");
        QTest::newRow("device") << "Korvane_k1002_A1"
                                << "127.0.0.2" << true;
        QTest::newRow("no name") << ""
                                 << "127.0.0.2" << false;
        QTest::newRow("markup") << "<b>Korvane</b>"
                                << "127.0.0.2" << false;
        QTest::newRow("blank") << "Korvane k1002"
                               << "127.0.0.2" << false;
        QTest::newRow("too long") << QString(65, QLatin1Char('a')) << "127.0.0.2" << false;
        QTest::newRow("no address") << "Korvane_k1002_A1"
                                    << "" << false;
        QTest::newRow("host name") << "Korvane_k1002_A1"
                                   << "device.example" << false;
        QTest::newRow("IPv6") << "Korvane_k1002_A1"
                              << "::1" << false;
        QTest::newRow("out of range") << "Korvane_k1002_A1"
                                      << "300.1.1.1" << false;
        QTest::newRow("short form") << "Korvane_k1002_A1"
                                    << "127.1" << false;
    }

    void discoveryRepliesAreChecked()
    {
        QFETCH(QString, name);
        QFETCH(QString, ip);
        QFETCH(bool, listed);
        const auto devices = ConnectViewController::devicesFromResults(
            {{{QStringLiteral("name"), name}, {QStringLiteral("ip"), ip}}});
        QCOMPARE(devices.size(), listed ? 1 : 0);
        if (listed) {
            QCOMPARE(devices.first()->name(), name);
            QCOMPARE(devices.first()->ip(), ip);
        }
    }

    void typedPasswordConnectsRemembersAndShowsThePlayList()
    {
        SimHostThread& sim = startSim(QStringLiteral("net"));
        HomeViewController home;
        home.show();
        ConnectViewController& screen = *home.connectViewController();
        searchAndPick(screen);

        m_answerer->answers = {apptest::Answer::typed(kPassword)};
        screen.btnConnectDevice()->click();
        QTRY_COMPARE(home.currentContentViewType(), qint64(homeRowPlaylist));
        QCOMPARE(m_answerer->texts(), QStringList{am::localized(QStringLiteral("kl_psd"))});

        const QString name = simName(sim, 0);
        QCOMPARE(manager()->pwdOfDevice(name).value(), kPassword);
        const std::shared_ptr<KVDevice> device = manager()->device();
        QCOMPARE(device->wifiName(), name);
        QCOMPARE(device->IP(), sim.device(0)->ip());
        QCOMPARE(device->mode(), KVDevice::modeNetwork);
        QCOMPARE(manager()->currentDeviceName(), name);
        QVERIFY(!manager()->insSocket()->isDisconnected());
        QVERIFY(!screen.isConnecting());

        // The next connection to that device asks nothing.
        home.switchToViewControllerType(homeRowConnect);
        QVERIFY(apptest::disconnectMainSocket());
        screen.modeSelectView()->netBtn()->click();
        QCOMPARE(screen.selectedDevice()->name(), name);
        screen.btnConnectDevice()->click();
        QTRY_COMPARE(home.currentContentViewType(), qint64(homeRowPlaylist));
        QCOMPARE(m_answerer->seen.size(), 1);
        QVERIFY(!manager()->insSocket()->isDisconnected());
    }

    // The operator's hands stay on the keyboard from the first screen to a connected
    // device: Tab reaches each control (the ring shows where), Space and Return press,
    // and the device list opens, moves and chooses by keys, here its third device.
    void keyboardAloneConnectsTheThirdDevice()
    {
        m_answerer.reset();
        SimHostThread& sim = startSim(QStringLiteral("keys"));
        HomeViewController home;
        home.resize(1100, 720);
        home.show();
        home.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&home));
        ConnectViewController& screen = *home.connectViewController();

        KEYS(tabTo(screen.modeSelectView()->netBtn()););
        KEYS(key(Qt::Key_Space););
        QTRY_VERIFY(screen.btnSearchDevice()->isVisible());
        KEYS(tabTo(screen.btnSearchDevice()););
        KEYS(key(Qt::Key_Return););
        // The list the search fills takes over the focus from the hidden button.
        QTRY_COMPARE(QApplication::focusWidget(), screen.searchComboBoxView());
        QTRY_VERIFY(screen.btnSearchDevice()->isVisible());
        QCOMPARE(screen.deviceList().size(), 3);

        ComboBoxView* list = screen.searchComboBoxView();
        KEYS(tabTo(list););
        KEYS(key(Qt::Key_Space););
        QVERIFY(list->isDragWindowShow());
        QCOMPARE(list->dragWC()->dragVC()->highlightedRow(), 0);
        KEYS(key(Qt::Key_Down););
        KEYS(key(Qt::Key_Down););
        QCOMPARE(list->dragWC()->dragVC()->highlightedRow(), 2);
        KEYS(key(Qt::Key_Return););
        QVERIFY(!list->isDragWindowShow());
        QCOMPARE(list->getSelectedString(), simName(sim, 2));
        QCOMPARE(screen.selectedDevice()->name(), simName(sim, 2));

        KEYS(tabTo(screen.btnConnectDevice()););
        // The password question runs its own event loop: the password is typed into its
        // field, which has the focus, from there.
        bool typed = false;
        QTimer typist;
        connect(&typist, &QTimer::timeout, &typist, [&] {
            auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (typed || !field || !field->window()->isVisible() || field->window() == &home)
                return;
            typed = true;
            QTest::keyClicks(field, kPassword);
            QTest::keyClick(field, Qt::Key_Return);
        });
        typist.start(10);
        KEYS(key(Qt::Key_Return););
        QTRY_VERIFY(typed);
        QTRY_COMPARE(home.currentContentViewType(), qint64(homeRowPlaylist));
        QCOMPARE(manager()->currentDeviceName(), simName(sim, 2));
        QVERIFY(!manager()->insSocket()->isDisconnected());
    }

    // A typed password that is refused, too short, or not given: no second question, and
    // nothing is remembered.
    void typedPasswordNotTaken_data()
    {
        QTest::addColumn<QString>("typed"); // null: the dialog is cancelled
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<bool>("failureReported");
        QTest::addColumn<int>("attempts");
        QTest::newRow("refused") << "87654321" << QStringList{"kl_psd", "kl_password_refused"} << true << 1;
        QTest::newRow("too short") << "1234567" << QStringList{"kl_psd", "kl_psd_wrong"} << false << 0;
        QTest::newRow("cancelled") << QString() << QStringList{"kl_psd"} << false << 0;
    }

    void typedPasswordNotTaken()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, dialogs);
        QFETCH(bool, failureReported);
        QFETCH(int, attempts);
        SimHostThread& sim = startSim(caseToken(QStringLiteral("typed")));
        ScreenUnderTest fixture;
        searchAndPick(fixture.screen);

        m_answerer->answers = {typed.isNull() ? apptest::Answer::cancel() : apptest::Answer::typed(typed)};
        fixture.screen.btnConnectDevice()->click();
        QTRY_COMPARE(m_answerer->seen.size(), dialogs.size());
        QTRY_VERIFY(!fixture.screen.isConnecting());
        QTest::qWait(100);
        QStringList expected;
        for (const QString& key : dialogs)
            expected << am::localized(key);
        QCOMPARE(m_answerer->texts(), expected);
        // A message about the password opens once the password dialog has gone.
        for (const apptest::SeenDialog& dialog : m_answerer->seen)
            QCOMPARE(dialog.openDialogs, 1);
        QCOMPARE(fixture.delegate.reports.size(), failureReported ? 1 : 0);
        if (failureReported) {
            QVERIFY(!fixture.delegate.reports.first().succeeded);
            QCOMPARE(fixture.delegate.reports.first().mode, KVDevice::modeNetwork);
            QVERIFY(fixture.delegate.reports.first().mainThread);
            // Nothing is connected, and the record says so.
            QCOMPARE(manager()->device()->mode(), KVDevice::modeNotConnected);
        }
        QCOMPARE(sim.host()->authAttempts(), attempts);
        QVERIFY(manager()->pwdOfDevice(simName(sim, 0)).value().isNull());
        QVERIFY(manager()->insSocket()->isDisconnected());
        QVERIFY(fixture.screen.btnConnectDevice()->isVisible());
        QVERIFY(!fixture.screen.circleProgress2()->isAnimating());
    }

    // A remembered password that is refused, or too short to be right, leads to one
    // question; the typed answer connects.
    void rememberedPasswordNotTaken_data()
    {
        QTest::addColumn<QString>("name"); // empty: the simulator's own name
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<bool>("refused"); // the question says the device refused it
        QTest::newRow("refused") << QString() << "changed-since"
                                 << "kl_psd" << 2 << true;
        QTest::newRow("refused by a 4G model") << "Korvane_k603_4g"
                                               << "changed-since"
                                               << "kl_forget_password_hint" << 2 << true;
        QTest::newRow("too short") << QString() << "1234567"
                                   << "kl_psd" << 1 << false;
    }

    void rememberedPasswordNotTaken()
    {
        QFETCH(QString, name);
        QFETCH(QString, remembered);
        QFETCH(QString, question);
        QFETCH(int, attempts);
        QFETCH(bool, refused);
        SimHostThread& sim = startSim(caseToken(QStringLiteral("remembered")), 1);
        if (name.isEmpty())
            name = simName(sim, 0);
        else // the device greets with the name it is found under
            sim.device(0)->updateState([&](SimDeviceState& s) { s.name = name; });
        KVUdpSocket::setShared(std::make_shared<apptest::ScriptedDiscovery>(QList<KVDeviceEntry>{
            {{QStringLiteral("name"), name}, {QStringLiteral("ip"), sim.device(0)->ip()}}}));
        manager()->addDevice(name, remembered);

        ScreenUnderTest fixture;
        searchAndPick(fixture.screen, 1);
        m_answerer->answers = {apptest::Answer::typed(kPassword)};
        fixture.screen.btnConnectDevice()->click();
        QTRY_COMPARE(fixture.delegate.reports.size(), 1);
        QVERIFY(fixture.delegate.reports.first().succeeded);
        const QString asked = refused ? am::localized(QStringLiteral("kl_password_refused")) + QLatin1Char('\n') +
                                            am::localized(question)
                                      : am::localized(question);
        QCOMPARE(m_answerer->texts(), QStringList{asked});
        QCOMPARE(manager()->pwdOfDevice(name).value(), kPassword);
        // A password that is too short never goes to the device.
        QCOMPARE(sim.host()->authAttempts(), attempts);
    }

    void connectPressedTwiceStartsOneAttempt()
    {
        SimHostThread& sim = startSim(QStringLiteral("twice"));
        ScreenUnderTest fixture;
        RecordingDelegate& delegate = fixture.delegate;
        ConnectViewController& screen = fixture.screen;
        searchAndPick(screen);

        m_answerer->answers = {apptest::Answer::typed(kPassword), apptest::Answer::typed(kPassword)};
        screen.btnConnectDevice()->click();
        screen.clickToConnectDevice();
        QTRY_COMPARE(delegate.reports.size(), 1);
        QTest::qWait(200);
        QCOMPARE(delegate.reports.size(), 1);
        QCOMPARE(m_answerer->seen.size(), 1);
        QCOMPARE(sim.host()->authAttempts(), 1);
    }

    void networkModeWithoutAPickedDeviceSaysSo()
    {
        ConnectViewController screen;
        screen.show();
        screen.modeSelectView()->netBtn()->click();
        screen.btnConnectDevice()->click();
        QTRY_COMPARE(m_answerer->texts(),
                     QStringList{am::localized(QStringLiteral("kl_not_selected_device"))});
        QVERIFY(!screen.isConnecting());
    }

    void accessPointModeWithoutWifiSaysSo()
    {
        ScreenUnderTest fixture;
        RecordingDelegate& delegate = fixture.delegate;
        ConnectViewController& screen = fixture.screen;
        screen.modeSelectView()->localBtn()->click();
        screen.btnConnectDevice()->click();
        QTRY_COMPARE(m_answerer->texts(), QStringList{am::localized(QStringLiteral("kl_no_wifi"))});
        QVERIFY(delegate.reports.isEmpty());
        QVERIFY(!screen.isConnecting());
    }

    void accessPointConnectReportsItsFailure()
    {
        // A device name whose model has no known access-point address: nothing to reach.
        setWifi(QStringLiteral("Korvane_nomodel_AP01"));
        ScreenUnderTest fixture;
        RecordingDelegate& delegate = fixture.delegate;
        ConnectViewController& screen = fixture.screen;
        screen.modeSelectView()->localBtn()->click();
        screen.btnConnectDevice()->click();
        QTRY_COMPARE(delegate.reports.size(), 1);
        QVERIFY(!delegate.reports.first().succeeded);
        QCOMPARE(delegate.reports.first().mode, KVDevice::modeAccessPoint);
        QVERIFY(delegate.reports.first().mainThread);
        QTRY_COMPARE(m_answerer->texts(), QStringList{am::localized(QStringLiteral("kl_conn_fail_tip"))});
        QCOMPARE(manager()->device()->wifiName(), QStringLiteral("Korvane_nomodel_AP01"));
        QCOMPARE(manager()->device()->targetMode(), KVDevice::modeAccessPoint);
    }

    // Connected in network mode to one device, then asked for access-point mode.
    void accessPointModeWhileConnected_data()
    {
        QTest::addColumn<bool>("sameDevice");
        QTest::newRow("same device") << true;
        QTest::newRow("another device") << false;
    }

    void accessPointModeWhileConnected()
    {
        QFETCH(bool, sameDevice);
        SimHostThread& sim = startSim(caseToken(QStringLiteral("ap")));
        const QString name = simName(sim, 0);
        manager()->addDevice(name, kPassword);
        ScreenUnderTest fixture;
        RecordingDelegate& delegate = fixture.delegate;
        ConnectViewController& screen = fixture.screen;
        searchAndPick(screen);
        screen.btnConnectDevice()->click();
        QTRY_COMPARE(delegate.reports.size(), 1);
        QVERIFY(delegate.reports.first().succeeded);
        QTRY_COMPARE(sim.host()->connections(), 1);
        const int attempts = sim.host()->authAttempts();

        if (sameDevice) {
            // The link to this very device already is an access-point link.
            manager()->device()->setMode(KVDevice::modeAccessPoint);
            setWifi(name);
        } else {
            setWifi(QStringLiteral("Korvane_nomodel_AP02"));
        }
        screen.btnBack()->click();
        screen.modeSelectView()->localBtn()->click();
        screen.btnConnectDevice()->click();

        if (sameDevice) {
            QTRY_COMPARE(delegate.destinations, QList<qint64>{homeRowPlaylist});
            QCOMPARE(delegate.reports.size(), 1);
            QVERIFY(!manager()->insSocket()->isDisconnected());
            QCOMPARE(sim.host()->authAttempts(), attempts);
            QCOMPARE(manager()->device()->wifiName(), name);
        } else {
            // The link to the other device is closed before its record is replaced.
            QTRY_COMPARE(delegate.reports.size(), 2);
            QVERIFY(delegate.destinations.isEmpty());
            QTRY_COMPARE(sim.host()->connections(), 0);
            QCOMPARE(manager()->device()->wifiName(), QStringLiteral("Korvane_nomodel_AP02"));
            QVERIFY(!delegate.reports.last().succeeded);
            QCOMPARE(delegate.reports.last().mode, KVDevice::modeAccessPoint);
        }
    }
    // Search lists A and B; the operator searches again and, while that runs, picks B and
    // connects; the search ends while the password is asked for (before the first
    // question, or before the question after B refused its remembered password) without
    // B: the pick is cleared, no other row takes its place. The connect is B's from start
    // to end.
    void searchEndingWhileAskedLeavesTheChosenDevice_data()
    {
        QTest::addColumn<QString>("remembered"); // B's, before the connect; empty: none
        QTest::addColumn<QStringList>("questions");
        QTest::newRow("typed") << QString() << QStringList{"kl_psd"};
        QTest::newRow("remembered refused")
            << "changed-since" << QStringList{"kl_password_refused", "kl_psd"};
    }

    void searchEndingWhileAskedLeavesTheChosenDevice()
    {
        QFETCH(QString, remembered);
        QFETCH(QStringList, questions);
        SimHostThread& sim = startSim(caseToken(QStringLiteral("chosen")), 2);
        const QString a = simName(sim, 0);
        const QString b = simName(sim, 1);
        if (!remembered.isEmpty())
            manager()->addDevice(b, remembered);
        ScreenUnderTest fixture;
        ConnectViewController& screen = fixture.screen;
        searchAndPick(screen, 2);

        // B, busy with the connect, is not found again.
        m_discovery->setAnswer(apptest::entriesOf(sim).mid(0, 1));
        m_discovery->hold();
        screen.btnSearchDevice()->click();
        QVERIFY(screen.circleProgress()->isAnimating());
        pick(screen, 1);
        // The password is typed once the search has ended and cleared the pick.
        apptest::Answer typed = apptest::Answer::typed(kPassword);
        typed.ready = [discovery = m_discovery, shown = QPointer<ConnectViewController>(&screen),
                       released = false]() mutable {
            if (!std::exchange(released, true))
                discovery->release();
            return shown && !shown->circleProgress()->isAnimating() && !shown->selectedDevice();
        };
        m_answerer->answers = {typed};
        screen.btnConnectDevice()->click();

        QTRY_COMPARE(fixture.delegate.reports.size(), 1);
        QVERIFY(fixture.delegate.reports.first().succeeded);
        QStringList asked;
        for (const QString& key : questions)
            asked << am::localized(key);
        QCOMPARE(m_answerer->texts(), QStringList{asked.join(QLatin1Char('\n'))});
        // The list shows what the search found, no row picked; the connect was B's.
        QVERIFY(screen.searchComboBoxView()->getSelectedString().isEmpty());
        QCOMPARE(manager()->currentDeviceName(), b);
        const std::shared_ptr<KVDevice> current = manager()->device();
        QCOMPARE(current->wifiName(), b);
        QCOMPARE(current->IP(), sim.device(1)->ip());
        QCOMPARE(current->mode(), KVDevice::modeNetwork);
        QCOMPARE(manager()->pwdOfDevice(b).value(), kPassword);
        QVERIFY(manager()->pwdOfDevice(a).value().isNull());
        QCOMPARE(sim.device(0)->connectionCount(), 0);
        nextRequestReachesOnly(sim, 1);
    }

    // The operator picks B while a search runs, and the search ends before Connect: B,
    // found again, stays chosen, and Connect connects B.
    void pickMadeDuringASearchOutlastsItsEnd()
    {
        SimHostThread& sim = startSim(QStringLiteral("pickkept"), 2);
        const QString b = simName(sim, 1);
        ScreenUnderTest fixture;
        ConnectViewController& screen = fixture.screen;
        searchAndPick(screen, 2);

        m_discovery->hold();
        screen.btnSearchDevice()->click();
        pick(screen, 1);
        m_discovery->release();
        QTRY_VERIFY(!screen.circleProgress()->isAnimating());
        QCOMPARE(screen.selectedDevice()->name(), b);
        QCOMPARE(screen.searchComboBoxView()->getSelectedString(), b);

        m_answerer->answers = {apptest::Answer::typed(kPassword)};
        screen.btnConnectDevice()->click();
        QTRY_COMPARE(fixture.delegate.reports.size(), 1);
        QVERIFY(fixture.delegate.reports.first().succeeded);
        QCOMPARE(manager()->currentDeviceName(), b);
        nextRequestReachesOnly(sim, 1);
    }

    // The operator picks B while a search runs and that search's answers do not include B
    // (a missed discovery answer): the pick is cleared and the operator told, never replaced
    // by another row. Connect then connects nobody, not even A with its remembered password.
    void pickNotFoundAgainIsClearedNotReplaced()
    {
        SimHostThread& sim = startTwoWithFirstRemembered(QStringLiteral("pickgone"));
        const QString a = simName(sim, 0);
        const QString b = simName(sim, 1);
        ScreenUnderTest fixture;
        ConnectViewController& screen = fixture.screen;
        searchAndPick(screen, 2);

        m_discovery->setAnswer({apptest::entriesOf(sim).first()});
        m_discovery->hold();
        screen.btnSearchDevice()->click();
        pick(screen, 1);
        m_discovery->release();
        QTRY_VERIFY(!screen.circleProgress()->isAnimating());
        QTRY_COMPARE(m_answerer->texts(),
                     QStringList{am::localized(QStringLiteral("kl_chosen_device_not_found")).arg(b)});
        QVERIFY(!screen.selectedDevice());
        QVERIFY(!screen.IsReadyForNetworkConnect());
        QVERIFY(screen.searchComboBoxView()->getSelectedString().isEmpty());
        QCOMPARE(screen.deviceList().size(), 1);

        screen.btnConnectDevice()->click();
        QTRY_COMPARE(m_answerer->seen.size(), 2);
        QCOMPARE(m_answerer->texts().last(), am::localized(QStringLiteral("kl_not_selected_device")));
        QTest::qWait(kvtest::scaled(300));
        QVERIFY(!screen.isConnecting());
        QVERIFY(fixture.delegate.reports.isEmpty());
        QCOMPARE(sim.host()->authAttempts(), 0);
        QCOMPARE(sim.device(0)->connectionCount(), 0);

        // Picked from what this search found, it connects as ever.
        pick(screen, 0);
        screen.btnConnectDevice()->click();
        QTRY_COMPARE(fixture.delegate.reports.size(), 1);
        QVERIFY(fixture.delegate.reports.first().succeeded);
        QCOMPARE(manager()->currentDeviceName(), a);
    }

    // The picked device's address went to another device since the search: the connect
    // fails without a password question, and the message names the device that answers and
    // says to search again.
    void anotherDeviceAtThePickedAddressIsNamed()
    {
        SimHostThread& sim = startTwoWithFirstRemembered(QStringLiteral("pickswap"));
        const QString b = simName(sim, 1);
        ScreenUnderTest fixture;
        ConnectViewController& screen = fixture.screen;
        searchAndPick(screen, 2);
        sim.host()->swapAddresses(0, 1);
        pick(screen, 0);
        screen.btnConnectDevice()->click();
        QTRY_COMPARE(fixture.delegate.reports.size(), 1);
        QVERIFY(!fixture.delegate.reports.first().succeeded);
        QTRY_COMPARE(m_answerer->texts(),
                     QStringList{am::localized(QStringLiteral("kl_named_device_answers")).arg(b)});
        QCOMPARE(sim.host()->authAttempts(), 0);
    }

    // B's connect is under way (its password check answers late) when the operator goes
    // back, leaves the screen or the screen goes (a language switch): it ends there, and
    // its late success changes nothing. A connect made after it is one of its own, never
    // joined to B's.
    void backOrLeavingEndsTheConnect_data()
    {
        QTest::addColumn<QString>("then"); // what the operator does after going back
        QTest::newRow("back") << "";
        QTest::newRow("screen left") << "leave";
        QTest::newRow("screen gone") << "close";
        QTest::newRow("back, then device A") << "A";
        QTest::newRow("back, then access point") << "ap";
    }

    void backOrLeavingEndsTheConnect()
    {
        QFETCH(QString, then);
        const int late = kvtest::scaled(600);
        SimHostThread& sim = startSim(caseToken(QStringLiteral("back")), 2);
        const QString a = simName(sim, 0);
        const QString b = simName(sim, 1);
        manager()->addDevice(a, kPassword);
        manager()->addDevice(b, kPassword);
        sim.device(1)->updateFaults([late](SimDeviceFaults& faults) { faults.handshakeDelayMs = late; });
        const QString before = manager()->currentDeviceName();
        auto fixture = std::make_unique<ScreenUnderTest>();
        ConnectViewController& screen = fixture->screen;
        searchAndPick(screen, 2);
        pick(screen, 1);
        screen.btnConnectDevice()->click();
        QTRY_COMPARE(sim.host()->authAttempts(), 1);

        if (then == QLatin1String("close")) {
            fixture.reset();
        } else if (then == QLatin1String("leave")) {
            screen.hide();
        } else {
            screen.btnBack()->click();
            QVERIFY(screen.modeSelectView()->isVisible());
        }
        QVERIFY(!fixture || !screen.isConnecting());
        if (then == QLatin1String("A")) {
            screen.modeSelectView()->netBtn()->click();
            pick(screen, 0);
            screen.btnConnectDevice()->click();
        } else if (then == QLatin1String("ap")) {
            // A device name whose model has no access-point address: nothing can answer.
            setWifi(QStringLiteral("Korvane_nomodel_AP03"));
            screen.modeSelectView()->localBtn()->click();
            screen.btnConnectDevice()->click();
        }
        // Well past the moment B accepts the password.
        QTest::qWait(late + kvtest::scaled(400));
        QTRY_VERIFY(!fixture || !screen.isConnecting());
        QCOMPARE(sim.device(1)->connectionCount(), 0);
        QVERIFY(manager()->currentDeviceName() != b);
        if (then == QLatin1String("A")) {
            QCOMPARE(fixture->delegate.reports.size(), 1);
            QVERIFY(fixture->delegate.reports.first().succeeded);
            QVERIFY(m_answerer->seen.isEmpty());
            QCOMPARE(manager()->currentDeviceName(), a);
            QCOMPARE(manager()->device()->IP(), sim.device(0)->ip());
            nextRequestReachesOnly(sim, 0);
        } else if (then == QLatin1String("ap")) {
            QCOMPARE(fixture->delegate.reports.size(), 1);
            QVERIFY(!fixture->delegate.reports.first().succeeded);
            QCOMPARE(fixture->delegate.reports.first().mode, KVDevice::modeAccessPoint);
            QVERIFY(manager()->insSocket()->isDisconnected());
        } else {
            QVERIFY(!fixture || fixture->delegate.reports.isEmpty());
            QVERIFY(m_answerer->seen.isEmpty());
            QCOMPARE(manager()->currentDeviceName(), before);
            QVERIFY(manager()->insSocket()->isDisconnected());
        }
    }

    // A connect of the instruction link under way for another (the home screen's
    // reconnect of device B, whose password check answers late) is not joined by an
    // access-point connect: that one is tried on its own and fails, and B's late success
    // is no success of it.
    void accessPointConnectNeverJoinsAnotherUnderWay()
    {
        const int late = kvtest::scaled(600);
        SimHostThread& sim = startSim(QStringLiteral("join"), 2);
        sim.device(1)->updateFaults([late](SimDeviceFaults& faults) { faults.handshakeDelayMs = late; });
        apptest::pointAtSimulatedDevice(sim, kPassword, 1);
        kvtest::Recorder reconnect;
        manager()->insSocket()->connectedWithSuccess(reconnect.completion(QStringLiteral("connected")),
                                                     reconnect.completion(QStringLiteral("failed")));
        QTRY_COMPARE(sim.host()->authAttempts(), 1);

        setWifi(QStringLiteral("Korvane_nomodel_AP04"));
        ScreenUnderTest fixture;
        fixture.screen.modeSelectView()->localBtn()->click();
        fixture.screen.btnConnectDevice()->click();
        QTRY_COMPARE(fixture.delegate.reports.size(), 1);
        QTest::qWait(late + kvtest::scaled(400));
        QCOMPARE(fixture.delegate.reports.size(), 1);
        QVERIFY(!fixture.delegate.reports.first().succeeded);
        QCOMPARE(fixture.delegate.reports.first().mode, KVDevice::modeAccessPoint);
        QCOMPARE(reconnect.tags(), QStringList{QStringLiteral("failed")});
        QVERIFY(manager()->insSocket()->isDisconnected());
        QCOMPARE(sim.device(1)->connectionCount(), 0);
    }
};

QTEST_MAIN(ConnectScreenTest)
#include "tst_app_connect.moc"
