// A window holding the cloud login screen made by SpecialBridge as the root of a
// navigation container, in the language given on the command line. Nothing here is a
// screen of the product.

#include "GalleryStart.h"

#include "App/MainWindowContent.h"
#include "App/NavigationController.h"
#include "App/SpecialBridge.h"
#include "Util/DialogWindowController.h"
#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"

#include <Ambrel/UserDefaults.h>

#include <QApplication>
#include <QMainWindow>

using namespace korvane;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    gallery::setIdentity(QStringLiteral("LoginGallery"));
    QString asked = QStringLiteral("en");
    const QStringList arguments = app.arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--cloud-server") && i + 1 < arguments.size())
            am::UserDefaults::standard().setValue(QStringLiteral("CloudServerURL_cn"), arguments.at(++i));
        else
            asked = arguments.at(i);
    }
    if (!gallery::setLanguage(asked))
        return 2;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Korvane"));
    auto* navigation = new NSNavigationController(SpecialBridge::fetchLoginVCForUnion());
    window.setCentralWidget(navigation);
    // The application's dark content background, which the pushed screens expect.
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, globalDark());
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(900, 600);
    window.move(0, 0);
    setMainWindow(&window);
    window.show();
    return app.exec();
}
