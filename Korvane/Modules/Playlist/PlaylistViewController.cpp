/*
 * Shows the play list of the current device and lets the operator play, reorder, delete, clear,
 * add and save its entries. Three things are kept in step: the device record (its file list and
 * status), the row model behind the table, and RowsDevice, which says whether the rows may be
 * written back. refreshList fills record and rows from one reply; edits then change the rows
 * alone, and checkContentChanged compares the two to decide on the save button. Commands that name
 * a row are held back while it may not match the device. Replies update the record and then go to
 * the GUI thread for the widgets.
 */
#include "Modules/Playlist/PlaylistViewController.h"

#include "App/ContentChildDelegate.h"
#include "App/NavigationController.h"
#include "App/PageAppearance.h"
#include "Modules/Playlist/Model/MultyListRules.h"
#include "Modules/Playlist/Model/PlaylistRules.h"
#include "Modules/Playlist/MultyListViewController.h"
#include "Modules/Playlist/Model/UploadBatch.h"
#include "Modules/Playlist/PlaylistUpload.h"
#include "Util/FailureText.h"
#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/MakeLabel.h"
#include "Widget/Basic/PlaylistImages.h"
#include "Widget/PlayControlView.h"
#include "Widget/TableCell/PlayListHeaderView.h"
#include "Widget/TableCell/PlayListTableView.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>
#include <Ambrel/Log.h>
#include <Parvel/KVProgressView.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

namespace {

// The name a list is saved under on a device without the multi-list function; with it, clickToSave
// asks the device for the current name.
const QString kDefaultListName = QStringLiteral("playlist.txt");

// The text of a list reply: an empty list is an empty text, never "no text".
QString listText(const KVResult& result)
{
    // A result that holds no string at all also ends up as empty text, so callers can parse what
    // they get without a further test.
    const auto* text = std::get_if<QString>(&result);
    return text && !text->isNull() ? *text : QStringLiteral("");
}

QPushButton* barButton(const QString& titleKey, const QString& toolTipKey, const QString& name)
{
    auto* button = new KVButton;
    button->setObjectName(name);
    am::setInternationalKey(button, titleKey);
    am::setToolTipKey(button, toolTipKey);
    button->setMinimumHeight(28);
    return button;
}

} // namespace

PlaylistViewController::PlaylistViewController(QWidget* parent) : BaseViewController(parent)
{
    setObjectName(QStringLiteral("ShowPlaylistViewController"));
    loadViewIfNeeded();
    AM_LOG_INFO(QStringLiteral("ShowPlaylistViewController 初始化"));
    // The page refreshes itself on appearing, not here: the device is set only after construction.
    whenPageAppears(this, [this] { viewWillAppear(); });
}

PlaylistViewController::~PlaylistViewController() = default;

// The device arrives after the constructor has finished, so nothing run from the constructor can
// count on it. The screen takes it up in viewWillAppear, through observeCurrentDevice and
// refreshList.
PlaylistViewController* PlaylistViewController::initWithDevice(std::shared_ptr<NetworkingDevice> device)
{
    auto* screen = new PlaylistViewController;
    screen->setDevice(std::move(device));
    return screen;
}

ContentChildDelegate* PlaylistViewController::delegate() const
{
    return m_delegateObject ? m_delegate : nullptr;
}

void PlaylistViewController::setDelegate(ContentChildDelegate* delegate)
{
    m_delegate = delegate;
    // A delegate that is not a QObject, or a null one, casts to null here, and delegate() then
    // reports none. A class that serves as delegate therefore has to derive from QObject as well.
    m_delegateObject = dynamic_cast<QObject*>(delegate);
}

// Has to run before initUI, which hands m_rows to the table and connects to it. The value -1 for
// the selected row means that none is selected.
void PlaylistViewController::initData()
{
    BaseViewController::initData();
    m_selectedRow = -1;
    m_rows = new PlayListTableModel(this);
    m_rowsDevice = new RowsDevice(this, this);
    // Another device's rows never stand under this device's name, and nothing is written
    // from them: not while its list is read, and not after that read failed or came late.
    connect(m_rowsDevice, &RowsDevice::deviceChanged, this, [this] { m_rows->clearRows(); });
    // Losing the right to write switches save off at once, but gaining it does not switch save on,
    // since that also takes a changed row. Add and clear follow in both directions: the refresh
    // button's present state is passed back in, so only the writable part is worked out anew. The
    // null tests cover a signal that comes before initUI has made the buttons.
    connect(m_rowsDevice, &RowsDevice::writableChanged, this, [this](bool writable) {
        if (!writable && m_btnSave)
            m_btnSave->setEnabled(false);
        if (m_btnRefreshItem)
            setRefreshButtonsEnabled(m_btnRefreshItem->isEnabled());
    });
}

