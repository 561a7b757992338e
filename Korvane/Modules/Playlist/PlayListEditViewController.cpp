/*
 * Edits the rows of one play list and stores them on the device as a list text. configData chooses
 * where the rows come from; a list known by name is first looked up among the device's names and
 * then fetched by index. Writing needs two things: m_fetched, which is false while a fetch is
 * outstanding or has failed, and the consent of m_rowsDevice, which ties the rows to their device.
 * saveAction and copyAction settle a name and hand it to upload; a rename stores the new list
 * first and then has deleteOldList remove the old one. A finished write closes the editor through
 * popLater.
 */
#include "Modules/Playlist/PlayListEditViewController.h"

#include "App/NavigationController.h"
#include "Modules/Playlist/ListScreenParts.h"
#include "Modules/Playlist/Model/ListDelete.h"
#include "Util/FailureText.h"
#include "Util/Utils.h"
#include "Widget/TableCell/PlayListHeaderView.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>
#include <Ambrel/Log.h>
#include <KVSocket/KVCodes.h>
#include <KVSocket/KVWire.h>
#include <Parvel/Dialog.h>

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

namespace {

const QString kListSuffix = QStringLiteral(".txt");

// "news" becomes "news.txt" and "news.txt" stays. The test is case-sensitive, so "news.TXT"
// becomes "news.TXT.txt". An empty name becomes ".txt", so callers that want to refuse empty input
// must test it before this call.
QString withSuffix(const QString& name)
{
    return name.endsWith(kListSuffix) ? name : name + kListSuffix;
}

} // namespace

