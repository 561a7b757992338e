/*
 * Shows the media files stored on the connected device as a table and lets the operator refresh,
 * tick, delete, clear and upload them, or hand the ticked ones to a play-list editor. A reading
 * replaces the rows as a whole, and the rows, the ticks and the cells are then rebuilt together
 * because ticks and cells refer to files by row number. One shared member remembers which device
 * the rows were read from; a write first asks it for permission and then runs in a scope taken
 * from it. Replies are decoded in the socket callbacks, and changes to the screen are queued to
 * the main thread, where the screen may already be gone.
 */
#include "Modules/Playlist/VideoListViewController.h"

#include "App/ApplicationHelpers.h"
#include "App/NavigationController.h"
#include "App/PageAppearance.h"
#include "Modules/Playlist/ListScreenParts.h"
#include "Modules/Playlist/PlayListEditViewController.h"
#include "Modules/Playlist/PlaylistUpload.h"
#include "Util/FailureText.h"
#include "Util/Utils.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>
#include <Ambrel/Log.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Builds the two-byte argument of the delete and clear instructions: 0x01, then the value as one
// unsigned byte. Row 5 gives 01 05, and clearing passes 0 and gives 01 00. The cast keeps only the
// low eight bits, so 256 would become 0 and name the first row; callers must keep the value in
// range.
QByteArray tail(int second)
{
    return QByteArray{"\x01", 1} + char(quint8(second));
}

} // namespace

// Builds the widgets, connects the buttons and ties Add and Clear to whether the rows' device may
// be written. No request is sent from here directly; the first reading starts from the
// page-appears callback at the end.
VideoListViewController::VideoListViewController(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoListViewController"));
    const QPalette p = paintListScreenDark(this, true);

    QLabel* infoLabel = makeListScreenTitle(QStringLiteral("kl_video_list"));
    m_backBtn = keyedButton(QStringLiteral("kl_back"), QStringLiteral("backBtn"));
    m_sureBtn = keyedButton(QStringLiteral("kl_confirm"), QStringLiteral("sureBtn"));
    m_refreshBtn = keyedButton(QStringLiteral("kl_refresh"), QStringLiteral("refreshBtn"));
    m_clearBtn = keyedButton(QStringLiteral("kl_clear"), QStringLiteral("clearBtn"));
    m_addBtn = keyedButton(QStringLiteral("kl_add"), QStringLiteral("addBtn"));
    // Confirm stays hidden unless configWithData turns selecting mode on.
    m_sureBtn->hide();

    QHBoxLayout* top = makeListTopBar();
    top->addWidget(m_backBtn);
    top->addWidget(infoLabel, 1);
    top->addWidget(m_refreshBtn);
    top->addWidget(m_addBtn);
    top->addWidget(m_clearBtn);
    top->addWidget(m_sureBtn);

    QHBoxLayout* headerRow = nullptr;
    QWidget* header = makeListColumnHeader(&headerRow);
    headerRow->setSpacing(8);
    m_checkBox = new QCheckBox;
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    VideoListCell::lightenCheckBox(m_checkBox);
    QLabel* nameTxt = keyedLabel(QStringLiteral("kl_file_name"));
    QLabel* sizeTxt = keyedLabel(QStringLiteral("kl_file_size"));
    headerRow->addWidget(m_checkBox);
    headerRow->addSpacing(44);
    headerRow->addWidget(nameTxt, 5);
    headerRow->addWidget(sizeTxt, 2);
    headerRow->addSpacing(26);

    m_listTable = makeListTable(p);

    m_uploadProgress = makeUploadProgressView();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(top);
    column->addWidget(header);
    column->addWidget(m_listTable, 1);
    auto* progressRow = new QHBoxLayout;
    progressRow->setContentsMargins(16, 6, 16, 10);
    progressRow->addWidget(m_uploadProgress);
    column->addLayout(progressRow);

    connect(m_backBtn, &QPushButton::clicked, this, &VideoListViewController::backAction);
    connect(m_sureBtn, &QPushButton::clicked, this, &VideoListViewController::sureAction);
    connect(m_refreshBtn, &QPushButton::clicked, this, &VideoListViewController::fetchVideoList);
    connect(m_clearBtn, &QPushButton::clicked, this, &VideoListViewController::clearAction);
    connect(m_addBtn, &QPushButton::clicked, this, &VideoListViewController::addAction);
    connect(m_checkBox, &QCheckBox::clicked, this, &VideoListViewController::checkAction);
    m_rowsDevice = new RowsDevice(this, this);
    // Files read from another device are never shown, ticked or deleted for this one, and
    // nothing is added before the device's own names are known.
    connect(m_rowsDevice, &RowsDevice::deviceChanged, this, [this] { showRows({}); });
    connect(m_rowsDevice, &RowsDevice::writableChanged, this, [this](bool writable) {
        m_addBtn->setEnabled(writable);
        m_clearBtn->setEnabled(writable);
    });
    // Both buttons start disabled and wait for writableChanged, since no file names have been read
    // at this point.
    m_addBtn->setEnabled(false);
    m_clearBtn->setEnabled(false);
    // On appearing, the ticks are dropped before the table is rebuilt, because cells take their
    // tick from m_selection. The rows already held stay visible while the new reading is under
    // way.
    whenPageAppears(this, [this] {
        m_selection.clear();
        m_checkBox->setChecked(false);
        reloadData();
        fetchVideoList();
    });
}