void PlaylistViewController::initUI()
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, globalDark());
    setPalette(p);

    m_nameLabel = makeLabel(QString(), globalTextColor());
    QFont nameFont = m_nameLabel->font();
    nameFont.setPointSizeF(15);
    nameFont.setBold(true);
    m_nameLabel->setFont(nameFont);
    m_nameLabel->setTextFormat(Qt::PlainText);

    m_btnRefreshItem = barButton(QStringLiteral("kl_refresh"), QStringLiteral("kl_refresh_current_list"),
                                 QStringLiteral("btnRefreshItem"));
    m_btnAddFile = barButton(QStringLiteral("kl_add"), QStringLiteral("kl_add_file_to_list"),
                             QStringLiteral("btnAddFile"));
    m_btnClearList = barButton(QStringLiteral("kl_clear"), QStringLiteral("kl_clear_playlist"),
                               QStringLiteral("btnClearList"));
    m_btnMultyList = barButton(QStringLiteral("kl_multi_list"), QStringLiteral("kl_multi_list"),
                               QStringLiteral("btnMultyList"));
    m_btnSave = new KVButton;
    m_btnSave->setObjectName(QStringLiteral("btnSave"));
    // Save stays off until an edit makes the rows differ from the device's list.
    m_btnSave->setEnabled(false);
    am::setInternationalKey(m_btnSave, QStringLiteral("kl_save"));
    am::setToolTipKey(m_btnSave, QStringLiteral("kl_save_changed_content"));
    m_btnSave->setMinimumHeight(28);
    m_saveSpacer = new QWidget;
    // The spacer and the multi-list button start with no width; refreshBtn opens them together
    // once the device is known to have that function.
    m_saveSpacer->setFixedWidth(0);
    m_btnMultyList->setFixedWidth(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(16, 12, 16, 8);
    top->setSpacing(10);
    top->addWidget(m_nameLabel, 1);
    top->addWidget(m_btnRefreshItem);
    top->addWidget(m_btnAddFile);
    top->addWidget(m_btnClearList);
    top->addSpacing(0);
    auto* saveGroup = new QHBoxLayout;
    saveGroup->setSpacing(0);
    saveGroup->addWidget(m_btnMultyList);
    saveGroup->addWidget(m_saveSpacer);
    saveGroup->addWidget(m_btnSave);
    top->addLayout(saveGroup);

    m_headerView = new PlayListHeaderView;
    m_playList = new PlayListTableView;
    m_playList->setObjectName(QStringLiteral("playList"));
    m_playList->setRowsModel(m_rows);
    m_playList->setCellConfigurator([this](PlayListCell* cell, int row) { configureCell(cell, row); });

    m_uploadProgress = makeUploadProgressView();

    m_btnPower = new QPushButton;
    m_btnPower->setObjectName(QStringLiteral("btnPower"));
    m_btnPower->setFlat(true);
    m_btnPower->setIconSize(QSize(30, 30));
    m_btnPower->setFixedSize(44, 44);
    m_playControlView = new PlayControlView;
    m_playControlView->setFixedSize(240, 44);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(16, 6, 16, 10);
    bottom->addWidget(m_btnPower);
    bottom->addStretch(1);
    bottom->addWidget(m_playControlView);
    bottom->addStretch(1);
    // This gap is as wide as the power button on the left, 44, so that the equal stretches keep
    // the play controls in the middle of the bar.
    bottom->addSpacing(44);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(top);
    column->addWidget(m_headerView);
    column->addWidget(m_playList, 1);
    auto* progressRow = new QHBoxLayout;
    progressRow->setContentsMargins(16, 6, 16, 0);
    progressRow->addWidget(m_uploadProgress);
    column->addLayout(progressRow);
    column->addLayout(bottom);

    setPowerImage(false);
    setPlayImage(false);
    // Called here and again in viewWillAppear; the second call returns early if the device is
    // still the same one.
    observeCurrentDevice();

    connect(m_btnRefreshItem, &QPushButton::clicked, this, &PlaylistViewController::refreshList);
    connect(m_btnAddFile, &QPushButton::clicked, this, &PlaylistViewController::clickToAddFile);
    connect(m_btnClearList, &QPushButton::clicked, this, &PlaylistViewController::clickToClearList);
    connect(m_btnSave, &QPushButton::clicked, this, &PlaylistViewController::clickToSave);
    connect(m_btnMultyList, &QPushButton::clicked, this, &PlaylistViewController::multyListAction);
    connect(m_btnPower, &QPushButton::clicked, this, &PlaylistViewController::clickPowerBtn);
    connect(m_playControlView->previousBtn(), &QPushButton::clicked, this,
            &PlaylistViewController::clickLastVideoBtn);
    connect(m_playControlView->playBtn(), &QPushButton::clicked, this, &PlaylistViewController::clickPlayVideoBtn);
    connect(m_playControlView->nextBtn(), &QPushButton::clicked, this, &PlaylistViewController::clickNextVideoBtn);
    connect(m_playList, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            playRow(index.row());
    });
    // A Qt view gets a new selection model when a model is set on it, so this connection has to
    // come after setRowsModel above; made earlier, it would listen to a selection model no longer
    // in use.
    connect(m_playList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PlaylistViewController::tableViewSelectionDidChange);
    // Only drags are reported this way to the save button here; moves by the cell's buttons go
    // through moveItem, which makes the same check itself.
    connect(m_rows, &PlayListTableModel::rowDropped, this, [this](int from, int to) {
        AM_LOG_DEBUG(QStringLiteral("Moving row: %1, to: %2").arg(from).arg(to));
        enableSaveBtn(checkContentChanged());
    });
}