// Builds the page in the state for a new list with writing disabled. configData has to follow to
// give it a name, a mode and rows.
PlayListEditViewController::PlayListEditViewController(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayListEditViewController"));
    paintListScreenDark(this, false);
    m_rows = new PlayListTableModel(this);

    QLabel* infoLabel = makeListScreenTitle(QStringLiteral("kl_edit_list"));
    m_backBtn = keyedButton(QStringLiteral("kl_back"), QStringLiteral("backBtn"));
    m_saveBtn = keyedButton(QStringLiteral("kl_save"), QStringLiteral("saveBtn"));
    m_copyBtn = keyedButton(QStringLiteral("kl_copy"), QStringLiteral("copyBtn"));
    m_clearBtn = keyedButton(QStringLiteral("kl_clear"), QStringLiteral("clearBtn"));
    m_addBtn = keyedButton(QStringLiteral("kl_add"), QStringLiteral("addBtn"));
    m_nameField = new QLineEdit;
    m_nameField->setObjectName(QStringLiteral("nameField"));
    m_nameField->setMinimumWidth(220);

    QHBoxLayout* top = makeListTopBar();
    top->addWidget(m_backBtn);
    top->addWidget(infoLabel);
    top->addWidget(m_nameField, 1);
    top->addWidget(m_addBtn);
    top->addWidget(m_clearBtn);
    top->addWidget(m_copyBtn);
    top->addWidget(m_saveBtn);

    m_listTable = new PlayListTableView;
    m_listTable->setObjectName(QStringLiteral("listTable"));
    m_listTable->setRowsModel(m_rows);
    m_listTable->setCellConfigurator([this](PlayListCell* cell, int row) { configureCell(cell, row); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(top);
    column->addWidget(new PlayListHeaderView);
    column->addWidget(m_listTable, 1);

    connect(m_backBtn, &QPushButton::clicked, this, &PlayListEditViewController::backAction);
    connect(m_saveBtn, &QPushButton::clicked, this, &PlayListEditViewController::saveAction);
    connect(m_copyBtn, &QPushButton::clicked, this, &PlayListEditViewController::copyAction);
    connect(m_clearBtn, &QPushButton::clicked, this, &PlayListEditViewController::clearAction);
    connect(m_addBtn, &QPushButton::clicked, this, &PlayListEditViewController::addAction);
    // Placed after the name field and the Copy button have been made, because it changes both.
    setIsAdd(true);

    m_rowsDevice = new RowsDevice(this, this);
    connect(m_rowsDevice, &RowsDevice::writableChanged, this, &PlayListEditViewController::enableWrites);
    // One device's list is never shown, nor stored, under another's: the editor closes.
    connect(m_rowsDevice, &RowsDevice::deviceChanged, this, [this] {
        // The rows go even when the page cannot be popped. The pop is limited to the case where
        // the editor is on top, since with another page above it the call would remove that page
        // instead.
        m_rows->clearRows();
        if (NSNavigationController* navi = navigationController(this))
            if (navi->topViewController() == this)
                navi->popViewControllerAnimated(false);
    });
    enableWrites(false);
}

// Both conditions are needed: RowsDevice may report the device writable while the list is still on
// its way. Code that changes m_fetched therefore calls this again to bring the buttons into line.
void PlayListEditViewController::enableWrites(bool writable)
{
    for (QPushButton* button : {m_saveBtn.data(), m_copyBtn.data(), m_clearBtn.data(), m_addBtn.data()})
        button->setEnabled(writable && m_fetched);
}

void PlayListEditViewController::setIsAdd(bool isAdd)
{
    m_isAdd = isAdd;
    applyNameRule();
    // A new list has no stored original to copy from, so Copy is hidden and Save is the way to
    // store it.
    m_copyBtn->setVisible(!isAdd);
}

void PlayListEditViewController::setIsCurrent(bool isCurrent)
{
    m_isCurrent = isCurrent;
    applyNameRule();
}

// Add mode is decided first, so a new list may be renamed whatever its suggested name. An unset
// m_originName compares unequal to the default name, which leaves a list without a known name
// editable unless it is the current one.
bool PlayListEditViewController::isNameEditable() const
{
    // The list the device plays keeps its name, and so does the default list, which a rename
    // would delete.
    return m_isAdd || (!m_isCurrent && m_originName != kDefaultPlayListName);
}

// Must run after a change to the mode, the current flag or the original name, as isNameEditable
// depends on these three. Dropping the frame makes a fixed name look like plain text.
void PlayListEditViewController::applyNameRule()
{
    const bool editable = isNameEditable();
    m_nameField->setReadOnly(!editable);
    m_nameField->setFrame(editable);
}

// Fields that are unset leave the editor as it was, so a later call that brings nothing but rows
// to append keeps the name, the mode and the known names. The name is handled before the rows
// because the fetch below goes by m_originName.
void PlayListEditViewController::configData(const EditorConfig& config)
{
    if (config.isAdd)
        setIsAdd(*config.isAdd);
    if (config.isCurrent)
        setIsCurrent(*config.isCurrent);
    if (config.name) {
        m_originName = *config.name;
        m_nameField->setText(*config.name);
        applyNameRule();
    }
    if (config.existingNames)
        m_existingNames = *config.existingNames;
    // The rows given with the configuration are the connected device's (the lists screen
    // reads them from it); fetched rows are the device's that answers the fetch.
    const std::shared_ptr<KVDevice> record = m_rowsDevice->reading();
    // Rows that are given or kept count as arrived at once. For a fetch this waits until fetchList
    // has its reply, so that the reply can still be refused.
    if (config.rows() != EditorConfig::Rows::fetch)
        m_rowsDevice->arrived(record);
    switch (config.rows()) {
    case EditorConfig::Rows::fetch:
        // Fetching needs config.index to be set, because it is dereferenced here without a test.
        // The value is provisional: fetchListNamed replaces it with the index the name holds when
        // the device answers.
        m_listIndex = *config.index;
        m_rows->clearRows();
        // The name is preferred since an index can go stale. The index is used directly only when
        // no original name is known from this call or an earlier one.
        if (m_originName)
            fetchListNamed(*m_originName);
        else
            fetchList(*config.index);
        break;
    case EditorConfig::Rows::replace:
        m_rows->setRows(*config.list);
        break;
    case EditorConfig::Rows::append:
        appendRows(*config.appendList);
        break;
    case EditorConfig::Rows::keep:
        break;
    }
}

// First of two steps: it finds the index for the name and passes it to fetchList, which reads the
// rows. fetchFinished is emitted here only when the second step is not reached, so one opening
// does not report twice.
void PlayListEditViewController::fetchListNamed(const QString& name)
{
    // The device's lists may have moved since the row was shown (another client stored or
    // deleted one): the list is fetched at the index its name holds now.
    m_fetched = false;
    enableWrites(false);
    QPointer<PlayListEditViewController> self(this);
    insSocket()->fetchPlaylistsWithSuccess(
        [self, name](const KVOperation&, int, const KVResult& result) {
            const auto* text = std::get_if<QString>(&result);
            // The position in the names is the index the list is fetched by: with a.txt, b.txt,
            // c.txt, the name c.txt gives 2. A name that is not there gives -1.
            const qsizetype index = text ? readListNames(*text).indexOf(name) : -1;
            am::MainAsync([self, name, index] {
                if (!self)
                    return;
                if (index < 0) {
                    AM_LOG_INFO(QStringLiteral("list %1 is gone: not opened").arg(name));
                    self->showInformation(am::localized(QStringLiteral("kl_list_gone")).arg(name));
                    emit self->fetchFinished(false);
                    // With its list gone there is nothing to edit, so the editor closes itself.
                    // After a failed request it stays open instead, with m_fetched still false and
                    // writing disabled.
                    self->popLater();
                    return;
                }
                // Kept in step with the device, and its being set later tells saveAction that a
                // stored list stands behind a rename.
                self->m_listIndex = int(index);
                self->fetchList(int(index));
            });
        },
        [self](const KVOperation& operation, int code, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("list names failed: %1").arg(code));
            am::MainAsync([self, code, answeredBy = operation.answeredBy] {
                if (!self)
                    return;
                self->showInformation(requestFailureText(code, answeredBy));
                emit self->fetchFinished(false);
            });
        });
}

void PlayListEditViewController::fetchList(int index)
{
    // Until the list is here, saving would store an empty list over the device's.
    m_fetched = false;
    enableWrites(false);
    // Taken when the request starts, so that arrived() can tell whether the device is still the
    // same when the rows come in.
    const std::shared_ptr<KVDevice> record = m_rowsDevice->reading();
    QPointer<PlayListEditViewController> self(this);
    insSocket()->fetchListAtIndex(
        index,
        [self, record](const KVOperation&, int, const KVResult& result) {
            const auto* text = std::get_if<QString>(&result);
            // Unset means the reply was not text; a list with no rows is a valid result and can be
            // edited and saved.
            const std::optional<QList<KVQFileInfo>> rows =
                text ? std::optional<QList<KVQFileInfo>>(readEditorList(*text)) : std::nullopt;
            am::MainAsync([self, rows, record] {
                if (!self)
                    return;
                if (!rows) {
                    self->showInformation(requestFailureText(socketCodeProtocolError));
                    emit self->fetchFinished(false);
                    return;
                }
                // Read from a device no longer connected: not shown, and never stored.
                if (!self->m_rowsDevice->arrived(record)) {
                    emit self->fetchFinished(false);
                    return;
                }
                self->m_rows->setRows(*rows);
                // Set before enableWrites, which reads it, and after the rows are in place, so
                // that Save cannot become available over an empty table. The signal comes last,
                // when listeners find the editor complete.
                self->m_fetched = true;
                self->enableWrites(true);
                emit self->fetchFinished(true);
            });
        },
        [self](const KVOperation& operation, int code, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("fetch list failed: %1").arg(code));
            am::MainAsync([self, code, answeredBy = operation.answeredBy] {
                if (!self)
                    return;
                self->showInformation(requestFailureText(code, answeredBy));
                emit self->fetchFinished(false);
            });
        });
}

