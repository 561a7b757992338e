/*
 * Builds the editor of one union, new or stored: fields for name, rows, columns and the reversed
 * flag, a table of searched devices, and the grid they are placed in. The table and the grid work
 * together through m_selectedRow: a selected row is placed by the next click on a cell, and -1
 * means no row. Saving is a chain in which each step starts the next: chooseMaster checks the
 * fields, resizeGrid makes the grid match them, showMasterPicker asks for the master, and
 * saveUnion writes and leaves. Search results and dialog answers arrive later, so their callbacks
 * hold a QPointer and do nothing once the editor is gone.
 */
#include "Modules/Union/Controller/UnionEditViewController.h"

#include "App/KeyedLabel.h"
#include "App/NavigationController.h"
#include "Modules/Connect/CircleProgressView.h"
#include "Modules/Union/Model/UnionLog.h"
#include "Modules/Union/UnionPopup.h"
#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/MakeLabel.h"
#include "Widget/Basic/ViewLayer.h"
#include "Widget/Dialog/Controller/ComboBoxDialogController.h"

#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>
#include <KVSocket/KVUdpSocket.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Keeps the order of the entries, so a table row number is also the index of its device in
// m_searchedDevices.
QList<std::shared_ptr<NetworkingDevice>> devicesOf(const QList<KVDeviceEntry>& entries)
{
    QList<std::shared_ptr<NetworkingDevice>> devices;
    for (const KVDeviceEntry& entry : entries)
        devices.append(NetworkingDevice::initWithName(entry.value(QStringLiteral("name")),
                                                      entry.value(QStringLiteral("ip"))));
    return devices;
}

// The field is made without a parent; it gets one when the form's layout is installed on the
// editor in setupUI.
QLineEdit* textField(const QString& objectName)
{
    auto* field = new QLineEdit;
    field->setObjectName(objectName);
    field->setMinimumHeight(28);
    return field;
}

} // namespace

// The label starts without text; reloadTable fills it. There is no vertical margin because the
// table gives its rows a fixed height.
UnionDeviceCell::UnionDeviceCell(QWidget* parent) : SelectableCoverCell(parent)
{
    m_nameLabel = makeLabel(std::nullopt, globalTextColor());
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(m_nameLabel);
}

// m_url reads data before m_data moves from it. Members are initialised in the order the class
// declares them, so m_url has to stay declared before m_data. Without data the union is new and is
// stored at the local data URL.
UnionEditViewController::UnionEditViewController(std::shared_ptr<UnionData> data,
                                                 SaveCompletion saveCompletion, QWidget* parent)
    : QWidget(parent), m_url(data ? data->url() : UnionDataUtil::localDataUrl()), m_data(std::move(data)),
      m_saveCompletion(std::move(saveCompletion)), m_nameTF(textField(QStringLiteral("nameTF"))),
      m_rowTF(textField(QStringLiteral("rowTF"))), m_colomnTF(textField(QStringLiteral("colomnTF"))),
      m_reverseCheckBox(new QCheckBox), m_searchBtn(new KVButton), m_indicator(new CircleProgressView),
      m_table(new QTableWidget), m_scrollArea(new QScrollArea), m_contentView(new QWidget),
      m_saveBtn(new KVButton), m_cancelBtn(new KVButton)
{
    setObjectName(QStringLiteral("UnionEditViewController"));
    // The last search anywhere in the application gives the first table.
    if (const auto socket = KVUdpSocket::shared())
        m_searchedDevices = devicesOf(socket->results());
    // Comes after the device list is filled, because setupUI ends by building the table from it.
    setupUI();
}

UnionEditViewController::~UnionEditViewController()
{
    // The picker's top-level window is closed, not just the picker, so no popup stays open after
    // its editor. An answer given later would be dropped by the callback's check anyway.
    if (m_picker)
        m_picker->window()->close();
}

