// A window holding the line-control screen in the language given on the command line.
// Nothing here is a screen of the product.

#include "GalleryStart.h"

#include "Modules/LineControl/LineControlViewController.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

using namespace korvane;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    gallery::setIdentity(QStringLiteral("LineControlGallery"));
    const QStringList arguments = app.arguments().mid(1);
    if (!gallery::setLanguage(arguments.value(0, QStringLiteral("en"))))
        return 2;

    QMainWindow window;
    auto* screen = new LineControlViewController;
    gallery::showInMainWindow(window, screen, QSize(1000, 650));
    // "load": presses the load button once shown, as the operator would.
    if (arguments.contains(QStringLiteral("load")))
        QTimer::singleShot(0, screen->loadBnt(), &QPushButton::click);
    // "play": then presses continue, which starts the list on the first listed port.
    if (arguments.contains(QStringLiteral("play")))
        QTimer::singleShot(200, screen->continueBtn(), &QPushButton::click);
    return app.exec();
}