// Switches between plain browsing and picking files for a play list. The flag is kept as well as
// the button's visibility because sureAction checks it again.
void VideoListViewController::configWithData(bool isSelecting)
{
    m_isSelecting = isSelecting;
    m_sureBtn->setVisible(isSelecting);
}

// Turns ticked row numbers into file records, in the order the selection gives them. A number at
// or past the end of the list is skipped instead of being read out of bounds.
QList<KVQFileInfo> VideoListViewController::selectedList() const
{
    QList<KVQFileInfo> rows;
    for (int row : m_selection.rows())
        if (row < m_videoLists.size())
            rows << m_videoLists.at(row);
    return rows;
}

// Gives null for a row outside the table, since QListWidget returns no item there, and also when
// the item carries no VideoListCell.
VideoListCell* VideoListViewController::cellAt(int row) const
{
    QListWidgetItem* item = m_listTable->item(row);
    return item ? qobject_cast<VideoListCell*>(m_listTable->itemWidget(item)) : nullptr;
}

// Rebuilds the whole table from m_videoLists and m_selection. Each cell is given its row number
// when it is made and reports it back in its callbacks, so after a removal the cells below would
// name the wrong file if they were kept. Call it after both members have been updated.
void VideoListViewController::reloadData()
{
    m_listTable->clear();
    for (int row = 0; row < m_videoLists.size(); ++row) {
        // Passing the list as parent already appends the item, so no separate insertion is needed.
        auto* item = new QListWidgetItem(m_listTable);
        // An item does not take its height from the widget placed on it, so the row height is set
        // here.
        item->setSizeHint(QSize(0, VideoListCell::kRowHeight));
        auto* cell = new VideoListCell;
        cell->config(m_videoLists.at(row), row, m_selection.isTicked(row));
        QPointer<VideoListViewController> self(this);
        cell->checkAction = [self](int r, bool ticked) {
            if (self)
                self->tickRow(r, ticked);
        };
        cell->deleteAction = [self](int r) {
            if (self)
                self->deleteRow(r);
        };
        m_listTable->setItemWidget(item, cell);
    }
}

// Reads the device's file list and replaces the rows if the reply still belongs to the device
// asked. Both outcomes re-enable Refresh and emit fetched, so a listener is also told when the
// reading failed.
void VideoListViewController::fetchVideoList()
{
    // Keeps the operator from starting a second reading with the button while this one is pending.
    m_refreshBtn->setEnabled(false);
    m_selection.clear();
    // Taken before the request goes out and handed back to arrived() with the reply, which decides
    // whether these rows may still be shown.
    const std::shared_ptr<KVDevice> record = m_rowsDevice->reading();
    QPointer<VideoListViewController> self(this);
    insSocket()->fetchVideoListWithSuccess(
        [self, record](const KVOperation&, int, const KVResult& result) {
            const auto* text = std::get_if<QString>(&result);
            // A reply without text is kept apart from an empty list: the first leaves the rows as
            // they are, while the second replaces them with no rows.
            const std::optional<QList<KVQFileInfo>> rows =
                text ? std::optional<QList<KVQFileInfo>>(readVideoList(*text)) : std::nullopt;
            am::MainAsync([self, rows, record] {
                if (!self)
                    return;
                self->m_refreshBtn->setEnabled(true);
                if (rows && self->m_rowsDevice->arrived(record))
                    self->showRows(*rows);
                emit self->fetched();
            });
        },
        [self](const KVOperation& operation, int code, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("FetchVideoListFail! %1").arg(code));
            // The operation is only a reference inside the callback, so answeredBy is copied for
            // the queued step.
            am::MainAsync([self, code, answeredBy = operation.answeredBy] {
                if (!self)
                    return;
                self->m_refreshBtn->setEnabled(true);
                // This device's rows stay as they were; the operator learns they may be out
                // of date.
                emit self->fetched();
                self->showInformation(requestFailureText(code, answeredBy));
            });
        });
}

