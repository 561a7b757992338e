/*
 * Holds what the dialogs share: button titles, the button row, the row table and the ways to put a
 * dialog on screen. Each presenting function reparents the dialog with its window flags, sets it
 * to delete itself on close and only then shows it, because reparenting hides a widget. For a
 * popover the size is settled first, then popoverPosition() works out the place in global
 * coordinates by geometry alone.
 */
#include "DialogSupport.h"

#include "Ambrel/LocalizedKey.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>

namespace parvel::detail {

// "Save & Quit" becomes "Save && Quit", which the button draws as "Save & Quit".
QString plainButtonText(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return escaped;
}

void setButtonTitle(QAbstractButton* button, const QString& key, const std::optional<QString>& title)
{
    if (title) {
        // The key is dropped before the text is set, so the caller's title is what remains.
        am::setInternationalKey(button, QString());
        button->setText(plainButtonText(*title));
    } else {
        am::setInternationalKey(button, key);
    }
}

QHBoxLayout* buttonRow(QPushButton* cancel, QPushButton* confirm)
{
    // Push buttons in a dialog are auto-default and take over Return while they have the focus.
    // Turning this off for cancel leaves Return to confirm.
    cancel->setAutoDefault(false);
    confirm->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel);
    row->addWidget(confirm);
    return row;
}

void setUpRowTable(QTableWidget* table)
{
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setShowGrid(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// QRect::bottom() and right() name the last pixel inside, hence each + 1. Example for maxY: a 200
// x 100 popup, an 80 x 20 anchor at (300, 600) and an 800 x 700 screen at the origin. Below the
// anchor y is 620, and 620 + 100 passes 700; above it 600 - 100 = 500 fits, so the result is (239,
// 500). When neither side fits, the preferred one stays and the final clamping moves the popup.
QPoint popoverPosition(const QSize& popup, const QRect& anchor, Dialog::RectEdge edge, const QRect& available)
{
    using Edge = Dialog::RectEdge;
    const int w = popup.width();
    const int h = popup.height();
    QPoint pos;
    switch (edge) {
    case Edge::maxY:
        pos = {anchor.center().x() - w / 2, anchor.bottom() + 1};
        if (pos.y() + h > available.bottom() + 1 && anchor.top() - h >= available.top())
            pos.setY(anchor.top() - h);
        break;
    case Edge::minY:
        pos = {anchor.center().x() - w / 2, anchor.top() - h};
        if (pos.y() < available.top() && anchor.bottom() + 1 + h <= available.bottom() + 1)
            pos.setY(anchor.bottom() + 1);
        break;
    case Edge::maxX:
        pos = {anchor.right() + 1, anchor.center().y() - h / 2};
        if (pos.x() + w > available.right() + 1 && anchor.left() - w >= available.left())
            pos.setX(anchor.left() - w);
        break;
    case Edge::minX:
        pos = {anchor.left() - w, anchor.center().y() - h / 2};
        if (pos.x() < available.left() && anchor.right() + 1 + w <= available.right() + 1)
            pos.setX(anchor.right() + 1);
        break;
    }
    // Keep the whole popup on the screen; the top-left corner wins when it is too big.
    pos.setX(std::max(available.left(), std::min(pos.x(), available.right() + 1 - w)));
    pos.setY(std::max(available.top(), std::min(pos.y(), available.bottom() + 1 - h)));
    return pos;
}

void presentAsWindow(QDialog* dialog, QWidget* presenter, Qt::WindowModality modality)
{
    // The Qt::Dialog flag keeps it a window of its own; reparenting without flags would embed it
    // as a child widget.
    dialog->setParent(presenter->window(), Qt::Dialog);
    dialog->setWindowModality(modality);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void presentAsOwnWindow(QDialog* dialog)
{
    dialog->setParent(nullptr, Qt::Dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    // There is no owner window to stay above, so the dialog is brought to the front explicitly.
    dialog->raise();
    dialog->activateWindow();
}

void presentAsPopover(QDialog* dialog, QWidget* anchorView, const QRect& anchorRect, Dialog::RectEdge edge)
{
    dialog->setParent(anchorView->window(), Qt::Popup | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A thin frame, as the popup has no window border of its own.
    dialog->setObjectName(QStringLiteral("parvelPopover"));
    dialog->setAttribute(Qt::WA_StyledBackground);
    dialog->setStyleSheet(QStringLiteral("QDialog#parvelPopover { border: 1px solid palette(mid); }"));
    // The size must be final before the position is computed from it.
    dialog->adjustSize();

    const QRect anchor(anchorView->mapToGlobal(anchorRect.topLeft()), anchorRect.size());
    QScreen* screen = anchorView->screen() ? anchorView->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the area is exactly the dialog's size at the anchor's corner, so the
    // clamping puts the dialog there.
    const QRect available = screen ? screen->availableGeometry() : QRect(anchor.topLeft(), dialog->size());
    dialog->move(popoverPosition(dialog->size(), anchor, edge, available));
    dialog->show();
}

} // namespace parvel::detail
