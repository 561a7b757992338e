/*
 * Turns a module into everything the page needs for it: an item kind, a height, and the rows that
 * read, send and store its values. A row's life runs through three methods: current reads the
 * shown value from the records, sent converts it for the wire, and writeBack stores it once
 * confirmed. Rows come out of sliderModule and comboModule as fresh copies, so a caller may keep
 * or change its own. The only state that lasts between calls is constant tables. A new field has
 * to be handled in both current and writeBack, or it would read as 0 or never be stored.
 */
#include "Modules/Settings/Model/SettingRows.h"

#include <QVariantMap>

namespace korvane::settings {

namespace {

constexpr int kTall = 240;
constexpr int kMiddle = 120;
constexpr int kShort = 60;

// Both current and writeBack use these two keys to address a district's entry, so they have to
// match the keys KVDeviceMask uses for its districts.
const QString kAngle = QStringLiteral("angle");
const QString kDistance = QStringLiteral("distance");

// Assigns the members by name because the parameter order differs from the order in the struct. A
// call that leaves out the last two arguments gets a row that sends its shown value unchanged and
// belongs to no district.
ValueRow row(KVInsCode ins, const char* key, int min, int max, Field field,
             Transform transform = Transform::identity, qint64 district = 0)
{
    ValueRow r;
    r.ins = ins;
    r.titleKey = QString::fromLatin1(key);
    r.min = min;
    r.max = max;
    r.field = field;
    r.transform = transform;
    r.district = district;
    return r;
}

SliderModule districtModule(KVInsCode angleIns, const char* angleKey, KVInsCode distanceIns,
                            const char* distanceKey, qint64 district)
{
    // Both rows carry the same district, since current and writeBack use it to find the entry and
    // the angle also needs it for its conversion. The range of -512 to 512 is that of the shown
    // angle, not of the value sent.
    return {row(angleIns, angleKey, -512, 512, Field::districtAngle, Transform::districtAngle, district),
            row(distanceIns, distanceKey, 360, 800, Field::districtDistance, Transform::identity, district),
            {},
            {}};
}

} // namespace

QString moduleName(FunctionModule module)
{
    // Indexed by the number of the enumerator, so the names must stand in exactly the enum's
    // order: restart is 10 and names[10] is "restart". A module inserted in the enum needs its
    // name at the same place and a higher kModuleCount.
    static const char* const names[kModuleCount] = {
        "info",         "lightAngle", "switches",   "timer",    "angle",           "connect",
        "hotSpot",      "local",      "bluetooth",  "volume",   "restart",         "cutTime",
        "rotationRate", "resetMask",  "maskMove",   "maskMode", "maskInnerOutter", "maskRight",
        "maskTop",      "maskLeft",   "maskBottom", "advanced"};
    const int i = int(module);
    // A number outside 0 to 21, which a cast can produce, gives an empty name instead of a read
    // past the table.
    return i >= 0 && i < kModuleCount ? QString::fromLatin1(names[i]) : QString();
}

ItemKind itemKind(FunctionModule module)
{
    // Lists the slider modules by name and has no default, so that a compiler can warn when a new
    // enumerator is missing here. Such a module, or a number outside the enum, would be treated as
    // a slider.
    switch (module) {
    case FunctionModule::info:
        return ItemKind::deviceInfo;
    case FunctionModule::switches:
        return ItemKind::switches;
    case FunctionModule::timer:
        return ItemKind::timer;
    case FunctionModule::angle:
        return ItemKind::angle;
    case FunctionModule::connect:
        return ItemKind::connectServer;
    case FunctionModule::hotSpot:
        return ItemKind::hotSpot;
    case FunctionModule::local:
    case FunctionModule::restart:
    case FunctionModule::resetMask:
        return ItemKind::singleButton;
    case FunctionModule::bluetooth:
        return ItemKind::bluetooth;
    case FunctionModule::cutTime:
    case FunctionModule::rotationRate:
    case FunctionModule::maskMode:
        return ItemKind::comboBox;
    case FunctionModule::advanced:
        return ItemKind::normalButton;
    case FunctionModule::lightAngle:
    case FunctionModule::volume:
    case FunctionModule::maskMove:
    case FunctionModule::maskInnerOutter:
    case FunctionModule::maskRight:
    case FunctionModule::maskTop:
    case FunctionModule::maskLeft:
    case FunctionModule::maskBottom:
        break;
    }
    return ItemKind::slider;
}

int moduleHeight(FunctionModule module)
{
    switch (module) {
    case FunctionModule::local:
    case FunctionModule::bluetooth:
    case FunctionModule::volume:
    case FunctionModule::restart:
    case FunctionModule::cutTime:
    case FunctionModule::rotationRate:
    case FunctionModule::resetMask:
        return kMiddle;
    case FunctionModule::advanced:
        return kShort;
    // Covers the items with two sliders or much content, but also lightAngle with its single
    // slider. A new module gets 240 unless it is listed above.
    default:
        return kTall;
    }
}

qint16 ValueRow::sent(int shown) const
{
    // No range check is made here: the caller has to keep shown within min and max, because the
    // cast to 16 bits would otherwise wrap silently.
    switch (transform) {
    case Transform::offset:
        // Moves the signed range to start at zero: -128 is sent as 0, 0 as 128 and 127 as 255.
        return qint16(shown + 128);
    case Transform::districtAngle:
        // The same shown angle can give different raw values in different districts, so a row with
        // this transform must have its district set.
        return KVDeviceMask::rawFromAngle(district, shown);
    case Transform::identity:
        break;
    }
    return qint16(shown);
}

int ValueRow::current(const KVDeviceStatus& status, const KVDeviceMask& mask) const
{
    switch (field) {
    case Field::light:
        return int(status.light());
    case Field::volume:
        return int(status.volume());
    case Field::cutTime:
        return int(status.cutTime());
    case Field::rotationRate:
        return int(status.rotationRate());
    case Field::horizontalDistance:
        return int(mask.horizontalDistance());
    case Field::verticalDistance:
        return int(mask.verticalDistance());
    case Field::innerDistance:
        return int(mask.innerDistance());
    case Field::outerDistance:
        return int(mask.outerDistance());
    case Field::maskMode:
        return int(mask.mode());
    case Field::backgroundMode:
        return int(mask.backgroundMode());
    case Field::districtAngle:
    case Field::districtDistance: {
        const QVariant v =
            mask.settingsAtDistrict(district).value(field == Field::districtAngle ? kAngle : kDistance);
        // An absent key yields an invalid QVariant, for which toInt reports failure. The check
        // also covers an entry that holds something other than a number.
        bool ok = false;
        const int n = v.toInt(&ok);
        return ok ? n : 0;
    }
    }
    return 0;
}

void ValueRow::writeBack(KVDevice& device, int shown) const
{
    // Stores the shown value and never the result of sent, so that current gives back what was
    // picked. With a maskMove row, 0 goes out as 128 but is stored as 0.
    switch (field) {
    case Field::light:
        device.updateStatus([&](KVDeviceStatus& s) { s.setLight(shown); });
        return;
    case Field::volume:
        device.updateStatus([&](KVDeviceStatus& s) { s.setVolume(shown); });
        return;
    case Field::cutTime:
        device.updateStatus([&](KVDeviceStatus& s) { s.setCutTime(shown); });
        return;
    case Field::rotationRate:
        device.updateStatus([&](KVDeviceStatus& s) { s.setRotationRate(shown); });
        return;
    case Field::horizontalDistance:
        device.updateMask([&](KVDeviceMask& m) { m.setHorizontalDistance(shown); });
        return;
    case Field::verticalDistance:
        device.updateMask([&](KVDeviceMask& m) { m.setVerticalDistance(shown); });
        return;
    case Field::innerDistance:
        device.updateMask([&](KVDeviceMask& m) { m.setInnerDistance(shown); });
        return;
    case Field::outerDistance:
        device.updateMask([&](KVDeviceMask& m) { m.setOuterDistance(shown); });
        return;
    case Field::maskMode:
        device.updateMask([&](KVDeviceMask& m) { m.setMode(shown); });
        return;
    case Field::backgroundMode:
        // The mode is unsigned in the record. Without the lower bound, -1 would turn into
        // 18446744073709551615.
        device.updateMask([&](KVDeviceMask& m) { m.setBackgroundMode(quint64(qMax(0, shown))); });
        return;
    case Field::districtAngle:
    case Field::districtDistance: {
        // Only the one entry changes; the other entry of the district stays.
        const QVariantMap entry{{field == Field::districtAngle ? kAngle : kDistance, shown}};
        device.updateMask([&](KVDeviceMask& m) { m.setDistrict(district, entry); });
        return;
    }
    }
}

std::optional<SliderModule> sliderModule(FunctionModule module)
{
    switch (module) {
    case FunctionModule::lightAngle:
        // Of the slider modules only this one has result texts. The others leave both keys empty,
        // so a confirmed change of theirs shows none.
        return SliderModule{row(insSetBrightness, "kl_light_adj", 0, 15, Field::light), std::nullopt,
                            QStringLiteral("kl_set_light_success"), QStringLiteral("kl_set_light_error")};
    case FunctionModule::volume:
        return SliderModule{row(insSetVolume, "kl_volume_adj", 0, 15, Field::volume), std::nullopt, {}, {}};
    case FunctionModule::maskMove:
        // Two rows with their own instructions and fields, so one direction can be moved without
        // sending the other.
        return SliderModule{
            row(insSetMaskMoveX, "kl_screen_movex", -128, 127, Field::horizontalDistance, Transform::offset),
            row(insSetMaskMoveY, "kl_screen_movey", -128, 127, Field::verticalDistance, Transform::offset),
            {},
            {}};
    case FunctionModule::maskInnerOutter:
        return SliderModule{row(insSetMaskInnerDistance, "kl_radius_length", 0, 360, Field::innerDistance),
                            row(insSetMaskOuterDistance, "kl_cover_length", 0, 255, Field::outerDistance),
                            {},
                            {}};
    case FunctionModule::maskRight:
        return districtModule(insSetMaskRightAngle, "kl_right_mask_angle", insSetMaskRightDistance,
                              "kl_right_mask_long", KVDeviceMask::DistrictRight);
    case FunctionModule::maskTop:
        return districtModule(insSetMaskTopAngle, "kl_top_mask_angle", insSetMaskTopDistance,
                              "kl_top_mask_long", KVDeviceMask::DistrictTop);
    case FunctionModule::maskLeft:
        return districtModule(insSetMaskLeftAngle, "kl_left_mask_angle", insSetMaskLeftDistance,
                              "kl_left_mask_long", KVDeviceMask::DistrictLeft);
    case FunctionModule::maskBottom:
        return districtModule(insSetMaskBottomAngle, "kl_bottom_mask_angle", insSetMaskBottomDistance,
                              "kl_bottom_mask_long", KVDeviceMask::DistrictBottom);
    default:
        return std::nullopt;
    }
}

std::optional<ComboModule> comboModule(FunctionModule module, quint64 functionSet)
{
    switch (module) {
    case FunctionModule::cutTime: {
        ComboRow r;
        // The range covers the values sent, not the seven list positions; here both happen to run
        // from 0 to 6.
        r.value = row(insSetCutTime, "kl_switch_gap", 0, 6, Field::cutTime);
        r.entries = QStringList{QStringLiteral("0s"),   QStringLiteral("0.5s"), QStringLiteral("1s"),
                                QStringLiteral("1.5s"), QStringLiteral("2s"),   QStringLiteral("2.5s"),
                                QStringLiteral("3s")};
        r.entriesAreKeys = false;
        // The list starts with no gap, which the device knows as 6, so value and position differ:
        // "0s" sends 6, "0.5s" sends 0 and "3s" sends 5. To find the entry for a stored value,
        // search this list instead of using the value as an index.
        r.values = {6, 0, 1, 2, 3, 4, 5};
        return ComboModule{r, std::nullopt, QStringLiteral("kl_confirm_gap"), false};
    }
    case FunctionModule::rotationRate: {
        ComboRow r;
        r.value = row(insSetRotationRate, "kl_set_speed", 0, 2, Field::rotationRate);
        r.entries = QStringList{QStringLiteral("kl_normal"), QStringLiteral("kl_speed_slow"),
                                QStringLiteral("kl_speed_fast")};
        r.values = {0, 1, 2};
        return ComboModule{r, std::nullopt, QStringLiteral("kl_confirm_set_speed"), false};
    }
    case FunctionModule::maskMode: {
        ComboRow mode;
        mode.value = row(insSetMaskMode, "kl_mask_mode", 0, 3, Field::maskMode);
        mode.entries = QStringList{QStringLiteral("kl_no_mask"), QStringLiteral("kl_top_mask"),
                                   QStringLiteral("kl_bottom_mask"), QStringLiteral("kl_bottom_mix")};
        mode.values = {0, 1, 2, 3};
        ComboRow background;
        // The maximum stays 2 even when only two entries are offered, so what can be picked is
        // decided by the values list and not by the range.
        background.value =
            row(insSetBackgroundMode, "kl_device_background_color", 0, 2, Field::backgroundMode);
        background.entries = QStringList{QStringLiteral("kl_device_background_color_none"),
                                         QStringLiteral("kl_device_background_color_white")};
        background.values = {0, 1};
        // Entry and value are appended together because the two lists are matched by position.
        // Without the bit the lists are 0 and 1; with it they are 0, 1 and 2.
        if (functionSet & KVDeviceStatus::FunctionBlackBackground) {
            background.entries << QStringLiteral("kl_device_background_color_black");
            background.values << 2;
        }
        return ComboModule{mode, background, QString(), true};
    }
    default:
        return std::nullopt;
    }
}

const QList<SwitchRow>& switchRows()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The two numbers in each row are the values sent for on and off, and they are not alike: auto
    // start sends 1 for on, while the other three send 0 for on and 1 for off. The member pointers
    // let one loop read and set all four flags.
    static const QList<SwitchRow> rows{
        {QStringLiteral("power"), QStringLiteral("kl_auto_start"), KVDeviceStatus::FunctionAutoStart,
         insSetAutoStart, 1, 0, &KVDeviceStatus::isAutoStart, &KVDeviceStatus::setIsAutoStart},
        {QStringLiteral("breath"), QStringLiteral("kl_breath"), KVDeviceStatus::FunctionBreathLamp,
         insSetBreathLamp, 0, 1, &KVDeviceStatus::isBreathLamp, &KVDeviceStatus::setIsBreathLamp},
        {QStringLiteral("controller"), QStringLiteral("kl_remote"), KVDeviceStatus::FunctionRemoteControl,
         insSetRemoteControl, 0, 1, &KVDeviceStatus::isRemoteControl, &KVDeviceStatus::setIsRemoteControl},
        {QStringLiteral("stop"), QStringLiteral("kl_safe_stop"), KVDeviceStatus::FunctionEmergencyStop,
         insSetEmergencyStop, 0, 1, &KVDeviceStatus::isEmergencyStop, &KVDeviceStatus::setIsEmergencyStop},
    };
    return rows;
}