// Ticks are row numbers and could point at other files in the new list, so they are cleared before
// the cells are rebuilt.
void VideoListViewController::showRows(const QList<KVQFileInfo>& rows)
{
    m_videoLists = rows;
    m_selection.clear();
    reloadData();
}

// Records a tick reported by a cell. The table is not rebuilt.
void VideoListViewController::tickRow(int row, bool ticked)
{
    m_selection.setTicked(row, ticked, int(m_videoLists.size()));
}

// Applies the header check box to the whole list, then rebuilds so the cells pick up their new
// state.
void VideoListViewController::checkAction(bool ticked)
{
    m_selection.setAll(ticked, int(m_videoLists.size()));
    reloadData();
}

// Hands the ticked files to the editor and leaves. The editor is looked up and filled before this
// screen is popped; if the screen found is not a play-list editor, nothing happens and this one
// stays open.
void VideoListViewController::sureAction()
{
    if (!m_isSelecting)
        return;
    auto* editor = qobject_cast<PlayListEditViewController*>(previewsVC(this));
    if (!editor)
        return;
    editor->appendRows(selectedList());
    popListScreen(this);
}

void VideoListViewController::backAction()
{
    popListScreen(this);
}

void VideoListViewController::showInformation(const QString& text)
{
    Utils::shareInstance()->showDialogWithType(Utils::information, text, Utils::ClickAction());
}