// Returns whether the name may be used and tells the operator when it may not. skipOrigin is true
// from saveAction and false from copyAction, where the source list continues to exist beside the
// new one.
bool PlayListEditViewController::checkName(const QString& name, bool skipOrigin)
{
    const QString key = checkListName(name, m_originName, m_existingNames, skipOrigin);
    if (key.isEmpty())
        return true;
    // Some refusals are meant to pass without a dialog. The result is false for them as well, so
    // callers stop either way.
    if (!isSilentRefusal(key))
        parvel::Dialog::showAlert(parvel::Dialog::AlertStyle::critical, am::localized(key), std::nullopt, QIcon(),
                                  {am::localized(QStringLiteral("kl_confirm"))}, window(), {});
    return false;
}

// Settles the name, stores the rows under it and, for a rename, removes the old list afterwards.
// With original name a.txt, the field text "a" becomes a.txt and overwrites the list; "b" becomes
// b.txt, is checked, stored, and then a.txt is deleted.
void PlayListEditViewController::saveAction()
{
    const auto tell = [this](const QString& text) { showInformation(text); };
    // mayWrite is asked second, so its message does not appear while the list is still being
    // fetched.
    if (!m_fetched || !m_rowsDevice->mayWrite(tell))
        return;
    // A name that may not change is stored under its own name, whatever the field holds.
    const QString name = !isNameEditable() && m_originName
                             ? *m_originName
                             : kv::wire::listNameNFC(withSuffix(m_nameField->text()));
    // A list stored under its own name skips the check, where that name could otherwise be found
    // among the existing ones.
    const bool unchanged = !m_isAdd && m_originName && name == *m_originName;
    if (!unchanged && !checkName(name, true))
        return;
    // m_listIndex is set when the list was opened from the device. Without it there is no stored
    // list that a rename would have to remove.
    const bool renamed = !m_isAdd && m_originName && name != *m_originName && m_listIndex;
    const QString oldName = m_originName.value_or(QString());
    // The device name and the old name are copied before the upload, because the delete runs later
    // and must refer to the situation at the time of saving.
    const QString rowsDevice = m_rowsDevice->deviceName();
    QPointer<PlayListEditViewController> self(this);
    // upload calls this only after the device has stored the list. If storing fails, the old list
    // has not been touched and the editor stays open with its rows.
    upload(name, [self, renamed, oldName, rowsDevice] {
        if (!self)
            return;
        if (renamed)
            self->deleteOldList(oldName, rowsDevice);
        else
            self->popLater();
    });
}