std::optional<ButtonModule> buttonModule(FunctionModule module)
{
    switch (module) {
    case FunctionModule::local:
        return ButtonModule{QStringLiteral("kl_sta2ap"), QStringLiteral("kl_disconn_wifi"), insSta2Ap,
                            QStringLiteral("kl_confirm_operate")};
    case FunctionModule::restart:
        return ButtonModule{QStringLiteral("kl_restart_device"), QStringLiteral("kl_restart_device"),
                            insRestart, QStringLiteral("kl_confirm_restart")};
    case FunctionModule::resetMask:
        // With insNone there is nothing for the item to send by itself.
        return ButtonModule{QStringLiteral("kl_default_mask"), QStringLiteral("kl_default_mask"), insNone,
                            QStringLiteral("kl_confirm_operate")};
    default:
        return std::nullopt;
    }
}

QList<QPair<KVInsCode, qint16>> defaultMaskSequence()
{
    // These are values for the wire, to be sent as they stand: the left and bottom angles, 1024
    // and 1536, lie outside the shown range of -512 to 512. The four angles are 512 apart, one
    // step for each district from right through top and left to bottom. Passing them through
    // ValueRow::sent would convert them a second time.
    return {{insSetMaskMode, 0},           {insSetBackgroundMode, 0},     {insSetMaskInnerDistance, 330},
            {insSetMaskOuterDistance, 30}, {insSetMaskRightAngle, 0},     {insSetMaskRightDistance, 500},
            {insSetMaskTopAngle, 512},     {insSetMaskTopDistance, 500},  {insSetMaskLeftAngle, 1024},
            {insSetMaskLeftDistance, 500}, {insSetMaskBottomAngle, 1536}, {insSetMaskBottomDistance, 500}};
}

} // namespace korvane::settings
