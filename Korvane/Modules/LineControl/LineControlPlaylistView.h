#pragma once
// The line-control play list as a table of 44-pixel rows. Only the rows in view have a
// cell; a reload fills a cell again only when its row or its entry changed (a new
// highlight only moves the cover box), so a reload costs the same for 20 entries as for
// 2,000. The table has no selection of its own: the highlighted row is the screen's.

#include "LineControlPlayItem.h"

#include <QAbstractScrollArea>
#include <QList>

#include <functional>
#include <optional>

namespace korvane {

class LineControlPalyItemCell;

class LineControlPlaylistView : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int rowHeight = 44;
    // Connects a freshly filled cell to its row (into the cell's reuse bag).
    using RowBinder = std::function<void(LineControlPalyItemCell* cell, qint64 row)>;

    explicit LineControlPlaylistView(QWidget* parent = nullptr);

    void setRowBinder(RowBinder binder) { m_binder = std::move(binder); }
    // Shows the list with `selected` highlighted (none: no row).
    void reloadData(const LineControlPlaylist& list, std::optional<qint64> selected);

    qint64 numberOfRows() const { return m_list.size(); }
    // The cell showing the row, when the row is in view.
    LineControlPalyItemCell* cellForRow(qint64 row) const;
    // Scrolls so that the row is in view.
    void scrollToRow(qint64 row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Slot {
        LineControlPalyItemCell* cell = nullptr;
        qint64 row = -1;
        std::optional<LineControlPlayItem> item;
    };
    void layoutCells();
    void updateScrollBar();

    LineControlPlaylist m_list;
    std::optional<qint64> m_selected;
    QList<Slot> m_slots;
    RowBinder m_binder;
};

} // namespace korvane
