#include "Widget/ComboBoxDrag.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/MakeLabel.h"
#include "Widget/Basic/ViewLayer.h"
#include "Widget/ComboBoxView.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWindow>

namespace korvane {

namespace {
const QColor kListBackground(48, 51, 68);
const QColor kWindowBackground(52, 58, 77);
} // namespace

// --- dragViewTableCell -------------------------------------------------------------------

dragViewTableCell::dragViewTableCell(QWidget* parent) : QWidget(parent)
{
    m_contentView = new QWidget(this);
    auto* pin = new QVBoxLayout(this);
    pin->setContentsMargins(0, 0, 0, 0);
    pin->addWidget(m_contentView);
    auto* row = new QHBoxLayout(m_contentView);
    row->setContentsMargins(10, 0, 10, 0);
    m_infoField = makeLabel(std::nullopt, globalTextColor());
    m_infoField->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_infoField);
    m_contentView->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void dragViewTableCell::setMouseInside(bool inside)
{
    if (m_mouseInside == inside)
        return;
    m_mouseInside = inside;
    update();
}

void dragViewTableCell::ensureTrackingArea()
{
    if (!trackingAreas(this).isEmpty())
        return;
    new TrackingArea(rect(),
                     TrackingOption::MouseEnteredAndExited | TrackingOption::ActiveAlways |
                         TrackingOption::InVisibleRect,
                     this, this);
}

void dragViewTableCell::mouseEntered(const QPointF&)
{
    setMouseInside(true);
    setBgColor(this, highlightColor());
}

void dragViewTableCell::mouseExited(const QPointF&)
{
    setMouseInside(false);
    // The highlight goes with the layer.
    setWantsLayer(this, false);
}

void dragViewTableCell::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    ensureTrackingArea();
}

// --- dragViewController -----------------------------------------------------------------

dragViewController::dragViewController(const std::optional<QStringList>& content, QWidget* parent)
    : QWidget(parent), m_contentArray(content.value_or(QStringList()))
{
    m_contentView = this;
    m_infoTable = new QListWidget(this);
    auto* pin = new QVBoxLayout(this);
    pin->setContentsMargins(0, 0, 0, 0);
    pin->addWidget(m_infoTable);
    initUI();
    initData();
}

void dragViewController::initUI()
{
    m_infoTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_infoTable->setFrameShape(QFrame::NoFrame);
    m_infoTable->setSpacing(0);
    m_infoTable->setFocusPolicy(Qt::NoFocus);
    m_infoTable->setUniformItemSizes(true);
    m_infoTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list is exactly as large as the window it is placed in, even with no rows.
    m_infoTable->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The window closes as soon as a row is chosen: no selection colour of its own.
    m_infoTable->setStyleSheet(QStringLiteral("QListWidget { background: %1; border: none; }"
                                              "QListWidget::item { padding: 0px; margin: 0px; }"
                                              "QListWidget::item:selected { background: transparent; }"
                                              "QListWidget::item:hover { background: transparent; }")
                                   .arg(kListBackground.name()));
}

void dragViewController::initData()
{
    connect(m_infoTable, &QListWidget::currentRowChanged, this,
            [this](int row) { tableViewSelectionDidChange(row); });
    loadTableData();
}

void dragViewController::loadTableData()
{
    QSignalBlocker block(m_infoTable);
    m_infoTable->clear();
    for (int row = 0; row < numberOfRows(); ++row) {
        auto* item = new QListWidgetItem;
        item->setData(Qt::UserRole, objectValue(row));
        item->setSizeHint(QSize(0, heightOfRow(row)));
        m_infoTable->addItem(item);
        m_infoTable->setItemWidget(item, viewForRow(row));
    }
    m_infoTable->setCurrentRow(-1);
}

int dragViewController::heightOfRow(int) const
{
    return ComboBoxView::kRowHeight;
}

dragViewTableCell* dragViewController::viewForRow(int row)
{
    auto* cell = new dragViewTableCell;
    QString text = objectValue(row);
    // A text read from a device may end in a carriage return; it is not shown.
    text.remove(QChar(13));
    cell->infoField()->setText(text);
    return cell;
}

void dragViewController::setHighlightedRow(int row)
{
    if (row < -1 || row >= numberOfRows())
        return;
    m_highlightedRow = row;
    for (int r = 0; r < m_infoTable->count(); ++r) {
        auto* cell = static_cast<dragViewTableCell*>(m_infoTable->itemWidget(m_infoTable->item(r)));
        if (!cell)
            continue;
        if (r == row)
            cell->mouseEntered(QPointF());
        else if (cell->mouseInside() || wantsLayer(cell))
            cell->mouseExited(QPointF());
    }
    if (row >= 0)
        m_infoTable->scrollToItem(m_infoTable->item(row));
}

void dragViewController::chooseRow(int row)
{
    if (row < 0 || row >= numberOfRows())
        return;
    m_infoTable->setCurrentRow(row);
}

void dragViewController::tableViewSelectionDidChange(int selectedRow)
{
    if (selectedRow < 0 || selectedRow >= numberOfRows())
        return;
    m_selectedIndex = selectedRow;
    m_infoString = objectValue(selectedRow);
    if (QWidget* w = window(); w && w != this)
        w->close();
}

// --- dragWindowController ---------------------------------------------------------------

dragWindowController::dragWindowController(const std::optional<QStringList>& content, QWidget* parentWindow)
    : QWidget(parentWindow, kWindowFlags), m_contentArray(content.value_or(QStringList()))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Above the control's window whatever the window manager does: a tool window is
    // stacked by the window manager, which may map it under the window that has the
    // focus. This kind of window is placed by the application alone, never activated,
    // and belongs to the control's window.
    if (parentWindow) {
        create();
        windowHandle()->setTransientParent(parentWindow->window()->windowHandle());
    }
    m_contentView = new QWidget(this);
    auto* pin = new QVBoxLayout(this);
    pin->setContentsMargins(0, 0, 0, 0);
    // The window takes the size it is given (the owner computes it), never a minimum.
    pin->setSizeConstraint(QLayout::SetNoConstraint);
    pin->addWidget(m_contentView);
    initUI();
    initViewController();
}

void dragWindowController::initUI()
{
    initBackground();
    // A frameless window has no title bar to drag it by: it stays where it was placed.
}

void dragWindowController::initBackground()
{
    setBgColor(m_contentView, kWindowBackground);
}

void dragWindowController::initViewController()
{
    setViewController();
}

void dragWindowController::setViewController()
{
    m_dragVC = new dragViewController(m_contentArray, m_contentView);
    auto* pin = new QVBoxLayout(m_contentView);
    pin->setContentsMargins(0, 0, 0, 0);
    pin->addWidget(m_dragVC);
}

void dragWindowController::closeEvent(QCloseEvent* event)
{
    emit windowWillClose();
    QWidget::closeEvent(event);
}

} // namespace korvane