// Stores the rows as they stand in the editor, unsaved changes included, under a second name. The
// original list is neither changed nor deleted, and m_originName stays as it was.
void PlayListEditViewController::copyAction()
{
    const auto tell = [this](const QString& text) { showInformation(text); };
    if (!m_fetched || !m_rowsDevice->mayWrite(tell))
        return;
    QPointer<PlayListEditViewController> self(this);
    parvel::Dialog::showInput(am::localized(QStringLiteral("kl_input_list_name")), std::nullopt, std::nullopt,
                              parvel::Dialog::ShowStyle::modalWindow, this, [self](std::optional<QString> text) {
                                  // Cancelling gives no text. Empty input is caught here, before
                                  // the suffix would turn it into ".txt".
                                  if (!self || !text || text->isEmpty())
                                      return;
                                  const QString name = kv::wire::listNameNFC(withSuffix(*text));
                                  // The device may have changed while the input dialog was open,
                                  // so permission to write is asked for a second time just before
                                  // the upload.
                                  if (!self->checkName(name, false) ||
                                      !self->m_rowsDevice->mayWrite(
                                          [self](const QString& text) { self->showInformation(text); }))
                                      return;
                                  self->upload(name, [self] {
                                      if (self)
                                          self->popLater();
                                  });
                              });
}

// Sends the rows as one text. done is called on success alone; a failure is reported here and
// leaves the editor open for another try. done is not guarded against a closed editor, so callers
// must test their own pointer in it.
void PlayListEditViewController::upload(const QString& name, std::function<void()> done)
{
    QString content = QStringLiteral("");
    // The strings are joined with nothing between them, so whatever separates two rows has to come
    // from getString. An editor without rows sends an empty text, which stores an empty list.
    for (const KVQFileInfo& row : m_rows->rows())
        content += row.getString();
    QPointer<PlayListEditViewController> self(this);
    // Limits the request to the device the rows came from, and must stay a named local so that it
    // is still in force when the request is issued.
    const kv::RequestDeviceScope forRows = m_rowsDevice->writeScope();
    fileSocket()->sendListWithName(
        name, content, {}, [done](const KVOperation&, int, const KVResult&) { am::MainAsync(done); },
        [self](const KVOperation& operation, int code, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("store list failed: %1").arg(code));
            am::MainAsync([self, code, answeredBy = operation.answeredBy] {
                if (self)
                    self->showInformation(requestFailureText(code, answeredBy));
            });
        });
}

