// Every setting item of the parameter page, on the page layout, bound to one device that it
// connects to by address and password (a kvsim device). Not part of the product.
//
//   settings-gallery --name Korvane_k1002_SIM0001 --ip 127.0.0.2 --password 12345678
//                    [--width 1130] [--language ar] [--move]
//
// --move sets the brightness to 12 and the right mask angle to -100 through the items, as
// an operator would, once the device has answered.

#include "Modules/Settings/Model/SettingRows.h"
#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/ViewLayer.h"
#include "Widget/CollectionCell/ConnectServerItem.h"
#include "Widget/CollectionCell/DeviceBluetoothItem.h"
#include "Widget/CollectionCell/DeviceConfigSliderItem.h"
#include "Widget/CollectionCell/DeviceInfoItem.h"
#include "Widget/CollectionCell/FunctionAngleItem.h"
#include "Widget/CollectionCell/FunctionComboBoxItem.h"
#include "Widget/CollectionCell/FunctionSingleButtonItem.h"
#include "Widget/CollectionCell/FunctionSwitchItem.h"
#include "Widget/CollectionCell/FunctionTimerItem.h"
#include "Widget/CollectionCell/HotSpotItem.h"
#include "Widget/CollectionCell/LinearCollectionView.h"
#include "Widget/CollectionCell/NormalButtonItem.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/Localized.h>
#include <KVConnectManager/KVConnectManager.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QScrollArea>
#include <QTimer>

using namespace korvane;
using settings::FunctionModule;

