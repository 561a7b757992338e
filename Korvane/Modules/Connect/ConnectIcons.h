#pragma once
// The pictures of the connect screen's mode buttons, drawn at the requested size.

#include <QIcon>

namespace korvane {

// The device opening its own Wi-Fi network (access-point mode).
QIcon accessPointModeIcon();
// The device and the computer joined to one local network (network mode).
QIcon networkModeIcon();

} // namespace korvane