// Second half of a rename, run when the new list is already stored. Whatever goes wrong here loses
// no data: the device then holds the rows under both names.
void PlayListEditViewController::deleteOldList(const QString& oldName, const QString& rowsDevice)
{
    // The device may have renumbered its lists when it stored the new one: the old list is
    // deleted where it stands now, on the device the new one went to and on no other.
    QPointer<PlayListEditViewController> self(this);
    // Built from the name saved before the upload and not from m_rowsDevice, which may stand for
    // another device by now.
    const kv::RequestDeviceScope forRows(rowsDevice);
    deletePlayListNamed(insSocket(), oldName, currentDevice(), [self, oldName](const ListDeleteOutcome& outcome) {
        am::MainAsync([self, oldName, outcome] {
            if (!self)
                return;
            // Only deleted and gone close the editor. In the other cases it stays open after the
            // message, since the old list is still there or its fate is unknown.
            switch (outcome.kind) {
            case ListDeleteOutcome::deleted:
            case ListDeleteOutcome::gone: // already deleted elsewhere: the rename is done
                self->popLater();
                break;
            case ListDeleteOutcome::playing:
                self->showInformation(am::localized(QStringLiteral("kl_list_playing_not_deleted")).arg(oldName));
                break;
            case ListDeleteOutcome::failed:
                // A change of device gets its own message, as the text about the old list would
                // mislead there. Other failures fall through and are reported like a list that was
                // kept.
                if (classifySocketCode(outcome.code) == KVFailureKind::deviceChanged) {
                    self->showInformation(requestFailureText(outcome.code, outcome.answeredBy));
                    break;
                }
                [[fallthrough]];
            case ListDeleteOutcome::kept:
                self->showInformation(am::localized(QStringLiteral("kl_old_list_not_deleted")).arg(oldName));
                break;
            }
        });
    });
}

void PlayListEditViewController::popLater()
{
    // The editor is the timer's context object, so closing it earlier cancels the call. The test
    // for the top page is made when the timer fires, because another page may have been opened
    // over the editor during the delay.
    QTimer::singleShot(int(kPopDelaySec * 1000), this, [this] {
        if (NSNavigationController* navi = navigationController(this))
            if (navi->topViewController() == this)
                navi->popViewControllerAnimated(true);
    });
}

void PlayListEditViewController::showInformation(const QString& text)
{
    Utils::shareInstance()->showDialogWithType(Utils::information, text, Utils::ClickAction());
}

// Empties the table in the editor and sends nothing: the device keeps its list until Save, and
// leaving with Back discards the clearing.
void PlayListEditViewController::clearAction()
{
    bool confirmed = false;
    Utils::shareInstance()->showDialogWithType(Utils::confirmation, am::localized(QStringLiteral("kl_clear_list_tip")),
                                               [&confirmed](bool ok) { confirmed = ok; });
    if (confirmed)
        m_rows->clearRows();
}

void PlayListEditViewController::addAction()
{
    // The test repeats what the button's state expresses, for calls that do not come from a click.
    if (!m_rowsDevice->writable())
        return;
    pushVideoList(this, m_device, true);
}

void PlayListEditViewController::backAction()
{
    popListScreen(this);
}

void PlayListEditViewController::appendRows(const QList<KVQFileInfo>& rows)
{
    m_rows->appendRows(rows);
}

// Fills a cell and connects its controls to the model. The row number serves for filling only; the
// controls work out their row when they are used, because deleting and moving rows changes where a
// cell stands.
void PlayListEditViewController::configureCell(PlayListCell* cell, int row)
{
    cell->configData(m_rows->rowAt(row), row);
    cell->setForbidPlay(true);
    QPointer<PlayListEditViewController> self(this);
    QPointer<PlayListCell> weakCell(cell);
    // After row 1 is removed, a cell filled for row 3 may stand at row 2, and a captured 3 would
    // then hit its neighbour. The result is -1 when the editor or the cell no longer exists.
    const auto currentRow = [self, weakCell] {
        return self && weakCell ? self->m_listTable->rowForView(weakCell) : -1;
    };
    cell->changeTimesAction = [self, currentRow](qint64 times) {
        if (self)
            self->m_rows->setTimes(currentRow(), times);
    };
    cell->moveItemAction = [self, currentRow](bool up) {
        if (!self)
            return;
        const int r = currentRow();
        const int to = up ? r - 1 : r + 1;
        // Both ends are tested. Moving row 0 up gives a target of -1, and moving the last row down
        // gives the row count. A cell that has lost its row has r = -1, and moving it down would
        // give the valid target 0.
        if (self->m_rows->isValidRow(r) && self->m_rows->isValidRow(to))
            self->m_rows->swapRows(r, to);
    };
    cell->deleteAction = [self, currentRow] {
        if (self)
            self->m_rows->removeRowAt(currentRow());
    };
}

} // namespace korvane