QPushButton* PlaylistViewController::btnPlayVideo() const
{
    return m_playControlView ? m_playControlView->playBtn() : nullptr;
}

// Reads the status from the current device's record on each call, never from the widgets. With no
// device or no status yet, the defaults of ShownStatus come back, so callers need no test of their
// own.
PlaylistViewController::ShownStatus PlaylistViewController::shownStatus() const
{
    ShownStatus shown;
    const std::shared_ptr<KVDevice> record = currentDevice();
    const std::optional<KVDeviceStatus> status = record ? record->statusIfPresent() : std::nullopt;
    if (status) {
        shown.running = status->isRunning();
        shown.playing = status->isPlaying();
        shown.playingIndex = status->playingIndex();
        shown.listIndex = status->listIndex();
    }
    return shown;
}

void PlaylistViewController::viewWillAppear()
{
    // The title is cleared only when this widget is itself a top-level window; embedded in another
    // window, it leaves that window's title alone.
    if (window() == this)
        setWindowTitle(QString());
    observeCurrentDevice();
    refreshBtn();
    refreshList();
}

void PlaylistViewController::observeCurrentDevice()
{
    const std::shared_ptr<KVDevice> record = currentDevice();
    // Two nulls compare equal as well, but the second test lets that case through, so the label is
    // emptied when there is no device.
    if (record.get() == m_observedDevice.data() && m_observedDevice)
        return;
    // The old connection goes first, or name changes of the previous device would still be written
    // into the label.
    disconnect(m_nameObservation);
    m_observedDevice = record.get();
    if (record) {
        m_nameObservation = connect(record.get(), &KVDevice::wifiNameChanged, this, [this](const QString& name) {
            if (m_nameLabel)
                m_nameLabel->setText(name.isNull() ? QStringLiteral("") : name);
        });
    }
    // The signal reports later changes only, so the present name is set once by hand.
    if (m_nameLabel)
        m_nameLabel->setText(record ? record->wifiName() : QStringLiteral(""));
}

// Fits the save group to the device: with the multi-list function, its button and the gap before
// save get their widths; without it both shrink to 0, so no empty space is left. It runs on each
// appearance and each status reply, because the device may have changed.
void PlaylistViewController::refreshBtn()
{
    const bool multy = connectManager()->deviceForSocket(insSocket().get(), kFunctionMultyList);
    m_btnMultyList->setFixedWidth(multy ? kMultyWidth : 0);
    m_btnMultyList->setVisible(multy);
    m_saveTrailing = multy ? kSaveTrailing : 0;
    m_saveSpacer->setFixedWidth(m_saveTrailing);
}

// Refresh depends on the argument alone, so the operator can always try to read the list again
// after a failed read. Add and clear also need rows that belong to the device, as they write to
// it.
void PlaylistViewController::setRefreshButtonsEnabled(bool enabled)
{
    m_btnRefreshItem->setEnabled(enabled);
    m_btnAddFile->setEnabled(enabled && m_rowsDevice->writable());
    m_btnClearList->setEnabled(enabled && m_rowsDevice->writable());
}

void PlaylistViewController::enableSaveBtn(bool enabled)
{
    QPointer<PlaylistViewController> self(this);
    am::MainExecute([self, enabled] {
        // The writable test is made when the button is changed, not when the caller asked, so a
        // device change in between still keeps save off.
        if (self && self->m_btnSave)
            self->m_btnSave->setEnabled(enabled && self->m_rowsDevice->writable());
    });
}

void PlaylistViewController::setPowerImage(bool running)
{
    m_powerImage = running ? QStringLiteral("mainView_PowerBtn_On") : QStringLiteral("mainView_PowerBtn_Off");
    m_btnPower->setIcon(playlistImage(m_powerImage));
}

void PlaylistViewController::setPlayImage(bool playing)
{
    m_playImage = playing ? QStringLiteral("NSTouchBarPauseTemplate") : QStringLiteral("NSTouchBarPlayTemplate");
    if (QPushButton* play = btnPlayVideo())
        play->setIcon(playlistImage(m_playImage));
}

// The record must hold the new status before this is called, because shownStatus reads it there.
// Reloading the table makes configureCell run again, which moves the playing mark to the right
// row.
void PlaylistViewController::applyStatus()
{
    const ShownStatus status = shownStatus();
    refreshBtn();
    setPowerImage(status.running);
    setPlayImage(status.playing);
    m_playList->reloadData();
}

