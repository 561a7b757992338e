/*
 * Shows the stored unions as a table and lets the operator add, open or delete one, or log out.
 * reloadList() is the hub: it reads the store, replaces m_listData and builds a fresh cell per
 * row, whose buttons call back with the union they were built for. deleteUnion() writes a
 * shortened copy to the store and reads it back; the store's update notification and the editor's
 * save callback lead to the same reload. The highlight is kept as a row number in m_selectedRow,
 * apart from the table's own selection.
 */
#include "Modules/Union/Controller/UnionListViewController.h"

#include "App/KeyedLabel.h"
#include "App/NavigationController.h"
#include "Modules/Account/Model/User.h"
#include "Modules/Union/Controller/UnionEditViewController.h"
#include "Modules/Union/Model/UnionLog.h"
#include "Modules/Union/UnionPopup.h"
#include "Util/LegacyDialogPages.h"
#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/MakeLabel.h"
#include "Widget/Basic/ViewLayer.h"

#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>
#include <Ambrel/Notifications.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

namespace {

// One factory shared by all instances of the screen. As a function-local static it is built on
// first use, so setting it does not depend on the order in which globals are initialised.
UnionListViewController::UnionScreenFactory& screenFactory()
{
    static UnionListViewController::UnionScreenFactory factory;
    return factory;
}

QFont pixelFont(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Has no parent on return; the cell's layout gives it one. The theme colour is read once here and
// fills both the text and the border colour.
QPushButton* rowButton(const QString& key, const QString& objectName)
{
    auto* button = new QPushButton;
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    am::setInternationalKey(button, key);
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: transparent; border: 1px solid %1;"
                       " border-radius: 4px; padding: 3px 10px; font-size: 12px; }")
            .arg(globalThemeColor().name()));
    return button;
}

} // namespace

