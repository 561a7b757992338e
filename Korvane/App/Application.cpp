#include "App/Application.h"

#include "App/Language.h"
#include "App/MainWindowContent.h"

#include <Ambrel/Ambrel.h>

#include <QApplication>
#include <QMainWindow>

namespace korvane {

int runApplication(int argc, char* argv[])
{
    QApplication app(argc, argv);
    am::setApplicationIdentity({QStringLiteral(KORVANE_DISPLAY_NAME), QStringLiteral(KORVANE_VERSION),
                                QStringLiteral(KORVANE_VERSION), QStringLiteral("com.korvane.Korvane"),
                                QStringLiteral("Korvane")});
    // Texts and layout direction must be settled before the first widget is made.
    Language::installAtStart();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("%1 %2").arg(am::AppName(), am::AppVersion()));
    window.resize(1024, 700);
    setMainWindow(&window);
    if (hasHomeScreenFactory())
        rebuildHomeScreen();
    window.show();
    return app.exec();
}

} // namespace korvane
