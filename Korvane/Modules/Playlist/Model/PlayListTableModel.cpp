/*
 * Holds the rows of a play-list table and wraps each change in the notices Qt views need to follow
 * it. A drag passes through mimeData, which packs this model's address and the row, and
 * draggedRow, which unpacks and checks them for both drop methods. A drop then goes through
 * dropTarget to moveRowTo, the same path a programmed move takes, and rowDropped is emitted only
 * if a row really moved. Row numbers are checked before each change, so a row outside the list
 * changes nothing.
 */
#include "Modules/Playlist/Model/PlayListTableModel.h"

#include "Modules/Playlist/Model/PlaylistRules.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace korvane {

const QString PlayListTableModel::kRowMimeType = QStringLiteral("application/x-korvane-playlist-row");

PlayListTableModel::PlayListTableModel(QObject* parent) : QAbstractListModel(parent) {}

void PlayListTableModel::setRows(QList<KVQFileInfo> rows)
{
    // A reset makes views drop their selection and current row, so a caller who wants those kept
    // has to restore them.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void PlayListTableModel::appendRows(const QList<KVQFileInfo>& rows)
{
    // With no rows the last index below would lie before the first, a range beginInsertRows does
    // not accept.
    if (rows.isEmpty())
        return;
    // The range is inclusive and counted before the append: two rows added to three are announced
    // as 3 to 4.
    beginInsertRows({}, count(), count() + int(rows.size()) - 1);
    m_rows.append(rows);
    endInsertRows();
}

void PlayListTableModel::removeRowAt(int row)
{
    if (!isValidRow(row))
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

bool PlayListTableModel::moveRowTo(int from, int to)
{
    if (!isValidRow(from) || !isValidRow(to) || from == to)
        return false;
    // beginMoveRows names the row the moved one is placed before.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // QList::move takes the final position, unlike beginMoveRows. Moving row 0 to 2 in a, b, c, d
    // announces 3 as destination, moves to 2 here and gives b, c, a, d.
    m_rows.move(from, to);
    endMoveRows();
    return true;
}

void PlayListTableModel::swapRows(int a, int b)
{
    if (!isValidRow(a) || !isValidRow(b) || a == b)
        return;
    // Neighbours change places as a move of the row at a, which views follow.
    if (qAbs(a - b) == 1) {
        moveRowTo(a, b);
        return;
    }
    // Only the contents change places, so no row is announced as moved. The signal needs the
    // smaller row first and also covers the rows in between.
    m_rows.swapItemsAt(a, b);
    emit dataChanged(index(qMin(a, b)), index(qMax(a, b)));
}

void PlayListTableModel::setTimes(int row, qint64 times)
{
    if (!isValidRow(row))
        return;
    m_rows[row].fileTimes = QString::number(times);
    emit dataChanged(index(row), index(row));
}

int PlayListTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant PlayListTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !isValidRow(index.row()))
        return {};
    const KVQFileInfo& info = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return info.fileName;
    default:
        return {};
    }
}

Qt::ItemFlags PlayListTableModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    // Rows are dragged; drops go between rows (or on one), never into a row.
    return index.isValid() ? (base | Qt::ItemIsDragEnabled) & ~Qt::ItemIsDropEnabled : base | Qt::ItemIsDropEnabled;
}

QMimeData* PlayListTableModel::mimeData(const QModelIndexList& indexes) const
{
    // With a null result the view starts no drag, so several selected rows are never dragged
    // together.
    if (indexes.size() != 1 || !indexes.first().isValid())
        return nullptr;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The address serves only as an identity mark. draggedRow has to read the two values in this
    // order and with these widths.
    out << quint64(quintptr(this)) << qint32(indexes.first().row());
    auto* data = new QMimeData;
    data->setData(kRowMimeType, bytes);
    return data;
}

int PlayListTableModel::draggedRow(const QMimeData* data) const
{
    if (!data || !data->hasFormat(kRowMimeType))
        return -1;
    QDataStream in(data->data(kRowMimeType));
    quint64 model = 0;
    qint32 row = -1;
    in >> model >> row;
    // The address is compared, never followed. Data cut short fails the status test, and the row
    // is checked again because rows may have gone since the drag began.
    if (in.status() != QDataStream::Ok || model != quint64(quintptr(this)) || !isValidRow(row))
        return -1;
    return row;
}

bool PlayListTableModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                         const QModelIndex& parent) const
{
    Q_UNUSED(row)
    Q_UNUSED(parent)
    return action == Qt::MoveAction && draggedRow(data) >= 0;
}

bool PlayListTableModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                      const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, 0, parent))
        return false;
    // Dropped on a row: above that row; dropped past the rows: below the last one.
    const int dropRow = row >= 0 ? row : (parent.isValid() ? parent.row() : count());
    // The check above has already shown that this is a row of this model. dropRow is still a gap
    // between rows, counted with the dragged row in place; dropTarget turns it into a final
    // position.
    const int from = draggedRow(data);
    const std::optional<int> to = dropTarget(from, dropRow, count());
    if (to && moveRowTo(from, *to))
        emit rowDropped(from, *to);
    return false;
}

} // namespace korvane
