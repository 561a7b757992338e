#pragma once
// The device parameter screen: every setting of one device on one page, built from the
// module template that the device's capabilities extend (SettingPage.h), one item widget
// per module, laid out by LinearCollectionLayout. Each time it appears, and on its refresh
// button, it reads status, mask and (where the device has it) the Bluetooth list back and
// rebuilds the page. It also runs the flows its buttons start: back to the device's own
// hotspot, restart, the default masks, and the advanced toggle.
//
// The home screen shows it for the connected device; the union screen shows instance(member)
// as a modal window for one member, and then every request of the screen and its items
// goes to that member's pooled socket and every write-back into the member's record.

#include "App/ContentChildDelegate.h"
#include "Modules/Settings/Model/SettingPage.h"
#include "Util/RowsDevice.h"
#include "Widget/CollectionCell/DeviceBluetoothItem.h"
#include "Widget/CollectionCell/FunctionConfigItem.h"
#include "Widget/CollectionCell/FunctionSingleButtonItem.h"

#include <KVConnectManager/KVConnect.h>

#include <QLabel>
#include <QLoggingCategory>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace korvane {

class LinearCollectionView;

class FunctionConfigViewController : public QWidget,
                                     public MultyConnectProtocol,
                                     public KVConnect,
                                     public InfoDisplayable {
    Q_OBJECT
public:
    using FunctionModule = settings::FunctionModule;

    // How long a transient text stays before the Wi-Fi name shows again.
    static constexpr int kInfoReturnMs = 2000;

    explicit FunctionConfigViewController(QWidget* parent = nullptr);
    ~FunctionConfigViewController() override;

    // A new screen for a union member (null: the connected device).
    static FunctionConfigViewController* instance(std::shared_ptr<NetworkingDevice> device);

    std::shared_ptr<NetworkingDevice> device() const override { return m_device; }
    void setDevice(std::shared_ptr<NetworkingDevice> device) { m_device = std::move(device); }

    QPushButton* refreshBtn() const { return m_refreshBtn; }
    QLabel* infoLabel() const override { return m_infoLabel; }
    QScrollArea* collection() const { return m_collection; }
    LinearCollectionView* page() const { return m_page; }

    // Kept for the timer item; the screen never calls it.
    ContentChildDelegate* functionDelegate = nullptr;
    const settings::Sections certainDatas = settings::certainDatas();
    settings::Sections datas;
    QList<DeviceBluetoothItem::Bluetooth> bluetoothList;
    bool showAdvanced = false;
    QPointer<DeviceBluetoothItem> bluetoothItem;
    // The interval of transient texts (tests shorten it).
    int infoReturnMs = kInfoReturnMs;

    void buildDatas();
    void showInfo(const QString& text) override;
    void showInfo(const InfoKey& key) override;
    void refreshAction();
    void refreshDevice();
    void confirmResetMask();
    // Configures every shown item from the records as they are now and places them.
    void reload();

    // The item of a module, once made; null before.
    QWidget* itemFor(FunctionModule module) const { return m_items.value(module); }
    // Refreshes whose answers have all arrived (each ends in one rebuild).
    int finishedRefreshes() const { return m_finishedRefreshes; }

signals:
    // A refresh's answers have all arrived and the page was rebuilt.
    void refreshFinished();

private:
    void appeared();
    QString wifiName() const;
    QWidget* makeItem(FunctionModule module);
    void configure(FunctionModule module, QWidget* item);
    // What the local-mode and restart buttons do once the device has confirmed.
    FunctionSingleButtonItem::Completion buttonCompletion(FunctionModule module);
    // A refresh; `then` runs on the GUI thread after its rebuild.
    void refreshDevice(std::function<void()> then);

    std::shared_ptr<NetworkingDevice> m_device;
    QPushButton* m_refreshBtn;
    QLabel* m_infoLabel;
    QScrollArea* m_collection;
    LinearCollectionView* m_page;
    QTimer m_infoTimer;
    QMap<FunctionModule, QWidget*> m_items;
    // The device whose values the page shows: until its status has arrived the controls are
    // disabled, and every change an item sends names it.
    RowsDevice* m_valuesDevice = nullptr;
    int m_finishedRefreshes = 0;
    std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
};

} // namespace korvane
