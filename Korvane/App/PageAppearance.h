#pragma once
// "The screen appears": the moment a screen becomes the visible page of its container, at
// its first show, a tab switch, a push or a pop. A window shown again after it was minimised
// or hidden to the tray is not an appearance: the screens refresh from the device when they
// appear, and a restore must not send requests.
//
//   whenPageAppears(this, [this] { refresh(); });

#include <QWidget>

#include <functional>

namespace korvane {

// Calls `fn` on the GUI thread each time `page` appears (see above), for as long as `page`
// lives. Several calls on one page each run, in the order they were added.
void whenPageAppears(QWidget* page, std::function<void()> fn);

} // namespace korvane
