// The setting items against a simulated device connected as the current device: what each
// operator action puts on the wire, what the records hold after the device confirmed it
// (and after reading them back from the device), and how every refused, busy, failed or
// cancelled change leaves the controls and the records.

#include "Modules/Settings/SettingItems.h"
#include "SettingsTestSupport.h"

#include "Util/FakeWifiBackend.h"
#include "Widget/CollectionCell/ConnectServerItem.h"
#include "Widget/CollectionCell/DeviceBluetoothItem.h"
#include "Widget/CollectionCell/DeviceConfigSliderItem.h"
#include "Widget/CollectionCell/DeviceInfoItem.h"
#include "Widget/CollectionCell/FunctionAngleItem.h"
#include "Widget/CollectionCell/FunctionComboBoxItem.h"
#include "Widget/CollectionCell/FunctionSingleButtonItem.h"
#include "Widget/CollectionCell/FunctionSwitchItem.h"
#include "Widget/CollectionCell/FunctionTimerItem.h"
#include "Widget/CollectionCell/HotSpotItem.h"
#include "Widget/ComboBoxDrag.h"

#include <Ambrel/Localized.h>
#include <KVSocket/KVAsyncSocket.h>
#include <KVSocket/KVWire.h>

#include <QtTest>

using namespace korvane;
using namespace settingstest;
using settings::FunctionModule;

namespace {

// A record field by name, as the table names it.
int fieldOf(const QString& field, const KVDeviceStatus& s, const KVDeviceMask& m)
{
    // Captures this call's `m`, so the district fields stay outside the static table below, whose
    // entries outlive the call and must not hold a reference to one record.
    auto district = [&](qint64 d, const char* key) {
        return m.settingsAtDistrict(d).value(QLatin1String(key)).toInt();
    };
    // Built once, on the first call. The lambdas capture nothing and take both records as
    // arguments, so later calls read the records they pass in. Flags come back as 0 or 1, which
    // lets the data tables keep a single int column for switches, angles and distances alike.
    static const QMap<QString, std::function<int(const KVDeviceStatus&, const KVDeviceMask&)>> fields{
        {"light", [](auto& s, auto&) { return int(s.light()); }},
        {"volume", [](auto& s, auto&) { return int(s.volume()); }},
        {"cutTime", [](auto& s, auto&) { return int(s.cutTime()); }},
        {"rotationRate", [](auto& s, auto&) { return int(s.rotationRate()); }},
        {"angle", [](auto& s, auto&) { return int(s.angle()); }},
        {"autoStart", [](auto& s, auto&) { return int(s.isAutoStart()); }},
        {"breath", [](auto& s, auto&) { return int(s.isBreathLamp()); }},
        {"remote", [](auto& s, auto&) { return int(s.isRemoteControl()); }},
        {"stop", [](auto& s, auto&) { return int(s.isEmergencyStop()); }},
        {"timerOn", [](auto& s, auto&) { return int(s.timer().isOn()); }},
        {"master", [](auto& s, auto&) { return int(s.isMaster()); }},
        {"hotspot", [](auto& s, auto&) { return int(s.hotspotStatus()); }},
        {"4g", [](auto& s, auto&) { return int(s.is4GOpen()); }},
        {"moveX", [](auto&, auto& m) { return int(m.horizontalDistance()); }},
        {"moveY", [](auto&, auto& m) { return int(m.verticalDistance()); }},
        {"inner", [](auto&, auto& m) { return int(m.innerDistance()); }},
        {"outer", [](auto&, auto& m) { return int(m.outerDistance()); }},
        {"maskMode", [](auto&, auto& m) { return int(m.mode()); }},
        {"background", [](auto&, auto& m) { return int(m.backgroundMode()); }},
    };
    // The district fields are answered before the map is asked. A new district name has to be
    // added here with its own return, since the final lookup does not know these names.
    if (field == QLatin1String("rightAngle"))
        return district(KVDeviceMask::DistrictRight, "angle");
    if (field == QLatin1String("rightLength"))
        return district(KVDeviceMask::DistrictRight, "distance");
    if (field == QLatin1String("topAngle"))
        return district(KVDeviceMask::DistrictTop, "angle");
    if (field == QLatin1String("leftAngle"))
        return district(KVDeviceMask::DistrictLeft, "angle");
    if (field == QLatin1String("bottomAngle"))
        return district(KVDeviceMask::DistrictBottom, "angle");
    // A name missing from the map yields an empty std::function, and calling that throws
    // std::bad_function_call, so a misspelt field in a data row ends in an exception and is not
    // read as 0.
    return fields.value(field)(s, m);
}

// Chooses an entry of a combo box through its drop-down, as the operator does.
void chooseEntry(ComboBoxView* box, int row)
{
    QTest::mouseClick(box->btnDragDown(), Qt::LeftButton);
    // The drop-down may not exist yet after the click, so its pointer is tested before its
    // visibility. A failed check returns from this function alone: the calling test goes on with
    // the box as it is.
    QVERIFY(QTest::qWaitFor([&] { return box->dragWC() && box->dragWC()->isVisible(); }));
    QListWidget* table = box->dragWC()->dragVC()->infoTable();
    // visualItemRect() answers in viewport coordinates and the viewport is the widget that takes
    // an item view's mouse events, so the click must go there and not to the list itself.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(row)).center());
    // Waiting for the drop-down to close matters because callers click the confirm button right
    // after this, and that click should not meet an open pop-up.
    QTRY_VERIFY(!box->isDragWindowShow());
}

// A window holding one item.
struct Host {
    // A plain member, so it is destroyed after the destructor's body has run. By then the item has
    // been taken out of it.
    QWidget window;
    // Turns null by itself if the item is deleted before the host, so the destructor never touches
    // a dead widget.
    QPointer<QWidget> held;
    explicit Host(QWidget* item) : held(item)
    {
        // Reparenting hides a widget, so it has to come before window.show(), which then shows the
        // item together with its new parent. The other way round the item would need a show() of
        // its own.
        item->setParent(&window);
        item->setGeometry(0, 0, 360, 240);
        window.resize(360, 240);
        window.show();
    }
    // The item belongs to the test.
    ~Host()
    {
        // A QWidget deletes its children. Without this the window would delete an item that a
        // unique_ptr or the test's stack also destroys. Declare the Host after the item, so that
        // it goes first and finds the item still alive.
        if (held)
            held->setParent(nullptr);
    }
};

// The named module's item alone (the screen's items are made and filled the same way).
std::unique_ptr<FunctionConfigItem> makeItem(const QString& name)
{
    // The starting value also serves as the fallback: a name that matches no module yields the
    // information item, not null.
    FunctionModule module = FunctionModule::info;
    for (int i = 0; i < settings::kModuleCount; ++i)
        if (settings::moduleName(FunctionModule(i)) == name)
            module = FunctionModule(i);
    // Held as a plain QWidget until its type is known, so an item of another type is freed by this
    // pointer on the early return below.
    std::unique_ptr<QWidget> widget(settings::newItem(module));
    settings::fillItem(module, widget.get());
    if (!qobject_cast<FunctionConfigItem*>(widget.get()))
        return nullptr;
    // The static_cast rests on the qobject_cast just passed. release() hands the widget over
    // without deleting it, and from here the caller owns it.
    return std::unique_ptr<FunctionConfigItem>(static_cast<FunctionConfigItem*>(widget.release()));
}

// The operator's action on an item: "slider1", "slider2", "stepper1up", "entry1", "entry2",
// "switch" (row arg), "minus", "plus", "dial" (degrees), "timerOn", "timerOff", "role",
// "hotspot", "4g".
void act(FunctionConfigItem* item, const QString& action, int arg)
{
    // The item's type picks the branch and `action` only chooses between controls of one item. An
    // action an item does not know falls to that branch's last choice or, for sliders, does
    // nothing, and the test then fails waiting for an instruction.
    if (auto* s = qobject_cast<DeviceConfigSliderItem*>(item)) {
        if (action == QLatin1String("slider1"))
            s->slider1()->setValue(arg);
        else if (action == QLatin1String("slider2"))
            s->slider2()->setValue(arg);
        else if (action == QLatin1String("stepper1up"))
            QTest::mouseClick(s->stepper1()->upButton(), Qt::LeftButton);
    } else if (auto* c = qobject_cast<FunctionComboBoxItem*>(item)) {
        // Anything but "entry1" means the second box. The two boxes have separate confirm buttons,
        // and box and button must be of the same pair.
        const bool first = action == QLatin1String("entry1");
        chooseEntry(first ? c->boxView1() : c->boxView2(), arg);
        // Choosing an entry only changes the box; the instruction goes out when the confirm button
        // is pressed.
        QTest::mouseClick(first ? c->sureBtn() : c->sureBtn2(), Qt::LeftButton);
    } else if (auto* w = qobject_cast<FunctionSwitchItem*>(item)) {
        QTest::mouseClick(w->rowSwitch(arg), Qt::LeftButton);
    } else if (auto* a = qobject_cast<FunctionAngleItem*>(item)) {
        // "dial" is the remaining case. It calls the item's handler directly with the dial's
        // present value and the new one, so no pointer movement over the dial has to be turned
        // into degrees.
        if (action == QLatin1String("minus"))
            QTest::mouseClick(a->subBtn(), Qt::LeftButton);
        else if (action == QLatin1String("plus"))
            QTest::mouseClick(a->addBtn(), Qt::LeftButton);
        else
            a->valueWillChange(a->dashboard()->value(), arg);
    } else if (auto* t = qobject_cast<FunctionTimerItem*>(item)) {
        // A click toggles, so "timerOn" and "timerOff" do the same thing here. The direction comes
        // from the timer state the device was started with, which the data row must set to the
        // opposite.
        QTest::mouseClick(t->timerSwitch(), Qt::LeftButton);
    } else if (auto* i = qobject_cast<DeviceInfoItem*>(item)) {
        // Setting a combo box's index from code does not emit activated(), which Qt keeps for a
        // choice by the user, so the signal is emitted by hand after the index is in place.
        i->masterSlaveBtn()->setCurrentIndex(arg);
        emit i->masterSlaveBtn()->activated(arg);
    } else if (auto* h = qobject_cast<HotSpotItem*>(item)) {
        QTest::mouseClick(action == QLatin1String("4g") ? h->switch4G() : h->switchHotSpot(), Qt::LeftButton);
    } else if (auto* b = qobject_cast<FunctionSingleButtonItem*>(item)) {
        // Reached with the action "button", whose text is not looked at.
        QTest::mouseClick(b->btn(), Qt::LeftButton);
    }
}

} // namespace

