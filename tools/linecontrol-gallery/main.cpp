// A window holding the line-control screen in the language given on the command line.
// Nothing here is a screen of the product.

#include "GalleryStart.h"

#include "Modules/LineControl/LineControlViewController.h"
#include "App/MainWindowContent.h"
#include "Widget/Basic/Colors.h"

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
    window.setWindowTitle(QStringLiteral("Korvane"));
    auto* screen = new LineControlViewController;
    window.setCentralWidget(screen);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, globalDark());
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(1000, 650);
    window.move(0, 0);
    setMainWindow(&window);
    window.show();
    // "load": presses the load button once shown, as the operator would.
    if (arguments.contains(QStringLiteral("load")))
        QTimer::singleShot(0, screen->loadBnt(), &QPushButton::click);
    return app.exec();
}
