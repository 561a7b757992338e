#include "Widget/TableCell/PlayListTableView.h"

#include "Modules/Playlist/Model/PlayListTableModel.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/MouseTracking.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace korvane {

namespace {

// The row views draw every row; the table itself draws nothing under them (neither the
// item's text nor a focus frame, which would show through a row's cover).
class BlankRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}
};

} // namespace

PlayListTableView::PlayListTableView(QWidget* parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(PlayListCell::kRowHeight);
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
    setFrameShape(QFrame::NoFrame);
    setItemDelegate(new BlankRowDelegate(this));
    // The cover marks the selected row; the table itself highlights nothing.
    QPalette p = palette();
    p.setColor(QPalette::Base, globalDark());
    p.setColor(QPalette::Highlight, Qt::transparent);
    p.setColor(QPalette::HighlightedText, globalTextColor());
    setPalette(p);
    setStyleSheet(QStringLiteral("QTableView { background-color: rgb(43,45,60); selection-background-color: "
                                 "transparent; color: transparent; }"));
}

void PlayListTableView::setRowsModel(PlayListTableModel* model)
{
    m_model = model;
    setModel(model);
    const auto dirty = [this] {
        m_dirty = true;
        layoutCells();
    };
    connect(model, &QAbstractItemModel::modelReset, this, dirty);
    connect(model, &QAbstractItemModel::rowsInserted, this, dirty);
    connect(model, &QAbstractItemModel::rowsRemoved, this, dirty);
    connect(model, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int, const QModelIndex&, int destination) {
                m_dirty = true;
                layoutCells();
                selectMovedRow(destination > start ? destination - 1 : destination);
                // The selection may have hidden the cover of the row now under the pointer.
                showHoverWherePointerIs();
            });
    connect(model, &QAbstractItemModel::dataChanged, this, dirty);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { layoutCells(); });
}

int PlayListTableView::rowForView(const PlayListCell* cell) const
{
    for (auto it = m_byRow.cbegin(); it != m_byRow.cend(); ++it)
        if (it.value() == cell)
            return it.key();
    return -1;
}

PlayListCell* PlayListTableView::cellForRow(int row) const
{
    return m_byRow.value(row, nullptr);
}

void PlayListTableView::reloadData()
{
    m_dirty = true;
    layoutCells();
}

int PlayListTableView::selectedRow() const
{
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void PlayListTableView::selectRow(int row)
{
    if (!m_model || !m_model->isValidRow(row) || !selectionModel())
        return;
    // Not QTableView::selectRow: right to left, it looks for the column at the viewport's
    // width, one past the last pixel of the one column, and selects nothing.
    const QModelIndex index = m_model->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void PlayListTableView::updateGeometries()
{
    QTableView::updateGeometries();
    layoutCells();
}

void PlayListTableView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    layoutCells();
}

void PlayListTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    layoutCells();
}

void PlayListTableView::startDrag(Qt::DropActions supportedActions)
{
    const int row = selectedRow();
    if (!m_model || !m_model->isValidRow(row))
        return;
    QMimeData* data = m_model->mimeData({m_model->index(row, 0)});
    if (!data)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (PlayListCell* cell = cellForRow(row)) {
        drag->setPixmap(cell->grab());
        const QPoint at = cell->mapFromGlobal(QCursor::pos());
        drag->setHotSpot(QPoint(qBound(0, at.x(), cell->width()), qBound(0, at.y(), cell->height())));
    }
    // The model moves the row itself on the drop; nothing is removed here afterwards.
    emit rowDragStarted(row);
    drag->exec(supportedActions & Qt::MoveAction, Qt::MoveAction);
}

void PlayListTableView::layoutCells()
{
    if (m_layingOut) {
        m_layoutAgain = true;
        return;
    }
    m_layingOut = true;
    do {
        m_layoutAgain = false;
        placeCells();
    } while (m_layoutAgain);
    m_layingOut = false;
    showHoverWherePointerIs();
}

void PlayListTableView::placeCells()
{
    // Every row is kRowHeight tall: the rows in view follow from the scroll offset alone,
    // also while the header is still catching up with a change of rows.
    const int count = m_model ? m_model->count() : 0;
    const int height = PlayListCell::kRowHeight;
    const int offset = verticalScrollBar()->value();
    int first = -1;
    int last = -1;
    if (count > 0) {
        first = qBound(0, offset / height, count - 1);
        last = qBound(first, (offset + std::max(viewport()->height(), 1) - 1) / height, count - 1);
    }
    // Cells whose row left the view (or every cell after a change of rows) are free.
    QHash<int, PlayListCell*> kept;
    for (auto it = m_byRow.cbegin(); it != m_byRow.cend(); ++it)
        if (!m_dirty && first >= 0 && it.key() >= first && it.key() <= last)
            kept.insert(it.key(), it.value());
    const QList<PlayListCell*> keptCells = kept.values();
    QList<PlayListCell*> freeCells;
    for (PlayListCell* cell : std::as_const(m_cells))
        if (!keptCells.contains(cell))
            freeCells.append(cell);
    m_byRow = kept;
    m_dirty = false;
    if (first >= 0) {
        for (int row = first; row <= last; ++row) {
            PlayListCell* cell = m_byRow.value(row, nullptr);
            if (!cell) {
                if (!freeCells.isEmpty()) {
                    cell = freeCells.takeFirst();
                } else {
                    cell = new PlayListCell(viewport());
                    m_cells.append(cell);
                }
                takeFocusFrom(cell);
                cell->prepareForReuse();
                if (m_configurator)
                    m_configurator(cell, row);
                m_byRow.insert(row, cell);
            }
            cell->setGeometry(0, row * height - offset, viewport()->width(), height);
            cell->show();
        }
    }
    for (PlayListCell* cell : std::as_const(freeCells)) {
        takeFocusFrom(cell);
        cell->hide();
    }
}

void PlayListTableView::showHoverWherePointerIs()
{
    // A row view reused for another row, or another row moved under a pointer that stood
    // still, gets no entry or exit of its own: each row view in place is told whether the
    // pointer is over it now (its window under the pointer and nothing in between).
    QWidget* under = m_byRow.isEmpty() ? nullptr : QApplication::widgetAt(QCursor::pos());
    for (PlayListCell* cell : std::as_const(m_byRow))
        reportPointerOver(cell, under && (under == cell || cell->isAncestorOf(under)));
}

void PlayListTableView::takeFocusFrom(PlayListCell* cell)
{
    // Hiding a control that holds the focus (the pressed button, the play-count box) passes
    // the focus on along the chain, and the table would move its current row to the next
    // one: the table takes the focus itself first.
    if (QWidget* focus = QApplication::focusWidget(); focus && cell->isAncestorOf(focus))
        setFocus(Qt::OtherFocusReason);
}

void PlayListTableView::selectMovedRow(int to)
{
    if (!m_model || !m_model->isValidRow(to))
        return;
    // Cleared first: the selection model may have moved the selected row along already,
    // without a word to those who follow the selection.
    clearSelection();
    selectRow(to);
}

} // namespace korvane
