// See CMakeLists.txt: the union screens against the devices of a running kvsim.

#include "GalleryStart.h"

#include "App/FFmpegRunner.h"
#include "App/NavigationController.h"
#include "Modules/Union/Controller/UnionConfigViewController.h"
#include "Modules/Union/Controller/UnionEditViewController.h"
#include "Modules/Union/UnionScreens.h"

#include <KVConnectManager/KVConnectManager.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

using namespace korvane;

// Exit code 2 means too few arguments or a refused language; otherwise the result is that of the
// event loop. The device data is built first, one of two screens is shown on it, and the scene's
// action then runs from a timer inside that loop.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    gallery::setIdentity(QStringLiteral("UnionGallery"));
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        QTextStream(stderr)
            << "union-gallery LANGUAGE grid|delete|upload|same|settings|playlist|editor|picker|shrink "
               "[COUNT] [PASSWORD] [TILES-FOLDER or FILE]\n";
        return 2;
    }
    if (!gallery::setLanguage(args.at(1)))
        return 2;
    const QString scene = args.at(2);
    // Text that is not a number converts to 0, so "abc" gives 1 device, while 40 is cut to 16.
    const int count = std::clamp(args.value(3, QStringLiteral("4")).toInt(), 1, 16);
    const QString password = args.value(4, QStringLiteral("12345678"));
    const QString tiles = args.value(5);

    KVConnectManager* manager = KVConnectManager::sharedManager();
    manager->setFfmpeg_mac(&korvane::ffmpeg_mac);
    // Rounds up, so an odd count leaves the last cell unfilled: 5 devices give 3 columns in 2
    // rows.
    const int columns = (count + 1) / 2;
    auto data = UnionData::create(QStringLiteral("Hall"), count > 1 ? 2 : 1, columns, false, QString());
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Korvane_k1002_SIM%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        manager->addDevice(name, password);
        // Name and address count in step but with different starts: i = 0 is SIM0001 with last
        // octet 2, i = 15 is SIM0016 with 17.
        auto device = NetworkingDevice::initWithName(name, QStringLiteral("127.0.0.%1").arg(i + 2));
        if (i == 0) {
            device->setIsMaster(true);
            data->setMasterDevice(device);
        }
        // Fills row by row: with 3 columns, i = 4 lands in row 1, column 1.
        data->devices()[i / columns][i % columns] = device;
    }
    registerUnionScreens();

    QMainWindow window;
    // The timer needs a running event loop, so a step queued here cannot start before app.exec().
    const auto after = [](int ms, std::function<void()> step) { QTimer::singleShot(ms, step); };
    if (QStringList{"editor", "picker", "shrink"}.contains(scene)) {
        auto* editor = new UnionEditViewController(data);
        auto* navi = new NSNavigationController(editor);
        gallery::showInMainWindow(window, navi, QSize(1000, 640));
        after(500, [=] {
            if (scene == QLatin1String("picker")) {
                editor->chooseMaster();
            } else if (scene == QLatin1String("shrink")) {
                editor->rowTF()->setText(QStringLiteral("1"));
                // setText() does not emit editingFinished, so the signal is sent by hand, as if
                // the user had finished typing.
                emit editor->rowTF()->editingFinished();
            }
        });
        return app.exec();
    }

    auto* screen = new UnionConfigViewController(data, manager);
    auto* navi = new NSNavigationController(screen);
    gallery::showInMainWindow(window, navi, QSize(1100, 700));
    window.move(40, 30);
    // A scene name that matches no branch, grid included, just leaves the screen open.
    after(800, [=] {
        if (scene == QLatin1String("delete"))
            screen->deleteVideoWithText(QStringLiteral("1"));
        else if (scene == QLatin1String("upload"))
            screen->uploadTiles(tiles);
        else if (scene == QLatin1String("same"))
            screen->uploadSame(tiles);
        else if (scene == QLatin1String("settings") || scene == QLatin1String("playlist")) {
            UnionDeviceItemView* first = screen->unionView()->items().value(0);
            if (scene == QLatin1String("settings"))
                screen->unionContainerDidClickSettingOf(screen->unionView(), first);
            else
                screen->unionContainerDidClickNameOf(screen->unionView(), first);
        }
    });
    return app.exec();
}
