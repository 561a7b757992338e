#pragma once
// The play-list screen: the connected device's current play list (or a union member's,
// made with initWithDevice), its Wi-Fi name, power and playback, uploads, row editing and
// saving. Every time it appears it lays out the multiple-lists button and refreshes.
//
// Requests go through the connection accessors on the screen itself; their completions
// read the replies on the socket's thread and hand every change of rows, labels, images
// and buttons to the GUI thread (queued, guarded by a QPointer to the screen).

#include "App/ApplicationHelpers.h"
#include "Modules/Playlist/Model/PlayListTableModel.h"
#include "Util/RowsDevice.h"
#include "Widget/PlayControlView.h"
#include "Widget/TableCell/PlayListHeaderView.h"
#include "Widget/TableCell/PlayListTableView.h"

#include <KVConnectManager/KVConnect.h>
#include <Parvel/KVProgressView.h>

#include <QLabel>
#include <QPushButton>

#include <QPointer>

#include <functional>
#include <memory>


namespace korvane {

class ContentChildDelegate;

class PlaylistViewController : public BaseViewController, public MultyConnectProtocol, public KVConnect {
    Q_OBJECT

public:
    static constexpr int kMultyWidth = 83;
    static constexpr int kSaveTrailing = 10;
    // Several play lists on the device.
    static constexpr quint64 kFunctionMultyList = 128;

    explicit PlaylistViewController(QWidget* parent = nullptr);
    ~PlaylistViewController() override;
    // initWithDevice: the screen of one union member.
    static PlaylistViewController* initWithDevice(std::shared_ptr<NetworkingDevice> device);

    std::shared_ptr<NetworkingDevice> device() const override { return m_device; }
    void setDevice(std::shared_ptr<NetworkingDevice> device) { m_device = std::move(device); }
    ContentChildDelegate* delegate() const;
    void setDelegate(ContentChildDelegate* delegate);

    // --- behaviour (public for tests; the buttons call the same) ---
    void refreshBtn();
    void refreshList();
    void clickPowerBtn();
    void clickPlayVideoBtn();
    void clickLastVideoBtn();
    void clickNextVideoBtn();
    void clickToAddFile();
    void clickToClearList();
    void clickToSave();
    void multyListAction();
    // Plays one row (row button, double click); refused while the rows differ from the
    // device's list.
    void playRow(int row);
    // Moves a row up (true) or down.
    void moveItem(int row, bool up);
    void changeTimes(int row, qint64 times);
    // Asks for confirmation, then deletes the row on the device.
    void deleteItem(int row);
    bool checkContentChanged() const;
    QString getListString() const;

    // --- views ---
    PlayListTableModel* rowsModel() const { return m_rows; }
    PlayListTableView* playList() const { return m_playList; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QPushButton* btnRefreshItem() const { return m_btnRefreshItem; }
    QPushButton* btnAddFile() const { return m_btnAddFile; }
    QPushButton* btnClearList() const { return m_btnClearList; }
    QPushButton* btnMultyList() const { return m_btnMultyList; }
    QPushButton* btnSave() const { return m_btnSave; }
    QPushButton* btnPower() const { return m_btnPower; }
    QPushButton* btnPlayVideo() const;
    PlayControlView* playControlView() const { return m_playControlView; }
    parvel::KVProgressView* uploadProgress() const { return m_uploadProgress; }
    // The images shown now ("mainView_PowerBtn_On", "NSTouchBarPauseTemplate", ...).
    QString powerImage() const { return m_powerImage; }
    QString playImage() const { return m_playImage; }
    int selectedRow() const { return m_selectedRow; }
    // The saved-space before the save button (kSaveTrailing with several lists, else 0).
    int saveTrailing() const { return m_saveTrailing; }

signals:
    // The rows were replaced by a list reply.
    void rowsReplaced();
    // A status reply has been applied to the views.
    void statusApplied();

protected:
    void initData() override;
    void initUI() override;

private:
    // The status as the screen shows it; a device without one is taken as not running,
    // not playing, nothing playing and no list.
    struct ShownStatus {
        bool running = false;
        bool playing = false;
        qint64 playingIndex = -1;
        qint64 listIndex = 255;
    };
    ShownStatus shownStatus() const;
    void viewWillAppear();
    void observeCurrentDevice();
    // Refresh, and Add and Clear while the rows are the device's own.
    void setRefreshButtonsEnabled(bool enabled);
    void enableSaveBtn(bool enabled);
    void setPowerImage(bool running);
    void setPlayImage(bool playing);
    void applyStatus();
    void playItemAtIndex(int row);
    void configureCell(PlayListCell* cell, int row);
    void tableViewSelectionDidChange();
    // Stores the rows' text on the device the rows came from (rowsDevice), nowhere else.
    void sendListWithName(const QString& name, const QString& content, const QString& rowsDevice);
    // A save that did not store the list: Save is enabled again and the operator reads why.
    void saveFailed(const QString& reason);
    void showInformation(const QString& text);
    void firmwareSent();

    std::shared_ptr<NetworkingDevice> m_device;
    ContentChildDelegate* m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    QPointer<KVDevice> m_observedDevice;
    QMetaObject::Connection m_nameObservation;
    // The device whose list the rows show (the last refresh's); writes name it.
    RowsDevice* m_rowsDevice = nullptr;

    PlayListTableModel* m_rows = nullptr;
    QPointer<QLabel> m_nameLabel;
    QPointer<PlayListHeaderView> m_headerView;
    QPointer<QPushButton> m_btnRefreshItem;
    QPointer<QPushButton> m_btnAddFile;
    QPointer<QPushButton> m_btnClearList;
    QPointer<QPushButton> m_btnMultyList;
    QPointer<QPushButton> m_btnSave;
    QPointer<QPushButton> m_btnPower;
    QPointer<QWidget> m_saveSpacer;
    QPointer<PlayControlView> m_playControlView;
    QPointer<PlayListTableView> m_playList;
    QPointer<parvel::KVProgressView> m_uploadProgress;
    QString m_powerImage;
    QString m_playImage;
    int m_selectedRow = -1;
    int m_saveTrailing = 0;
};

} // namespace korvane
