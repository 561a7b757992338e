#pragma once
// The setting modules of the parameter page and the rows of every module that sends a
// value: instruction, title, range, how a shown value becomes the value on the wire,
// where a confirmed value is written back, and the texts. Plain data without widgets:
// the setting items, the parameter screen's item factory and the union screens read it.
//
// Device records always hold the shown value; only the wire carries the transformed one.

#include <KVDevice/KVDevice.h>
#include <KVSocket/KVCodes.h>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace korvane::settings {

// The modules of the parameter page, in their fixed order.
enum class FunctionModule : int {
    info,
    lightAngle,
    switches,
    timer,
    angle,
    connect,
    hotSpot,
    local,
    bluetooth,
    volume,
    restart,
    cutTime,
    rotationRate,
    resetMask,
    maskMove,
    maskMode,
    maskInnerOutter,
    maskRight,
    maskTop,
    maskLeft,
    maskBottom,
    advanced,
};
inline constexpr int kModuleCount = 22;

// The widget that shows a module.
enum class ItemKind {
    deviceInfo,
    slider,
    switches,
    timer,
    angle,
    connectServer,
    hotSpot,
    singleButton,
    bluetooth,
    comboBox,
    normalButton,
};

// Width of every item on the page: the angle item's 240-point dial beside its buttons.
inline constexpr int kItemWidth = 360;

// "lightAngle", "maskRight", ... (the object name of the module's item).
QString moduleName(FunctionModule module);
ItemKind itemKind(FunctionModule module);
// Height of the module's item on the page: 240, 120 or 60.
int moduleHeight(FunctionModule module);

// How a shown value becomes the value sent.
enum class Transform {
    identity,
    offset,        // + 128: the picture offsets -128..127 travel as 0..255
    districtAngle, // KVDeviceMask::rawFromAngle of the row's district
};

// Where a confirmed value is kept.
enum class Field {
    light,
    volume,
    cutTime,
    rotationRate,
    horizontalDistance,
    verticalDistance,
    innerDistance,
    outerDistance,
    maskMode,
    backgroundMode,
    districtAngle,
    districtDistance,
};

// One value a slider or combo-box row sets.
struct ValueRow {
    KVInsCode ins = insNone;
    QString titleKey;
    int min = 0;
    int max = 0;
    Transform transform = Transform::identity;
    Field field = Field::light;
    qint64 district = 0; // districtAngle / districtDistance only

    // The value on the wire for a shown value.
    qint16 sent(int shown) const;
    // The shown value as the records hold it (an absent district entry counts as 0).
    int current(const KVDeviceStatus& status, const KVDeviceMask& mask) const;
    // Writes a confirmed shown value into the device's records, under the record's lock.
    // A status that has never been reported is left alone.
    void writeBack(KVDevice& device, int shown) const;
};

struct SliderModule {
    ValueRow row1;
    std::optional<ValueRow> row2;
    QString successKey1; // shown on the page after a confirmed row-1 change; empty: none
    QString failKey1;
};
// The slider rows of a module; none for a module that is not a slider.
std::optional<SliderModule> sliderModule(FunctionModule module);

struct ComboRow {
    ValueRow value;
    QStringList entries; // kl_ keys, or texts shown as they are (entriesAreKeys false)
    bool entriesAreKeys = true;
    QList<int> values; // one per entry
    QString sureKey = QStringLiteral("kl_confirm");
};

struct ComboModule {
    ComboRow row1;
    std::optional<ComboRow> row2;
    QString confirmKey;         // asked before a send; empty: no question
    bool reportsResult = false; // "kl_set_success" / "kl_set_fail" after every send
};
// The combo-box rows of a module for a device of these capability bits; none for a module
// that is not a combo box. The black background is offered only with bit 0x100000.
std::optional<ComboModule> comboModule(FunctionModule module, quint64 functionSet);

// One row of the switch item.
struct SwitchRow {
    QString name; // "power", "breath", "controller", "stop": the controls are <name>Switch, <name>Txt
    QString titleKey;
    quint64 capability = 0;
    KVInsCode ins = insNone;
    qint16 onValue = 0;
    qint16 offValue = 0;
    bool (KVDeviceStatus::*isOn)() const = nullptr;
    void (KVDeviceStatus::*setOn)(bool) = nullptr;
};
// Auto start, breath lamp, remote control, emergency stop.
const QList<SwitchRow>& switchRows();

struct ButtonModule {
    QString titleKey;
    QString buttonKey;
    KVInsCode ins = insNone; // insNone: the button runs the screen's own flow
    QString confirmKey;
};
std::optional<ButtonModule> buttonModule(FunctionModule module);

// The instructions that put every mask setting back to the device's defaults, in order.
QList<QPair<KVInsCode, qint16>> defaultMaskSequence();

} // namespace korvane::settings
