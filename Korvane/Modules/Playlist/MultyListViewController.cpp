/*
 * Shows one device's play-list names as rows and sends the operator's use and delete requests to
 * that device. refreshLists asks for the current index and the names; the index waits in
 * m_pendingIndex until the names reply takes it up, sets the mark and rebuilds the rows. Use and
 * delete go out by name, and their outcomes return to listUseFinished and listDeleteFinished,
 * which correct the mark and the device's status or ask for the names again. m_listsDevice ties
 * the rows to the device they were read from and decides whether a write may go out. Replies pass
 * through am::MainAsync before members or widgets are touched.
 */
#include "Modules/Playlist/MultyListViewController.h"

#include "App/NavigationController.h"
#include "App/PageAppearance.h"
#include "Modules/Playlist/ListScreenParts.h"
#include "Modules/Playlist/Model/ListDelete.h"
#include "Modules/Playlist/Model/MultyListRules.h"
#include "Modules/Playlist/PlayListEditViewController.h"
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

// Opens the list editor over from, set up by config.
void pushEditor(QWidget* from, std::shared_ptr<NetworkingDevice> device, const EditorConfig& config)
{
    // Looked up before the editor is made: the editor is created without a parent, so one that was
    // not pushed would have no owner to delete it.
    NSNavigationController* navi = navigationController(from);
    if (!navi)
        return;
    auto* editor = new PlayListEditViewController;
    editor->setDevice(std::move(device));
    navi->pushViewController(editor, true);
    // Comes last because it may start a fetch at once, and by then the editor has its device and
    // its place on the stack.
    editor->configData(config);
}

} // namespace

// Builds the page without reading anything from the device. The rows stay empty and nothing is
// marked until the page appears and the first names reply has been accepted.
MultyListViewController::MultyListViewController(QWidget* parent)
    : QWidget(parent), m_markedIndex(kNoListIndex)
{
    setObjectName(QStringLiteral("MultyListViewController"));
    const QPalette p = paintListScreenDark(this, true);

    QLabel* infoLabel = makeListScreenTitle(QStringLiteral("kl_multi_list"));
    m_backBtn = keyedButton(QStringLiteral("kl_back"), QStringLiteral("backBtn"));
    m_addBtn = keyedButton(QStringLiteral("kl_add"), QStringLiteral("addBtn"));
    m_videoBtn = keyedButton(QStringLiteral("kl_video_list"), QStringLiteral("videoBtn"));
    m_refreshBtn = keyedButton(QStringLiteral("kl_refresh"), QStringLiteral("refreshBtn"));

    QHBoxLayout* top = makeListTopBar();
    top->addWidget(m_backBtn);
    top->addWidget(infoLabel, 1);
    top->addWidget(m_refreshBtn);
    top->addWidget(m_addBtn);
    top->addWidget(m_videoBtn);

    QHBoxLayout* headerRow = nullptr;
    QWidget* header = makeListColumnHeader(&headerRow);
    QLabel* nameTxt = keyedLabel(QStringLiteral("kl_file_name"));
    QLabel* operationTxt = keyedLabel(QStringLiteral("kl_operation"));
    headerRow->addWidget(nameTxt, 1);
    headerRow->addWidget(operationTxt);
    headerRow->addSpacing(200);

    m_listTable = makeListTable(p);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(top);
    column->addWidget(header);
    column->addWidget(m_listTable, 1);

    connect(m_backBtn, &QPushButton::clicked, this, &MultyListViewController::backAction);
    connect(m_addBtn, &QPushButton::clicked, this, &MultyListViewController::addBtnAction);
    connect(m_videoBtn, &QPushButton::clicked, this, &MultyListViewController::videoBtnAction);
    connect(m_refreshBtn, &QPushButton::clicked, this, &MultyListViewController::refreshLists);
    m_listsDevice = new RowsDevice(this, this);
    // Names read from another device are never shown, nor used or deleted, for this one.
    connect(m_listsDevice, &RowsDevice::deviceChanged, this, [this] {
        // The mark goes together with the names, because an index into the old device's lists
        // would mark an unrelated row of the new one.
        m_lists.clear();
        m_markedIndex = kNoListIndex;
        reloadData();
    });
    connect(m_listsDevice, &RowsDevice::writableChanged, this,
            [this](bool writable) { m_addBtn->setEnabled(writable); });
    // Until names have been read there is nothing to check a new name against, so Add starts
    // disabled and then follows writableChanged.
    m_addBtn->setEnabled(false);
    // Fetching on appearance also covers the return from the editor, where a list may have been
    // added, renamed or copied.
    whenPageAppears(this, [this] { refreshLists(); });
}

