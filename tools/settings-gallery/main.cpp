// The parameter screen with every setting item of one device, on the page layout, bound to
// a (kvsim) device that it connects to by address and password. Not part of the product.
//
//   settings-gallery --device Korvane_k1002_SIM0001 --ip 127.0.0.2 --password 12345678
//                    [--width 1130] [--language ar] [--advanced] [--move]
//
// --advanced opens the mask section; --move sets the brightness to 12 and the right mask
// angle to -100 through the items, as an operator would, once the device has answered.

#include "Modules/Settings/FunctionConfigViewController.h"
#include "Widget/CollectionCell/DeviceConfigSliderItem.h"
#include "Widget/CollectionCell/NormalButtonItem.h"

#include <Ambrel/Localized.h>
#include <KVConnectManager/KVConnectManager.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QSlider>
#include <QTimer>

using namespace korvane;
using settings::FunctionModule;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption name(QStringLiteral("device"), QStringLiteral("Device name."),
                                  QStringLiteral("name"));
    const QCommandLineOption ip(QStringLiteral("ip"), QStringLiteral("Device address."), QStringLiteral("ip"),
                                QStringLiteral("127.0.0.2"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Device password."),
                                      QStringLiteral("text"), QStringLiteral("12345678"));
    const QCommandLineOption width(QStringLiteral("width"), QStringLiteral("Window width."),
                                   QStringLiteral("px"), QStringLiteral("1130"));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("Interface language."),
                                      QStringLiteral("code"), QStringLiteral("en"));
    const QCommandLineOption advanced(QStringLiteral("advanced"), QStringLiteral("Open the mask section."));
    const QCommandLineOption move(QStringLiteral("move"),
                                  QStringLiteral("Move brightness and the right mask angle."));
    parser.addOptions({name, ip, password, width, language, advanced, move});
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

    FunctionConfigViewController screen;
    screen.resize(parser.value(width).toInt(), 1000);
    screen.setWindowTitle(QStringLiteral("settings-gallery"));
    bool first = true;
    QObject::connect(&screen, &FunctionConfigViewController::refreshFinished, &screen, [&] {
        if (!first)
            return;
        first = false;
        if (parser.isSet(advanced)) {
            auto* toggle = qobject_cast<NormalButtonItem*>(screen.itemFor(FunctionModule::advanced));
            toggle->btn()->click();
        }
        if (parser.isSet(move)) {
            qobject_cast<DeviceConfigSliderItem*>(screen.itemFor(FunctionModule::lightAngle))
                ->slider1()
                ->setValue(12);
            QTimer::singleShot(500, &screen, [&screen] {
                if (auto* right =
                        qobject_cast<DeviceConfigSliderItem*>(screen.itemFor(FunctionModule::maskRight)))
                    right->slider1()->setValue(-100);
            });
        }
    });
    // The screen reads the device when it appears; connect first.
    manager->insSocket()->connectedWithSuccess(
        [&screen](const KVOperation&, int, const KVResult&) {
            QMetaObject::invokeMethod(&screen, [&screen] { screen.show(); });
        },
        [](const KVOperation&, int code, const KVResult&) {
            qWarning("settings-gallery: no connection (%d)", code);
        });
    return app.exec();
}