// Sends three independent requests: the file list, the status and the mask. Only the list reply
// controls the buttons and tells the operator about a failure; the other two just log theirs. Each
// reply is stored in the record taken at the start, so an answer that comes after a device change
// still lands in the record of the device it was asked of.
void PlaylistViewController::refreshList()
{
    // While an upload adds its rows to the list shown, the list is not read anew; the rows
    // of a device no longer on screen are, since no upload adds to them here any more.
    if (fileSocket()->currentIns() == kFileSocketBusy && m_rowsDevice->writable())
        return;
    // Off until the list request ends; the success and failure paths both switch the buttons on
    // again, so a new path has to do so too.
    setRefreshButtonsEnabled(false);
    AM_LOG_INFO(QStringLiteral("发送指令：下载文件列表"));
    const std::shared_ptr<KVInsSocket> ins = insSocket();
    // The record marks this reading. The reply hands it to arrived(), which decides whether the
    // rows may still be shown.
    const std::shared_ptr<KVDevice> record = m_rowsDevice->reading();
    QPointer<PlaylistViewController> self(this);
    ins->downloadListWithSuccess(
        [self, record](const KVOperation&, int, const KVResult& result) {
            const QString text = listText(result);
            AM_LOG_DEBUG(QStringLiteral("FileList:%1").arg(text));
            QList<KVQFileInfo> rows;
            if (record) {
                // The device file list and the rows are replaced together, from one reading.
                record->configFileWithString(text);
                rows = rowsFromEntries(record->file().list());
            }
            // The closure is mutable so that the rows can be moved into the model; in a const
            // closure std::move would quietly make a copy.
            am::MainAsync([self, record, rows = std::move(rows)]() mutable {
                if (!self)
                    return;
                // A reading of the device served before is not shown.
                if (self->m_rowsDevice->arrived(record))
                    self->m_rows->setRows(std::move(rows));
                // Rows just read hold no edits, so there is nothing to save.
                self->m_btnSave->setEnabled(false);
                self->setPlayImage(self->shownStatus().playing);
                self->setRefreshButtonsEnabled(true);
                emit self->rowsReplaced();
            });
        },
        [self](const KVOperation& operation, int code, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("获取列表失败:%1").arg(code));
            am::MainAsync([self, code, answeredBy = operation.answeredBy] {
                if (!self)
                    return;
                self->m_btnSave->setEnabled(false);
                self->setRefreshButtonsEnabled(true);
                self->setPlayImage(self->shownStatus().playing);
                // This device's rows stay as they were (another's are gone); the operator
                // learns they may be out of date.
                self->showInformation(requestFailureText(code, answeredBy));
            });
        });
    ins->sendInsWithType(
        insQueryStatus, 0,
        [self, record](const KVOperation&, int, const KVResult& result) {
            const auto* bytes = std::get_if<QByteArray>(&result);
            // A reply without bytes leaves the stored status as it was; applyStatus below still
            // runs and shows that one.
            if (record && bytes)
                record->configStatusWithData(*bytes);
            AM_LOG_DEBUG(QStringLiteral("获取设备状态:%1").arg(bytes ? QString::fromLatin1(bytes->toHex()) : QString()));
            am::MainAsync([self] {
                if (!self)
                    return;
                self->applyStatus();
                emit self->statusApplied();
            });
        },
        [](const KVOperation&, int code, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("获取设备状态失败:%1").arg(code));
        });
    ins->sendInsWithType(
        insQueryMask, 0,
        [record](const KVOperation&, int, const KVResult& result) {
            const auto* bytes = std::get_if<QByteArray>(&result);
            if (record && bytes)
                record->configMaskWithData(*bytes);
            AM_LOG_DEBUG(QStringLiteral("获取设备遮罩:%1").arg(bytes ? QString::fromLatin1(bytes->toHex()) : QString()));
        },
        [](const KVOperation&, int code, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("获取设备遮罩失败:%1").arg(code));
        });
}

// The command is the opposite of the recorded state at the moment of the click. The code is
// captured, so the reply applies what was asked for even if a status reply changed the record
// meanwhile.
void PlaylistViewController::clickPowerBtn()
{
    AM_LOG_INFO(QStringLiteral("发送指令：点击开关"));
    const bool running = shownStatus().running;
    const KVInsCode code = running ? insPowerOff : insPowerOn;
    const std::shared_ptr<KVDevice> record = currentDevice();
    QPointer<PlaylistViewController> self(this);
    insSocket()->sendInsWithType(
        code, 0,
        [self, record, code](const KVOperation&, int, const KVResult&) {
            am::MainAsync([self, record, code] {
                const bool on = code == insPowerOn;
                if (record)
                    record->updateStatus([on](KVDeviceStatus& s) {
                        // Switching on also marks the device as playing, while switching off
                        // leaves the playing flag untouched.
                        s.setIsRunning(on);
                        if (on)
                            s.setIsPlaying(true);
                    });
                if (!self)
                    return;
                if (on)
                    self->setPlayImage(true);
                self->setPowerImage(on);
            });
        },
        [self](const KVOperation&, int code, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("power failed:%1").arg(code));
            am::MainAsync([self] {
                // After a failure the image is set from the recorded status, which the failed
                // command has not changed.
                if (self)
                    self->setPowerImage(self->shownStatus().running);
            });
        });
}

