// The parameter screen against simulated devices: which modules, switch rows, role row,
// background entries and server hosts a device's type and status reply give; the refresh
// on the wire; the flows of its buttons; a union member's window, which talks only to the
// member; and the info label's transient texts.

#include "SettingsTestSupport.h"

#include "App/HomeViewController.h"
#include "App/ScreenRegistry.h"
#include "Modules/Settings/FunctionConfigViewController.h"
#include "Widget/CollectionCell/ConnectServerItem.h"
#include "Widget/CollectionCell/DeviceConfigSliderItem.h"
#include "Widget/CollectionCell/DeviceInfoItem.h"
#include "Widget/CollectionCell/FunctionComboBoxItem.h"
#include "Widget/CollectionCell/FunctionSingleButtonItem.h"
#include "Widget/CollectionCell/FunctionSwitchItem.h"
#include "Widget/CollectionCell/FunctionTimerItem.h"
#include "Widget/TimerView.h"
#include "Widget/CollectionCell/HotSpotItem.h"
#include "Widget/CollectionCell/LinearCollectionView.h"
#include "Widget/CollectionCell/NormalButtonItem.h"

#include <Ambrel/Localized.h>
#include <KVSocket/KVWire.h>

#include <QElapsedTimer>
#include <QtTest>

using namespace korvane;
using namespace settingstest;
using settings::FunctionModule;

namespace {

// Object names of the first section's items in page order, joined as sectionNames() joins them.
// This is the list for type 1002; the table below appends bluetooth and volume to it for types 603
// and 1003.
const QString kSection0 = QStringLiteral("info,lightAngle,switches,timer,angle,connect,local");
// The advanced section at its smallest, nine names. A device may add cutTime, and rotationRate
// after it, both between restart and resetMask; kSection1Full has both and so eleven names.
const QString kSection1 = QStringLiteral(
    "restart,resetMask,maskMove,maskMode,maskInnerOutter,maskRight,maskTop,maskLeft,maskBottom");
const QString kSection1Full = QStringLiteral("restart,cutTime,rotationRate,resetMask,maskMove,maskMode,"
                                             "maskInnerOutter,maskRight,maskTop,maskLeft,maskBottom");

// Reads what the page really holds, not what the screen plans to show. value() gives an empty list
// for a section that is not there, so a missing section and an empty one both compare equal to
// QString().
QString sectionNames(const FunctionConfigViewController& screen, int section)
{
    QStringList names;
    for (const LinearCollectionView::Entry& e : screen.page()->sections().value(section))
        names << e.widget->objectName();
    return names.join(QLatin1Char(','));
}

// The cast gives null when the module has no item or one of another class. Callers use the result
// at once, so T must be the class the screen builds for that module.
template <class T> T* itemOf(const FunctionConfigViewController& screen, FunctionModule module)
{
    return qobject_cast<T*>(screen.itemFor(module));
}

// The screen in a window of its own, shown (it appears) and refreshed once.
struct Shown {
    // Owns the screen, so it is deleted when the test function ends, before cleanup() disconnects
    // the socket and drops the simulator.
    std::unique_ptr<FunctionConfigViewController> screen;
    // Showing the screen starts its first refresh without a click, which is why tests that press
    // Refresh once wait for a count of 2. Pass false for waitRefresh to look at the page while
    // that first refresh is still running.
    explicit Shown(FunctionConfigViewController* s, bool waitRefresh = true) : screen(s)
    {
        screen->resize(1200, 800);
        screen->show();
        if (waitRefresh)
            QVERIFY(QTest::qWaitFor([&] { return screen->finishedRefreshes() >= 1; }, kvtest::scaled(5000)));
    }
};

} // namespace

// Each test starts a simulated device through the rig, then builds a Shown and works the real
// widgets, checking the page, the simulator's request log and the device records. The rig has to
// be started before the screen is made, because the screen builds its first page from the
// connected device's record. Functions ending in _data supply the rows for the test of the same
// name.
class SettingsScreenTest : public QObject {
    Q_OBJECT

private:
    // Qt Test runs all the slots on one object, so this rig is shared by every test and every data
    // row; cleanup() has to empty it between them.
    Rig m_rig;

private slots:
    // Expected texts are looked up by key through am::localized, like the ones on the screen, so
    // the tests depend on which key is used and not on its wording.
    void initTestCase() { am::installLanguageTables(QStringLiteral("en")); }

    // Runs after every test function and every data row, failed ones included. The socket is
    // closed while the simulator still exists, and only then is the simulator dropped. Some flows
    // end with the connection already closed, so disconnecting has to succeed then too.
    void cleanup()
    {
        QVERIFY(apptest::disconnectMainSocket());
        m_rig.sim.reset();
    }

