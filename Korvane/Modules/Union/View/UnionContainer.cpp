/*
 * Draws a union as a grid of overlapping round cells and passes their clicks to a delegate. The
 * container holds the device grid beside the cell widgets; layoutItems() rebuilds the cells from
 * that grid, and setRow(), setColomn(), setIsReversed() and reload() end there, while put() edits
 * the grid and the touched cells in step. A cell takes its device, position and name colour
 * through config() and then places its own texts and buttons. A click runs from a cell's button
 * through its stored action to the delegate set at that moment.
 */
#include "Modules/Union/View/UnionContainer.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/MakeLabel.h"
#include "Widget/Basic/ViewLayer.h"

#include <Ambrel/LocalizedKey.h>

#include <QIcon>
#include <QLabel>
#include <QPushButton>

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initUnionResources()
{
    Q_INIT_RESOURCE(unionres);
}

namespace korvane {

namespace {

QFont pixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

QPushButton* flatButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    return button;
}

} // namespace

UnionDeviceItemView::UnionDeviceItemView(QWidget* parent) : QWidget(parent)
{
    initUnionResources();
    m_contentView = new QWidget(this);
    setBgColor(m_contentView, QColor(Qt::lightGray));
    // Added in this order: later ones lie above earlier ones.
    m_masterLabel = makeLabel(std::nullopt, globalThemeColor(), pixelFont(12));
    m_masterLabel->setParent(m_contentView);
    m_masterLabel->setObjectName(QStringLiteral("masterLabel"));
    m_masterLabel->setAlignment(Qt::AlignCenter);
    am::setInternationalKey(m_masterLabel, QStringLiteral("kl_master"));
    m_masterLabel->hide();
    m_nameLabel = makeLabel(std::nullopt, QColor(QRgb(kPlainName)), pixelFont(11));
    m_nameLabel->setParent(m_contentView);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setWordWrap(true);
    m_nameLabel->setAlignment(Qt::AlignCenter);
    // Fills the whole cell above both labels, so it takes the clicks wherever the name and setting
    // buttons, which lie above it, are hidden.
    m_bottomBtn = flatButton(m_contentView);
    m_bottomBtn->setObjectName(QStringLiteral("bottomBtn"));
    m_nameBtn = flatButton(m_contentView);
    m_nameBtn->setObjectName(QStringLiteral("nameBtn"));
    m_nameBtn->setCursor(Qt::PointingHandCursor);
    m_nameBtn->hide();
    m_settingBtn = flatButton(m_contentView);
    m_settingBtn->setObjectName(QStringLiteral("settingBtn"));
    m_settingBtn->setIcon(QIcon(QStringLiteral(":/union/btn_setting.png")));
    m_settingBtn->setIconSize(QSize(kSettingSize, kSettingSize));
    m_settingBtn->setCursor(Qt::PointingHandCursor);
    m_settingBtn->hide();
    connect(m_bottomBtn, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, so a cell without an action has to ignore the
        // click; the two handlers below do the same.
        if (m_clickAction)
            m_clickAction(this);
    });
    connect(m_nameBtn, &QPushButton::clicked, this, [this] {
        if (m_nameAction)
            m_nameAction(this);
    });
    connect(m_settingBtn, &QPushButton::clicked, this, [this] {
        if (m_settingAction)
            m_settingAction(this);
    });
}

QColor UnionDeviceItemView::contentColor() const
{
    return bgColor(m_contentView);
}

void UnionDeviceItemView::setContentColor(const QColor& color)
{
    setBgColor(m_contentView, color);
    setCRadius(m_contentView, height() / 2.0);
}

void UnionDeviceItemView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