// Works like the power button: the state at the click picks pause or play, and the reply stores
// its opposite. For example, a click while playing sends insPause and a success records playing as
// false. A failure changes neither the record nor the image.
void PlaylistViewController::clickPlayVideoBtn()
{
    AM_LOG_INFO(QStringLiteral("点击了PlayVideo"));
    const bool playing = shownStatus().playing;
    const KVInsCode code = playing ? insPause : insPlay;
    const std::shared_ptr<KVDevice> record = currentDevice();
    QPointer<PlaylistViewController> self(this);
    insSocket()->sendInsWithType(
        code, 0,
        [self, record, playing](const KVOperation&, int, const KVResult&) {
            AM_LOG_INFO(playing ? QStringLiteral("暂停播放") : QStringLiteral("继续播放"));
            if (record)
                record->updateStatus([playing](KVDeviceStatus& s) { s.setIsPlaying(!playing); });
            am::MainAsync([self, playing] {
                if (self)
                    self->setPlayImage(!playing);
            });
        },
        [](const KVOperation&, int, const KVResult&) { AM_LOG_INFO(QStringLiteral("fail")); });
}

void PlaylistViewController::clickLastVideoBtn()
{
    AM_LOG_INFO(QStringLiteral("点击了LastVideo"));
    if (m_rows->count() == 0) {
        AM_LOG_INFO(QStringLiteral("列表为空"));
        return;
    }
    // The step is counted from the row being played, not from the selected one. If previousRow
    // gives no row, nothing is sent.
    if (const std::optional<int> row = previousRow(shownStatus().playingIndex, m_rows->count()))
        playItemAtIndex(*row);
}

void PlaylistViewController::clickNextVideoBtn()
{
    AM_LOG_INFO(QStringLiteral("点击了NextVideo"));
    if (m_rows->count() == 0) {
        AM_LOG_INFO(QStringLiteral("列表为空"));
        return;
    }
    // Counted from the playing row as in clickLastVideoBtn; nextRow is given the row count so that
    // it can judge where the list ends.
    if (const std::optional<int> row = nextRow(shownStatus().playingIndex, m_rows->count()))
        playItemAtIndex(*row);
}

// Entry point for a double click and a cell's play button. The device is told a row number, so the
// order shown must be its own. Suppose A and B are swapped but not saved: the screen shows B, A,
// and a click on A would send row 1, which is still B on the device. Unsaved edits are therefore
// refused with a message.
void PlaylistViewController::playRow(int row)
{
    if (!m_rows->isValidRow(row))
        return;
    if (checkContentChanged()) {
        showInformation(am::localized(QStringLiteral("kl_save_first")));
        return;
    }
    m_playList->selectRow(row);
    AM_LOG_DEBUG(QStringLiteral("WillPlayIndex:%1").arg(row));
    playItemAtIndex(row);
}

void PlaylistViewController::playItemAtIndex(int row)
{
    // The row travels as a 16-bit signed number. Without the range check, row 40000 would turn
    // into -25536 in the cast below.
    if (!fitsInstructionValue(row) || !m_rowsDevice->writable())
        return;
    const std::shared_ptr<KVDevice> record = currentDevice();
    QPointer<PlaylistViewController> self(this);
    // Kept in a named local so that it lives until the request has been issued; as an unnamed
    // temporary it would end at this line. The other commands that write do the same.
    const kv::RequestDeviceScope forRows = m_rowsDevice->writeScope();
    insSocket()->sendInsWithType(
        insPlayIndex, qint16(row),
        [self, record, row](const KVOperation&, int, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("播放成功"));
            // The record is updated before the table reloads, because the cells take their playing
            // mark from it.
            if (record)
                record->updateStatus([row](KVDeviceStatus& s) {
                    s.setPlayingIndex(row);
                    s.setIsPlaying(true);
                });
            am::MainAsync([self] {
                if (!self)
                    return;
                self->m_playList->reloadData();
                self->setPlayImage(true);
            });
        },
        {});
}

