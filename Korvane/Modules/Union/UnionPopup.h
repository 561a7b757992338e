#pragma once
// Shows a page in a popup frame beside a button, like a transient popover: a click
// outside closes it without an answer; the page closing itself closes the frame.

#include <QPointer>
#include <QWidget>

namespace korvane {

enum class PopupEdge { left, below };

// The frame takes ownership of the page and deletes itself when closed. A page that opens
// windows of its own (a combo box's drop-down) is shown in a frameless tool window that
// closes on a press outside it and its windows: a Qt::Popup would close on a press in them.
QWidget* showInPopup(QWidget* page, QWidget* anchor, PopupEdge edge, bool pageHasWindows = false);

} // namespace korvane
