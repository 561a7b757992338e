#pragma once
// The device's play lists: their names, the one the device plays marked (by the index reply,
// else by the device's last status), and the ways to use, delete, open or add a list and to
// open the device's video list. Every time it appears it fetches the current index and the
// names again; a failed fetch keeps the rows and says so (another device's rows go as soon
// as the fetch for the device on screen begins).

#include "Modules/Playlist/Model/ListDelete.h"
#include "Util/RowsDevice.h"
#include "Widget/TableCell/MultyListCell.h"

#include <KVConnectManager/KVConnect.h>

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <optional>

namespace korvane {

class MultyListViewController : public QWidget, public MultyConnectProtocol, public KVConnect {
    Q_OBJECT

public:
    explicit MultyListViewController(QWidget* parent = nullptr);

    std::shared_ptr<NetworkingDevice> device() const override { return m_device; }
    void setDevice(std::shared_ptr<NetworkingDevice> device) { m_device = std::move(device); }

    const QStringList& lists() const { return m_lists; }
    // The index the rows are marked by (kNoListIndex: none).
    qint64 markedIndex() const { return m_markedIndex; }

    void refreshLists();
    void backAction();
    void addBtnAction();
    void videoBtnAction();
    // The editor for row r.
    void openDetail(int row);
    // Asks for confirmation, then deletes the list of that name where the device has it then.
    void deleteList(const QString& name);
    // Plays the list of that name, where the device has it now (Use).
    void useList(const QString& name);

    QListWidget* listTable() const { return m_listTable; }
    MultyListCell* cellAt(int row) const;
    QPushButton* refreshBtn() const { return m_refreshBtn; }
    QPushButton* addBtn() const { return m_addBtn; }
    QPushButton* videoBtn() const { return m_videoBtn; }
    QPushButton* backBtn() const { return m_backBtn; }

signals:
    // The names reply (or its failure) has been handled.
    void listsRefreshed();

private:
    void reloadData();
    void listDeleteFinished(const QString& name, const ListDeleteOutcome& outcome);
    void listUseFinished(const QString& name, const ListUseOutcome& outcome);
    void showInformation(const QString& text);

    std::shared_ptr<NetworkingDevice> m_device;
    QStringList m_lists;
    // The device whose names m_lists holds (the last successful fetch's); use, delete and
    // the editor's writes name it.
    RowsDevice* m_listsDevice = nullptr;
    qint64 m_markedIndex;
    std::optional<qint64> m_pendingIndex;
    // Lists whose delete waits for the device.
    QStringList m_deleting;
    QPointer<QListWidget> m_listTable;
    QPointer<QPushButton> m_backBtn;
    QPointer<QPushButton> m_addBtn;
    QPointer<QPushButton> m_videoBtn;
    QPointer<QPushButton> m_refreshBtn;
};

} // namespace korvane
