#pragma once
// Shows a page in a popup frame, like a transient popover: a click outside closes it
// without an answer; the page closing itself closes the frame. The frame opens beside its
// anchor (left) or under it, moved inside the window where it fits.

#include <QPointer>
#include <QWidget>

namespace korvane {

enum class PopupEdge { left, below };

// The frame takes ownership of the page and deletes itself when closed. A page that opens
// windows of its own (a combo box's drop-down) is shown in a frameless tool window that
// closes on a press outside it and its windows (a Qt::Popup would close on a press in
// them), or on an Escape that nothing inside it takes; it is activated when shown, so its
// first control has the keyboard at once.
QWidget* showInPopup(QWidget* page, QWidget* anchor, PopupEdge edge, bool pageHasWindows = false);

} // namespace korvane