// Places the children from the current size, the mark's hidden state and the name's text, so it
// has to run again when one of these changes; resizeEvent() and config() do that. In a 100 by 100
// cell the setting button lands at (41, 77), the texts get a width of 84 and may use the heights
// from 8 to 75.
void UnionDeviceItemView::layoutSubviews()
{
    const QRect bounds = rect();
    m_contentView->setGeometry(bounds);
    setCRadius(m_contentView, bounds.height() / 2.0);
    m_bottomBtn->setGeometry(bounds);
    m_settingBtn->setGeometry((bounds.width() - kSettingSize) / 2,
                              bounds.height() - kSettingInset - kSettingSize, kSettingSize, kSettingSize);
    // The "master" mark and the name stand one above the other, centred a little above the
    // middle, both between the top inset and the setting button: neither covers the other.
    const int textWidth = std::max(0, bounds.width() - 2 * kInset);
    // isHidden() tells the mark's own state even while the cell is not on screen yet; isVisible()
    // would then be false for a master too.
    const bool master = !m_masterLabel->isHidden();
    const int masterHeight = master ? m_masterLabel->sizeHint().height() : 0;
    const int gap = master ? kMarkGap : 0;
    const int top = kTopInset;
    // Reads the button's new position, so the button must be placed first. Its space stays
    // reserved when it is hidden, which keeps names at the same height with and without it.
    const int bottom = std::max(top, m_settingBtn->y() - kMarkGap);
    // The name gets the height it needs when wrapped, cut to what the mark leaves free. The inner
    // max keeps the upper limit from falling below 0, as std::clamp requires in a very low cell.
    const int nameHeight =
        std::clamp(m_nameLabel->heightForWidth(textWidth), 0, std::max(0, bottom - top - masterHeight - gap));
    const int block = masterHeight + gap + nameHeight;
    const int middle = bounds.height() / 2 - 5;
    // With a height of 100 the middle is 45: a mark of 15, the gap of 2 and a name of 28 make a
    // block of 45, which starts at 45 - 22 = 23. A taller block is held between top and bottom.
    const int blockTop = std::clamp(middle - block / 2, top, std::max(top, bottom - block));
    m_masterLabel->setGeometry(kInset, blockTop, textWidth, masterHeight);
    const QRect name(kInset, blockTop + masterHeight + gap, textWidth, nameHeight);
    m_nameLabel->setGeometry(name);
    // The button covers exactly the name's rectangle, so clicks beside the name still reach the
    // cell button.
    m_nameBtn->setGeometry(name);
}

void UnionDeviceItemView::config(const std::shared_ptr<NetworkingDevice>& device, int row, int colomn,
                                 const QColor& color)
{
    m_device = device;
    // Device names have no blanks; a break is allowed after each "_" so that long ones wrap.
    QString name = device ? device->name() : QString();
    // Puts a zero-width space after each underscore, so the label's text differs from the device's
    // name; compare names through device(), not through the label.
    name.replace(QLatin1Char('_'), QStringLiteral("_\u200B"));
    m_nameLabel->setText(name);
    m_row = row;
    m_colomn = colomn;
    m_masterLabel->setVisible(device && device->isMaster());
    QPalette palette = m_nameLabel->palette();
    palette.setColor(QPalette::WindowText, color);
    m_nameLabel->setPalette(palette);
    // Must follow the new text and the mark's visibility, since both decide the heights.
    layoutSubviews();
    updateToolTip();
}

void UnionDeviceItemView::updateToolTip()
{
    setToolTip(QStringLiteral(" %1-%2 %3")
                   .arg(m_row + 1)
                   .arg(m_colomn + 1)
                   .arg(m_device ? m_device->ip() : QString()));
}

// Negative counts become 0 in the members. The cells are created after the marker view, so
// layoutItems() has to move the back ones below it explicitly.
UnionContainer::UnionContainer(int row, int colomn, int itemWidth, bool isReversed, bool showSettings,
                               bool canSelectTitle, const std::optional<UnionGrid>& devices, QWidget* parent)
    : QWidget(parent), m_devices(devices ? *devices : emptyGrid(row, colomn)), m_isReversed(isReversed),
      m_showSettings(showSettings), m_canSelectTitle(canSelectTitle), m_itemWidth(itemWidth),
      m_row(std::max(row, 0)), m_colomn(std::max(colomn, 0)), m_relativeView(new QWidget(this))
{
    // Only a marker in the stacking order: clicks pass through to the cells below it.
    m_relativeView->setAttribute(Qt::WA_TransparentForMouseEvents);
    layoutItems();
}