void UnionEditViewController::setupUI()
{
    setBgColor(this, globalDark());
    m_reverseCheckBox->setObjectName(QStringLiteral("reverseCheckBox"));
    m_searchBtn->setObjectName(QStringLiteral("searchBtn"));
    m_saveBtn->setObjectName(QStringLiteral("saveBtn"));
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_table->setObjectName(QStringLiteral("deviceTable"));
    m_contentView->setObjectName(QStringLiteral("contentView"));
    am::setInternationalKey(m_reverseCheckBox, QStringLiteral("kl_reverse"));
    am::setInternationalKey(m_searchBtn, QStringLiteral("kl_search"));
    am::setInternationalKey(m_saveBtn, QStringLiteral("kl_save"));
    am::setInternationalKey(m_cancelBtn, QStringLiteral("kl_cancel"));
    setBgColor(m_cancelBtn, QColor(85, 85, 85));
    for (QPushButton* button : {static_cast<QPushButton*>(m_searchBtn), static_cast<QPushButton*>(m_saveBtn),
                                static_cast<QPushButton*>(m_cancelBtn)})
        button->setMinimumSize(90, 30);
    QFont boxFont;
    boxFont.setPixelSize(13);
    m_reverseCheckBox->setFont(boxFont);
    m_reverseCheckBox->setStyleSheet(
        QStringLiteral("QCheckBox { color: %1; }").arg(globalTextColor().name()));
    m_indicator->hide();

    m_reverseCheckBox->setChecked(false);
    if (m_data) {
        m_rowTF->setText(QString::number(m_data->row()));
        m_colomnTF->setText(QString::number(m_data->colomn()));
        m_nameTF->setText(m_data->name());
        m_reverseCheckBox->setChecked(m_data->isTop());
    } else {
        // A new union starts as the smallest grid the editor accepts.
        m_rowTF->setText(QStringLiteral("1"));
        m_colomnTF->setText(QStringLiteral("1"));
    }
    for (QLineEdit* field : {m_rowTF, m_colomnTF}) {
        field->setMaximumWidth(80);
        // editingFinished comes on Return or when the field loses the focus, so a half-typed
        // number does not resize the grid.
        connect(field, &QLineEdit::editingFinished, this, [this, field] { applyRowColomn(field); });
    }
    // Connected to clicked and not to toggled: setChecked does not emit clicked, so toggleReverse
    // can set the box without being called again.
    connect(m_reverseCheckBox, &QCheckBox::clicked, this, &UnionEditViewController::toggleReverse);
    connect(m_searchBtn, &QPushButton::clicked, this, &UnionEditViewController::searchDevices);
    connect(m_saveBtn, &QPushButton::clicked, this, &UnionEditViewController::chooseMaster);
    connect(m_cancelBtn, &QPushButton::clicked, this, &UnionEditViewController::back);

    m_table->setColumnCount(1);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setShowGrid(false);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setMinimumWidth(220);
    // The table's own selection background is transparent; the visible mark of the selected row is
    // the cell widget's, set through setIsSelected.
    m_table->setStyleSheet(QStringLiteral("QTableWidget { background: rgb(54, 57, 75); border: none; }"
                                          "QTableWidget::item:selected { background: transparent; }"));
    // Single selection gives at most one range. An empty selection becomes -1, the value
    // selectedDevice treats as no device.
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetSelectionRange> ranges = m_table->selectedRanges();
        selectRow(ranges.isEmpty() ? -1 : ranges.first().topRow());
    });

    // The grid, at (10, 10) of a scrolled area that grows to fit it.
    const qint64 rows = m_data ? m_data->row() : 1;
    const qint64 columns = m_data ? m_data->colomn() : 1;
    // The stored counts are limited to 0..kMaxCells while still 64 bits wide, and only then
    // narrowed to int. A stored 5000000000 cast directly would typically become 705032704 rows;
    // limited first, it becomes kMaxCells.
    m_container = new UnionContainer(
        int(std::clamp<qint64>(rows, 0, UnionDataUtil::kMaxCells)),
        int(std::clamp<qint64>(columns, 0, UnionDataUtil::kMaxCells)), 100, m_data && m_data->isTop(), false,
        false, m_data ? std::optional<UnionGrid>(m_data->devices()) : std::nullopt, m_contentView);
    m_container->setObjectName(QStringLiteral("container"));
    m_container->move(10, 10);
    m_container->setDelegate(this);
    // The scrolled area takes ownership of the content view, and with it of the grid, which is the
    // content view's child. As the content is not resized automatically, its size is whatever
    // fitContentView gives it.
    m_scrollArea->setWidget(m_contentView);
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    m_contentView->setAutoFillBackground(false);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    form->setSpacing(10);
    form->addRow(keyedLabel(QStringLiteral("kl_union_name"), 13, globalTextColor(), false), m_nameTF);
    form->addRow(keyedLabel(QStringLiteral("kl_rows"), 13, globalTextColor(), false), m_rowTF);
    form->addRow(keyedLabel(QStringLiteral("kl_columns"), 13, globalTextColor(), false), m_colomnTF);
    form->addRow(QString(), m_reverseCheckBox);
    auto* search = new QHBoxLayout;
    search->addWidget(m_searchBtn);
    search->addWidget(m_indicator);
    search->addStretch(1);
    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    left->addLayout(form);
    left->addLayout(search);
    left->addWidget(m_table, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancelBtn);
    buttons->addWidget(m_saveBtn);
    auto* right = new QVBoxLayout;
    right->addWidget(m_scrollArea, 1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(20);
    layout->addLayout(left);
    // The stretch of 1 gives the extra width to the grid's side; the form and the table keep to
    // the width they need.
    layout->addLayout(right, 1);

    // Both calls need what was built above: reloadTable fills the table's one column, and
    // fitContentView measures m_container.
    reloadTable();
    fitContentView();
}

