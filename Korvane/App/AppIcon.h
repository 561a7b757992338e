#pragma once
// The application's icon (window, tray): a spinning LED blade on a dark disc, drawn at
// the sizes the desktop asks for.

#include <QIcon>

namespace korvane {

// Every size up to `largestSize`: the small ones (title bar, task bar) cost little to draw,
// the large ones (switchers, high-density screens) most of the time.
QIcon appIcon(int largestSize = 256);

// The largest size drawn before the first window is up; the rest follow it.
constexpr int kAppIconFirstWindowSize = 64;

} // namespace korvane