    // Expected from the status reply's bytes (which byte sets which capability) and the
    // simulator's default bytes: breath 1, auto start 0, remote 1, stop 0, master 1, flags
    // 63-65 all 1, core 3.4.
    void capabilityTable_data()
    {
        // The columns are filled by position, so each row below must give its values in this
        // order, with these types. section0, section1 and switchRows are comma-joined names;
        // backgrounds and servers are counts of list entries.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("section0");
        QTest::addColumn<QString>("section1");
        QTest::addColumn<QString>("switchRows");
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("backgrounds");
        QTest::addColumn<int>("servers");

        const QString none;
        const QString bt = kSection0 + QStringLiteral(",bluetooth,volume");
        // Between the two constants above: cutTime is there but rotationRate is not, which makes
        // ten names.
        const QString v51 =
            QStringLiteral("restart,cutTime,resetMask,maskMove,maskMode,maskInnerOutter,maskRight,"
                           "maskTop,maskLeft,maskBottom");
        const QString all = QStringLiteral("power,breath,controller,stop");
        // The third and fourth numbers carry the core version, here 1.15 in place of the default
        // 3.4.
        const QString core115 = QStringLiteral(R"({"state":{"version":[1,2,1,15,5,6]}})");
        // The first seven rows keep type 1002 and change only the profile. Up to v38 no switch row
        // shows; v46 brings power and breath, v51 adds cutTime, v60 adds rotationRate, the other
        // two switch rows and the role as text, and full turns the role into a popup and adds a
        // third background.
        QTest::newRow("1002 head") << 1002 << "head" << none << kSection0 << kSection1 << ""
                                   << "hidden" << 2 << 1;
        QTest::newRow("1002 36") << 1002 << "36" << none << kSection0 << kSection1 << ""
                                 << "hidden" << 2 << 1;
        QTest::newRow("1002 v38") << 1002 << "v38" << none << kSection0 << kSection1 << ""
                                  << "hidden" << 2 << 1;
        QTest::newRow("1002 v46") << 1002 << "v46" << none << kSection0 << kSection1 << "power,breath"
                                  << "hidden" << 2 << 1;
        QTest::newRow("1002 v51") << 1002 << "v51" << none << kSection0 << v51 << "power,breath"
                                  << "hidden" << 2 << 1;
        QTest::newRow("1002 v60") << 1002 << "v60" << none << kSection0 << kSection1Full << all << "text" << 2
                                  << 1;
        QTest::newRow("1002 full") << 1002 << "full" << none << kSection0 << kSection1Full << all << "popup"
                                   << 3 << 1;
        QTest::newRow("603 head") << 603 << "head" << none << bt << kSection1 << ""
                                  << "hidden" << 2 << 1;
        QTest::newRow("1003 v60") << 1003 << "v60" << none << bt << kSection1Full << all << "text" << 2 << 1;
        // Written out in full because hotSpot stands between connect and local, so it cannot be
        // appended to kSection0.
        QTest::newRow("604 full") << 604 << "full" << none
                                  << "info,lightAngle,switches,timer,angle,connect,hotSpot,local"
                                  << kSection1Full << all << "popup" << 3 << 1;
        // The override sets bytes 63 to 65 to 1, 1 and 0. Against the plain full row only the
        // background count changes, from 3 to 2, so the third background hangs on byte 65 alone.
        QTest::newRow("full, byte 65 is 0")
            << 1002 << "full"
            << R"({"state":{"flags63":[1,1,0]}})" << kSection0 << kSection1Full << all << "popup" << 2 << 1;
        // Only the role row reacts to this value: it is hidden although the full profile carries
        // it, while the three backgrounds stay.
        QTest::newRow("full, master byte 2")
            << 1002 << "full"
            << R"({"state":{"master":2}})" << kSection0 << kSection1Full << all << "hidden" << 3 << 1;
        QTest::newRow("v51, core 1.15") << 1002 << "v51" << core115 << kSection0 << v51 << "power,breath"
                                        << "hidden" << 2 << 3;
        QTest::newRow("full, core 1.15")
            << 1002 << "full" << core115 << kSection0 << kSection1Full << all << "popup" << 3 << 3;
        // The counterpart of the two rows above: core 1.15 gives three server hosts with v51 and
        // full, but with v46 the count stays at 1. The core version alone is therefore not enough.
        QTest::newRow("v46, core 1.15")
            << 1002 << "v46" << core115 << kSection0 << kSection1 << "power,breath"
            << "hidden" << 2 << 1;
    }
    void capabilityTable()
    {
        QFETCH(int, type);
        QFETCH(QString, profile);
        QFETCH(QString, content);
        QFETCH(QString, section0);
        QFETCH(QString, section1);
        QFETCH(QString, switchRows);
        QFETCH(QString, role);
        QFETCH(int, backgrounds);
        QFETCH(int, servers);

        // profileFromName() returns something that is dereferenced unchecked, so the profile
        // column may hold only names it knows.
        QVERIFY(m_rig.start(type, *profileFromName(profile), content));
        Shown shown(new FunctionConfigViewController);
        FunctionConfigViewController& screen = *shown.screen;
        QCOMPARE(sectionNames(screen, 0), section0);
        // The advanced section starts collapsed. The page has no items in it yet, while datas,
        // checked below, already lists its modules.
        QCOMPARE(sectionNames(screen, 1), QString());
        QCOMPARE(sectionNames(screen, 2), QStringLiteral("advanced"));
        // Compares the number of modules only; their names and order are checked on the page once
        // the section is open.
        QCOMPARE(screen.datas.value(1).size(), section1.split(QLatin1Char(',')).size());

        auto* switches = itemOf<FunctionSwitchItem>(screen, FunctionModule::switches);
        QStringList rows;
        // Indexed by row number, so the order here must match the rows of FunctionSwitchItem.
        const QStringList names{"power", "breath", "controller", "stop"};
        // isHidden() tells whether the row itself was hidden. isVisible() would also depend on the
        // row's parents being shown.
        for (int i = 0; i < 4; ++i)
            if (!switches->rowView(i)->isHidden())
                rows << names.at(i);
        QCOMPARE(rows.join(QLatin1Char(',')), switchRows);

        auto* info = itemOf<DeviceInfoItem>(screen, FunctionModule::info);
        // The hidden value is tested first and decides alone; only when it is shown does the
        // button tell a popup from plain text.
        const QString shownRole = info->stateValue()->isHidden()        ? QStringLiteral("hidden")
                                  : !info->masterSlaveBtn()->isHidden() ? QStringLiteral("popup")
                                                                        : QStringLiteral("text");
        QCOMPARE(shownRole, role);
        auto* connect = itemOf<ConnectServerItem>(screen, FunctionModule::connect);
        // The box's list is optional. One that was never set counts as 0 and fails the comparison,
        // since every row expects at least one server.
        QCOMPARE(connect->serverBox()->contentArray().value_or(QStringList()).size(), servers);

        // The advanced section after the toggle.
        QTest::mouseClick(itemOf<NormalButtonItem>(screen, FunctionModule::advanced)->btn(), Qt::LeftButton);
        QCOMPARE(sectionNames(screen, 1), section1);
        QCOMPARE(itemOf<FunctionComboBoxItem>(screen, FunctionModule::maskMode)->contents2.size(),
                 backgrounds);
    }

