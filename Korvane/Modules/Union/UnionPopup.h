#pragma once
// Shows a page in a popup frame beside a button, like a transient popover: a click
// outside closes it without an answer; the page closing itself closes the frame.

#include <QPointer>
#include <QWidget>

namespace korvane {

enum class PopupEdge { left, below };

// The frame takes ownership of the page and deletes itself when closed.
QWidget* showInPopup(QWidget* page, QWidget* anchor, PopupEdge edge);

} // namespace korvane