// Most tests here run in one order: start the rig with the device state, put the dialog answerer
// in place, make and fill the item, host it in a window, act, then compare what was sent with what
// the control, the record and the simulated device hold. The rig has to come first because the
// items take their values from the current device.
class SettingsItemsTest : public QObject {
    Q_OBJECT

private:
    // Shared by the test functions and started anew in those that need a device. It holds the
    // simulator, the log of instructions that tests read through sent(), and the access to the
    // current device's record.
    Rig m_rig;

private slots:
    // Has to run before the first test, since expected dialog texts are looked up with
    // am::localized() and compared as whole strings.
    void initTestCase() { am::installLanguageTables(QStringLiteral("en")); }

    void cleanup()
    {
        // Qt Test runs this after each data row, failed ones included. The connection is closed
        // while the simulated device still exists, and the simulator is dropped afterwards, so the
        // next start finds neither an old connection nor an old log.
        QVERIFY(apptest::disconnectMainSocket());
        m_rig.sim.reset();
    }

    // Each row: one action on one module's item → what the device received → the record
    // after the confirmation → the same after reading status and mask back from the device.
    void instructionTable_data()
    {
        QTest::addColumn<QString>("module");
        // State laid over the simulator's own as JSON. It is given where the outcome depends on
        // the starting value, such as a toggle or an angle step.
        QTest::addColumn<QString>("content"); // the device before the action
        QTest::addColumn<QString>("action");
        // Its meaning follows the action: a slider value, a row of the drop-down, the index of a
        // switch, or degrees. Where the action needs none it is 0 and not read.
        QTest::addColumn<int>("arg");
        QTest::addColumn<int>("op");
        // The raw number on the wire. It differs from `shown` wherever the protocol shifts, wraps
        // or inverts a value, and the rows below pin those conversions.
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("field");
        // What the record must give for `field`, both after the confirmation and after a fresh
        // read from the device, so the decoding is tested together with the encoding.
        QTest::addColumn<int>("shown");

        const QString none;
        QTest::newRow("brightness 12") << "lightAngle" << none << "slider1" << 12 << 3 << 12 << "light" << 12;
        // The argument is unused: one press on the up button must move the brightness by one step
        // from the value the device started with, and 9 is the result.
        QTest::newRow("brightness stepper")
            << "lightAngle" << none << "stepper1up" << 0 << 3 << 9 << "light" << 9;
        QTest::newRow("volume 5") << "volume" << none << "slider1" << 5 << 20 << 5 << "volume" << 5;
        // Offsets travel shifted by 128 so that they are never negative: -128 + 128 = 0 here, and
        // 127 + 128 = 255 in the next row. These are the two ends of one byte.
        QTest::newRow("offset x -128")
            << "maskMove" << none << "slider1" << -128 << 32 << 0 << "moveX" << -128;
        QTest::newRow("offset y 127")
            << "maskMove" << none << "slider2" << 127 << 33 << 255 << "moveY" << 127;
        // Inner and outer distance travel unshifted, so the sent and the shown number are the
        // same.
        QTest::newRow("inner 200") << "maskInnerOutter" << none << "slider1" << 200 << 36 << 200 << "inner"
                                   << 200;
        QTest::newRow("outer 100") << "maskInnerOutter" << none << "slider2" << 100 << 37 << 100 << "outer"
                                   << 100;
        // Angles travel modulo 2048, with an offset for the district. The right district's offset
        // is 0, so a negative angle wraps: 2048 - 1 = 2047, and -512 becomes 2048 - 512 = 1536 in
        // the next row.
        QTest::newRow("right -1") << "maskRight" << none << "slider1" << -1 << 38 << 2047 << "rightAngle"
                                  << -1;
        QTest::newRow("right -512") << "maskRight" << none << "slider1" << -512 << 38 << 1536 << "rightAngle"
                                    << -512;
        // The positive end needs no wrap and is sent as it stands, 512. Together with the row
        // above it shows that the two ends of the range stay distinct on the wire.
        QTest::newRow("right 512") << "maskRight" << none << "slider1" << 512 << 38 << 512 << "rightAngle"
                                   << 512;
        // Lengths share the item with the angle but not its conversion: 640 goes out as 640.
        QTest::newRow("right length")
            << "maskRight" << none << "slider2" << 640 << 39 << 640 << "rightLength" << 640;
        // The top district is a quarter turn further, with offset 512: -512 + 512 = 0.
        QTest::newRow("top -512") << "maskTop" << none << "slider1" << -512 << 40 << 0 << "topAngle" << -512;
        // The left district's offset is 1024: 10 + 1024 = 1034.
        QTest::newRow("left 10") << "maskLeft" << none << "slider1" << 10 << 42 << 1034 << "leftAngle" << 10;
        // The bottom district's offset is 1536: -10 + 1536 = 1526. Decoding has to subtract the
        // same offset, or `shown` would not come back as -10.
        QTest::newRow("bottom -10") << "maskBottom" << none << "slider1" << -10 << 44 << 1526 << "bottomAngle"
                                    << -10;
        // The row number is not the value here. The first entry, "0s", has the value 6, while the
        // entries after it count from 0. The device starts on 0, so the record really has to
        // change.
        QTest::newRow("gap 0s") << "cutTime"
                                << R"({"state":{"cutTime":0}})"
                                << "entry1" << 0 << 54 << 6 << "cutTime" << 6;
        // Row 5 sends 4, one less than its row, because the "0s" entry stands in front. Adding or
        // moving an entry shifts this relation.
        QTest::newRow("gap 2.5s") << "cutTime" << none << "entry1" << 5 << 54 << 4 << "cutTime" << 4;
        // For speed, mask mode and background, unlike the gap, the row number is the value sent.
        QTest::newRow("speed fast") << "rotationRate" << none << "entry1" << 2 << 55 << 2 << "rotationRate"
                                    << 2;
        QTest::newRow("mask mode mix") << "maskMode" << none << "entry1" << 3 << 34 << 3 << "maskMode" << 3;
        QTest::newRow("background black")
            << "maskMode" << none << "entry2" << 2 << 35 << 2 << "background" << 2;
        QTest::newRow("auto start on") << "switches" << none << "switch" << 0 << 23 << 1 << "autoStart" << 1;
        // The breath lamp is inverted on the wire: sending 1 switches it off, so the record's flag
        // ends as 0. A sent value copied straight into the flag would fail here.
        QTest::newRow("breath off") << "switches"
                                    << R"({"state":{"breathLamp":0}})"
                                    << "switch" << 1 << 21 << 1 << "breath" << 0;
        // Remote control is inverted as well: 0 is sent to switch it on and the record then holds
        // 1.
        QTest::newRow("remote on") << "switches" << none << "switch" << 2 << 56 << 0 << "remote" << 1;
        // The emergency stop sends 0 to stop and 1 to release. Both directions have a row, because
        // a mistake in the inversion would do the opposite of what the operator asked.
        QTest::newRow("stop on") << "switches" << none << "switch" << 3 << 57 << 0 << "stop" << 1;
        QTest::newRow("stop off") << "switches"
                                  << R"({"state":{"emergencyStop":1}})"
                                  << "switch" << 3 << 57 << 1 << "stop" << 0;
        // One step below 0 wraps to 359. The sent value must already be wrapped, not -1.
        QTest::newRow("angle 0 minus") << "angle"
                                       << R"({"state":{"angle":0}})"
                                       << "minus" << 0 << 17 << 359 << "angle" << 359;
        // The other end of the circle: 359 + 1 gives 0, not 360.
        QTest::newRow("angle 359 plus") << "angle"
                                        << R"({"state":{"angle":359}})"
                                        << "plus" << 0 << 17 << 0 << "angle" << 0;
        QTest::newRow("angle 200 plus") << "angle"
                                        << R"({"state":{"angle":200}})"
                                        << "plus" << 0 << 17 << 201 << "angle" << 201;
        QTest::newRow("angle dial 90") << "angle"
                                       << R"({"state":{"angle":30}})"
                                       << "dial" << 90 << 17 << 90 << "angle" << 90;
        // The dial can deliver 360, which is the same direction as 0 and must be sent as 0.
        QTest::newRow("angle dial 360") << "angle"
                                        << R"({"state":{"angle":30}})"
                                        << "dial" << 360 << 17 << 0 << "angle" << 0;
        // On and off are two different instructions with the value 0 in both rows, so the
        // direction lies in the op and not in the value.
        QTest::newRow("timer on") << "timer"
                                  << R"({"state":{"timerOn":0}})"
                                  << "timerOn" << 0 << int(kv::wire::op::Timer) << 0 << "timerOn" << 1;
        QTest::newRow("timer off") << "timer"
                                   << R"({"state":{"timerOn":1}})"
                                   << "timerOff" << 0 << 14 << 0 << "timerOn" << 0;
        // Index 1 of the pop-up is slave, and the index is what goes out. The record keeps the
        // opposite sense, master, and therefore ends as 0.
        QTest::newRow("role slave") << "info"
                                    << R"({"state":{"master":1}})"
                                    << "role" << 1 << 82 << 1 << "master" << 0;
        QTest::newRow("hotspot on") << "hotSpot"
                                    << R"({"state":{"hotspot":0}})"
                                    << "hotspot" << 0 << 67 << 1 << "hotspot" << 1;
        QTest::newRow("4g on") << "hotSpot"
                               << R"({"state":{"fourG":0}})"
                               << "4g" << 0 << 68 << 1 << "4g" << 1;
    }
    void instructionTable()
    {
        QFETCH(QString, module);
        QFETCH(QString, content);
        QFETCH(QString, action);
        QFETCH(int, arg);
        QFETCH(int, op);
        QFETCH(int, value);
        QFETCH(QString, field);
        QFETCH(int, shown);

        QVERIFY(m_rig.start(1002, SimProfile::Full, content));
        // Must exist before the action, as some items ask for confirmation before they send. With
        // no answer queued it confirms, so the instruction still goes out.
        apptest::DialogAnswerer answerer;
        std::unique_ptr<FunctionConfigItem> item = makeItem(module);
        QVERIFY(item);
        Host host(item.get());
        act(item.get(), action, arg);

        QVERIFY(m_rig.waitSent(1));
        const SimLogEntry sent = m_rig.sent().first();
        QCOMPARE(int(sent.op), op);
        QCOMPARE(sent.value, value);
        // Polled, because the record changes only once the device's confirmation has come back,
        // which is later than the arrival of the instruction.
        QTRY_COMPARE(fieldOf(field, m_rig.record().status(), m_rig.record().mask()), shown);
        // The confirmation alone could leave the record holding what was asked for. Reading back
        // replaces that with the device's own values, so a wrong decoding shows up in the
        // comparison after it.
        QVERIFY(m_rig.requery());
        QCOMPARE(fieldOf(field, m_rig.record().status(), m_rig.record().mask()), shown);
        // Checked after the re-query on purpose: status and mask reads do not count as sent
        // instructions, so a second entry would mean that one action sent twice.
        QCOMPARE(m_rig.sent().size(), 1);
        // Only the angle item reports a failure by itself; nothing else was asked or told.
        for (const apptest::SeenDialog& d : answerer.seen)
            QVERIFY2(d.type == Utils::confirmation || d.text == am::localized("kl_set_success"),
                     qPrintable(d.text));
    }

