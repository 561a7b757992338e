/*
 * Makes the widget for a module and fills it with current content, both steps choosing by
 * itemKind. The two switches have to agree, because fillItem casts the plain widget pointer back
 * to the class that newItem created for the same module. Filling can be repeated on one widget, so
 * a host makes an item once and fills it again whenever it is shown.
 */
#include "Modules/Settings/SettingItems.h"

#include "Widget/CollectionCell/ConnectServerItem.h"
#include "Widget/CollectionCell/DeviceBluetoothItem.h"
#include "Widget/CollectionCell/DeviceConfigSliderItem.h"
#include "Widget/CollectionCell/DeviceInfoItem.h"
#include "Widget/CollectionCell/FunctionAngleItem.h"
#include "Widget/CollectionCell/FunctionComboBoxItem.h"
#include "Widget/CollectionCell/FunctionSwitchItem.h"
#include "Widget/CollectionCell/FunctionTimerItem.h"
#include "Widget/CollectionCell/HotSpotItem.h"
#include "Widget/CollectionCell/NormalButtonItem.h"

namespace korvane::settings {

QWidget* newItem(FunctionModule module)
{
    // Each ItemKind has a case below. A new kind without one would leave this null, and naming the
    // item at the end would then dereference it.
    QWidget* item = nullptr;
    switch (itemKind(module)) {
    case ItemKind::deviceInfo:
        item = new DeviceInfoItem;
        break;
    case ItemKind::slider:
        item = new DeviceConfigSliderItem;
        break;
    case ItemKind::switches:
        item = new FunctionSwitchItem;
        break;
    case ItemKind::timer:
        item = new FunctionTimerItem;
        break;
    case ItemKind::angle:
        item = new FunctionAngleItem;
        break;
    case ItemKind::connectServer:
        item = new ConnectServerItem;
        break;
    case ItemKind::hotSpot:
        item = new HotSpotItem;
        break;
    case ItemKind::singleButton:
        item = new FunctionSingleButtonItem;
        break;
    case ItemKind::bluetooth:
        item = new DeviceBluetoothItem;
        break;
    case ItemKind::comboBox:
        item = new FunctionComboBoxItem;
        break;
    case ItemKind::normalButton:
        item = new NormalButtonItem;
        break;
    }
    // The item is returned without a parent, so the caller has to give it one or delete it.
    item->setObjectName(moduleName(module));
    return item;
}

void fillItem(FunctionModule module, QWidget* widget, FunctionSingleButtonItem::Completion completion)
{
    // The casts are unchecked: widget must come from newItem for this same module, otherwise the
    // behaviour is undefined.
    switch (itemKind(module)) {
    case ItemKind::deviceInfo:
        static_cast<DeviceInfoItem*>(widget)->configInfo();
        return;
    case ItemKind::switches:
        static_cast<FunctionSwitchItem*>(widget)->refresh();
        return;
    case ItemKind::timer:
        static_cast<FunctionTimerItem*>(widget)->refresh();
        return;
    case ItemKind::angle:
        static_cast<FunctionAngleItem*>(widget)->refresh();
        return;
    case ItemKind::connectServer:
        static_cast<ConnectServerItem*>(widget)->configServer();
        return;
    case ItemKind::hotSpot:
        static_cast<HotSpotItem*>(widget)->configHotSpot();
        return;
    case ItemKind::slider:
        // The module goes along because one class serves several modules and has to look up its
        // own rows.
        static_cast<DeviceConfigSliderItem*>(widget)->apply(module);
        return;
    case ItemKind::comboBox:
        static_cast<FunctionComboBoxItem*>(widget)->apply(module);
        return;
    case ItemKind::singleButton: {
        const std::optional<ButtonModule> b = buttonModule(module);
        if (!b)
            return;
        auto* item = static_cast<FunctionSingleButtonItem*>(widget);
        // The completion is moved into the item, so every call that refills it must bring its own;
        // leaving it out installs an empty one.
        item->config(b->titleKey, b->buttonKey, b->ins, std::move(completion));
        item->ensureInfoKey = b->confirmKey;
        return;
    }
    case ItemKind::bluetooth:
    case ItemKind::normalButton:
        return;
    }
}

} // namespace korvane::settings