// A delegate that is also a QObject is watched through the QPointer, and delegate() returns null
// once it is destroyed. Any other delegate is kept as a bare pointer, so its owner must call
// setDelegate(nullptr) before it goes away.
void UnionContainer::setDelegate(UnionContainerDelegate* delegate)
{
    m_delegate = delegate;
    m_delegateGuard = dynamic_cast<QObject*>(delegate);
    m_delegateIsObject = m_delegateGuard != nullptr;
}

void UnionContainer::setIsReversed(bool isReversed)
{
    if (isReversed == m_isReversed)
        return;
    m_isReversed = isReversed;
    layoutItems();
}

void UnionContainer::setRow(int row)
{
    row = std::max(row, 0);
    if (row == m_row)
        return;
    if (row > m_row) {
        // The new rows take the present column count and hold null devices, which show as empty
        // cells.
        for (int n = m_row; n < row; ++n)
            m_devices.append(QList<std::shared_ptr<NetworkingDevice>>(m_colomn));
    } else {
        // A grid given shorter than its count loses what it has.
        while (m_devices.size() > row)
            m_devices.removeLast();
    }
    m_row = row;
    layoutItems();
}

void UnionContainer::setColomn(int colomn)
{
    colomn = std::max(colomn, 0);
    if (colomn == m_colomn)
        return;
    // Going from 3 to 5 columns appends two null cells to each row; going back cuts the last two,
    // and their devices leave the grid.
    for (auto& cells : m_devices) {
        if (colomn > m_colomn)
            cells.append(QList<std::shared_ptr<NetworkingDevice>>(colomn - m_colomn));
        else if (cells.size() > colomn)
            cells.resize(colomn);
    }
    m_colomn = colomn;
    layoutItems();
}

// No list at all means that the synchronisation state is not shown, and every name keeps the plain
// colour. An empty list is different: the master is still shown as synchronised, and all others as
// unsynchronised.
QColor UnionContainer::nameColor(const std::shared_ptr<NetworkingDevice>& device,
                                 const std::optional<QList<WifiSyncModel::Slave>>& slaveList) const
{
    if (!slaveList)
        return QColor(QRgb(UnionDeviceItemView::kPlainName));
    if (!device)
        return QColor(QRgb(kUnsynchronisedName));
    if (device->isMaster())
        return QColor(QRgb(kSynchronisedName));
    const QString name = device->name();
    // Slaves are matched by serial against the device's name, and the first match decides; only
    // status 1 counts as synchronised.
    for (const auto& slave : *slaveList) {
        if (slave.sn == name)
            return QColor(QRgb(slave.status == 1 ? kSynchronisedName : kUnsynchronisedName));
    }
    return QColor(QRgb(kUnsynchronisedName));
}