// Fills a cell and wires its buttons. The marks for playing and selected are set anew each time,
// since a reload may give the row a different cell.
void PlaylistViewController::configureCell(PlayListCell* cell, int row)
{
    cell->configData(m_rows->rowAt(row), row);
    cell->setIsPlaying(row == shownStatus().playingIndex);
    cell->setSelected(row == m_selectedRow);
    QPointer<PlaylistViewController> self(this);
    QPointer<PlayListCell> weakCell(cell);
    // The row is looked up when a button is pressed, not captured now: rows shift under a cell.
    // After row 2 is deleted, the cell made for row 5 stands at row 4. If the screen or the cell
    // is gone the result is -1, which the called methods must turn away with isValidRow.
    const auto currentRow = [self, weakCell] {
        return self && weakCell ? self->m_playList->rowForView(weakCell) : -1;
    };
    cell->playAction = [self, currentRow] {
        if (self)
            self->playRow(currentRow());
    };
    cell->changeTimesAction = [self, currentRow](qint64 times) {
        if (self)
            self->changeTimes(currentRow(), times);
    };
    cell->moveItemAction = [self, currentRow](bool up) {
        if (self)
            self->moveItem(currentRow(), up);
    };
    cell->deleteAction = [self, currentRow] {
        if (self)
            self->deleteItem(currentRow());
    };
}

void PlaylistViewController::tableViewSelectionDidChange()
{
    // The old cell is unmarked before m_selectedRow is overwritten, as that field is the only note
    // of which one it was. Either lookup may give no cell, for instance when nothing is selected.
    if (PlayListCell* old = m_playList->cellForRow(m_selectedRow))
        old->setSelected(false);
    m_selectedRow = m_playList->selectedRow();
    if (PlayListCell* now = m_playList->cellForRow(m_selectedRow))
        now->setSelected(true);
}

void PlaylistViewController::moveItem(int row, bool up)
{
    const int to = up ? row - 1 : row + 1;
    // Both ends are checked: moving row 0 up gives -1, and moving the last of 5 rows down gives 5,
    // neither of which is a row.
    if (!m_rows->isValidRow(row) || !m_rows->isValidRow(to))
        return;
    m_rows->moveRowTo(row, to);
    // The rows are compared instead of just switching save on, so an edit that is taken back, such
    // as a move down and up again, switches it off.
    enableSaveBtn(checkContentChanged());
}

void PlaylistViewController::changeTimes(int row, qint64 times)
{
    if (!m_rows->isValidRow(row))
        return;
    m_rows->setTimes(row, times);
    enableSaveBtn(checkContentChanged());
}

bool PlaylistViewController::checkContentChanged() const
{
    const std::shared_ptr<KVDevice> record = currentDevice();
    // The namespace has to be written out: the member of the same name hides the free function and
    // takes no arguments. Without a device, the rows are compared with an empty list.
    return korvane::checkContentChanged(m_rows->rows(), record ? record->file().list() : QList<QVariantMap>());
}

// Builds the text that is stored on the device and in the local copy. The rows are joined without
// a separator, so whatever divides them has to come from getString. No rows give an empty text,
// not a null one.
QString PlaylistViewController::getListString() const
{
    QString text = QStringLiteral("");
    for (const KVQFileInfo& row : m_rows->rows())
        text += row.getString();
    return text;
}

void PlaylistViewController::showInformation(const QString& text)
{
    Utils::shareInstance()->showDialogWithType(Utils::information, text, Utils::ClickAction());
}

// Deletes one entry by its row number, so unsaved edits are refused as in playRow. The file name
// goes along as a second key: it is compared after the dialog, in the record and in the model, and
// an entry is removed only where number and name both still match.
void PlaylistViewController::deleteItem(int row)
{
    if (!m_rows->isValidRow(row))
        return;
    if (checkContentChanged()) {
        showInformation(am::localized(QStringLiteral("kl_save_first")));
        return;
    }
    const QString name = m_rows->rowAt(row).fileName;
    bool confirmed = false;
    // The answer is written through a reference to a local variable, so the dialog has to call
    // back before showDialogWithType returns; a dialog that answered later would write to a
    // variable that no longer exists.
    Utils::shareInstance()->showDialogWithType(Utils::confirmation, am::localized(QStringLiteral("kl_delete_file_ensure")),
                                               [&confirmed](bool ok) { confirmed = ok; });
    // The rows may have changed while the dialog was open: delete only the entry confirmed.
    if (!confirmed || !m_rows->isValidRow(row) || m_rows->rowAt(row).fileName != name ||
        checkContentChanged() || !fitsInstructionValue(row) || !m_rowsDevice->writable())
        return;
    const std::shared_ptr<KVDevice> record = currentDevice();
    QPointer<PlaylistViewController> self(this);
    const kv::RequestDeviceScope forRows = m_rowsDevice->writeScope();
    insSocket()->sendInsWithType(
        insDeleteVideo, qint16(row),
        [self, record, row, name](const KVOperation&, int, const KVResult&) {
            if (record)
                record->updateFile([row, name](KVDeviceFile& file) {
                    // The record may have been read anew while the command was on its way, so the
                    // row is checked again before it is removed. If another file now stands there,
                    // the record is left alone.
                    if (row < file.count() && file.list().at(row).value(QStringLiteral("name")).toString() == name)
                        file.deleteItemAtIndexPath(row);
                });
            am::MainAsync([self, row, name] {
                if (self && self->m_rows->isValidRow(row) && self->m_rows->rowAt(row).fileName == name)
                    self->m_rows->removeRowAt(row);
            });
        },
        [self](const KVOperation& operation, int code, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("delete failed:%1").arg(code));
            am::MainAsync([self, code, answeredBy = operation.answeredBy] {
                if (self)
                    self->showInformation(requestFailureText(code, answeredBy));
            });
        });
}

