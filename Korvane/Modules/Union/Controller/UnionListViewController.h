#pragma once
// The first screen of the unions tab: one row per stored union (number, name, size), with
// an add button that opens the union editor, per row an open and a delete button, and a
// log-out button for the cloud account. Follows the store: reloads on every
// "LocalUnionDataUpdated" and after the editor saved.

#include "Modules/Union/UnionStore.h"
#include "Widget/TableCell/SelectableCoverCell.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

namespace korvane {

class UnionListCell : public SelectableCoverCell {
    Q_OBJECT

public:
    explicit UnionListCell(QWidget* parent = nullptr);

    QLabel* indexLabel() const { return m_indexLabel; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QLabel* sizeLabel() const { return m_sizeLabel; }
    QPushButton* detailButton() const { return m_detailButton; }
    QPushButton* deleteButton() const { return m_deleteButton; }

    void setDetailAction(std::function<void()> action) { m_detailAction = std::move(action); }
    void setDeleteAction(std::function<void(QPushButton*)> action) { m_deleteAction = std::move(action); }

    // Number index + 1, the name and "R x C".
    void config(const UnionData& data, qint64 index);

private:
    QLabel* m_indexLabel;
    QLabel* m_nameLabel;
    QLabel* m_sizeLabel;
    QPushButton* m_detailButton;
    QPushButton* m_deleteButton;
    std::function<void()> m_detailAction;
    std::function<void(QPushButton*)> m_deleteAction;
};

class UnionListViewController : public QWidget {
    Q_OBJECT

public:
    // Makes the union screen for a union; empty until that screen is part of the application.
    using UnionScreenFactory = std::function<QWidget*(std::shared_ptr<UnionData>)>;
    static void setUnionScreenFactory(UnionScreenFactory factory);
    static UnionScreenFactory unionScreenFactory();

    static constexpr int kRowHeight = 54;

    explicit UnionListViewController(const QString& dataUrl = UnionDataUtil::localDataUrl(),
                                     QWidget* parent = nullptr);

    const QString& dataUrl() const { return m_dataUrl; }
    QTableWidget* listTable() const { return m_listTable; }
    QPushButton* addBtn() const { return m_addBtn; }
    QPushButton* logOutBtn() const { return m_logOutBtn; }
    const QList<std::shared_ptr<UnionData>>& listData() const { return m_listData; }
    qint64 selectedRow() const { return m_selectedRow; }
    // The cell of a row, or null.
    UnionListCell* cellAt(int row) const;

    void addAction();
    void logoutAction();
    // Reads the store again and shows it.
    void reloadList();
    // Opens the union screen for the union.
    void openUnion(const std::shared_ptr<UnionData>& data);
    // Asks in a popup beside the button, then deletes that very union.
    void confirmDelete(const std::shared_ptr<UnionData>& data, QPushButton* button);
    // Deletes the union (by identity, or after a reload by its place and text); false when
    // it is no longer in the list or the store could not be written.
    bool deleteUnion(const std::shared_ptr<UnionData>& data);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void configTable();
    void selectionChanged();
    void tellUnreadable();

    QString m_dataUrl;
    QTableWidget* m_listTable;
    QPushButton* m_logOutBtn;
    QPushButton* m_addBtn;
    QList<std::shared_ptr<UnionData>> m_listData;
    qint64 m_selectedRow = -1;
    // The store could not be read at the last reload; told once while it stays so.
    bool m_unreadable = false;
    bool m_toldUnreadable = false;
};

} // namespace korvane