// Sizes the content to the grid plus a margin of 10, but never smaller than the viewport. Call it
// after every change of the grid's size, or the scrolled area keeps its old extent.
void UnionEditViewController::fitContentView()
{
    // Queued: the scrolled area knows its size only once laid out.
    const QPointer<UnionEditViewController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self || !self->m_container)
            return;
        const QWidget* parent = self->m_scrollArea->viewport();
        const QRect grid = self->m_container->geometry();
        // QRect::right() is x + width - 1, hence the + 1. A grid 400 wide at x 10 has right() 409,
        // so the content needs 409 + 1 + 10 = 420; in a viewport 600 wide it gets 600.
        self->m_contentView->resize(std::max(grid.right() + 1 + 10, parent ? parent->width() : 0),
                                    std::max(grid.bottom() + 1 + 10, parent ? parent->height() : 0));
    });
}

// The upper bound matters because a new search can bring a shorter list while m_selectedRow still
// holds an old row: row 7 of a list of 3 gives null, not an access past the end.
std::shared_ptr<NetworkingDevice> UnionEditViewController::selectedDevice() const
{
    return m_selectedRow >= 0 && m_selectedRow < m_searchedDevices.size()
               ? m_searchedDevices.at(m_selectedRow)
               : nullptr;
}

// The indicator takes the place of the search button, so the button cannot be clicked while a
// search runs.
void UnionEditViewController::showSearching()
{
    m_searchBtn->hide();
    m_indicator->show();
    m_indicator->startAnimation();
}

void UnionEditViewController::hideSearching()
{
    m_indicator->stopAnimation();
    m_searchBtn->show();
    m_indicator->hide();
}

// Does nothing without a shared socket or while this editor's earlier search is still running.
// m_searching is set before the search starts and cleared in searchFinished.
void UnionEditViewController::searchDevices()
{
    const auto socket = KVUdpSocket::shared();
    if (!socket || m_searching)
        return;
    m_searching = true;
    showSearching();
    // The completion comes on the discovery thread; it reaches the editor only while it exists.
    const QPointer<UnionEditViewController> self(this);
    // The result is posted to the application object, not to the editor, since the editor may be
    // destroyed while the discovery thread is posting. The QPointer is tested only inside the
    // posted call, on the GUI thread, where the editor cannot vanish between the test and the use.
    // The list is captured by value because the call outlives this callback.
    socket->searchDevicesWithDuration(kSearchSeconds, [self](const QList<KVDeviceEntry>& found) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, found] {
                if (self)
                    self->searchFinished(found);
            },
            Qt::QueuedConnection);
    });
}

// Runs on the GUI thread. The list must be replaced before reloadTable, which builds its rows from
// it.
void UnionEditViewController::searchFinished(const QList<KVDeviceEntry>& found)
{
    m_searching = false;
    m_searchedDevices = devicesOf(found);
    hideSearching();
    reloadTable();
}