namespace {

QWidget* makeItem(FunctionModule module, const KVBluetoothList& bluetooth)
{
    switch (settings::itemKind(module)) {
    case settings::ItemKind::deviceInfo: {
        auto* item = new DeviceInfoItem;
        item->configInfo();
        return item;
    }
    case settings::ItemKind::slider: {
        auto* item = new DeviceConfigSliderItem;
        item->apply(module);
        return item;
    }
    case settings::ItemKind::comboBox: {
        auto* item = new FunctionComboBoxItem;
        item->apply(module);
        return item;
    }
    case settings::ItemKind::switches: {
        auto* item = new FunctionSwitchItem;
        item->refresh();
        return item;
    }
    case settings::ItemKind::timer: {
        auto* item = new FunctionTimerItem;
        item->refresh();
        return item;
    }
    case settings::ItemKind::angle: {
        auto* item = new FunctionAngleItem;
        item->refresh();
        return item;
    }
    case settings::ItemKind::connectServer: {
        auto* item = new ConnectServerItem;
        item->configServer();
        return item;
    }
    case settings::ItemKind::hotSpot: {
        auto* item = new HotSpotItem;
        item->configHotSpot();
        return item;
    }
    case settings::ItemKind::singleButton: {
        auto* item = new FunctionSingleButtonItem;
        const auto b = settings::buttonModule(module);
        item->config(b->titleKey, b->buttonKey, b->ins);
        item->ensureInfoKey = b->confirmKey;
        return item;
    }
    case settings::ItemKind::bluetooth: {
        auto* item = new DeviceBluetoothItem;
        QList<DeviceBluetoothItem::Bluetooth> list;
        for (const auto& entry : bluetooth) {
            if (entry.contains(QStringLiteral("address")))
                list << DeviceBluetoothItem::Bluetooth{
                    entry.value(QStringLiteral("address")),
                    entry.contains(QStringLiteral("name"))
                        ? std::optional<QString>(entry.value(QStringLiteral("name")))
                        : std::nullopt};
        }
        item->config(list, 0);
        return item;
    }
    case settings::ItemKind::normalButton: {
        auto* item = new NormalButtonItem;
        item->config(QStringLiteral("kl_collapse"));
        return item;
    }
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Device name."),
                                  QStringLiteral("name"));
    const QCommandLineOption ip(QStringLiteral("ip"), QStringLiteral("Device address."), QStringLiteral("ip"),
                                QStringLiteral("127.0.0.2"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Device password."),
                                      QStringLiteral("text"), QStringLiteral("12345678"));
    const QCommandLineOption width(QStringLiteral("width"), QStringLiteral("Window width."),
                                   QStringLiteral("px"), QStringLiteral("1130"));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("Interface language."),
                                      QStringLiteral("code"), QStringLiteral("en"));
    const QCommandLineOption move(QStringLiteral("move"),
                                  QStringLiteral("Move brightness and the right mask angle."));
    parser.addOptions({name, ip, password, width, language, move});
    parser.process(app);

    am::installLanguageTables(parser.value(language));
    if (parser.value(language) == QLatin1String("ar"))
        QApplication::setLayoutDirection(Qt::RightToLeft);

    KVConnectManager* manager = KVConnectManager::sharedManager();
    manager->addDevice(parser.value(name), parser.value(password));
    manager->configDeviceWithWifiName(parser.value(name));
    manager->device()->updateSocketConfigs({{QStringLiteral("IP"), parser.value(ip)}});
    manager->device()->setWifiPwd(parser.value(password));
    manager->device()->setTargetMode(KVDevice::modeNetwork);
    manager->device()->setMode(KVDevice::modeNetwork);
    manager->insSocket()->setShouldVerify(true);
    manager->insSocket()->setVerifyData(parser.value(password).toUtf8());

    QScrollArea area;
    auto* page = new LinearCollectionView(settings::kItemWidth);
    page->collectionLayout().sectionInsets = QMarginsF(10, 10, 0, 10);
    setBgColor(page, hexWithHex(0x1B1D28));
    area.setWidget(page);
    area.setWidgetResizable(true);
    area.setFrameShape(QFrame::NoFrame);
    area.resize(parser.value(width).toInt(), 900);
    area.setWindowTitle(QStringLiteral("settings-gallery"));
    area.show();

    auto state = std::make_shared<KVBluetoothList>();
    auto pending = std::make_shared<int>(3);
    auto build = [page, state, &parser, move] {
        QList<LinearCollectionView::Entry> all;
        DeviceConfigSliderItem* light = nullptr;
        DeviceConfigSliderItem* right = nullptr;
        for (int i = 0; i < settings::kModuleCount; ++i) {
            const auto module = FunctionModule(i);
            QWidget* item = makeItem(module, *state);
            item->setObjectName(settings::moduleName(module));
            all << LinearCollectionView::Entry{item, qreal(settings::moduleHeight(module))};
            if (module == FunctionModule::lightAngle)
                light = static_cast<DeviceConfigSliderItem*>(item);
            if (module == FunctionModule::maskRight)
                right = static_cast<DeviceConfigSliderItem*>(item);
        }
        page->setSections({all});
        if (parser.isSet(move)) {
            light->slider1()->setValue(12);
            QTimer::singleShot(500, right, [right] { right->slider1()->setValue(-100); });
        }
    };
    auto done = [pending, build] {
        if (--*pending == 0)
            build();
    };
    auto socket = manager->insSocket();
    auto record = manager->device();
    auto query = [socket, record, state, done] {
        socket->sendInsWithType(
            insQueryStatus, 0,
            [record, done](const KVOperation&, int, const KVResult& r) {
                if (const auto* b = std::get_if<QByteArray>(&r))
                    record->configStatusWithData(*b);
                am::MainAsync(done);
            },
            [done](const KVOperation&, int, const KVResult&) { am::MainAsync(done); });
        socket->sendInsWithType(
            insQueryMask, 0,
            [record, done](const KVOperation&, int, const KVResult& r) {
                if (const auto* b = std::get_if<QByteArray>(&r))
                    record->configMaskWithData(*b);
                am::MainAsync(done);
            },
            [done](const KVOperation&, int, const KVResult&) { am::MainAsync(done); });
        socket->fetchBluetoothList(
            [state, done](const KVOperation&, int, const KVResult& r) {
                if (const auto* list = std::get_if<KVBluetoothList>(&r)) {
                    const KVBluetoothList copy = *list;
                    am::MainAsync([state, copy, done] {
                        *state = copy;
                        done();
                    });
                    return;
                }
                am::MainAsync(done);
            },
            [done](const KVOperation&, int, const KVResult&) { am::MainAsync(done); });
    };
    socket->connectedWithSuccess([query](const KVOperation&, int, const KVResult&) { am::MainAsync(query); },
                                 [](const KVOperation&, int code, const KVResult&) {
                                     qWarning("settings-gallery: no connection (%d)", code);
                                 });
    return app.exec();
}
