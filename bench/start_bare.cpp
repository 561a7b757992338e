// The bare Qt window start_bench compares Korvane's start with: an application object and
// one empty top-level window of Korvane's first size, nothing else.

#include <Ambrel/FirstWindow.h>

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(1100, 720);
    am::reportFirstWindow(&window);
    window.show();
    return app.exec();
}