// Gives null for a row outside the table, since QListWidget::item does, and for an item whose
// widget is not a MultyListCell.
MultyListCell* MultyListViewController::cellAt(int row) const
{
    QListWidgetItem* item = m_listTable->item(row);
    return item ? qobject_cast<MultyListCell*>(m_listTable->itemWidget(item)) : nullptr;
}

// Sends two independent requests and joins their replies in the names handler. The button stays
// disabled until the names request has succeeded or failed; the index reply does not enable it, as
// the index alone changes no row.
void MultyListViewController::refreshLists()
{
    m_refreshBtn->setEnabled(false);
    const std::shared_ptr<KVInsSocket> ins = insSocket();
    // Remembers which device this fetch belongs to. The reply hands it to arrived(), so names that
    // come in after a change of device are dropped instead of shown.
    const std::shared_ptr<KVDevice> record = m_listsDevice->reading();
    // The page can be destroyed while a request is under way, so the callbacks hold a guarded
    // pointer and test it once they run through am::MainAsync.
    QPointer<MultyListViewController> self(this);
    ins->fetchCurrentPlayListIndexWithSuccess(
        [self](const KVOperation&, int, const KVResult& result) {
            // A result of another type gives a null pointer here and is treated as no index, which
            // sends the names handler to the device's last status.
            const auto* index = std::get_if<qint64>(&result);
            am::MainAsync([self, index = index ? std::optional<qint64>(*index) : std::nullopt] {
                if (self)
                    self->m_pendingIndex = index;
            });
        },
        [self](const KVOperation&, int code, const KVResult&) {
            AM_LOG_DEBUG(QStringLiteral("current list index failed: %1").arg(code));
            am::MainAsync([self] {
                if (self)
                    self->m_pendingIndex.reset();
            });
        });
    ins->fetchPlaylistsWithSuccess(
        [self, record](const KVOperation&, int, const KVResult& result) {
            // A reply that is not text leaves names unset, which differs from an empty list of
            // names: unset keeps the present rows, empty clears them.
            const auto* text = std::get_if<QString>(&result);
            std::optional<QStringList> names;
            if (text)
                names = readListNames(*text);
            am::MainAsync([self, names, record] {
                if (!self)
                    return;
                self->m_refreshBtn->setEnabled(true);
                if (names && self->m_listsDevice->arrived(record)) {
                    self->m_lists = *names;
                    // Without an index reply the device's last status says which list it plays.
                    std::optional<qint64> index = self->m_pendingIndex;
                    // Remembered before index is filled from the status, because afterwards the
                    // two sources can no longer be told apart.
                    const bool fromStatus = !index;
                    if (!index)
                        if (const std::optional<KVDeviceStatus> status = self->currentDeviceStatus())
                            index = status->listIndex();
                    // An index the names do not hold (or none) leaves the mark as it was.
                    if (index && *index >= 0 && *index < self->m_lists.size()) {
                        self->m_markedIndex = *index;
                        // An index from the device's own reply is copied into its status so that
                        // other readers of the status agree with the mark. One that came from the
                        // status is not written back to it.
                        if (const std::shared_ptr<KVDevice> record = self->currentDevice();
                            record && !fromStatus)
                            record->updateStatus([index](KVDeviceStatus& s) { s.setListIndex(*index); });
                    }
                    self->reloadData();
                }
                // An index serves one names reply. Left in place, it could mark a row in a later
                // refresh whose own index request failed.
                self->m_pendingIndex.reset();
                emit self->listsRefreshed();
            });
        },
        [self](const KVOperation& operation, int code, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("list names failed: %1").arg(code));
            am::MainAsync([self, code, answeredBy = operation.answeredBy] {
                if (!self)
                    return;
                self->m_refreshBtn->setEnabled(true);
                self->m_pendingIndex.reset();
                // This device's rows stay as they were; the operator learns they may be out
                // of date.
                emit self->listsRefreshed();
                self->showInformation(requestFailureText(code, answeredBy));
            });
        });
}

