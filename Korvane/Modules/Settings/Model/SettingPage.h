#pragma once
// Which modules the parameter page shows: a fixed template of three sections that the
// device's capabilities extend. Without widgets, so tests ask it directly.

#include "Modules/Settings/Model/SettingRows.h"

#include <QList>

namespace korvane::settings {

using Sections = QList<QList<FunctionModule>>;

// Section 0: the device; section 1: the advanced (mask) section; section 2: its toggle.
Sections certainDatas();

// What the device offers beyond the template.
struct Capabilities {
    bool is4G = false;         // the hotspot and 4G module
    bool bluetooth = false;    // function 8: Bluetooth and volume
    bool rotationRate = false; // function 512
    bool cutTime = false;      // function 256
};

// The template with the capabilities' modules put in: the hotspot before "local"; Bluetooth
// and volume at the end of section 0; the gap, then the speed, right after "restart".
Sections buildDatas(const Capabilities& capabilities);

// The modules a section shows: the advanced section only while advanced is shown.
QList<FunctionModule> shownModules(const Sections& datas, int section, bool showAdvanced);

inline constexpr int kAdvancedSection = 1;

} // namespace korvane::settings