void UnionEditViewController::reloadTable()
{
    // Without the blocker, clearSelection below would emit itemSelectionChanged, selectRow(-1)
    // would run, and the row to be selected again would be lost.
    const QSignalBlocker blocker(m_table);
    m_table->clearContents();
    m_table->setRowCount(int(m_searchedDevices.size()));
    for (int row = 0; row < m_searchedDevices.size(); ++row) {
        const auto& device = m_searchedDevices.at(row);
        m_table->setItem(row, 0, new QTableWidgetItem);
        auto* cell = new UnionDeviceCell;
        cell->nameLabel()->setText(device->name());
        // The address tells apart devices that share a name.
        cell->setToolTip(device->ip());
        // Marked here because the blocked signals keep selectRow from running during the rebuild.
        cell->setIsSelected(row == m_selectedRow);
        m_table->setCellWidget(row, 0, cell);
    }
    // Brings the table's own selection in line with m_selectedRow. After a device has been placed
    // the row is -1 and nothing stays selected, so clicking the same row again counts as a change
    // and selects it once more.
    m_table->clearSelection();
    if (m_selectedRow >= 0 && m_selectedRow < m_searchedDevices.size())
        m_table->selectRow(m_selectedRow);
}

// Moves the mark from the old cell to the new one without rebuilding the table. Row -1 has no cell
// widget, so the casts give null and that half is skipped; this covers both the first selection
// and a cleared one.
void UnionEditViewController::selectRow(int row)
{
    if (auto* old = qobject_cast<UnionDeviceCell*>(m_table->cellWidget(m_selectedRow, 0)))
        old->setIsSelected(false);
    m_selectedRow = row;
    if (auto* now = qobject_cast<UnionDeviceCell*>(m_table->cellWidget(m_selectedRow, 0)))
        now->setIsSelected(true);
}

// One click has two meanings. With a device selected in the table, it goes into the clicked cell,
// whatever the cell held. With none selected, a filled cell selects its own device in the table,
// ready to be placed elsewhere, and an empty cell does nothing.
void UnionEditViewController::unionContainerDidClickItem(UnionContainer* container, UnionDeviceItemView* item)
{
    if (const auto device = selectedDevice()) {
        container->put(device, item);
        // A selection is used up by one placement; otherwise the next click on the grid would
        // place the same device again.
        m_selectedRow = -1;
    } else {
        if (!item->device())
            return;
        // The very device object: a stored union's device is another object and selects nothing.
        const qsizetype row = m_searchedDevices.indexOf(item->device());
        if (row < 0)
            return;
        m_selectedRow = int(row);
    }
    reloadTable();
}

// Accepts whole numbers from 1 to kMaxCount, ignoring spaces around them: " 3 " gives 3, while an
// empty text, "2x" and "0" give nullopt. The callers rely on this range and do not check it again.
std::optional<int> UnionEditViewController::countIn(const QLineEdit* field)
{
    bool ok = false;
    const int count = field->text().trimmed().toInt(&ok);
    if (!ok || count < 1 || count > kMaxCount)
        return std::nullopt;
    return count;
}

// Only informs: the click action is empty, so no step waits for the answer.
void UnionEditViewController::refuse(const QString& key)
{
    Utils::shareInstance()->showDialogWithType(Utils::information, am::localized(key), Utils::ClickAction());
}

void UnionEditViewController::applyRowColomn(QLineEdit* field)
{
    // Opening the question about dropped devices can take the focus from the field, which sends
    // editingFinished again. The flag keeps that from asking a second time.
    if (m_askingResize)
        return;
    const std::optional<int> count = countIn(field);
    const bool rows = field == m_rowTF;
    if (!count) {
        // The field goes back to the grid's size: the two never disagree.
        field->setText(QString::number(rows ? m_container->row() : m_container->colomn()));
        // Shown after the text is put back, so if the dialog takes the focus and editingFinished
        // comes again, the field already holds the grid's own size.
        refuse(QStringLiteral("kl_union_size_invalid"));
        return;
    }
    // The other count is taken from the grid and not from its field, so unfinished text there has
    // no effect. With a grid of 2 by 3 and 4 typed for the rows, this asks for 4 by 3.
    resizeGrid(rows ? *count : m_container->row(), rows ? m_container->colomn() : *count, {});
}

