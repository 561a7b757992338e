#pragma once
// The table of a play list: one 54 px row per entry of a PlayListTableModel, single-row
// selection without highlight, internal drags of one row. Only the rows in view have a
// row view (PlayListCell): the table keeps a few and reuses them as it scrolls, asking its
// owner to configure each one for its row.
//
// A row moved in the model (its up or down button, a drop) becomes the selected row. After
// every layout the row view under the pointer shows its hover controls and the others hide
// them, so a second press where the pointer rests acts on the row now there.

#include "Widget/TableCell/PlayListCell.h"

#include <QHash>
#include <QList>
#include <QTableView>

#include <functional>

namespace korvane {

class PlayListTableModel;

class PlayListTableView : public QTableView {
    Q_OBJECT

public:
    // Fills a (cleared) cell for a row: configData, marks and callbacks.
    using CellConfigurator = std::function<void(PlayListCell* cell, int row)>;

    explicit PlayListTableView(QWidget* parent = nullptr);

    void setRowsModel(PlayListTableModel* model);
    PlayListTableModel* rowsModel() const { return m_model; }
    void setCellConfigurator(CellConfigurator configurator) { m_configurator = std::move(configurator); }

    // The row a cell stands for now; -1 when it is not in the table.
    int rowForView(const PlayListCell* cell) const;
    // The cell of a row, when the row is in view; null otherwise (none is made for it).
    PlayListCell* cellForRow(int row) const;
    // Every cell made so far (for tests: there are only as many as fit the view).
    QList<PlayListCell*> cells() const { return m_cells; }
    // Configures every cell in view again (after the marks changed).
    void reloadData();
    // The selected row; -1 when none.
    int selectedRow() const;
    void selectRow(int row);

signals:
    // A drag of `row` starts (before the drag's own event loop runs).
    void rowDragStarted(int row);

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    // Drags the selected row with its row view's picture.
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void layoutCells();
    void placeCells();
    void showHoverWherePointerIs();
    void takeFocusFrom(PlayListCell* cell);
    void selectMovedRow(int to);

    PlayListTableModel* m_model = nullptr;
    CellConfigurator m_configurator;
    QList<PlayListCell*> m_cells;
    QHash<int, PlayListCell*> m_byRow;
    bool m_dirty = true;
    // A layout asked for while one runs (configuring or hiding a row view can lead back to
    // it) runs after it.
    bool m_layingOut = false;
    bool m_layoutAgain = false;
};

} // namespace korvane
