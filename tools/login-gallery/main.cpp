// A window holding the cloud login screen made by SpecialBridge as the root of a
// navigation container, in the language given on the command line. Nothing here is a
// screen of the product.

#include "GalleryStart.h"

#include "App/NavigationController.h"
#include "App/SpecialBridge.h"
#include "Util/DialogWindowController.h"
#include "Util/Utils.h"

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
    gallery::showInMainWindow(window, new NSNavigationController(SpecialBridge::fetchLoginVCForUnion()),
                              QSize(900, 600));
    return app.exec();
}
