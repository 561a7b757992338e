/*
 * Draws a list of any length with a small pool of row cells. Reloading, resizing and scrolling all
 * end in layoutCells(), which hands the slots the rows from the first visible one on. A slot
 * remembers the row and entry its cell was filled with, so an unchanged one just gets its
 * highlight and position set again. The scroll range is updated before the layout, because the
 * layout reads the scroll bar's value.
 */
#include "Modules/LineControl/LineControlPlaylistView.h"

#include "Modules/LineControl/LineControlPalyItemCell.h"

#include <QResizeEvent>
#include <QScrollBar>

namespace korvane {

LineControlPlaylistView::LineControlPlaylistView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    verticalScrollBar()->setSingleStep(rowHeight / 2);
}

void LineControlPlaylistView::reloadData(const LineControlPlaylist& list, std::optional<qint64> selected)
{
    m_list = list;
    m_selected = selected;
    updateScrollBar();
    layoutCells();
}

LineControlPalyItemCell* LineControlPlaylistView::cellForRow(qint64 row) const
{
    for (const Slot& slot : m_slots)
        if (slot.row == row && slot.cell->isVisible())
            return slot.cell;
    return nullptr;
}

void LineControlPlaylistView::scrollToRow(qint64 row)
{
    // Moves by the least amount that brings the row into full view. With a 440 px view at value 0,
    // row 12 spans 528 to 572, so the bar goes to 132; a row already in full view moves nothing.
    const int top = int(row) * rowHeight;
    QScrollBar* bar = verticalScrollBar();
    if (top < bar->value())
        bar->setValue(top);
    else if (top + rowHeight > bar->value() + viewport()->height())
        bar->setValue(top + rowHeight - viewport()->height());
}

void LineControlPlaylistView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
    layoutCells();
}

void LineControlPlaylistView::scrollContentsBy(int, int)
{
    layoutCells();
}

void LineControlPlaylistView::updateScrollBar()
{
    const int content = int(m_list.size()) * rowHeight;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, content - viewport()->height()));
}

void LineControlPlaylistView::layoutCells()
{
    const int offset = verticalScrollBar()->value();
    const qint64 first = offset / rowHeight;
    // Two more than fit, as a row can be cut at either edge: a 100 px view at offset 40 touches
    // rows 0 to 3, and 100 / 44 + 2 gives 4.
    const int needed = viewport()->height() / rowHeight + 2;
    while (m_slots.size() < needed) {
        Slot slot;
        slot.cell = new LineControlPalyItemCell(viewport());
        slot.cell->hide();
        m_slots.append(slot);
    }
    for (int i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        const qint64 row = first + i;
        if (i >= needed || row >= m_list.size()) {
            // The connections go as soon as the slot falls out of use, so a hidden cell no longer
            // acts for its former row.
            if (slot.row >= 0) {
                slot.cell->prepareForReuse();
                slot.row = -1;
                slot.item.reset();
            }
            slot.cell->hide();
            continue;
        }
        const LineControlPlayItem& item = m_list.at(qsizetype(row));
        const bool selected = m_selected && *m_selected == row;
        if (slot.row != row || !slot.item || !(*slot.item == item)) {
            // Another row or another entry: fill and bind the cell anew.
            slot.cell->prepareForReuse();
            slot.cell->configure(row, item.url.fileName(), item.index, item.repeatCount, item.isEnabled, selected);
            slot.row = row;
            slot.item = item;
            if (m_binder)
                m_binder(slot.cell, row);
        } else {
            slot.cell->setSelected(selected);
        }
        slot.cell->setGeometry(0, int(row) * rowHeight - offset, viewport()->width(), rowHeight);
        slot.cell->show();
    }
}

} // namespace korvane