    // A change that does not go through leaves the control on the confirmed value and the
    // record as it was.
    void refusals_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("how"); // disconnected, busy, failure, cancel
        // Whether the instruction reaches the device at all. It does so only in the failure rows,
        // where the device itself refuses it.
        QTest::addColumn<bool>("sends");
        // A language key. An empty one means that nothing but confirmation questions may appear.
        QTest::addColumn<QString>("dialog");

        const QString tip = QStringLiteral("kl_conn_fail_tip");
        for (const char* module :
             {"lightAngle", "cutTime", "switches", "timer", "hotSpot", "angle", "restart"}) {
            const QString m = QString::fromLatin1(module);
            // The angle and hotspot items get no disconnected and busy rows. For the other five, a
            // lost connection gives the tip, while a busy socket drops the change without a word.
            const bool checked = m != QLatin1String("angle") && m != QLatin1String("hotSpot");
            if (checked) {
                QTest::addRow("%s disconnected", module) << m << "disconnected" << false << tip;
                QTest::addRow("%s busy", module) << m << "busy" << false << QString();
            }
            QString failText;
            if (m == QLatin1String("angle"))
                failText = QStringLiteral("kl_set_angle_error");
            QTest::addRow("%s failure", module) << m << "failure" << true << failText;
            // Cancel rows exist for the three items that put a question before sending; the others
            // have nothing to cancel.
            if (m == QLatin1String("cutTime") || m == QLatin1String("hotSpot") ||
                m == QLatin1String("restart"))
                QTest::addRow("%s cancel", module) << m << "cancel" << false << QString();
        }
    }
    void refusals()
    {
        QFETCH(QString, module);
        QFETCH(QString, how);
        QFETCH(bool, sends);
        QFETCH(QString, dialog);

        // The starting values are the ones controlBack() looks for later: brightness 7, gap value
        // 0, switches off, angle 30. The actions below lead away from each of them, so a control
        // that was never put back is noticed.
        QVERIFY(m_rig.start(
            1002, SimProfile::Full,
            R"({"state":{"light":7,"cutTime":0,"autoStart":0,"timerOn":0,"hotspot":0,"angle":30}})"));
        apptest::DialogAnswerer answerer;
        std::unique_ptr<FunctionConfigItem> item = makeItem(module);
        Host host(item.get());
        // A copy taken before the action, so the comparison at the end covers the whole status and
        // not just the field the action aims at.
        const KVDeviceStatus statusBefore = m_rig.record().status();
        const KVDeviceMask maskBefore = m_rig.record().mask();

        // The one instruction each item sends for the action below.
        const QMap<QString, int> opOf{
            {"lightAngle", 3}, {"cutTime", 54}, {"switches", 23}, {"timer", kv::wire::op::Timer},
            {"hotSpot", 67},   {"angle", 17},   {"restart", 51}};
        // The obstacle is set up after the item was filled and before it is used, so the item
        // starts from confirmed values and meets the trouble at the moment of the change. A
        // refusal is limited to the module's own op, which leaves other traffic answered.
        if (how == QLatin1String("disconnected"))
            QVERIFY(apptest::disconnectMainSocket());
        else if (how == QLatin1String("busy"))
            m_rig.holdSocket();
        else if (how == QLatin1String("failure"))
            m_rig.refuse(quint16(opOf.value(module)));
        else
            answerer.answers << apptest::Answer::cancel();

        if (module == QLatin1String("lightAngle"))
            act(item.get(), "slider1", 12);
        else if (module == QLatin1String("cutTime"))
            act(item.get(), "entry1", 4);
        else if (module == QLatin1String("switches"))
            act(item.get(), "switch", 0);
        else if (module == QLatin1String("timer"))
            act(item.get(), "timerOn", 0);
        else if (module == QLatin1String("hotSpot"))
            act(item.get(), "hotspot", 0);
        else if (module == QLatin1String("angle"))
            act(item.get(), "plus", 0);
        else
            act(item.get(), "button", 0);

        // That nothing is sent can be shown only by giving it time to happen, hence the fixed
        // wait. When something is sent, the wait ends as soon as it arrives.
        if (sends)
            QVERIFY(m_rig.waitSent(1));
        else
            QTest::qWait(300);
        QCOMPARE(m_rig.sent().size(), sends ? 1 : 0);
        if (sends)
            QCOMPARE(int(m_rig.sent().first().op), opOf.value(module));

        // The control shows the confirmed value again.
        auto controlBack = [&] {
            // Slider and text field are checked together, since either could be restored without
            // the other.
            if (auto* s = qobject_cast<DeviceConfigSliderItem*>(item.get()))
                return s->slider1()->value() == 7 && s->value1()->text() == QLatin1String("7");
            // Row 1 stands for the value 0, as the "0s" entry comes first. The box's row and the
            // item's own value must both be back.
            if (auto* c = qobject_cast<FunctionComboBoxItem*>(item.get()))
                return c->boxView1()->selectedIndex() == 1 && c->value1 == 0; // "0.5s"
            if (auto* w = qobject_cast<FunctionSwitchItem*>(item.get()))
                return !w->rowSwitch(0)->isChecked();
            if (auto* t = qobject_cast<FunctionTimerItem*>(item.get()))
                return !t->timerSwitch()->isChecked();
            // Being unchecked is not enough: the switch must also be usable again for another
            // attempt.
            if (auto* h = qobject_cast<HotSpotItem*>(item.get()))
                return !h->switchHotSpot()->isChecked() && h->switchHotSpot()->isEnabled();
            if (auto* a = qobject_cast<FunctionAngleItem*>(item.get()))
                return a->valueBtn()->text() == QLatin1String("30");
            // The restart button holds no value, so there is nothing to restore.
            return true;
        };
        // Polled, because after a refusal by the device the control goes back only when the answer
        // has arrived.
        QTRY_VERIFY(controlBack());
        if (dialog.isEmpty()) {
            for (const apptest::SeenDialog& d : answerer.seen)
                QCOMPARE(d.type, int(Utils::confirmation));
        } else {
            QTRY_VERIFY(answerer.texts().contains(am::localized(dialog)));
        }
        // A little more time for a wrong record update that might follow the restored control;
        // without it the comparisons could run too early to see one.
        QTest::qWait(50);
        QCOMPARE(m_rig.record().status(), statusBefore);
        QCOMPARE(m_rig.record().mask(), maskBefore);
    }

    // A late answer is no refusal: the item reads the device again and shows what it holds,
    // whether the device took the change or refused it (late both times), and says that the
    // device answered late; nothing says that the setting failed.
    void lateAnswerShowsTheDevice_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("arg");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("field");
        // Whether the device carried out the change before its late answer. The client cannot tell
        // this from the time-out, so both outcomes are covered.
        QTest::addColumn<bool>("taken");
        // The value expected in the item and the record alike: the new one if the device took the
        // change, else the starting one.
        QTest::addColumn<int>("shown");
        for (const bool taken : {true, false}) {
            const char* how = taken ? "taken" : "refused";
            QTest::addRow("switch %s", how) << "switches"
                                            << "switch" << 0 << 23 << "autoStart" << taken << int(taken);
            QTest::addRow("slider %s", how) << "lightAngle"
                                            << "slider1" << 12 << 3 << "light" << taken << (taken ? 12 : 7);
            // Row 5 of the gap box has the value 4, and `shown` is the value, not the row. A
            // refused change leaves the starting 0.
            QTest::addRow("combo %s", how) << "cutTime"
                                           << "entry1" << 5 << 54 << "cutTime" << taken << (taken ? 4 : 0);
            // One step up from 30, so 31 when taken and 30 when refused.
            QTest::addRow("angle %s", how) << "angle"
                                           << "plus" << 0 << 17 << "angle" << taken << (taken ? 31 : 30);
            QTest::addRow("timer %s", how)
                << "timer"
                << "timerOn" << 0 << int(kv::wire::op::Timer) << "timerOn" << taken << int(taken);
        }
    }
    void lateAnswerShowsTheDevice()
    {
        QFETCH(QString, module);
        QFETCH(QString, action);
        QFETCH(int, arg);
        QFETCH(int, op);
        QFETCH(QString, field);
        QFETCH(bool, taken);
        QFETCH(int, shown);

        QVERIFY(m_rig.start(1002, SimProfile::Full,
                            R"({"state":{"light":7,"cutTime":0,"autoStart":0,"timerOn":0,"angle":30}})"));
        apptest::DialogAnswerer answerer;
        std::unique_ptr<FunctionConfigItem> item = makeItem(module);
        Host host(item.get());
        // Answered after the time-out (the state read after it comes behind that answer).
        SimOpFault late;
        // Longer than the 0.8 s read time-out set below, so the answer comes about half a second
        // after the client has stopped waiting for it.
        late.delayMs = 1300;
        // Without a forced code the device carries out the instruction and is merely slow.
        if (!taken)
            late.forceCode = socketCodeRefused;
        m_rig.sim->device(0)->setOpFault(quint16(op), late);
        manager()->insSocket()->setReadTimeout(0.8);
        // The socket belongs to the shared manager and is used by later tests. The guard restores
        // the time-out even when a failed check returns early.
        auto restore = qScopeGuard([] { manager()->insSocket()->setReadTimeout(kv::kInsReadTimeoutSec); });

        act(item.get(), action, arg);
        // The limit has to cover the time-out, the delayed answer and the state read behind it.
        // Once this text has appeared the values are settled, so the comparisons that follow need
        // no polling.
        QTRY_VERIFY_WITH_TIMEOUT(answerer.texts().contains(am::localized("kl_set_answered_late")), 8000);
        auto shownByItem = [&]() -> int {
            // If slider and text disagree the result is -1, which no row expects, so a
            // half-updated item fails.
            if (auto* s = qobject_cast<DeviceConfigSliderItem*>(item.get()))
                return s->value1()->text() == QString::number(s->slider1()->value()) ? s->slider1()->value()
                                                                                     : -1;
            // The stored value is compared, not the selected row, to match the units of the
            // record.
            if (auto* c = qobject_cast<FunctionComboBoxItem*>(item.get()))
                return c->value1;
            if (auto* w = qobject_cast<FunctionSwitchItem*>(item.get()))
                return w->rowSwitch(0)->isChecked();
            if (auto* t = qobject_cast<FunctionTimerItem*>(item.get()))
                return t->timerSwitch()->isChecked();
            if (auto* a = qobject_cast<FunctionAngleItem*>(item.get()))
                return a->valueBtn()->text().toInt();
            return -1;
        };
        QCOMPARE(shownByItem(), shown);
        QCOMPARE(fieldOf(field, m_rig.record().status(), m_rig.record().mask()), shown);
        // Confirms that the record agreed with the device itself and not merely with what the item
        // displayed.
        QVERIFY(m_rig.requery());
        QCOMPARE(fieldOf(field, m_rig.record().status(), m_rig.record().mask()), shown);
        for (const QString& text : answerer.texts()) {
            QVERIFY2(text != am::localized("kl_set_fail") && text != am::localized("kl_set_angle_error"),
                     qPrintable(text));
        }
    }

    void singleButtonClickOrder_data()
    {
        QTest::addColumn<int>("ins");
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("dialog");
        // The instruction that must go out, or -1 when the click must end without sending.
        QTest::addColumn<int>("sent");
        QTest::newRow("24 in mode 12") << 24 << KVDevice::modeNetwork << true << "kl_confirm_operate" << 24;
        // Instruction 24 is pointless for a device already in mode 11, so the click gives a notice
        // and sends nothing.
        QTest::newRow("24 in mode 11")
            << 24 << KVDevice::modeAccessPoint << true << "kl_already_normal_mode" << -1;
        // Both obstacles are present here. The expected text shows that the connection is checked
        // before the mode.
        QTest::newRow("disconnected wins")
            << 24 << KVDevice::modeAccessPoint << false << "kl_conn_fail_tip" << -1;
        // The mode check belongs to instruction 24. Restart in the same mode gets its question and
        // goes out.
        QTest::newRow("restart in mode 11")
            << 51 << KVDevice::modeAccessPoint << true << "kl_confirm_restart" << 51;
    }
    void singleButtonClickOrder()
    {
        QFETCH(int, ins);
        QFETCH(qint64, mode);
        QFETCH(bool, connected);
        QFETCH(QString, dialog);
        QFETCH(int, sent);
        QVERIFY(m_rig.start());
        apptest::DialogAnswerer answerer;
        FunctionSingleButtonItem item;
        QList<int> codes;
        QMutex mutex;
        item.config(QStringLiteral("kl_sta2ap"), QStringLiteral("kl_disconn_wifi"), KVInsCode(ins),
                    [&](int code, const KVResult&) {
                        QMutexLocker lock(&mutex);
                        codes << code;
                    });
        // The question shown before sending. It must be set before the click, and in the sending
        // rows it is the first text seen.
        item.ensureInfoKey =
            ins == 24 ? QStringLiteral("kl_confirm_operate") : QStringLiteral("kl_confirm_restart");
        Host host(&item);
        // Changes the record alone, without telling the device. That is enough, since the button
        // decides from the record's mode.
        m_rig.record().setMode(mode);
        if (!connected)
            QVERIFY(apptest::disconnectMainSocket());
        QTest::mouseClick(item.btn(), Qt::LeftButton);
        // value(0) gives an empty string while no dialog has appeared, so the polling can begin
        // before the first text exists.
        QTRY_COMPARE(answerer.texts().value(0), am::localized(dialog));
        if (sent < 0) {
            QTest::qWait(200);
            QVERIFY(m_rig.sent().isEmpty());
            return;
        }
        QVERIFY(m_rig.waitSent(1));
        QCOMPARE(int(m_rig.sent().first().op), sent);
        // The list must hold exactly one 200: a missing call or a second one for the same click
        // fails too.
        QTRY_COMPARE(codes, QList<int>{200});
    }

    // Without an instruction the button runs its action whatever the socket says.
    void actionButtonRunsWithoutChecks()
    {
        QVERIFY(m_rig.start());
        apptest::DialogAnswerer answerer;
        FunctionSingleButtonItem item;
        int runs = 0;
        item.config(QStringLiteral("kl_default_mask"), QStringLiteral("kl_default_mask"), insNone);
        // Set although no question is expected: without an instruction the button must ignore it,
        // which the empty dialog list at the end confirms.
        item.ensureInfoKey = QStringLiteral("kl_confirm_operate");
        item.action = [&] { ++runs; };
        Host host(&item);
        QVERIFY(apptest::disconnectMainSocket());
        QTest::mouseClick(item.btn(), Qt::LeftButton);
        // Compared without polling, so the action has to run within the click itself.
        QCOMPARE(runs, 1);
        QVERIFY(answerer.seen.isEmpty());
    }

    // A device value outside the row's range shows unclamped in the field; the controls
    // stand at the end of the range.
    void sliderShowsTheDeviceValueUnclamped()
    {
        // 20 lies above the row's upper end of 15. The field must show the 20 while slider and
        // stepper stand at 15, so the operator sees what the device really holds.
        QVERIFY(m_rig.start(1002, SimProfile::Full, R"({"state":{"light":20}})"));
        DeviceConfigSliderItem item;
        item.apply(FunctionModule::lightAngle);
        QCOMPARE(item.value1()->text(), QStringLiteral("20"));
        QCOMPARE(item.slider1()->value(), 15);
        QCOMPARE(item.stepper1()->value(), 15);
        QVERIFY(!item.slider2()->isVisible() && item.slider2()->isHidden());
    }

    // Two quick "+" clicks: the second steps from the angle sent first, not from the
    // unchanged status angle.
    void angleStepsFromTheAngleInFlight()
    {
        QVERIFY(m_rig.start(1002, SimProfile::Full, R"({"state":{"angle":100}})"));
        // The delay keeps the first answer away until both clicks are done, so the status still
        // says 100 at the second click.
        SimOpFault slow;
        slow.delayMs = 300;
        m_rig.sim->device(0)->setOpFault(insSetAngle, slow);
        FunctionAngleItem item;
        item.refresh();
        Host host(&item);
        QTest::mouseClick(item.addBtn(), Qt::LeftButton);
        QTest::mouseClick(item.addBtn(), Qt::LeftButton);
        QVERIFY(m_rig.waitSent(2));
        // Traced from 100: the first click sends 101, the second steps from that to 102. Stepping
        // from the status would send 101 twice and lose a click.
        QCOMPARE(m_rig.sent().at(0).value, 101);
        QCOMPARE(m_rig.sent().at(1).value, 102);
        // Both answers must be worked off before the record rests on the last angle sent.
        QTRY_COMPARE(m_rig.record().status().angle(), qint64(102));
        QTRY_COMPARE(item.valueBtn()->text(), QStringLiteral("102"));
    }

    // The row that connects is the chosen one, by index: two devices of one name and a
    // device without a name (shown by its address) are told apart.
    void bluetoothConnectsTheChosenRow()
    {
        QVERIFY(m_rig.start(603, SimProfile::Full,
                            R"({"state":{"bluetoothDevices":[{"address":"AA:01","name":"Box"},
                               {"address":"AA:02","name":"Box"},{"address":"AA:03"}]}})"));
        apptest::DialogAnswerer answerer;
        DeviceBluetoothItem item;
        const QList<DeviceBluetoothItem::Bluetooth> list{
            {"AA:01", QStringLiteral("Box")}, {"AA:02", QStringLiteral("Box")}, {"AA:03", std::nullopt}};
        item.config(list, 0);
        Host host(&item);
        QCOMPARE(item.comboBox()->getSelectedString(), QStringLiteral("Box"));
        // Rows 0 and 1 show the same text, so looking the device up by name would connect the
        // first. The address the simulator reports tells them apart.
        chooseEntry(item.comboBox(), 1);
        QTest::mouseClick(item.sureBtn(), Qt::LeftButton);
        QTRY_COMPARE(m_rig.sim->device(0)->state().bluetoothConnected, QStringLiteral("AA:02"));
        // The exact list also shows that no question comes before connecting.
        QTRY_COMPARE(answerer.texts(), QStringList{am::localized("kl_set_success")});
        chooseEntry(item.comboBox(), 2);
        QCOMPARE(item.comboBox()->getSelectedString(), QStringLiteral("AA:03"));
        QTest::mouseClick(item.sureBtn(), Qt::LeftButton);
        QTRY_COMPARE(m_rig.sim->device(0)->state().bluetoothConnected, QStringLiteral("AA:03"));
        // An empty list empties the item; confirming then does nothing.
        item.config({}, 0);
        QTRY_VERIFY(item.comboBox()->getSelectedString().isEmpty());
        QTest::mouseClick(item.sureBtn(), Qt::LeftButton);
        QTest::qWait(200);
        // Still the two connects from above, so confirming with an empty list added nothing.
        QCOMPARE(m_rig.sent().size(), 2);
    }

    // The combo box: a value without a row clears the box; pressing sure then sends nothing.
    void comboWithoutARowSendsNothing()
    {
        QVERIFY(m_rig.start(1002, SimProfile::Full, R"({"state":{"rotationRate":9}})"));
        FunctionComboBoxItem item;
        item.apply(FunctionModule::rotationRate);
        Host host(&item);
        // The rate 9 matches no entry. The box must show no choice instead of falling back to a
        // row, which the operator could then send by mistake.
        QCOMPARE(item.boxView1()->selectedIndex(), -1);
        QVERIFY(item.boxView1()->getSelectedString().isEmpty());
        apptest::DialogAnswerer answerer;
        QTest::mouseClick(item.sureBtn(), Qt::LeftButton);
        QTest::qWait(200);
        QVERIFY(m_rig.sent().isEmpty());
        // The black background only with bit 0x100000.
        item.apply(FunctionModule::maskMode);
        QCOMPARE(item.contents2.size(), 3);
        // Takes the capability out of the record. The entry list is built in apply(), so the item
        // has to be applied again before the change shows.
        m_rig.record().updateStatus([](KVDeviceStatus& s) { s.setFunctionSet(0); });
        item.apply(FunctionModule::maskMode);
        QCOMPARE(item.contents2.size(), 2);
        QVERIFY(!item.titleLabel2()->isHidden());
        // One item serves several modules in turn. Going from a module with two boxes to one with
        // a single box must hide the second title, box and button again.
        item.apply(FunctionModule::cutTime);
        QVERIFY(item.titleLabel2()->isHidden() && item.boxView2()->isHidden() && item.sureBtn2()->isHidden());
    }

    // Timer: switching on sends the entries with the injected local time; the record then
    // holds them; the save button follows edits only while the timer is on.
    void timerSendsTheEntriesWithTheLocalDate()
    {
        QVERIFY(m_rig.start(1002, SimProfile::Full,
                            R"({"state":{"timerOn":0,"openTime":"07:30:00","closeTime":"23:15:00"}})"));
        FunctionTimerItem item;
        // Must be injected before the switch is clicked, as the time is part of what is sent. A
        // fixed clock lets the device's copy be compared to the second.
        item.clock = [] { return QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)); };
        item.refresh();
        Host host(&item);
        QCOMPARE(item.startTimerView()->getTimerString(), QStringLiteral("07:30:00"));
        // An edit reported while the timer is off; the button must stay hidden until the timer
        // runs.
        item.textChanged(true, 1);
        QVERIFY(item.saveBtn()->isHidden());
        QTest::mouseClick(item.timerSwitch(), Qt::LeftButton);
        QTRY_COMPARE(m_rig.record().status().timer().isOn(), true);
        // Read after the record has confirmed the timer, by which time the device holds the clock
        // and both entries of the same instruction.
        const SimDeviceState s = m_rig.sim->device(0)->state();
        QCOMPARE(s.timerNow, QStringLiteral("2026-12-31 23:59:58"));
        QCOMPARE(s.openTime, QStringLiteral("07:30:00"));
        QCOMPARE(s.closeTime, QStringLiteral("23:15:00"));
        item.textChanged(true, 2);
        QVERIFY(!item.saveBtn()->isHidden());
        item.textChanged(false, 2);
        QVERIFY(item.saveBtn()->isHidden());
    }

    // The date text is ASCII and Gregorian whatever the interface language.
    void timerDateTextIgnoresTheLocale()
    {
        // A default-constructed QLocale is a copy of the current default, kept here so that it can
        // be put back.
        const QLocale before;
        // This locale writes numbers with Arabic-Indic digits, so text formatted through the
        // default locale would not match the ASCII expected below.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const QString text = FunctionTimerItem::dateText(QDateTime(QDate(2026, 12, 31), QTime(8, 5, 9)));
        // Restored before the comparison, since a failing QCOMPARE returns at once and would leave
        // later tests with the Arabic default.
        QLocale::setDefault(before);
        QCOMPARE(text, QStringLiteral("2026-12-31 08:05:09"));
    }

    void hotspotPasswordRules_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("valid");
        // The rule is exactly eight ASCII digits. Seven and nine digits miss the length from
        // either side.
        QTest::newRow("8 digits") << "12345678" << true;
        QTest::newRow("7 digits") << "1234567" << false;
        QTest::newRow("9 digits") << "123456789" << false;
        QTest::newRow("8 letters") << "abcdefgh" << false;
        // Eight characters that a number parser would accept. A sign is not a digit, so converting
        // the text to an integer would be too weak a test.
        QTest::newRow("sign") << "+1234567" << false;
        QTest::newRow("minus") << "-1234567" << false;
        QTest::newRow("space") << " 1234567" << false;
        // Eight characters that Unicode also counts as digits, so a check by digit category would
        // let them through; the rule asks for 0 to 9.
        QTest::newRow("arabic digits") << QString::fromUtf8("١٢٣٤٥٦٧٨") << false;
        QTest::newRow("empty") << "" << false;
    }
    void hotspotPasswordRules()
    {
        QFETCH(QString, password);
        QFETCH(bool, valid);
        QCOMPARE(HotSpotItem::isPureInt(password), valid);
    }

    // The hotspot item on a 4G device: the password goes out after the question; a bad one
    // never does; closing 4G is refused unless the hotspot state is 2.
    void hotspotPasswordAnd4G()
    {
        QVERIFY(m_rig.start(604, SimProfile::Full, R"({"state":{"fourG":1,"hotspot":1}})"));
        apptest::DialogAnswerer answerer;
        HotSpotItem item;
        item.configHotSpot();
        Host host(&item);
        QCOMPARE(item.passwordTF()->echoMode(), QLineEdit::Password);
        QVERIFY(item.switch4G()->isChecked());
        // The hotspot state is 1, so closing 4G is refused with a text, and the switch must be
        // back on afterwards although the click toggled it.
        QTest::mouseClick(item.switch4G(), Qt::LeftButton);
        QTRY_COMPARE(answerer.texts(), QStringList{am::localized("kl_forbidden_close_4g")});
        QVERIFY(item.switch4G()->isChecked());

        // Eight characters with a space among them: the length is right and the content is not.
        item.passwordTF()->setText(QStringLiteral("1234 678"));
        QTest::mouseClick(item.modifyBtn(), Qt::LeftButton);
        QTRY_COMPARE(answerer.texts().last(), am::localized("kl_enter_8_pure_int_password"));
        item.passwordTF()->setText(QStringLiteral("87654321"));
        QTest::mouseClick(item.modifyBtn(), Qt::LeftButton);
        QTRY_COMPARE(m_rig.sim->device(0)->state().hotspotPassword, QStringLiteral("87654321"));
        // mid(1) skips the 4G refusal. The rest must come in this order: the complaint about the
        // bad password, then the question and the success for the good one.
        QTRY_COMPARE(answerer.texts().mid(1),
                     (QStringList{am::localized("kl_enter_8_pure_int_password"),
                                  am::localized("kl_change_password_confirm"), am::localized("kl_success")}));
        QCOMPARE(item.passwordTF()->text(), QStringLiteral("87654321"));
        // The good password is the single instruction. Neither the refused 4G change nor the bad
        // password reached the device.
        QCOMPARE(m_rig.sent().size(), 1);
    }

    // Joining a network: the server choice (49) first where the device offers it, then the
    // join with the remembered password filled in; the device record goes to mode 12 and the
    // connection closes.
    void joinSendsServerThenNetwork()
    {
        QVERIFY(
            m_rig.start(1002, SimProfile::Full, R"({"state":{"version":[1,2,1,15,5,6],"serverIndex":2}})"));
        auto* wifi = new FakeWifiBackend(QString(), {QStringLiteral("Office"), QStringLiteral("Lab")});
        // The backend supplies the network names for the box, so it is put in place before the
        // item is configured.
        Utils::shareInstance()->setWifiBackend(std::unique_ptr<WifiBackend>(wifi));
        // Remembered beforehand, so that choosing "Lab" can fill in the password field.
        manager()->addWifi(QStringLiteral("Lab"), QStringLiteral("lab-secret"));
        apptest::DialogAnswerer answerer;
        ConnectServerItem item;
        item.configServer();
        Host host(&item);
        QCOMPARE(item.serverBox()->getSelectedString(), KVDeviceStatus::serverList().value(2));
        QVERIFY(!item.connectBtn()->isEnabled());
        chooseEntry(item.wifiBox(), 1);
        QCOMPARE(item.pwdInput()->text(), QStringLiteral("lab-secret"));
        QCOMPARE(item.pwdInput()->echoMode(), QLineEdit::Password);
        QVERIFY(item.connectBtn()->isEnabled());
        QTest::mouseClick(item.connectBtn(), Qt::LeftButton);
        // The order is part of the rule: the server choice goes first, because the connection
        // closes after the join and nothing could be sent over it then.
        QVERIFY(m_rig.waitSent(2));
        QCOMPARE(int(m_rig.sent().at(0).op), 49);
        QCOMPARE(m_rig.sent().at(0).value, 2);
        QCOMPARE(int(m_rig.sent().at(1).op), int(kv::wire::op::ApToSta));
        // The log of sent instructions must not show the password in plain text, while the
        // simulator's state next to it proves that the password did arrive.
        QVERIFY(!m_rig.sent().at(1).detail.contains(QStringLiteral("lab-secret")));
        QTRY_COMPARE(m_rig.sim->device(0)->state().joinedPassword, QStringLiteral("lab-secret"));
        QCOMPARE(m_rig.sim->device(0)->state().joinedSsid, QStringLiteral("Lab"));
        QTRY_COMPARE(m_rig.record().mode(), KVDevice::modeNetwork);
        QTRY_VERIFY(manager()->insSocket()->isDisconnected());
        QTRY_COMPARE(answerer.texts().last(), am::localized("kl_ap2stp_success"));
    }

    // A password typed on one device's page never shows on another's: there the field holds
    // the chosen network's remembered password or nothing. The same device keeps it.
    void wifiPasswordStaysWithItsDevice()
    {
        // The last argument asks for two simulated devices, addressed below as 0 and 1.
        QVERIFY(m_rig.start(1002, SimProfile::Full, QString(), 2));
        Utils::shareInstance()->setWifiBackend(std::make_unique<FakeWifiBackend>(
            QString(), QStringList{QStringLiteral("Office"), QStringLiteral("Lab")}));
        manager()->addWifi(QStringLiteral("Lab"), QStringLiteral("lab-secret"));
        ConnectServerItem item;
        item.configServer();
        Host host(&item);
        chooseEntry(item.wifiBox(), 0); // nothing remembered for "Office"
        item.pwdInput()->setText(QStringLiteral("typed-for-the-first"));
        item.configServer(); // the same page again (a refresh)
        QCOMPARE(item.pwdInput()->text(), QStringLiteral("typed-for-the-first"));

        // Makes the second device current. The item learns of it only through the configServer()
        // that follows.
        apptest::pointAtSimulatedDevice(*m_rig.sim, kPassword, 1);
        item.configServer();
        // The chosen network has no remembered password, so the field ends empty, and with it the
        // connect button is disabled.
        QCOMPARE(item.pwdInput()->text(), QString());
        QVERIFY(!item.connectBtn()->isEnabled());

        chooseEntry(item.wifiBox(), 1);
        QCOMPARE(item.pwdInput()->text(), QStringLiteral("lab-secret"));
        item.pwdInput()->setText(QStringLiteral("typed-for-the-second"));
        // Back to the first device with "Lab" chosen. The text typed for the second device must
        // give way to the remembered password, and the earlier text for the first one does not
        // return either.
        apptest::pointAtSimulatedDevice(*m_rig.sim, kPassword, 0);
        item.configServer();
        QCOMPARE(item.pwdInput()->text(), QStringLiteral("lab-secret"));
        QVERIFY(item.connectBtn()->isEnabled());
    }

    // A refused server choice stops before the join and says so.
    void refusedServerChoiceStops()
    {
        QVERIFY(m_rig.start(1002, SimProfile::Full, R"({"state":{"version":[1,2,1,15,5,6]}})"));
        Utils::shareInstance()->setWifiBackend(
            std::make_unique<FakeWifiBackend>(QString(), QStringList{QStringLiteral("Office")}));
        // Only the server choice is refused. The join itself would be accepted, so a join sent in
        // spite of the refusal would show in the device's state.
        m_rig.refuse(insSetServerIndex);
        apptest::DialogAnswerer answerer;
        ConnectServerItem item;
        item.configServer();
        Host host(&item);
        chooseEntry(item.wifiBox(), 0);
        item.pwdInput()->setText(QStringLiteral("x"));
        QTest::mouseClick(item.connectBtn(), Qt::LeftButton);
        QTRY_COMPARE(answerer.texts().last(), am::localized("kl_set_fail"));
        // One entry, the refused server choice. The join never followed, and the connection stays
        // open, unlike after a successful join.
        QCOMPARE(m_rig.sent().size(), 1);
        QVERIFY(m_rig.sim->device(0)->state().joinedSsid.isEmpty());
        QVERIFY(!manager()->insSocket()->isDisconnected());
    }

    // The join refused before it is sent (disconnected, busy, cancelled) or by the device:
    // nothing remembered, the mode and the connection as they were.
    void joinRefusals_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("disconnected") << "disconnected" << 0 << "kl_conn_fail_tip";
        QTest::newRow("busy") << "busy" << 0 << "";
        QTest::newRow("cancel") << "cancel" << 0 << "kl_ap2sta_tip";
        // One instruction, the join itself: the device as started here gets no server choice
        // before it.
        QTest::newRow("join refused") << "failure" << 1 << "kl_set_fail";
    }
    void joinRefusals()
    {
        QFETCH(QString, how);
        QFETCH(int, sent);
        QFETCH(QString, dialog);
        QVERIFY(m_rig.start());
        // The process id makes the name differ between runs, so a password remembered under a
        // fixed name elsewhere cannot influence the check that nothing was stored.
        const QString network = QStringLiteral("Net%1").arg(QCoreApplication::applicationPid());
        Utils::shareInstance()->setWifiBackend(
            std::make_unique<FakeWifiBackend>(QString(), QStringList{network}));
        apptest::DialogAnswerer answerer;
        ConnectServerItem item;
        item.configServer();
        Host host(&item);
        chooseEntry(item.wifiBox(), 0);
        item.pwdInput()->setText(QStringLiteral("secret-1"));
        if (how == QLatin1String("disconnected"))
            QVERIFY(apptest::disconnectMainSocket());
        else if (how == QLatin1String("busy"))
            m_rig.holdSocket();
        else if (how == QLatin1String("cancel"))
            answerer.answers << apptest::Answer::cancel();
        else
            m_rig.refuse(kv::wire::op::ApToSta);
        QTest::mouseClick(item.connectBtn(), Qt::LeftButton);
        if (dialog.isEmpty())
            QTest::qWait(300);
        else
            QTRY_COMPARE(answerer.texts().value(answerer.texts().size() - 1), am::localized(dialog));
        QTest::qWait(100);
        QCOMPARE(m_rig.sent().size(), sent);
        QCOMPARE(m_rig.record().mode(), KVDevice::modeNetwork);
        // No entry and an empty one count the same: either way the typed password was not kept.
        QCOMPARE(manager()->pwdOfWifi(network).value_or(QString()), QString());
        // Closed only where the test itself closed it. A join that was cancelled, held up or
        // refused must leave the connection open.
        QCOMPARE(manager()->insSocket()->isDisconnected(), how == QLatin1String("disconnected"));
        QVERIFY(m_rig.sim->device(0)->state().joinedSsid.isEmpty());
    }

    // The information item: versions, storage and server as ":"+value; the role as text or
    // as a pop-up by the capability bits; a refused role change puts the pop-up back.
    void infoItemShowsAndRefusesTheRole()
    {
        // The six version numbers are read in pairs: 2 and 3 become ":2.3", 1 and 15 become
        // ":1.15", 7 and 8 become ":7.8". The six values differ, so a mixed-up pair is noticed.
        QVERIFY(m_rig.start(1002, SimProfile::Full, R"({"state":{"version":[2,3,1,15,7,8],"master":1}})"));
        DeviceInfoItem item;
        item.configInfo();
        Host host(&item);
        QCOMPARE(item.corVersionValue()->text(), QStringLiteral(":1.15"));
        QCOMPARE(item.underVersionValue()->text(), QStringLiteral(":2.3"));
        QCOMPARE(item.fpgaVersionValue()->text(), QStringLiteral(":7.8"));
        QCOMPARE(item.sdCapacityValue()->text(), QStringLiteral(":8192M"));
        QVERIFY(item.serverValue()->text().startsWith(QLatin1Char(':')));
        QVERIFY(item.masterSlaveBtn()->isVisible());
        // While the pop-up shows the role, the text beside it is reduced to its colon, so the role
        // does not appear twice.
        QCOMPARE(item.stateValue()->text(), QStringLiteral(":"));
        m_rig.refuse(insSetMasterSlave);
        item.masterSlaveBtn()->setCurrentIndex(1);
        emit item.masterSlaveBtn()->activated(1);
        QVERIFY(m_rig.waitSent(1));
        // The refusal arrives later, so this is polled. Index 0 is master, the role the device
        // still has.
        QTRY_COMPARE(item.masterSlaveBtn()->currentIndex(), 0);
        QVERIFY(m_rig.record().status().isMaster());
        // Without the pop-up bit the role is a text.
        m_rig.record().updateStatus([](KVDeviceStatus& s) {
            // Clears this one bit and keeps the others, so no other capability changes along with
            // it.
            s.setFunctionSet(s.functionSet() & ~quint64(KVDeviceStatus::FunctionDeviceInformation));
        });
        // The choice between pop-up and text is made in configInfo(), so it has to run again after
        // the record changed.
        item.configInfo();
        QVERIFY(!item.masterSlaveBtn()->isVisible());
        QCOMPARE(item.stateValue()->text(), QLatin1Char(':') + am::localized("kl_master"));
    }
};

// Supplies main() with the application object and runs the private slots. The moc include after it
// is needed because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(SettingsItemsTest)
#include "tst_settings_items.moc"