// Rebuilds the whole table from m_lists and m_markedIndex, so both must be up to date before the
// call. It sends nothing to the device, which makes it usable for undoing what a click changed in
// a cell.
void MultyListViewController::reloadData()
{
    m_listTable->clear();
    for (int row = 0; row < m_lists.size(); ++row) {
        auto* item = new QListWidgetItem(m_listTable);
        item->setSizeHint(QSize(0, MultyListCell::kRowHeight));
        auto* cell = new MultyListCell;
        cell->setDevice(m_device);
        const bool isCurrent = row == m_markedIndex;
        cell->config(row, m_lists.at(row), isCurrent, m_lists.at(row) == kDefaultPlayListName);
        QPointer<MultyListViewController> self(this);
        cell->listUseAction = [self, name = m_lists.at(row)](int) {
            if (self)
                self->useList(name);
        };
        // The confirmation keeps the list's name: the rows may be rebuilt while it is open.
        cell->listDeleteAction = [self, name = m_lists.at(row)](int) {
            if (self)
                self->deleteList(name);
        };
        // A row number is enough here: wherever m_lists changes, this method runs afterwards and
        // replaces the cells, and openDetail checks the range again.
        cell->listDetailAction = [self, row](int) {
            if (self)
                self->openDetail(row);
        };
        // The table takes ownership of the cell, so the clear() at the top of this method also
        // disposes of the cells of the previous build.
        m_listTable->setItemWidget(item, cell);
    }
}

// Runs in two halves: confirmation and checks here, the result in listDeleteFinished. In between,
// the name stays in m_deleting, so a second click on the same list sends no second request.
void MultyListViewController::deleteList(const QString& name)
{
    if (m_deleting.contains(name))
        return;
    QPointer<MultyListViewController> self(this);
    // Captured by reference and read right after the call, which relies on the dialog having
    // closed by the time showDialogWithType returns.
    bool confirmed = false;
    Utils::shareInstance()->showDialogWithType(Utils::confirmation,
                                               am::localized(QStringLiteral("kl_delete_list_ensure")),
                                               [&confirmed](bool ok) { confirmed = ok; });
    // While the dialog was open the page may have gone or another delete of this name may have
    // begun, so both are tested again, the page first. mayWrite stands last because it can show a
    // message, which a cancelled delete must not cause.
    if (!self || !confirmed || m_deleting.contains(name) ||
        !m_listsDevice->mayWrite([this](const QString& text) { showInformation(text); }))
        return;
    // The index is the one the device gives the name now; a list gone meanwhile, or one the
    // device has started to play meanwhile, is not deleted.
    m_deleting << name;
    // Held in a named local so that it lasts until the request has been issued; an unnamed
    // temporary would end with its own statement.
    const kv::RequestDeviceScope forRows = m_listsDevice->writeScope();
    deletePlayListNamed(insSocket(), name, currentDevice(), [self, name](const ListDeleteOutcome& outcome) {
        am::MainAsync([self, name, outcome] {
            if (self)
                self->listDeleteFinished(name, outcome);
        });
    });
}

void MultyListViewController::listDeleteFinished(const QString& name, const ListDeleteOutcome& outcome)
{
    // Done for every outcome, so that a list that was kept or could not be deleted can be tried
    // again.
    m_deleting.removeAll(name);
    // Outcomes that break go on to the refresh at the end, because the device's lists differ from
    // the rows or its playing list does. Those that return leave the rows as they are.
    switch (outcome.kind) {
    case ListDeleteOutcome::deleted: {
        const qint64 index = outcome.index;
        m_lists.removeAll(name);
        // The mark and the status index are shifted separately, each from its own value, because
        // they may differ when the delete finishes. This gives correct rows at once, before the
        // refresh below is answered.
        m_markedIndex = shiftedListIndex(index, m_markedIndex);
        if (const std::shared_ptr<KVDevice> record = currentDevice())
            record->updateStatus(
                [index](KVDeviceStatus& s) { s.setListIndex(shiftedListIndex(index, s.listIndex())); });
        reloadData();
        break;
    }
    case ListDeleteOutcome::gone:
        break;
    case ListDeleteOutcome::playing:
        showInformation(am::localized(QStringLiteral("kl_list_playing_not_deleted")).arg(name));
        break;
    case ListDeleteOutcome::kept:
        return;
    case ListDeleteOutcome::failed:
        showInformation(requestFailureText(outcome.code, outcome.answeredBy));
        return;
    }
    // The device may renumber its lists otherwise: ask it again.
    refreshLists();
}

