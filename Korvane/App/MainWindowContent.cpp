/*
 * Holds the window and the factory in one shared registry and swaps the window's content on
 * request. The new home screen is built while the old one is still in place, so both exist for a
 * moment, and a factory that returns null leaves the old one showing.
 */
#include "App/MainWindowContent.h"

#include <Ambrel/Log.h>

#include <QMainWindow>

namespace korvane {

namespace {

struct Registry {
    // Becomes null by itself when the window is destroyed, which rebuildHomeScreen treats like no
    // window.
    QPointer<QMainWindow> window;
    HomeScreenFactory factory;
};

Registry& registry()
{
    static Registry state;
    return state;
}

} // namespace

void setMainWindow(QMainWindow* window)
{
    registry().window = window;
}

QMainWindow* mainWindow()
{
    return registry().window;
}

void setHomeScreenFactory(HomeScreenFactory factory)
{
    registry().factory = std::move(factory);
}

bool hasHomeScreenFactory()
{
    return bool(registry().factory);
}

bool rebuildHomeScreen()
{
    Registry& state = registry();
    if (!state.window || !state.factory) {
        AM_LOG_WARNING(QStringLiteral("no main window or home screen factory to rebuild the content"));
        return false;
    }
    QWidget* home = state.factory();
    if (!home)
        return false;
    // QMainWindow hides the old central widget and deletes it later, never under the caller.
    state.window->setCentralWidget(home);
    return true;
}

} // namespace korvane
