#pragma once
// The application's icon (window, tray): a spinning LED blade on a dark disc, drawn at
// the sizes the desktop asks for.

#include <QIcon>

namespace korvane {

QIcon appIcon();

} // namespace korvane