    // Before the first status reply: the template and what the type alone decides.
    void firstBuildBeforeAnyReply()
    {
        QVERIFY(m_rig.start(603));
        // Empties the status in the record, so that the first build has nothing but the type to go
        // by.
        m_rig.record().clearStatus();
        SimOpFault slow;
        // Holds the status reply back for 800 ms, long enough for the checks below to run before
        // it. The fault has to be in place before the screen is shown, because showing it sends
        // the query.
        slow.delayMs = 800;
        m_rig.sim->device(0)->setOpFault(insQueryStatus, slow);
        Shown shown(new FunctionConfigViewController, false);
        QCOMPARE(sectionNames(*shown.screen, 0), kSection0 + QStringLiteral(",bluetooth,volume"));
        // A disabled button proves that the refresh is still under way, so the sections just
        // compared were built without the reply.
        QVERIFY(!shown.screen->refreshBtn()->isEnabled());
        QTRY_COMPARE(shown.screen->finishedRefreshes(), 1);
        QVERIFY(shown.screen->refreshBtn()->isEnabled());
    }

    // 10, 46 (and the Bluetooth list) back to back; one rebuild after the last answer; a
    // failed status query says why once and the page is still rebuilt.
    void refreshOnTheWire_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("status"); // answered, refused, unanswered
        QTest::addColumn<QString>("told");
        QTest::newRow("1002") << 1002 << "answered" << QString();
        QTest::newRow("603") << 603 << "answered" << QString();
        QTest::newRow("603, status refused")
            << 603 << "refused" << am::localized("kl_device_refused_code").arg(socketCodeRefused);
        QTest::newRow("603, status unanswered")
            << 603 << "unanswered" << am::localized("kl_request_no_answer");
    }
    void refreshOnTheWire()
    {
        QFETCH(int, type);
        QFETCH(QString, status);
        QFETCH(QString, told);
        QVERIFY(m_rig.start(type));
        // Made before the screen so that it is there for every dialog the screen can raise, and
        // destroyed after it. It also records the texts in order.
        apptest::DialogAnswerer answerer;
        Shown shown(new FunctionConfigViewController);
        FunctionConfigViewController& screen = *shown.screen;
        // Drops the requests of the first refresh; from here on the log holds only what the click
        // sends.
        m_rig.sim->host()->clearRequestLog();
        QWidget* const lightItem = screen.itemFor(FunctionModule::lightAngle);
        SimOpFault slow;
        // The reply comes after 600 ms, so the look at 300 ms below falls in the middle of the
        // refresh: the button is still disabled and the count is still 1.
        slow.delayMs = 600;
        if (status == QLatin1String("refused"))
            slow.forceCode = socketCodeRefused;
        // With the reply dropped, the refresh can end only by the read time-out. It is cut to 0.8
        // s, which is still later than the look at 300 ms.
        if (status == QLatin1String("unanswered")) {
            slow.dropReplies = 1;
            manager()->insSocket()->setReadTimeout(0.8);
        }
        // The socket belongs to the shared manager and outlives this row. A guard restores the
        // time-out even when a failing comparison returns early.
        auto restore = qScopeGuard([] { manager()->insSocket()->setReadTimeout(kv::kInsReadTimeoutSec); });
        m_rig.sim->device(0)->setOpFault(insQueryStatus, slow);
        QTest::mouseClick(screen.refreshBtn(), Qt::LeftButton);
        QVERIFY(!screen.refreshBtn()->isEnabled());
        QTest::qWait(300);
        QVERIFY(!screen.refreshBtn()->isEnabled());
        QCOMPARE(screen.finishedRefreshes(), 1);
        QTRY_COMPARE(screen.finishedRefreshes(), 2);
        QVERIFY(screen.refreshBtn()->isEnabled());
        QList<int> ops;
        for (const SimLogEntry& e : m_rig.sim->host()->requestLog())
            ops << e.op;
        // The whole log is compared, so a repeated query, a different order or an extra request
        // fails as well. Only type 603 asks for the Bluetooth list.
        QList<int> expected{insQueryStatus, insQueryMask};
        if (type == 603)
            expected << kv::wire::op::BtList;
        QCOMPARE(ops, expected);
        // Time for a stray second completion to show up; the count must stay at 2, one for each
        // refresh and not one for each answer.
        QTest::qWait(100);
        QCOMPARE(screen.finishedRefreshes(), 2);
        // The full list is compared, so a failed status query must raise exactly one dialog and an
        // answered one none.
        QCOMPARE(answerer.texts(), told.isEmpty() ? QStringList() : QStringList{told});
        // A rebuild configures the same item widgets again; none is made anew.
        QCOMPARE(screen.itemFor(FunctionModule::lightAngle), lightItem);
        if (type == 603) {
            // The default list: a named device and one without a name.
            QCOMPARE(screen.bluetoothList.size(), 2);
            QVERIFY(!screen.bluetoothList.at(1).name);
        }
    }

    // A Bluetooth entry without an address is dropped; the screen carries on.
    void bluetoothEntryWithoutAddress()
    {
        // The entry without an address comes first, so the test also shows that dropping it does
        // not lose the entry behind it.
        QVERIFY(m_rig.start(
            603, SimProfile::Full,
            R"({"state":{"bluetoothDevices":[{"name":"Ghost"},{"address":"AA:01","name":"Box"}]}})"));
        Shown shown(new FunctionConfigViewController);
        QCOMPARE(shown.screen->bluetoothList,
                 (QList<DeviceBluetoothItem::Bluetooth>{{"AA:01", QStringLiteral("Box")}}));
        QCOMPARE(shown.screen->bluetoothItem->comboBox()->getSelectedString(), QStringLiteral("Box"));
    }

    void localModeFlow_data()
    {
        // dialogs holds text keys in the order expected, translated in the test; sent tells
        // whether the request may reach the device at all.
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<bool>("sent");
        QTest::newRow("mode 12") << KVDevice::modeNetwork << false
                                 << QStringList{"kl_confirm_operate", "kl_sta2ap_success"} << true;
        // The confirmation is the only dialog here; the refusal brings no success text and leaves
        // mode and connection as they were.
        QTest::newRow("mode 12, refused")
            << KVDevice::modeNetwork << true << QStringList{"kl_confirm_operate"} << true;
        // A device already in access point mode is told so at once: no confirmation is asked and
        // nothing is sent.
        QTest::newRow("mode 11") << KVDevice::modeAccessPoint << false
                                 << QStringList{"kl_already_normal_mode"} << false;
    }
    void localModeFlow()
    {
        QFETCH(qint64, mode);
        QFETCH(bool, refused);
        QFETCH(QStringList, dialogs);
        QFETCH(bool, sent);
        QVERIFY(m_rig.start());
        apptest::DialogAnswerer answerer;
        Shown shown(new FunctionConfigViewController);
        // Set straight in the record after the first refresh; the click decides by this value
        // which of the flows to take.
        m_rig.record().setMode(mode);
        if (refused)
            m_rig.refuse(insSta2Ap);
        m_rig.sim->host()->clearRequestLog();
        QTest::mouseClick(itemOf<FunctionSingleButtonItem>(*shown.screen, FunctionModule::local)->btn(),
                          Qt::LeftButton);
        QStringList expected;
        for (const QString& key : dialogs)
            expected << am::localized(key);
        QTRY_COMPARE(answerer.texts(), expected);
        if (sent) {
            QVERIFY(m_rig.waitSent(1));
            QCOMPARE(m_rig.sent().first().op, quint16(insSta2Ap));
            QCOMPARE(m_rig.sent().first().value, 0);
        }
        // Leaves time for something unwanted to happen, since the checks below partly assert that
        // nothing more was sent or changed.
        QTest::qWait(300);
        // Only a request that was sent and accepted changes anything. The first row gives true, so
        // the mode becomes 11 and the socket closes; the refused row and the mode 11 row give
        // false, so both stay as they were.
        const bool switched = sent && !refused;
        QCOMPARE(m_rig.record().mode(), switched ? KVDevice::modeAccessPoint : mode);
        QCOMPARE(manager()->insSocket()->isDisconnected(), switched);
        QCOMPARE(m_rig.sent().size(), sent ? 1 : 0);
    }

    void restartFlow()
    {
        QVERIFY(m_rig.start());
        apptest::DialogAnswerer answerer;
        Shown shown(new FunctionConfigViewController);
        // The restart button is in the advanced section, which is off the page while collapsed.
        // Setting the flag and reloading opens it without going through the toggle.
        shown.screen->showAdvanced = true;
        shown.screen->reload();
        QTest::mouseClick(itemOf<FunctionSingleButtonItem>(*shown.screen, FunctionModule::restart)->btn(),
                          Qt::LeftButton);
        QTRY_COMPARE(answerer.texts(),
                     (QStringList{am::localized("kl_confirm_restart"), am::localized("kl_restart_success")}));
        QCOMPARE(m_rig.sent().first().op, quint16(insRestart));
        // The connection may close a little after the success dialog, so this is waited for and
        // not checked once.
        QTRY_VERIFY(manager()->insSocket()->isDisconnected());
        QCOMPARE(m_rig.sim->device(0)->state().restarts, 1);
    }

    // Twelve pairs in order, then one refresh; the page shows what the device holds. One
    // answered after the time-out is no refusal: the page shows it taken.
    void defaultMasks_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("all taken") << "taken";
        QTest::newRow("one refused") << "refused";
        QTest::newRow("one late") << "late";
    }
    void defaultMasks()
    {
        QFETCH(QString, how);
        // The starting values differ from the defaults, so that the reset has something visible to
        // change: mode 2, right angle 2000, inner distance 100.
        QVERIFY(
            m_rig.start(603, SimProfile::Full,
                        R"({"state":{"maskMode":2,"rightAngle":2000,"innerDistance":100,"maskMoveX":10}})"));
        apptest::DialogAnswerer answerer;
        Shown shown(new FunctionConfigViewController);
        FunctionConfigViewController& screen = *shown.screen;
        QTest::mouseClick(itemOf<NormalButtonItem>(screen, FunctionModule::advanced)->btn(), Qt::LeftButton);
        auto* right = itemOf<DeviceConfigSliderItem>(screen, FunctionModule::maskRight);
        // The angle 2000 is shown as -48, that is 2000 - 2048. 2048 is four times the step of 512
        // between the angles 0, 512, 1024 and 1536 that the reset sends.
        QCOMPARE(right->value1()->text(), QStringLiteral("-48"));
        // One command out of the twelve is refused. The expected wire log is the same for all
        // three rows, so the others must still be sent.
        if (how == QLatin1String("refused"))
            m_rig.refuse(insSetMaskLeftDistance);
        SimOpFault slow;
        // Against the read time-out of 0.8 s, an answer after 1300 ms comes about half a second
        // too late, but it does come, and the device has taken the value.
        slow.delayMs = 1300;
        if (how == QLatin1String("late")) {
            m_rig.sim->device(0)->setOpFault(insSetMaskLeftDistance, slow);
            manager()->insSocket()->setReadTimeout(0.8);
        }
        auto restore = qScopeGuard([] { manager()->insSocket()->setReadTimeout(kv::kInsReadTimeoutSec); });
        m_rig.sim->host()->clearRequestLog();
        QTest::mouseClick(itemOf<FunctionSingleButtonItem>(screen, FunctionModule::resetMask)->btn(),
                          Qt::LeftButton);
        // The refresh follows the last pair, so once it is counted the log is complete.
        QTRY_COMPARE(screen.finishedRefreshes(), 2);
        QList<QPair<int, int>> wire;
        for (const SimLogEntry& e : m_rig.sim->host()->requestLog())
            wire << qMakePair(int(e.op), e.value);
        // Pairs of command and value: 34 to 45 are the twelve of the reset, each sent once in
        // rising order. The last three are the refresh, with the Bluetooth list because the type
        // is 603.
        QList<QPair<int, int>> expected{
            {34, 0},    {35, 0},   {36, 330}, {37, 30},   {38, 0},
            {39, 500},  {40, 512}, {41, 500}, {42, 1024}, {43, 500},
            {44, 1536}, {45, 500}, {10, 0},   {46, 0},    {int(kv::wire::op::BtList), 0}};
        QCOMPARE(wire, expected);
        QCOMPARE(right->value1()->text(), QStringLiteral("0"));
        QCOMPARE(itemOf<DeviceConfigSliderItem>(screen, FunctionModule::maskInnerOutter)->value1()->text(),
                 QStringLiteral("330"));
        QCOMPARE(itemOf<FunctionComboBoxItem>(screen, FunctionModule::maskMode)->value1, 0);
        // When all are taken, the confirmation is the only dialog. A refused command and a late
        // one each add a single text, and not the same one.
        QStringList dialogs{am::localized("kl_confirm_operate")};
        if (how == QLatin1String("refused"))
            dialogs << am::localized("kl_set_fail");
        else if (how == QLatin1String("late"))
            dialogs << am::localized("kl_set_answered_late");
        QTRY_COMPARE(answerer.texts(), dialogs);
    }

    void advancedToggleTwice()
    {
        QVERIFY(m_rig.start());
        Shown shown(new FunctionConfigViewController);
        FunctionConfigViewController& screen = *shown.screen;
        // The pointer is kept over both clicks, which works because a rebuild reuses the item
        // widgets.
        auto* toggle = itemOf<NormalButtonItem>(screen, FunctionModule::advanced);
        QCOMPARE(toggle->btn()->text(), am::localized("kl_advanced"));
        QTest::mouseClick(toggle->btn(), Qt::LeftButton);
        QCOMPARE(toggle->btn()->text(), am::localized("kl_collapse"));
        QCOMPARE(sectionNames(screen, 1), kSection1Full);
        QTest::mouseClick(toggle->btn(), Qt::LeftButton);
        QCOMPARE(toggle->btn()->text(), am::localized("kl_advanced"));
        QCOMPARE(sectionNames(screen, 1), QString());
        // Opening and closing is local to the screen. The log was not cleared here and the first
        // refresh did query the device, so sent() leaves those queries out.
        QVERIFY(m_rig.sent().isEmpty());
    }

    // Brightness set to 12, then Refresh: still 12, read back from the device.
    void brightnessSurvivesRefresh()
    {
        QVERIFY(m_rig.start());
        Shown shown(new FunctionConfigViewController);
        auto* light = itemOf<DeviceConfigSliderItem>(*shown.screen, FunctionModule::lightAngle);
        // Moving the slider in code takes the same path as a user's drag, down to the request to
        // the device.
        light->slider1()->setValue(12);
        QTRY_COMPARE(light->value1()->text(), QStringLiteral("12"));
        // The success text means the device has accepted the value. Refreshing before that could
        // read back the old brightness.
        QTRY_COMPARE(shown.screen->infoLabel()->text(), am::localized("kl_set_light_success"));
        QTest::mouseClick(shown.screen->refreshBtn(), Qt::LeftButton);
        QTRY_COMPARE(shown.screen->finishedRefreshes(), 2);
        QCOMPARE(itemFor12(*shown.screen), 12);
    }

    // The page filled from the first device; then the second is connected, whose status
    // answers late. A brightness change made from the first device's values sends nothing to
    // the second, writes nothing into the first's record and is told; until the second's
    // status has arrived the controls are disabled; then they show its own values (its
    // timer, not the first's).
    void secondDeviceAfterASwitch()
    {
        QVERIFY(m_rig.start(1002, SimProfile::Full,
                            R"({"state":{"light":3,"timerOn":1,"openTime":"06:00:00","closeTime":"20:00:00"}})", 2));
        SimDevice* second = m_rig.sim->device(1);
        // Brightness and both times differ from the first device's, so a value taken from the
        // wrong device shows up in the comparisons.
        second->updateState([](SimDeviceState& s) {
            s.light = 9;
            s.timerOn = 1;
            s.openTime = QStringLiteral("09:30:00");
            s.closeTime = QStringLiteral("23:30:00");
        });
        apptest::DialogAnswerer answerer;
        Shown shown(new FunctionConfigViewController);
        FunctionConfigViewController& screen = *shown.screen;
        QVERIFY(screen.collection()->isEnabled());
        auto* timer = itemOf<FunctionTimerItem>(screen, FunctionModule::timer);
        QCOMPARE(timer->startTimerView()->getTimerString(), QStringLiteral("06:00:00"));
        // Holding the pointer keeps the first record alive after the manager has moved on, and the
        // copy of its status below gives the state to compare with at the end.
        const std::shared_ptr<KVDevice> firstRecord = manager()->device();
        const KVDeviceStatus firstBefore = firstRecord->status();

        // Set before connecting, so that any status query to the second device is answered a
        // second late and the page still shows the first one's values when the slider moves.
        second->setOpFault(insQueryStatus, SimOpFault{.delayMs = 1000});
        QVERIFY(apptest::disconnectMainSocket());
        apptest::pointAtSimulatedDevice(*m_rig.sim, kPassword, 1);
        QCOMPARE(kvtest::connectAndWait(*manager()->insSocket()), int(socketCodeSuccess));
        m_rig.sim->host()->clearRequestLog();
        auto* light = itemOf<DeviceConfigSliderItem>(screen, FunctionModule::lightAngle);
        light->slider1()->setValue(12);
        // Counts this one text and not the whole list, so other dialogs would not matter, but a
        // second one of this kind seen here would.
        QTRY_COMPARE(answerer.texts().count(am::localized("kl_request_device_changed")), 1);
        QTRY_VERIFY(!screen.collection()->isEnabled());

        screen.refreshAction();
        // Starting a refresh is not enough to enable the controls again; only the second device's
        // status does that.
        QVERIFY(!screen.collection()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(screen.finishedRefreshes(), 2, kvtest::scaled(5000));
        QVERIFY(screen.collection()->isEnabled());
        timer = itemOf<FunctionTimerItem>(screen, FunctionModule::timer);
        QCOMPARE(timer->startTimerView()->getTimerString(), QStringLiteral("09:30:00"));
        QCOMPARE(itemOf<DeviceConfigSliderItem>(screen, FunctionModule::lightAngle)->value1()->text(),
                 QStringLiteral("9"));
        QVERIFY(m_rig.sent().isEmpty());
        QVERIFY(firstRecord->status() == firstBefore);
    }

    // A member's window sends only to the member and writes only the member's record.
    void memberWindowTalksOnlyToTheMember()
    {
        QVERIFY(m_rig.start(1002, SimProfile::Full, R"({"state":{"light":3}})"));
        // A simulator of its own with its own log, so traffic to the member and to the main device
        // can be told apart. Type 604 has the hotSpot item that the main device's type 1002 lacks,
        // which shows whose type the page follows.
        auto memberSim = kvtest::startSim(1, [](SimHostConfig& c) { c.type = 604; });
        QVERIFY(memberSim);
        // Hotspot and auto start begin switched off, so the single click on each below must turn
        // it on.
        memberSim->device(0)->updateState([](SimDeviceState& s) {
            s.light = 5;
            s.hotspot = 0;
            s.autoStart = 0;
        });
        const QString name = memberSim->device(0)->state().name;
        auto member = NetworkingDevice::initWithName(name, memberSim->device(0)->ip());
        // The member's password and connection are set up before its screen is made, so that the
        // first refresh has a connected socket to use.
        manager()->addDevice(name, kPassword);
        manager()->setMemberPwd(member, kPassword);
        auto memberSocket = manager()->fetchInsSocketWithDevice(member, KVDevice::modeNetwork);
        QCOMPARE(kvtest::connectAndWait(*memberSocket), int(socketCodeSuccess));
        const KVDeviceStatus mainBefore = m_rig.record().status();
        m_rig.sim->host()->clearRequestLog();

        apptest::DialogAnswerer answerer;
        Shown shown(FunctionConfigViewController::instance(member));
        FunctionConfigViewController& screen = *shown.screen;
        const std::shared_ptr<KVDevice> memberRecord = KVConnect::currentDevice(member);
        QVERIFY(memberRecord && memberRecord != manager()->device());
        // Already the member's values and rows at the first configuration.
        QCOMPARE(sectionNames(screen, 0),
                 QStringLiteral("info,lightAngle,switches,timer,angle,connect,hotSpot,local"));
        auto* light = itemOf<DeviceConfigSliderItem>(screen, FunctionModule::lightAngle);
        QCOMPARE(light->value1()->text(), QStringLiteral("5"));

        light->slider1()->setValue(12);
        QTRY_COMPARE(memberRecord->status().light(), qint64(12));
        // Row 0 is the one called power in the capability table; the member's record shows it as
        // auto start.
        QTest::mouseClick(itemOf<FunctionSwitchItem>(screen, FunctionModule::switches)->rowSwitch(0),
                          Qt::LeftButton);
        QTRY_VERIFY(memberRecord->status().isAutoStart());
        auto* hotspot = itemOf<HotSpotItem>(screen, FunctionModule::hotSpot);
        QTest::mouseClick(hotspot->switchHotSpot(), Qt::LeftButton);
        QTRY_COMPARE(memberRecord->status().hotspotStatus(), quint64(1));
        hotspot->passwordTF()->setText(QStringLiteral("24681357"));
        QTest::mouseClick(hotspot->modifyBtn(), Qt::LeftButton);
        // Checked in the simulated device's own state, which proves that the new password arrived
        // there.
        QTRY_COMPARE(memberSim->device(0)->state().hotspotPassword, QStringLiteral("24681357"));
        QTest::mouseClick(screen.refreshBtn(), Qt::LeftButton);
        QTRY_COMPARE(screen.finishedRefreshes(), 2);

        QList<int> memberOps;
        for (const SimLogEntry& e : memberSim->host()->requestLog())
            memberOps << e.op;
        // Asks only that each command occurs, not how often or in what order: this log was never
        // cleared and also holds the first refresh.
        for (int op : {10, 46, 3, 23, 67, int(kv::wire::op::HotspotPassword)})
            QVERIFY2(memberOps.contains(op), qPrintable(QString::number(op)));
        // Stricter than sent() being empty: not even a query may have gone to the main device.
        QVERIFY(m_rig.sim->host()->requestLog().isEmpty());
        QCOMPARE(m_rig.record().status(), mainBefore);
        QCOMPARE(memberSim->device(0)->state().light, quint8(12));
        // cleanup() closes only the main socket, so the member's is closed here while its
        // simulator still exists.
        memberSocket->disconnectWtihBlock({});
    }

    // Two texts three quarters of the interval apart (1.5 s of 2 s): the second stays its
    // full time, it is not cut short when the first one's time is over.
    void transientTextsEachStayTheirTime()
    {
        QVERIFY(m_rig.start());
        Shown shown(new FunctionConfigViewController);
        FunctionConfigViewController& screen = *shown.screen;
        // Without scaling, the second text appears at 300 ms, the look follows just after 450 ms,
        // and the second text ends at about 700 ms. The first one's time is over at 400 ms, so a
        // leftover timer would already have cleared the label.
        const int interval = kvtest::scaled(400);
        screen.infoReturnMs = interval;
        const QString wifi = m_rig.record().wifiName();
        QCOMPARE(screen.infoLabel()->text(), wifi);
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        screen.showInfo(QStringLiteral("first"));
        QTest::qWait(interval * 3 / 4);
        QElapsedTimer sinceSecond;
        // Started before the text is shown, so the measured time is never shorter than the time
        // the text was up.
        sinceSecond.start();
        // The first text was given as it is, this one as a key, so both forms of showInfo() are
        // used; the label shows the key's translation.
        screen.showInfo(InfoKey{QStringLiteral("kl_set_success")});
        // Past the end of the first text's time, within the second's.
        QVERIFY(QTest::qWaitFor([&] { return sinceFirst.elapsed() > interval + interval / 8; }));
        // On a slow machine the wait may overrun the second text's own time; the label may then
        // rightly have changed, so the check is left out.
        if (sinceSecond.elapsed() < interval)
            QCOMPARE(screen.infoLabel()->text(), am::localized("kl_set_success"));
        // After the last transient text the label goes back to the Wi-Fi name. With an interval of
        // 400 ms this may be seen after 370 ms at the earliest, which is 400 - 20 - 10.
        QTRY_COMPARE(screen.infoLabel()->text(), wifi);
        // The info timer is a coarse Qt timer, which may fire up to 5% of its interval early.
        QVERIFY2(sinceSecond.elapsed() >= interval - interval / 20 - 10,
                 qPrintable(QString::number(sinceSecond.elapsed())));
    }

    // The application registers the screen for the home screen's parameters row.
    void homeScreenGetsTheRegisteredScreen()
    {
        // The home screen does not create the class itself: it asks the registry by identifier and
        // hands itself to the factory as the delegate.
        registerScreen(HomeViewController::kFunctionConfigIdentifier, [](ContentChildDelegate* home) {
            auto* screen = new FunctionConfigViewController;
            screen->functionDelegate = home;
            return screen;
        });
        HomeViewController home;
        auto* screen = qobject_cast<FunctionConfigViewController*>(home.configVC());
        QVERIFY(screen);
        // The cast makes both sides the same pointer type, which QCOMPARE needs, and adjusts the
        // address to the delegate base.
        QCOMPARE(screen->functionDelegate, static_cast<ContentChildDelegate*>(&home));
        // The registration does not end with the home object, so it is replaced here to keep this
        // factory from reaching later code.
        registerScreen(HomeViewController::kFunctionConfigIdentifier, nullptr);
    }

private:
    // Reads the brightness as the page shows it. Text that is not a number becomes 0 and so cannot
    // pass for 12. Being outside the private slots section, it is not run as a test.
    static int itemFor12(const FunctionConfigViewController& screen)
    {
        return itemOf<DeviceConfigSliderItem>(screen, FunctionModule::lightAngle)->value1()->text().toInt();
    }
};

// Creates the application object that widgets need and runs the slots in the order they are
// declared.
QTEST_MAIN(SettingsScreenTest)
#include "tst_settings_screen.moc"