// Names the placed devices a grid of the given size would have no cell for, row by row. Indexes
// start at 0, so going from 3 rows to 2 reports the devices at r = 2. Empty cells are skipped, and
// an empty list means the resize needs no question.
QStringList UnionEditViewController::devicesOutside(int rows, int columns) const
{
    QStringList names;
    const UnionGrid& grid = m_container->devices();
    for (int r = 0; r < grid.size(); ++r) {
        for (int c = 0; c < grid.at(r).size(); ++c) {
            const auto& device = grid.at(r).at(c);
            if (device && (r >= rows || c >= columns))
                names << device->name();
        }
    }
    return names;
}

// Resizes the grid and then runs the continuation, if there is one. When no device would be lost
// this happens before the call returns; otherwise it waits for the answer, so callers must put
// later work in the continuation. A refusal drops the continuation, which is how a save stops
// here.
void UnionEditViewController::resizeGrid(int rows, int columns, std::function<void()> then)
{
    const QPointer<UnionEditViewController> self(this);
    // Captures everything by value, because it may run from the dialog's answer, long after this
    // call has returned.
    auto apply = [self, rows, columns, then] {
        if (!self)
            return;
        self->m_container->setRow(rows);
        self->m_container->setColomn(columns);
        self->m_rowTF->setText(QString::number(rows));
        self->m_colomnTF->setText(QString::number(columns));
        self->fitContentView();
        if (then)
            then();
    };
    const QStringList dropped = devicesOutside(rows, columns);
    if (dropped.isEmpty()) {
        apply();
        return;
    }
    // Set before the dialog opens, since opening it can already move the focus out of a field.
    m_askingResize = true;
    const QString question =
        am::localized(QStringLiteral("kl_union_shrink_drops")).arg(dropped.join(QStringLiteral(", ")));
    Utils::shareInstance()->showDialogWithType(Utils::confirmation, question, [self, apply](bool ok) {
        if (!self)
            return;
        // Cleared for either answer; left set, it would block both further resizing and saving.
        self->m_askingResize = false;
        if (ok) {
            apply();
            return;
        }
        // Kept as it was: the fields show the grid's size again.
        self->m_rowTF->setText(QString::number(self->m_container->row()));
        self->m_colomnTF->setText(QString::number(self->m_container->colomn()));
    });
}

void UnionEditViewController::toggleReverse()
{
    // The grid is switched first and the box then follows the grid's state, so the value saveUnion
    // reads from the box is the one the grid shows.
    m_container->setIsReversed(!m_container->isReversed());
    m_reverseCheckBox->setChecked(m_container->isReversed());
}

void UnionEditViewController::chooseMaster()
{
    // A save started while the resize question is open would work with a size not yet decided.
    if (m_askingResize)
        return;
    if (!UnionDataUtil::isStorableName(m_nameTF->text())) {
        refuse(QStringLiteral("kl_union_name_invalid"));
        return;
    }
    if (!countIn(m_rowTF) || !countIn(m_colomnTF)) {
        refuse(QStringLiteral("kl_union_size_invalid"));
        return;
    }
    // The saved counts come from the fields and the devices from the grid: make them agree
    // (asking first when that leaves placed devices out), then ask for the master.
    const QPointer<UnionEditViewController> self(this);
    // Both counts were checked just above, so the dereferences hold. The picker opens only if the
    // resize goes through.
    resizeGrid(*countIn(m_rowTF), *countIn(m_colomnTF), [self] {
        if (self)
            self->showMasterPicker();
    });
}