// Deletes one stored file after confirmation. The steps are chained through callbacks: read the
// list, compare the position, delete, read again, and then update the screen through finished. A
// failure at the first reading or at the delete ends the chain with a message and leaves the rows
// unchanged.
void VideoListViewController::deleteRow(int row)
{
    if (row < 0 || row >= m_videoLists.size())
        return;
    // The position travels as a single byte (see tail), so rows beyond the limit are refused
    // before the operator is asked.
    if (row > kMaxDeletableRow) {
        showInformation(am::localized(QStringLiteral("kl_row_cannot_delete")));
        return;
    }
    // The name is copied because the rows may be replaced while the dialog is open; the row number
    // alone would not show that.
    const QString name = m_videoLists.at(row).fileName;
    bool confirmed = false;
    Utils::shareInstance()->showDialogWithType(Utils::confirmation,
                                               am::localized(QStringLiteral("kl_delete_stored_file_ensure")),
                                               [&confirmed](bool ok) { confirmed = ok; });
    // Checks everything again after the dialog: the row must still exist and hold the same name,
    // and no delete of that name may be pending. mayWrite comes last, so its message appears only
    // when the other conditions hold.
    if (!confirmed || row >= m_videoLists.size() || m_videoLists.at(row).fileName != name ||
        m_pendingDeletes.contains(name) ||
        !m_rowsDevice->mayWrite([this](const QString& text) { showInformation(text); }))
        return;
    // Blocks a second delete of the same name until finished removes it, so each way the chain can
    // end has to go through finished.
    m_pendingDeletes << name;
    // The device deletes by position, and its files may have moved since the rows were read
    // (another screen, another operator, an upload): read them again and delete only when the
    // position still holds the confirmed file.
    // The reading, the delete and the reading after it are all for the rows' device.
    const kv::RequestDeviceScope forRows = m_rowsDevice->writeScope();
    // The nested callbacks capture this pointer, so the later steps use the same socket object and
    // keep it alive until they have run.
    const std::shared_ptr<KVInsSocket> ins = insSocket();
    QPointer<VideoListViewController> self(this);
    // Common ending of the chain: on the main thread it releases the pending name first and then
    // runs the given step. If the screen is gone, neither happens.
    const auto finished = [self, name](std::function<void(VideoListViewController*)> then) {
        am::MainAsync([self, name, then] {
            if (!self)
                return;
            self->m_pendingDeletes.removeOne(name);
            then(self);
        });
    };
    ins->fetchVideoListWithSuccess(
        [ins, row, name, finished](const KVOperation&, int, const KVResult& result) {
            const auto* text = std::get_if<QString>(&result);
            // A reply without text counts as no files, so the position check below fails and
            // nothing is deleted.
            const QList<KVQFileInfo> rows = text ? readVideoList(*text) : QList<KVQFileInfo>();
            // If row 2 was confirmed as a.mp4 and the device now holds two files, 2 >= 2 stops
            // here; if position 2 now holds b.mp4, the name comparison stops it.
            if (row >= rows.size() || rows.at(row).fileName != name) {
                AM_LOG_INFO(QStringLiteral("file %1 no longer at %2: not deleted").arg(name).arg(row));
                finished([rows](VideoListViewController* screen) {
                    screen->showRows(rows);
                    screen->showInformation(am::localized(QStringLiteral("kl_video_list_changed")));
                });
                return;
            }
            ins->sendInsWithType(
                insDeleteVideo, tail(row),
                [ins, name, before = rows, finished](const KVOperation&, int, const KVResult&) {
                    // The files can still move between that reading and the delete: read them
                    // again to learn which file went.
                    ins->fetchVideoListWithSuccess(
                        [name, before, finished](const KVOperation&, int, const KVResult& result) {
                            const auto* text = std::get_if<QString>(&result);
                            const QList<KVQFileInfo> after = text ? readVideoList(*text) : QList<KVQFileInfo>();
                            // No value means the confirmed file is taken as deleted, which is also
                            // assumed when the reply has no text. A value, even an empty list,
                            // means the outcome differs: the fresh rows are shown, and the message
                            // names the erased files if there are any.
                            const std::optional<QStringList> erased =
                                text ? erasedInPlaceOf(name, before, after) : std::nullopt;
                            if (!erased) {
                                finished([name](VideoListViewController* screen) { screen->fileDeleted(name); });
                                return;
                            }
                            AM_LOG_WARNING(QStringLiteral("delete of %1 erased %2").arg(name, erased->join(u',')));
                            finished([name, after, erased = *erased](VideoListViewController* screen) {
                                screen->showRows(after);
                                screen->showInformation(
                                    erased.isEmpty() ? am::localized(QStringLiteral("kl_video_list_changed"))
                                                     : am::localized(QStringLiteral("kl_video_deleted_other"))
                                                           .arg(erased.join(QStringLiteral(", ")), name));
                            });
                        },
                        [name, finished](const KVOperation&, int code, const KVResult&) {
                            // The delete itself was already acknowledged, so the row is removed by
                            // name even though the second reading failed.
                            AM_LOG_INFO(QStringLiteral("files after the delete not read: %1").arg(code));
                            finished([name](VideoListViewController* screen) { screen->fileDeleted(name); });
                        });
                },
                [finished](const KVOperation& operation, int code, const KVResult&) {
                    AM_LOG_INFO(QStringLiteral("delete video failed: %1").arg(code));
                    finished([code, answeredBy = operation.answeredBy](VideoListViewController* screen) {
                        screen->showInformation(requestFailureText(code, answeredBy));
                    });
                });
        },
        [finished](const KVOperation& operation, int code, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("FetchVideoListFail! %1").arg(code));
            finished([code, answeredBy = operation.answeredBy](VideoListViewController* screen) {
                screen->showInformation(requestFailureText(code, answeredBy));
            });
        });
}

// Removes the first row with this name and stops; when a newer reading has already dropped it,
// nothing changes.
void VideoListViewController::fileDeleted(const QString& name)
{
    // The rows may have changed since: remove the file by its name.
    for (int r = 0; r < m_videoLists.size(); ++r) {
        if (m_videoLists.at(r).fileName == name) {
            m_videoLists.removeAt(r);
            // The selection is told which row went before the rebuild, because the new cells read
            // their ticks from it.
            m_selection.rowRemoved(r);
            reloadData();
            return;
        }
    }
}

