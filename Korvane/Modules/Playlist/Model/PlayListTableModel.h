#pragma once
// The rows of a play-list table (the play-list screen's and the editor's): a list of
// KVQFileInfo in one column, changed on the GUI thread only. It carries internal row drags
// of its own table: one row at a time, dropped with the drop rule (dropTarget), never rows
// from another model.

#include "Modules/Playlist/KVQFileInfo.h"

#include <QAbstractListModel>

namespace korvane {

class PlayListTableModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The drag data type; the data names this model and the dragged row.
    static const QString kRowMimeType;

    explicit PlayListTableModel(QObject* parent = nullptr);

    const QList<KVQFileInfo>& rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }
    const KVQFileInfo& rowAt(int row) const { return m_rows.at(row); }
    bool isValidRow(qint64 row) const { return row >= 0 && row < m_rows.size(); }

    // Replaces every row in one step (one reset).
    void setRows(QList<KVQFileInfo> rows);
    void appendRows(const QList<KVQFileInfo>& rows);
    void removeRowAt(int row);
    void clearRows() { setRows({}); }
    // Moves the row at `from` so that it stands at `to` afterwards; false for an index
    // outside the rows or no move at all.
    bool moveRowTo(int from, int to);
    // Sets a row's play count (decimal text).
    void setTimes(int row, qint64 times);
    // Swaps two rows; neighbours by moving the row at a to b (views follow the moved row).
    void swapRows(int a, int b);

    // QAbstractItemModel
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override { return {kRowMimeType}; }
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // Moves the dragged row itself and answers false, so that the view removes nothing.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // The row a drag data names, when it comes from this model; -1 otherwise.
    int draggedRow(const QMimeData* data) const;

signals:
    // A row was moved by a drop (after the move).
    void rowDropped(int from, int to);

private:
    QList<KVQFileInfo> m_rows;
};

} // namespace korvane
