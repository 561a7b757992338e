#pragma once
// The grid view of a union: one round cell per grid position, neighbours overlapping by
// 10 pixels, top devices drawn in front of bottom devices like a checkerboard. The union
// screen shows its cells' setting and name buttons and colours the names by the
// synchronisation state; the union editor places devices into the cells.
//
// Positions here count from 0. GUI thread only.

#include "Modules/Union/Model/UnionData.h"
#include "Modules/Union/Model/WifiSyncModel.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace korvane {

class UnionContainer;
class UnionDeviceItemView;

// Who hears the cells' clicks. The grid does not own it.
class UnionContainerDelegate {
public:
    virtual ~UnionContainerDelegate() = default;
    // The cell was clicked anywhere not covered by a visible name or setting button.
    virtual void unionContainerDidClickItem(UnionContainer* container, UnionDeviceItemView* item) = 0;
    virtual void unionContainerDidClickSettingOf(UnionContainer* container, UnionDeviceItemView* item) = 0;
    virtual void unionContainerDidClickNameOf(UnionContainer* container, UnionDeviceItemView* item) = 0;
};

// One cell: a circle with the device's name, the "master" mark, and the buttons.
class UnionDeviceItemView : public QWidget {
    Q_OBJECT

public:
    using Action = std::function<void(UnionDeviceItemView* item)>;

    // The default name colour.
    static constexpr quint32 kPlainName = 0x74A781;
    // Distance of the texts from the cell's sides and top, and of the setting button from
    // its bottom; the setting button's side; the space between the "master" mark, the name
    // and the button. A 100-point cell so holds the mark and a name of three lines.
    static constexpr int kInset = 8;
    static constexpr int kTopInset = 8;
    static constexpr int kSettingInset = 5;
    static constexpr int kSettingSize = 18;
    static constexpr int kMarkGap = 2;

    explicit UnionDeviceItemView(QWidget* parent = nullptr);

    const std::shared_ptr<NetworkingDevice>& device() const { return m_device; }
    int row() const { return m_row; }
    int colomn() const { return m_colomn; }

    QWidget* contentView() const { return m_contentView; }
    QPushButton* bottomBtn() const { return m_bottomBtn; }
    QLabel* masterLabel() const { return m_masterLabel; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QPushButton* nameBtn() const { return m_nameBtn; }
    QPushButton* settingBtn() const { return m_settingBtn; }

    QColor contentColor() const;
    void setContentColor(const QColor& color);

    void setClickAction(Action action) { m_clickAction = std::move(action); }
    void setSettingAction(Action action) { m_settingAction = std::move(action); }
    void setNameAction(Action action) { m_nameAction = std::move(action); }

    // Shows the device (none: an empty cell) at the position, its name in the colour.
    void config(const std::shared_ptr<NetworkingDevice>& device, int row, int colomn,
                const QColor& color = QColor(QRgb(kPlainName)));
    // " <row+1>-<column+1> <ip>".
    void updateToolTip();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutSubviews();

    std::shared_ptr<NetworkingDevice> m_device;
    int m_row = 0;
    int m_colomn = 0;
    QWidget* m_contentView;
    QLabel* m_masterLabel;
    QLabel* m_nameLabel;
    QPushButton* m_bottomBtn;
    QPushButton* m_nameBtn;
    QPushButton* m_settingBtn;
    Action m_clickAction;
    Action m_settingAction;
    Action m_nameAction;
};

class UnionContainer : public QWidget {
    Q_OBJECT

public:
    static constexpr quint32 kBackColor = 0x383E51;
    static constexpr quint32 kFrontColor = 0x465175;
    static constexpr quint32 kSynchronisedName = 0x19FB24;
    static constexpr quint32 kUnsynchronisedName = 0xD8D8D8;
    // How far neighbouring cells overlap.
    static constexpr int kOverlap = 10;

    // Laid out at once; without a grid the view makes an empty one of row x colomn.
    UnionContainer(int row, int colomn, int itemWidth, bool isReversed = false, bool showSettings = false,
                   bool canSelectTitle = false, const std::optional<UnionGrid>& devices = std::nullopt,
                   QWidget* parent = nullptr);

    const QList<UnionDeviceItemView*>& items() const { return m_items; }
    const UnionGrid& devices() const { return m_devices; }
    // Stored only; shown at the next layout.
    void setDevices(const UnionGrid& devices) { m_devices = devices; }

    bool isReversed() const { return m_isReversed; }
    // A new value lays the grid out again.
    void setIsReversed(bool isReversed);
    bool showSettings() const { return m_showSettings; }
    void setShowSettings(bool show) { m_showSettings = show; }
    bool canSelectTitle() const { return m_canSelectTitle; }
    void setCanSelectTitle(bool can) { m_canSelectTitle = can; }
    int itemWidth() const { return m_itemWidth; }
    void setItemWidth(int width) { m_itemWidth = width; }
    int row() const { return m_row; }
    // A new value appends empty rows or drops the last ones (their devices leave the grid)
    // and lays the grid out again; the same value does nothing. Below 0 counts as 0.
    void setRow(int row);
    int colomn() const { return m_colomn; }
    void setColomn(int colomn);
    QWidget* relativeView() const { return m_relativeView; }

    UnionContainerDelegate* delegate() const
    {
        return m_delegateGuard || !m_delegateIsObject ? m_delegate : nullptr;
    }
    void setDelegate(UnionContainerDelegate* delegate);

    // Rebuilds every cell; a slave list colours the names by synchronisation state.
    void layoutItems(const std::optional<QList<WifiSyncModel::Slave>>& slaveList = std::nullopt);
    // Shows the union: its counts, grid and stacking.
    void reload(const UnionData& data);
    void updateToolTips();
    // Places the device on the cell: a device of that name elsewhere in the grid moves
    // (keeping its master flag), a former occupant of the cell leaves the grid.
    void put(const std::shared_ptr<NetworkingDevice>& device, UnionDeviceItemView* item);

    // Whether the cell at (r, c) stands in front.
    bool isFront(int r, int c) const { return m_isReversed != bool((r + c) % 2); }
    QColor nameColor(const std::shared_ptr<NetworkingDevice>& device,
                     const std::optional<QList<WifiSyncModel::Slave>>& slaveList) const;

private:
    QList<UnionDeviceItemView*> m_items;
    UnionGrid m_devices;
    bool m_isReversed;
    bool m_showSettings;
    bool m_canSelectTitle;
    int m_itemWidth;
    int m_row;
    int m_colomn;
    QWidget* m_relativeView;
    UnionContainerDelegate* m_delegate = nullptr;
    QPointer<QObject> m_delegateGuard;
    bool m_delegateIsObject = false;
};

} // namespace korvane