// Unlike deleteItem, this does not refuse unsaved edits: the whole list goes, so no row number has
// to match.
void PlaylistViewController::clickToClearList()
{
    AM_LOG_INFO(QStringLiteral("发送指令：清空列表"));
    bool confirmed = false;
    Utils::shareInstance()->showDialogWithType(Utils::confirmation, am::localized(QStringLiteral("kl_clear_list_tip")),
                                               [&confirmed](bool ok) { confirmed = ok; });
    // Writable is asked after the dialog, because the device may have changed while it was open.
    if (!confirmed || !m_rowsDevice->writable())
        return;
    const std::shared_ptr<KVDevice> record = currentDevice();
    QPointer<PlaylistViewController> self(this);
    const kv::RequestDeviceScope forRows = m_rowsDevice->writeScope();
    insSocket()->sendInsWithType(
        insClearVideos, 0,
        [self, record](const KVOperation&, int, const KVResult&) {
            // The record is emptied here and the rows on the GUI thread below; clearing only one
            // would make checkContentChanged see an edit.
            if (record)
                record->updateFile([](KVDeviceFile& file) { file.deleteAllItems(); });
            am::MainAsync([self] {
                if (!self)
                    return;
                self->m_btnSave->setEnabled(false);
                self->m_rows->clearRows();
            });
        },
        [self](const KVOperation& operation, int code, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("clear failed:%1").arg(code));
            am::MainAsync([self, code, answeredBy = operation.answeredBy] {
                if (self)
                    self->showInformation(requestFailureText(code, answeredBy));
            });
        });
}

// Picks files, turns them into a batch and sends it. Entries are added one at a time as each
// upload succeeds, so a batch that fails half way still shows the files that were stored.
void PlaylistViewController::clickToAddFile()
{
    // The names are checked against the device's own list: none is known before it arrived.
    if (!m_rowsDevice->writable())
        return;
    const std::shared_ptr<KVFileSocket> socket = fileSocket();
    // Only one upload runs at a time on this socket; the operator is asked to wait before any file
    // is chosen.
    if (socket->currentIns() == kFileSocketBusy) {
        showInformation(am::localized(QStringLiteral("kl_wait_for_upload")));
        return;
    }
    const QStringList paths = fileChooser()(this, {});
    if (paths.isEmpty())
        return;
    const std::shared_ptr<KVDevice> record = currentDevice();
    QStringList names;
    // The names come from the record, the device's list, and not from the rows on screen. They are
    // gathered after the chooser has closed, so they are up to date when the batch is built.
    if (record)
        for (const QVariantMap& entry : record->file().list())
            names << entry.value(QStringLiteral("name")).toString();
    QPointer<PlaylistViewController> self(this);
    const UploadBatch batch = buildUploadBatch(paths, names, [self](const QString& text) {
        if (self)
            self->showInformation(text);
    });
    // Building the batch may show dialogs through the callback above, and the screen may be
    // destroyed meanwhile; members must not be touched before this test.
    if (!self)
        return;
    if (!batch.leftOut.isEmpty())
        showInformation(filesLeftOutText(batch.leftOut));
    // The device may have changed while the dialogs were open.
    if (batch.files.isEmpty() || !m_rowsDevice->writable() || m_rowsDevice->device() != record)
        return;
    UploadHandlers handlers;
    // Runs on the socket's thread: the record is updated right here, while the row waits for the
    // GUI thread. An upload thus stays in the device's list even if the screen has closed.
    handlers.mediaSent = [self, record](const std::shared_ptr<KVFile>& file) {
        const QMap<QString, QString> info = file->information();
        QVariantMap entry;
        for (auto it = info.cbegin(); it != info.cend(); ++it)
            entry.insert(it.key(), it.value());
        if (record)
            record->updateFile([&entry](KVDeviceFile& list) {
                // If the list's entries carry an Id, the new entry needs the key too; it gets -1
                // as its value.
                if (list.isContainsID())
                    entry.insert(QStringLiteral("Id"), QStringLiteral("-1"));
                list.appendItem(entry);
            });
        // Made from the same information as the record's entry, so that row and record stay alike
        // and the upload does not look like an unsaved edit.
        const KVQFileInfo row(info.value(QStringLiteral("name")), info.value(QStringLiteral("size")),
                              info.value(QStringLiteral("times")));
        am::MainAsync([self, row, record] {
            // The row belongs to the device it was uploaded to; the screen may show another
            // one by now, whose list must not take it.
            if (self && self->currentDevice() == record)
                self->m_rows->appendRows({row});
        });
    };
    handlers.firmwareSent = [self](const std::shared_ptr<KVFile>&) {
        AM_LOG_INFO(QStringLiteral("更新程序上传成功"));
        am::MainAsync([self] {
            if (self)
                self->firmwareSent();
        });
    };
    const kv::RequestDeviceScope forRows = m_rowsDevice->writeScope();
    sendUploadBatch(socket, batch.files, m_uploadProgress, handlers);
}