// Erases the device's stored files after confirmation. On success the rows are emptied locally
// without another reading; on failure they stay.
void VideoListViewController::clearAction()
{
    bool confirmed = false;
    Utils::shareInstance()->showDialogWithType(Utils::confirmation,
                                               am::localized(QStringLiteral("kl_clear_stored_files_tip")),
                                               [&confirmed](bool ok) { confirmed = ok; });
    if (!confirmed || !m_rowsDevice->mayWrite([this](const QString& text) { showInformation(text); }))
        return;
    const std::shared_ptr<KVInsSocket> ins = insSocket();
    // Clearing uses its own read timeout, set on the socket before the instruction is sent. Both
    // completions have to put the usual value back, or later requests on this socket would keep
    // this one.
    ins->setReadTimeout(kClearReadTimeoutSec);
    const kv::RequestDeviceScope forRows = m_rowsDevice->writeScope();
    QPointer<VideoListViewController> self(this);
    ins->sendInsWithType(
        insClearVideos, tail(0),
        [self, ins](const KVOperation&, int, const KVResult&) {
            // Restored outside the check for the screen, so it happens even if the screen has been
            // closed meanwhile.
            ins->setReadTimeout(kv::kInsReadTimeoutSec);
            am::MainAsync([self] {
                if (!self)
                    return;
                self->m_videoLists.clear();
                self->m_selection.clear();
                self->reloadData();
            });
        },
        [self, ins](const KVOperation& operation, int code, const KVResult&) {
            ins->setReadTimeout(kv::kInsReadTimeoutSec);
            AM_LOG_INFO(QStringLiteral("clear videos failed: %1").arg(code));
            // Only a changed device is reported to the operator; other failures are just logged.
            if (classifySocketCode(code) != KVFailureKind::deviceChanged)
                return;
            am::MainAsync([self, code, answeredBy = operation.answeredBy] {
                if (self)
                    self->showInformation(requestFailureText(code, answeredBy));
            });
        });
}

// Lets the operator choose files, drops the unsuitable ones and uploads the rest as one batch. A
// rejected file gets its own message and does not stop the others.
void VideoListViewController::addAction()
{
    // New names are checked against the device's own files: none is known before they
    // arrived (the first reading pending, failed or refused, or another device's shown).
    if (!m_rowsDevice->mayWrite([this](const QString& text) { showInformation(text); }))
        return;
    const std::shared_ptr<KVFileSocket> socket = fileSocket();
    // Checked before the chooser opens, so the operator does not pick files while another upload
    // occupies the socket.
    if (socket->currentIns() == kFileSocketBusy) {
        showInformation(am::localized(QStringLiteral("kl_wait_for_upload")));
        return;
    }
    const QStringList paths = fileChooser()(this, supportedFileTypes());
    // Taken together with the names below, after the chooser has closed, so that the names checked
    // against belong to this record. It is compared again before sending.
    const std::shared_ptr<KVDevice> rowsRecord = m_rowsDevice->device();
    QList<std::shared_ptr<KVFile>> files;
    QStringList taken;
    for (const KVQFileInfo& row : std::as_const(m_videoLists))
        taken << row.fileName;
    QPointer<VideoListViewController> self(this);
    for (const QString& path : paths) {
        const QStringList parts = fileNameParts(path);
        const std::shared_ptr<KVFile> file = KVFile::create(path, parts.value(0));
        // The messages shown in this loop can let other events run, so the screen may have been
        // destroyed since the previous pass.
        if (!self)
            return;
        if (!file || !file->isMedia()) {
            showInformation(QStringLiteral("%1:%2").arg(am::localized(QStringLiteral("kl_invalid_file")),
                                                        parts.join(QLatin1Char('.'))));
            continue;
        }
        if (taken.contains(file->name())) {
            showInformation(
                QStringLiteral("%1:%2").arg(am::localized(QStringLiteral("kl_file_name_duplicate")), file->name()));
            continue;
        }
        // Accepted names join the list too, so duplicates within one choice are caught: with a.mp4
        // on the device, choosing a.mp4, b.mp4 and another b.mp4 from a different folder uploads
        // one b.mp4.
        taken << file->name();
        files << file;
    }
    // The device may have changed while the dialogs were open: its names were not checked.
    if (!self || files.isEmpty() || !m_rowsDevice->writable() || m_rowsDevice->device() != rowsRecord)
        return;
    UploadHandlers handlers;
    // Adds a row for a sent file from the file's own information, without reading the list again.
    // The device is captured when the batch starts, for comparison on the main thread.
    handlers.mediaSent = [self, record = currentDevice()](const std::shared_ptr<KVFile>& file) {
        const QMap<QString, QString> info = file->information();
        const KVQFileInfo row(info.value(QStringLiteral("name")), info.value(QStringLiteral("size")),
                              info.value(QStringLiteral("times")));
        am::MainAsync([self, row, record] {
            // Only into the list of the device the file went to.
            if (!self || self->currentDevice() != record)
                return;
            // Appending leaves the existing row numbers unchanged, so the ticks remain valid and
            // need no clearing.
            self->m_videoLists.append(row);
            self->reloadData();
        });
    };
    // Must exist before the batch is started, so that the upload call is made inside the scope of
    // the rows' device.
    const kv::RequestDeviceScope forRows = m_rowsDevice->writeScope();
    sendUploadBatch(socket, files, m_uploadProgress, handlers);
}

} // namespace korvane