// The labels and buttons are adopted by the cell when its layout takes them. Fixed widths for
// index and size, with the name taking the stretch, keep the columns aligned although each row is
// a separate widget.
UnionListCell::UnionListCell(QWidget* parent) : SelectableCoverCell(parent)
{
    m_indexLabel = makeLabel(std::nullopt, globalTextColor(), pixelFont(14));
    m_nameLabel = makeLabel(std::nullopt, globalTextColor(), pixelFont(14, true));
    m_sizeLabel = makeLabel(std::nullopt, globalTextColor(), pixelFont(14));
    m_indexLabel->setObjectName(QStringLiteral("indexLabel"));
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    m_indexLabel->setFixedWidth(40);
    m_sizeLabel->setFixedWidth(80);
    m_detailButton = rowButton(QStringLiteral("kl_open"), QStringLiteral("detailButton"));
    m_deleteButton = rowButton(QStringLiteral("kl_delete"), QStringLiteral("deleteButton"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(12);
    layout->addWidget(m_indexLabel);
    layout->addWidget(m_nameLabel, 1);
    layout->addWidget(m_sizeLabel);
    layout->addWidget(m_detailButton);
    layout->addWidget(m_deleteButton);
    // The action is looked up at click time because reloadList() sets it after construction; a
    // cell without one ignores the click.
    connect(m_detailButton, &QPushButton::clicked, this, [this] {
        if (m_detailAction)
            m_detailAction();
    });
    connect(m_deleteButton, &QPushButton::clicked, this, [this] {
        if (m_deleteAction)
            m_deleteAction(m_deleteButton);
    });
}

// The index counts from 0 and is shown from 1: index 0 with 2 rows and 3 columns gives "1" and "2
// x 3".
void UnionListCell::config(const UnionData& data, qint64 index)
{
    m_indexLabel->setText(QString::number(index + 1));
    m_nameLabel->setText(data.name());
    m_sizeLabel->setText(QStringLiteral("%1 x %2").arg(data.row()).arg(data.colomn()));
}

void UnionListViewController::setUnionScreenFactory(UnionScreenFactory factory)
{
    screenFactory() = std::move(factory);
}

UnionListViewController::UnionScreenFactory UnionListViewController::unionScreenFactory()
{
    return screenFactory();
}

UnionListViewController::UnionListViewController(const QString& dataUrl, QWidget* parent)
    : QWidget(parent), m_dataUrl(dataUrl), m_listTable(new QTableWidget(this)), m_logOutBtn(new KVButton),
      m_addBtn(new KVButton)
{
    setObjectName(QStringLiteral("UnionListViewController"));
    setBgColor(this, globalDark());
    m_logOutBtn->setObjectName(QStringLiteral("logOutBtn"));
    m_addBtn->setObjectName(QStringLiteral("addBtn"));
    am::setInternationalKey(m_logOutBtn, QStringLiteral("kl_log_out"));
    am::setInternationalKey(m_addBtn, QStringLiteral("kl_add"));
    for (QPushButton* button : {m_logOutBtn, m_addBtn})
        button->setMinimumSize(100, 32);
    setBgColor(m_logOutBtn, QColor(85, 85, 85));
    connect(m_addBtn, &QPushButton::clicked, this, &UnionListViewController::addAction);
    connect(m_logOutBtn, &QPushButton::clicked, this, &UnionListViewController::logoutAction);

    auto* top = new QHBoxLayout;
    top->addWidget(keyedLabel(QStringLiteral("kl_union"), 22, globalTextColor(), false));
    top->addStretch(1);
    top->addWidget(m_logOutBtn);
    top->addWidget(m_addBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 24, 30, 24);
    layout->setSpacing(16);
    layout->addLayout(top);
    layout->addWidget(m_listTable, 1);

    // The list follows the store; the observer runs on this screen's thread and ends with it.
    const QPointer<UnionListViewController> self(this);
    am::stored(am::NotificationCenter::defaultCenter().addObserver(
                   QString::fromLatin1(UnionDataUtil::kUpdatedNotification), nullptr, this,
                   [self](const am::Notification&) {
                       if (self)
                           self->reloadList();
                   }),
               this);
    // The table needs its single column before reloadList() can put items and cells into column 0.
    configTable();
    reloadList();
}

// One stretched column holds a whole UnionListCell per row, so the table itself supplies just the
// scrolling and the single-row selection.
void UnionListViewController::configTable()
{
    m_listTable->setObjectName(QStringLiteral("listTable"));
    m_listTable->setColumnCount(1);
    m_listTable->horizontalHeader()->hide();
    m_listTable->verticalHeader()->hide();
    m_listTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_listTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_listTable->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_listTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listTable->setShowGrid(false);
    m_listTable->setFocusPolicy(Qt::NoFocus);
    // The cover box is the row's highlight; the table's own stays out of sight.
    m_listTable->setStyleSheet(QStringLiteral("QTableWidget { background: transparent; border: none; }"
                                              "QTableWidget::item:selected { background: transparent; }"));
    connect(m_listTable, &QTableWidget::itemSelectionChanged, this,
            &UnionListViewController::selectionChanged);
}

UnionListCell* UnionListViewController::cellAt(int row) const
{
    return qobject_cast<UnionListCell*>(m_listTable->cellWidget(row, 0));
}

void UnionListViewController::reloadList()
{
    const UnionDataUtil::ReadResult read = UnionDataUtil::readLocalData(m_dataUrl);
    m_unreadable = read.state == UnionDataUtil::ReadResult::State::unreadable;
    // A readable store re-arms the message, so that a later failure is told again.
    if (m_unreadable)
        qCWarning(lcUnion).noquote() << read.error;
    else
        m_toldUnreadable = false;
    m_listData = read.list;

    // Clearing the table drops its selection. With signals blocked, selectionChanged() cannot run
    // halfway through the rebuild, when rows have no cell yet, and m_selectedRow keeps its value.
    const QSignalBlocker blocker(m_listTable);
    m_listTable->clearContents();
    m_listTable->setRowCount(int(m_listData.size()));
    const QPointer<UnionListViewController> self(this);
    for (int row = 0; row < m_listData.size(); ++row) {
        // Both button actions hold a copy of this pointer, so the union outlives a replacement of
        // m_listData.
        const std::shared_ptr<UnionData> data = m_listData.at(row);
        m_listTable->setItem(row, 0, new QTableWidgetItem);
        auto* cell = new UnionListCell;
        cell->config(*data, row);
        // The highlight returns by row number, not by union: with m_selectedRow at 1, whichever
        // union is now second gets it. If the list has become too short, no cell matches.
        cell->setIsSelected(row == m_selectedRow);
        // The buttons keep the union itself, not the row it was on.
        cell->setDeleteAction([self, data](QPushButton* button) {
            if (self)
                self->confirmDelete(data, button);
        });
        cell->setDetailAction([self, data] {
            if (self)
                self->openUnion(data);
        });
        m_listTable->setCellWidget(row, 0, cell);
    }
    // A hidden screen stays quiet here; showEvent() tells it once the screen appears.
    if (m_unreadable && isVisible())
        tellUnreadable();
}

void UnionListViewController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_unreadable && !m_toldUnreadable) {
        const QPointer<UnionListViewController> self(this);
        // Deferred to the event loop, so that the dialog opens after the show event has been
        // handled. A reload may come in between, which is why tellUnreadable() checks both flags
        // again.
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->tellUnreadable();
        });
    }
}