void UnionContainer::layoutItems(const std::optional<QList<WifiSyncModel::Slave>>& slaveList)
{
    // The old cells are deleted at once, so pointers taken from items() or kept from an earlier
    // click are invalid after a layout.
    for (UnionDeviceItemView* item : std::as_const(m_items))
        delete item;
    m_items.clear();
    const int w = m_itemWidth;
    // Each cell after the first adds its width less the overlap: three columns of 100 give 300 -
    // 20 = 280, with cells at 0, 90 and 180.
    const int width = std::max(0, m_colomn * w - kOverlap * (m_colomn - 1));
    const int height = std::max(0, m_row * w - kOverlap * (m_row - 1));
    setFixedSize(width, height);
    m_relativeView->setGeometry(rect());
    const QPointer<UnionContainer> self(this);
    for (int r = 0; r < m_row; ++r) {
        for (int c = 0; c < m_colomn; ++c) {
            auto* item = new UnionDeviceItemView(this);
            item->setGeometry(c * (w - kOverlap), r * (w - kOverlap), w, w);
            // Turns one delegate method into a cell action. The delegate is looked up at the
            // click, not here, so a later setDelegate() takes effect without a new layout.
            auto forward =
                [self](void (UnionContainerDelegate::*requirement)(UnionContainer*, UnionDeviceItemView*)) {
                    return [self, requirement](UnionDeviceItemView* cell) {
                        if (!self)
                            return;
                        if (UnionContainerDelegate* delegate = self->delegate())
                            (delegate->*requirement)(self, cell);
                    };
                };
            item->setClickAction(forward(&UnionContainerDelegate::unionContainerDidClickItem));
            item->setSettingAction(forward(&UnionContainerDelegate::unionContainerDidClickSettingOf));
            item->setNameAction(forward(&UnionContainerDelegate::unionContainerDidClickNameOf));
            const bool front = isFront(r, c);
            // Needs the geometry set above, because the corner radius comes from the cell's
            // height.
            item->setContentColor(QColor(QRgb(front ? kFrontColor : kBackColor)));
            std::shared_ptr<NetworkingDevice> device;
            // setDevices() may have stored a grid smaller than the counts; positions outside it
            // become empty cells.
            if (r < m_devices.size() && c < m_devices.at(r).size())
                device = m_devices.at(r).at(c);
            item->config(device, r, c, nameColor(device, slaveList));
            item->settingBtn()->setVisible(m_showSettings && device);
            item->nameBtn()->setVisible(m_canSelectTitle);
            // Children added to a parent that is already on screen stay hidden until shown.
            item->show();
            // Front cells go to the top and back cells below the marker, so each overlap shows the
            // front cell. Unreversed, (0, 0) is a back cell and (0, 1) a front one.
            if (front)
                item->raise();
            else
                item->stackUnder(m_relativeView);
            // Row by row, whatever the stacking: the cell at (r, c) has index r * m_colomn + c.
            m_items.append(item);
        }
    }
}

void UnionContainer::reload(const UnionData& data)
{
    // Clamped as a 64-bit value before the cast, so a count beyond int cannot wrap round.
    setRow(int(std::clamp<qint64>(data.row(), 0, INT_MAX)));
    setColomn(int(std::clamp<qint64>(data.colomn(), 0, INT_MAX)));
    // Must follow the two setters, which add or cut rows and cells by the old counts: going from 1
    // row to 2 with the new grid already in place would append a third.
    m_devices = data.devices();
    setIsReversed(data.isTop());
    // The setters lay out only on a change, and perhaps before the new devices were stored, so
    // this last layout is always needed. It passes no slave list, so the names start in the plain
    // colour.
    layoutItems();
}

void UnionContainer::updateToolTips()
{
    for (UnionDeviceItemView* item : std::as_const(m_items))
        item->updateToolTip();
}

// Changes only the affected cells instead of laying out again, so the other cell pointers stay
// valid.
void UnionContainer::put(const std::shared_ptr<NetworkingDevice>& device, UnionDeviceItemView* item)
{
    if (!device || !item)
        return;
    const int r = item->row();
    const int c = item->colomn();
    if (r < 0 || r >= m_devices.size() || c < 0 || c >= m_devices.at(r).size())
        return;
    const QString name = device->name();
    bool moved = false;
    // The old place is emptied before the new one is filled; the other way round, the search could
    // find and clear the device just placed. Only the first cell with the name is cleared.
    for (auto& cells : m_devices) {
        for (auto& cell : cells) {
            if (!moved && cell && cell->name() == name) {
                device->setIsMaster(cell->isMaster());
                cell.reset();
                moved = true;
            }
        }
    }
    // The same move on the widgets. If the device already stands on the target cell, that cell is
    // emptied here and filled again below.
    for (UnionDeviceItemView* other : std::as_const(m_items)) {
        if (other->device() && other->device()->name() == name) {
            other->config(nullptr, other->row(), other->colomn());
            other->settingBtn()->hide();
            break;
        }
    }
    m_devices[r][c] = device;
    item->config(device, r, c);
    item->settingBtn()->setVisible(m_showSettings);
}

} // namespace korvane
