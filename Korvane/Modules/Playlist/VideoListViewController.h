#pragma once
// The media files stored on the device: fetch, upload with progress, delete one (only where
// a fresh read still shows it; read once more after the delete, which names the file erased
// when the files moved in between), clear all.
// Opened from the play-list editor it is also a picker: the ticked rows go back to the
// editor on confirm.

#include "Modules/Playlist/KVQFileInfo.h"
#include "Modules/Playlist/Model/MultyListRules.h"
#include "Util/RowsDevice.h"
#include "Widget/TableCell/VideoListCell.h"

#include <KVConnectManager/KVConnect.h>
#include <Parvel/KVProgressView.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace korvane {

class VideoListViewController : public QWidget, public MultyConnectProtocol, public KVConnect {
    Q_OBJECT

public:
    // The delete tail carries the row in one byte.
    static constexpr int kMaxDeletableRow = 255;
    // The device needs longer to clear every file.
    static constexpr double kClearReadTimeoutSec = 10.0;

    explicit VideoListViewController(QWidget* parent = nullptr);

    std::shared_ptr<NetworkingDevice> device() const override { return m_device; }
    void setDevice(std::shared_ptr<NetworkingDevice> device) { m_device = std::move(device); }

    // configWithData: {"isSelecting"}.
    void configWithData(bool isSelecting);
    bool isSelecting() const { return m_isSelecting; }

    void fetchVideoList();
    void sureAction();
    void backAction();
    void clearAction();
    void addAction();
    void deleteRow(int row);
    void checkAction(bool ticked);
    void tickRow(int row, bool ticked);

    const QList<KVQFileInfo>& videoLists() const { return m_videoLists; }
    // The ticked rows, in tick order.
    QList<KVQFileInfo> selectedList() const;
    QListWidget* listTable() const { return m_listTable; }
    VideoListCell* cellAt(int row) const;
    QPushButton* refreshBtn() const { return m_refreshBtn; }
    QPushButton* sureBtn() const { return m_sureBtn; }
    QPushButton* clearBtn() const { return m_clearBtn; }
    QPushButton* addBtn() const { return m_addBtn; }
    QCheckBox* checkBox() const { return m_checkBox; }
    parvel::KVProgressView* uploadProgress() const { return m_uploadProgress; }

signals:
    // A fetch has ended (rows replaced, or failed).
    void fetched();

private:
    void reloadData();
    // The rows of a fetch, with nothing ticked.
    void showRows(const QList<KVQFileInfo>& rows);
    void fileDeleted(const QString& name);
    void showInformation(const QString& text);

    std::shared_ptr<NetworkingDevice> m_device;
    QList<KVQFileInfo> m_videoLists;
    // The device whose files m_videoLists holds (the last successful fetch's); delete,
    // clear and add name it, and add checks its new names against these rows only.
    RowsDevice* m_rowsDevice = nullptr;
    VideoSelection m_selection;
    // Files whose delete waits for the device: a second delete of one would hit its successor.
    QStringList m_pendingDeletes;
    bool m_isSelecting = false;
    QPointer<QListWidget> m_listTable;
    QPointer<QCheckBox> m_checkBox;
    QPointer<QPushButton> m_backBtn;
    QPointer<QPushButton> m_sureBtn;
    QPointer<QPushButton> m_refreshBtn;
    QPointer<QPushButton> m_clearBtn;
    QPointer<QPushButton> m_addBtn;
    QPointer<parvel::KVProgressView> m_uploadProgress;
};

} // namespace korvane