void UnionListViewController::tellUnreadable()
{
    if (m_toldUnreadable || !m_unreadable)
        return;
    // Set before the dialog opens, so that a reload or show event meanwhile does not raise a
    // second one.
    m_toldUnreadable = true;
    Utils::shareInstance()->showDialogWithType(Utils::information,
                                               am::localized(QStringLiteral("kl_union_store_unreadable")) +
                                                   QLatin1Char('\n') + m_dataUrl,
                                               Utils::ClickAction());
}

// Moves the highlight from the old cell to the new one. On entry m_selectedRow still holds the old
// row, which may lie past the end after a reload shortened the list, hence the range check.
void UnionListViewController::selectionChanged()
{
    if (UnionListCell* old =
            m_selectedRow >= 0 && m_selectedRow < m_listData.size() ? cellAt(int(m_selectedRow)) : nullptr)
        old->setIsSelected(false);
    const QList<QTableWidgetSelectionRange> ranges = m_listTable->selectedRanges();
    // Single selection yields at most one range, so its top row is the selected row; -1 means
    // none.
    m_selectedRow = ranges.isEmpty() ? -1 : ranges.first().topRow();
    if (UnionListCell* now =
            m_selectedRow >= 0 && m_selectedRow < m_listData.size() ? cellAt(int(m_selectedRow)) : nullptr)
        now->setIsSelected(true);
}

void UnionListViewController::addAction()
{
    NSNavigationController* navi = navigationController(this);
    // Checked before the editor is created, so that no widget without an owner is left behind.
    if (!navi)
        return;
    const QPointer<UnionListViewController> self(this);
    navi->pushViewController(new UnionEditViewController(nullptr,
                                                         [self](const std::shared_ptr<UnionData>&) {
                                                             if (self)
                                                                 self->reloadList();
                                                         }),
                             true);
}

// The user is cleared first, and even when no navigation controller is found; only the return to
// the previous screen depends on one.
void UnionListViewController::logoutAction()
{
    User::setCurrent(std::nullopt);
    if (NSNavigationController* navi = navigationController(this))
        navi->popViewControllerAnimated(false);
}

void UnionListViewController::openUnion(const std::shared_ptr<UnionData>& data)
{
    const UnionScreenFactory factory = screenFactory();
    if (!factory) {
        Utils::shareInstance()->showDialogWithType(Utils::information,
                                                   am::localized(QStringLiteral("kl_function_unavailable")),
                                                   Utils::ClickAction());
        return;
    }
    // Looked up before the factory runs, so that no screen is built with nowhere to go. The
    // factory may also return null, and then nothing is pushed.
    NSNavigationController* navi = navigationController(this);
    if (!navi)
        return;
    if (QWidget* screen = factory(data))
        navi->pushViewController(screen, true);
}

void UnionListViewController::confirmDelete(const std::shared_ptr<UnionData>& data, QPushButton* button)
{
    // The answer holds the union by shared pointer and the screen by QPointer: a reload while the
    // question is open does not change which union is meant, and an answer after the screen has
    // gone does nothing.
    const QPointer<UnionListViewController> self(this);
    auto* page = new DialogEnsureViewController(
        am::localized(QStringLiteral("kl_confirm_delete")) + QLatin1Char('?'), [self, data](bool ok) {
            if (ok && self)
                self->deleteUnion(data);
        });
    page->setObjectName(QStringLiteral("deleteConfirmation"));
    showInPopup(page, button ? static_cast<QWidget*>(button) : this, PopupEdge::left);
}

bool UnionListViewController::deleteUnion(const std::shared_ptr<UnionData>& data)
{
    // Compares pointers, so it matches only while the list still holds the very object the button
    // was built with.
    qsizetype at = m_listData.indexOf(data);
    if (at < 0) {
        // The list was read again since the question was asked: the same union is the one
        // at its old place with the same text.
        const qsizetype index = data->index();
        // The text check keeps a neighbour that moved up from being deleted. Take A, B, C with B
        // (index 1) to be deleted: if A has gone meanwhile, index 1 holds C, whose text differs,
        // and the result is false.
        if (index >= 0 && index < m_listData.size() && m_listData.at(index)->storeText() == data->storeText())
            at = index;
    }
    if (at < 0)
        return false;
    // Works on a copy. m_listData changes only when the store is read back, so a failed write does
    // not drop the row.
    QList<std::shared_ptr<UnionData>> rest = m_listData;
    rest.removeAt(at);
    const UnionDataUtil::WriteResult result = UnionDataUtil::saveLocalDataList(rest, m_dataUrl);
    if (!result) {
        // The row stays: the list shows what the store holds.
        reloadList();
        Utils::shareInstance()->showDialogWithType(
            Utils::information, am::localized(QStringLiteral("kl_add_file_fail")), Utils::ClickAction());
        return false;
    }
    reloadList();
    tellKeptAside(result);
    return true;
}

} // namespace korvane