// Offers the names of the placed devices, leaving out empty cells and unnamed devices. If several
// carry the master flag, the first one, row by row, is preselected.
void UnionEditViewController::showMasterPicker()
{
    QStringList names;
    QString master;
    for (const auto& cells : m_container->devices()) {
        for (const auto& device : cells) {
            if (device && !device->name().isEmpty()) {
                names << device->name();
                if (device->isMaster() && master.isEmpty())
                    master = device->name();
            }
        }
    }
    const QPointer<UnionEditViewController> self(this);
    // The answer is used by its text and not by its position. Without a text, saveUnion stores a
    // union that has no master.
    auto* picker = new ComboBoxDialogController(names, [self](qint64, const std::optional<QString>& text) {
        if (self)
            self->saveUnion(text);
    });
    picker->setObjectName(QStringLiteral("masterPicker"));
    picker->setTitleKey(QStringLiteral("kl_union_choose_master"));
    // Editing a union: its master is the choice until another is picked.
    if (!master.isEmpty())
        picker->preselect(master);
    // Tall enough that the open list of names never lies over the picker's buttons.
    picker->setMinimumHeight(picker->sizeHint().height() + ComboBoxView::kRowHeight * int(names.size()));
    // Kept so that the destructor can close a picker still open.
    m_picker = picker;
    showInPopup(picker, m_saveBtn, PopupEdge::below, true);
}

// Returns true only after the union is written. Refused input or a failed write tells the
// operator, returns false and leaves the editor open for another try.
bool UnionEditViewController::saveUnion(const std::optional<QString>& masterName)
{
    // The fields are read again because the picker answers later than chooseMaster's checks. An
    // invalid count becomes 0, which the test below refuses.
    const int rows = countIn(m_rowTF).value_or(0);
    const int columns = countIn(m_colomnTF).value_or(0);
    const bool nameStorable = UnionDataUtil::isStorableName(m_nameTF->text());
    if (!nameStorable || rows < 1 || columns < 1) {
        refuse(!nameStorable ? QStringLiteral("kl_union_name_invalid")
                             : QStringLiteral("kl_union_size_invalid"));
        return false;
    }
    auto data = UnionData::create(m_nameTF->text(), rows, columns, m_reverseCheckBox->isChecked(), m_url,
                                  m_container->devices());
    // Only the chosen master carries the flag; the first device of that name, row by row.
    std::shared_ptr<NetworkingDevice> master;
    // Names need not be unique. With devices A, B, A and the answer A, the first A becomes master;
    // the flags below are set by comparing objects, so the second A stays without one.
    for (const auto& device : data->allDevices()) {
        if (!master && masterName && device->name() == *masterName)
            master = device;
    }
    // The flags as they were, for a write that fails: every input stays as it was.
    QList<std::pair<std::shared_ptr<NetworkingDevice>, bool>> flags;
    for (const auto& device : data->allDevices())
        flags.append({device, device->isMaster()});
    // The earlier master may have been taken out of the grid, and then allDevices() no longer has
    // it. It is recorded and cleared separately so that it does not keep its flag.
    const std::shared_ptr<NetworkingDevice> oldMaster = m_data ? m_data->masterDevice() : nullptr;
    // Must run before the flag is cleared below. If this device is also in the new grid it is
    // listed twice, but both entries hold the same earlier value, so restoring them in order is
    // harmless.
    if (oldMaster)
        flags.append({oldMaster, oldMaster->isMaster()});
    if (oldMaster)
        oldMaster->setIsMaster(false);
    for (const auto& device : data->allDevices())
        device->setIsMaster(device == master);
    data->setMasterDevice(master);
    // An edited union keeps the index it had.
    if (m_data)
        data->setIndex(m_data->index());

    const UnionDataUtil::WriteResult result = UnionDataUtil::updateLocalData(data, m_url);
    // The flags were changed on the device objects themselves before the write, so a failure has
    // to put each one back.
    if (!result) {
        for (const auto& [device, flag] : flags)
            device->setIsMaster(flag);
        refuse(QStringLiteral("kl_add_file_fail"));
        return false;
    }
    tellKeptAside(result);
    // Called before back(), so the receiver has the new union before this screen is popped.
    if (m_saveCompletion)
        m_saveCompletion(data);
    back();
    return true;
}

// Serves both Cancel and a finished save, and writes nothing itself. Outside a navigation
// controller it does nothing.
void UnionEditViewController::back()
{
    if (NSNavigationController* navi = navigationController(this))
        navi->popViewControllerAnimated(true);
}

} // namespace korvane