void MultyListViewController::useList(const QString& name)
{
    if (!m_listsDevice->mayWrite([this](const QString& text) { showInformation(text); })) {
        // Nothing has changed in the data, but the clicked cell is replaced by one configured from
        // m_markedIndex, so it cannot go on showing the refused choice.
        reloadData();
        return;
    }
    // Played by its name, where the device has it now, on the device the names came from.
    QPointer<MultyListViewController> self(this);
    const kv::RequestDeviceScope forRows = m_listsDevice->writeScope();
    usePlayListNamed(insSocket(), name, [self, name](const ListUseOutcome& outcome) {
        am::MainAsync([self, name, outcome] {
            if (self)
                self->listUseFinished(name, outcome);
        });
    });
}

void MultyListViewController::listUseFinished(const QString& name, const ListUseOutcome& outcome)
{
    switch (outcome.kind) {
    case ListUseOutcome::used: {
        const qint64 index = outcome.index;
        // The status belongs to the device the names came from, hence the record of m_listsDevice
        // and not currentDevice().
        if (const std::shared_ptr<KVDevice> record = m_listsDevice->device())
            record->updateStatus([index](KVDeviceStatus& s) { s.setListIndex(index); });
        // The mark moves only when the row at that index shows this name. If the device has the
        // list at 2 but the rows still show it at 1, the mark stays. value() gives an empty string
        // beyond the end, so a larger index is harmless.
        if (m_listsDevice->writable() && m_lists.value(int(index)) == name)
            m_markedIndex = index;
        reloadData();
        return;
    }
    case ListUseOutcome::gone:
        showInformation(am::localized(QStringLiteral("kl_list_gone")).arg(name));
        break;
    // The list is still taken to exist, so the old mark is drawn again without asking the device
    // for its names.
    case ListUseOutcome::failed:
        showInformation(requestFailureText(outcome.code, outcome.answeredBy));
        reloadData();
        return;
    }
    // The device's lists have changed: ask it again.
    refreshLists();
}

void MultyListViewController::showInformation(const QString& text)
{
    Utils::shareInstance()->showDialogWithType(Utils::information, text, Utils::ClickAction());
}

// Passes the name along with the row number. The editor looks the name up again before it fetches,
// so a row that has moved on the device still opens the right list.
void MultyListViewController::openDetail(int row)
{
    if (row < 0 || row >= m_lists.size())
        return;
    EditorConfig config;
    config.isAdd = false;
    config.name = m_lists.at(row);
    config.existingNames = m_lists;
    config.index = row;
    config.isCurrent = row == m_markedIndex;
    pushEditor(this, m_device, config);
}

// Opens the editor on a new list. The suggested name has no suffix, as the editor adds it when
// saving, and it is checked against existingNames there.
void MultyListViewController::addBtnAction()
{
    // A new list's name is checked against the device's own names.
    if (!m_listsDevice->writable())
        return;
    EditorConfig config;
    config.isAdd = true;
    config.name = QStringLiteral("demo");
    // Set to an empty list, which is not the same as leaving it unset: the editor is given its
    // rows, zero of them, and has no index to fetch from.
    config.list = QList<KVQFileInfo>();
    config.existingNames = m_lists;
    pushEditor(this, m_device, config);
}

void MultyListViewController::videoBtnAction()
{
    pushVideoList(this, m_device, false);
}

void MultyListViewController::backAction()
{
    popListScreen(this);
}

} // namespace korvane
