#pragma once
// What the dialogs share: button titles, colours and how a dialog is put on screen.

#include "Parvel/Dialog.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QAbstractButton;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QTableWidget;
class QWidget;

namespace parvel::detail {

// A button shows a caller's text as it is: '&' is a character, not a shortcut mark.
QString plainButtonText(const QString& text);

// Puts the key's text on the button, or, when the caller gave a title, drops the key and
// shows that title instead.
void setButtonTitle(QAbstractButton* button, const QString& key, const std::optional<QString>& title);

// The row of cancel and confirm buttons at the bottom right of a dialog; confirm is the
// default button (Return).
QHBoxLayout* buttonRow(QPushButton* cancel, QPushButton* confirm);

// A one-column table used as a list of row widgets: no headers, grid, selection or
// horizontal scrolling.
void setUpRowTable(QTableWidget* table);

// Top-left corner of a popup of `popup` size next to `anchor` (global coordinates) on
// the side `edge`, moved to the other side when it does not fit there, and kept inside
// `available`.
QPoint popoverPosition(const QSize& popup, const QRect& anchor, Dialog::RectEdge edge,
                       const QRect& available);

// Shows `dialog` as a window of `presenter`'s window, modal to the whole application or
// to that window only. The dialog deletes itself when it closes.
void presentAsWindow(QDialog* dialog, QWidget* presenter, Qt::WindowModality modality);

// Shows `dialog` as an application-modal window of its own, raised and active. It
// deletes itself when it closes.
void presentAsOwnWindow(QDialog* dialog);

// Shows `dialog` as a popup frame next to `anchorRect` of `anchorView`.
void presentAsPopover(QDialog* dialog, QWidget* anchorView, const QRect& anchorRect, Dialog::RectEdge edge);

} // namespace parvel::detail