// After a firmware upload the connection is given up and the delegate is called. That happens only
// in the disconnect's callback, and the delegate is looked up there again, as it or the screen may
// be gone by then.
void PlaylistViewController::firmwareSent()
{
    showInformation(am::localized(QStringLiteral("kl_update_success")));
    QPointer<PlaylistViewController> self(this);
    insSocket()->disconnectWtihBlock([self](int, const KVResult&) {
        am::MainAsync([self] {
            if (self && self->delegate())
                self->delegate()->childVC(self, 0);
        });
    });
}

// Saves in up to two steps: a local copy first, then the list on the device, whose name may have
// to be asked for. The device name and the text are both taken now and passed through the steps,
// so edits or a device change during the name request cannot alter what is stored or where.
void PlaylistViewController::clickToSave()
{
    // Nothing is stored from rows that are not the device's own (none, or another's).
    if (!m_rowsDevice->writable())
        return;
    const QString rowsDevice = m_rowsDevice->deviceName();
    const QString text = getListString();
    // The local copy failing does not stop the device's save, but the operator is told.
    const am::FileWriteResult copied = Utils::shareInstance()->saveFileListToStorage(text.toUtf8());
    if (!copied)
        showInformation(am::localized(QStringLiteral("kl_playlist_copy_not_saved")).arg(copied.error));
    // Off while the save is under way, so a second click cannot start another; saveFailed switches
    // it on again if the rows may still be written.
    m_btnSave->setEnabled(false);
    const std::shared_ptr<KVInsSocket> ins = insSocket();
    if (!connectManager()->deviceForSocket(ins.get(), kFunctionMultyList)) {
        sendListWithName(kDefaultListName, text, rowsDevice);
        return;
    }
    QPointer<PlaylistViewController> self(this);
    // Covers only the request for the name. The reply comes after this function has returned, so
    // sendListWithName opens a scope of its own from the device name it is given.
    const kv::RequestDeviceScope forRows(rowsDevice);
    ins->fetchCurrentPlayListNameWithSuccess(
        [self, text, rowsDevice](const KVOperation&, int, const KVResult& result) {
            const auto* name = std::get_if<QString>(&result);
            am::MainAsync([self, text, rowsDevice, name = name ? *name : QString()] {
                if (!self)
                    return;
                // A reply without a string counts as an empty name too. The list is then not sent,
                // and the save is reported as failed.
                if (name.isEmpty())
                    self->saveFailed(am::localized(QStringLiteral("kl_no_current_list_name")));
                else
                    self->sendListWithName(name, text, rowsDevice);
            });
        },
        [self](const KVOperation& operation, int code, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("list name failed:%1").arg(code));
            am::MainAsync([self, code, answeredBy = operation.answeredBy] {
                if (self)
                    self->saveFailed(requestFailureText(code, answeredBy));
            });
        });
}

// Last step of a save, reached directly or after the name request. The scope is built from the
// device name passed in, not from the present rows, because the device may have changed since the
// click.
void PlaylistViewController::sendListWithName(const QString& name, const QString& content,
                                              const QString& rowsDevice)
{
    const std::shared_ptr<KVDevice> record = currentDevice();
    QPointer<PlaylistViewController> self(this);
    const kv::RequestDeviceScope forRows(rowsDevice);
    fileSocket()->sendListWithName(
        name, content, {},
        [self, record](const KVOperation&, int, const KVResult& result) {
            // The record takes over the list from the reply, so later comparisons are made against
            // what was stored. The rows in the model are not replaced.
            if (record)
                record->configFileWithString(listText(result));
            am::MainAsync([self] {
                if (!self)
                    return;
                self->m_btnSave->setEnabled(false);
                self->m_playList->reloadData();
            });
        },
        [self](const KVOperation& operation, int code, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("save failed:%1").arg(code));
            am::MainAsync([self, code, answeredBy = operation.answeredBy] {
                if (self)
                    self->saveFailed(requestFailureText(code, answeredBy));
            });
        });
}

// Common end of the failed saves. The edits are still in the rows, so save is offered again,
// unless they no longer belong to the device.
void PlaylistViewController::saveFailed(const QString& reason)
{
    m_btnSave->setEnabled(m_rowsDevice->writable());
    showInformation(am::localized(QStringLiteral("kl_list_not_saved")).arg(reason));
}

void PlaylistViewController::multyListAction()
{
    // The list screen can only be opened from inside a navigation controller; without one the
    // click does nothing. The test comes first, so no screen is made that nobody would take.
    NSNavigationController* navi = navigationController(this);
    if (!navi)
        return;
    auto* lists = new MultyListViewController;
    lists->setDevice(m_device);
    navi->pushViewController(lists, true);
}

} // namespace korvane
